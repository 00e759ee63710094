#include <QLabel>
#include <QPushButton>

#include "kivowin/ui/FCIndex.h"
#include "kivowin/ui/FCSubset.h"
#include "kivowin/ui/KivoIndexButton.h"
#include "tests/kivowin/ui/UiFixture.h"

namespace {

class IndexWindowTest : public UiTest {
protected:
    void OpenWithIndex(const std::string& index) {
        testkeys::TinyKey key;
        key.taxa = {"A", "B", "C", "D"};
        key.states = {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8"};
        key.rows = {"+-+-", "++++", "+---", "----", "++--", "+++-", "-+--", "?+?-"};
        // Written ahead of the key, so that the file is there by the time it is read.
        testkeys::WriteFile(dir_.file("oak.ind"), index);
        OpenKey(key);
    }
};

TEST_F(IndexWindowTest, ColumnsButtonsAndWindowSizeFollowTheFile) {
    OpenWithIndex(
        "3 20 2\n"
        "Leaves\n2\n  Shape|LEAF\n-2 1 3 7 7\nMargin\n4 5\n"
        "Cones\n1\nNone here\n0 0\n"
        "Bark\n3\nColour\n1 1\nTexture\n2 2\nSmell\n3 3\n");
    auto& index = *Make<TCharIndex>();
    EXPECT_TRUE(dialogs_.shown().empty());
    ASSERT_EQ(index.Labels().size(), 3u);
    ASSERT_EQ(index.Buttons().size(), 6u);
    const int xs[] = {10, 142, 274};
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(index.Labels()[g]->geometry(), QRect(xs[g], 10, 120, 20)) << g;
        EXPECT_EQ(index.Labels()[g]->alignment(), Qt::AlignCenter);
    }
    EXPECT_EQ(index.Labels()[1]->text(), "Cones");
    const struct {
        int x, y;
        const char* text;
    } buttons[] = {{10, 30, "Shape"},   {10, 56, "Margin"},   {142, 30, "None here"},
                   {274, 30, "Colour"}, {274, 56, "Texture"}, {274, 82, "Smell"}};
    for (int b = 0; b < 6; ++b) {
        EXPECT_EQ(index.Buttons()[b]->geometry(), QRect(buttons[b].x, buttons[b].y, 120, 20)) << b;
        EXPECT_EQ(index.Buttons()[b]->text(), buttons[b].text);
        EXPECT_EQ(index.Buttons()[b]->Entry, b);
    }
    EXPECT_EQ(index.Body->size(), QSize(20 + 3 * 132 - 12, 30 + 3 * 26));
    EXPECT_EQ(index.widget()->size(), index.Body->size()) << "as large as its columns";
    EXPECT_EQ(index.maximumSize(), index.size()) << "and no larger";
}

TEST_F(IndexWindowTest, ALongCaptionIsCutAtItsEndAndTheToolTipHoldsItWhole) {
    const struct {
        const char* name;
        const char* caption;
        bool fits;
    } cases[] = {{"short", "Margin", true},
                 {"long", "Branchlet cross-section (young branchlets)", false}};
    // The 2 is the number of entries and has to keep step with the rows of cases.
    std::string file = "1 20 2\nTwigs\n2\n";
    for (const auto& row : cases) file += std::string(row.caption) + "\n1 1\n";
    OpenWithIndex(file);
    auto& index = *Make<TCharIndex>();
    ASSERT_EQ(index.Buttons().size(), std::size(cases));
    for (std::size_t b = 0; b < std::size(cases); ++b) {
        const auto& row = cases[b];
        TKivoIndexButton& button = *index.Buttons()[b];
        const QString caption = row.caption;
        EXPECT_EQ(button.text(), caption) << row.name;
        EXPECT_EQ(button.toolTip(), caption) << row.name;
        const QString shown = button.ShownText();
        // Measured in the button's own font, so the check does not depend on the font the platform
        // supplies.
        EXPECT_LE(button.fontMetrics().horizontalAdvance(shown), button.width()) << row.name;
        if (row.fits) {
            EXPECT_EQ(shown, caption) << row.name;
            continue;
        }
        // 2026 is the ellipsis; what stands before it must be the start of the caption.
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << row.name << ": " << shown.toStdString();
        const QString kept = shown.chopped(1);
        EXPECT_GE(kept.size(), 10) << "the start stays readable: " << shown.toStdString();
        EXPECT_TRUE(caption.startsWith(kept)) << shown.toStdString();
    }

    TKivoIndexButton& cut = *index.Buttons()[1];
    const QString atColumnWidth = cut.ShownText();
    // The cut follows the present width of the button, while text() keeps the whole caption.
    cut.resize(600, cut.height());
    EXPECT_EQ(cut.ShownText(), cut.text()) << "a wider button shows the whole caption";
    cut.resize(60, cut.height());
    EXPECT_LT(cut.ShownText().size(), atColumnWidth.size()) << "a narrower one cuts more";
    EXPECT_TRUE(cut.ShownText().endsWith(QChar(0x2026)));
}

TEST_F(IndexWindowTest, SubsetListsTheUnsettledStatesOfItsRanges) {
    OpenWithIndex("1 20 2\nLeaves\n3\nShape|LEAF\n-2 1 3 7 7\nMargin\n4 5\nNone\n0 0\n");
    Make<TCharIndex>()->CloseWindow();  // the entries it read outlive it
    FlushClosedWindows();
    auto& subset = *Make<TCharSubset>();
    subset.SetGroup(0);
    subset.LoadList();
    EXPECT_EQ(subset.windowTitle(), "Leaves:  Shape");
    auto listed = [&subset] {
        std::vector<int> states;
        for (int p = 0; p < subset.KivoListBox->Count(); ++p)
            states.push_back(subset.KivoListBox->Item(p)->Index);
        return states;
    };
    // Shape covers s1 to s3 and s7, which are indexes 0 to 2 and 6.
    EXPECT_EQ(listed(), (std::vector<int>{0, 2, 6})) << "s2 holds for all, so it is settled";
    EXPECT_TRUE(subset.ImageButton->isEnabled());

    // These calls go to Util and not through Manage, and the list is loaded by hand afterwards. s1
    // (+-+-) leaves A and C, and s3 (+---) then removes A. For C alone s7 is absent, which settles
    // it.
    Util::SelectState(0, Util::srPresent);  // A and C remain
    Util::SelectState(2, Util::srAbsent);   // C remains
    subset.LoadList();
    EXPECT_EQ(listed(), (std::vector<int>{2})) << "absent stays listed; present and s7 are settled";

    subset.SetGroup(1);
    subset.LoadList();
    EXPECT_EQ(subset.windowTitle(), "Leaves:  Margin");
    EXPECT_FALSE(subset.ImageButton->isEnabled());
    subset.SetGroup(2);
    subset.LoadList();
    EXPECT_EQ(subset.KivoListBox->Count(), 0);
}

TEST_F(IndexWindowTest, ProblemsOfTheFileAreShownOnceAndTheRestIsBuilt) {
    OpenWithIndex("2 20 2\nLeaves\n1\nShape\n1 30\nCones\nmany\n");
    auto& index = *Make<TCharIndex>();
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].kind, platform::MessageKind::Warning);
    EXPECT_NE(dialogs_.shown()[0].text.find("beyond"), std::string::npos);
    EXPECT_NE(dialogs_.shown()[0].text.find("line 7"), std::string::npos)
        << dialogs_.shown()[0].text;
    // Shape keeps its button in spite of its range.
    EXPECT_EQ(index.Buttons().size(), 1u);
}

}  // namespace
