#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "keyformat/TextFile.h"
#include "kivowin/engine/Manage.h"
#include "kivowin/ui/FCActive.h"
#include "kivowin/ui/FCBest.h"
#include "kivowin/ui/FCCompare.h"
#include "kivowin/ui/FCDescribe.h"
#include "kivowin/ui/FCHist.h"
#include "kivowin/ui/FCMiss.h"
#include "kivowin/ui/FTMatch.h"
#include "kivowin/ui/MeasurementsModel.h"
#include "kivowin/ui/MeasurementsWindow.h"
#include "kivowin/ui/NumericLines.h"
#include "tests/kivowin/ui/UiFixture.h"

namespace {

using Column = MeasurementsModel::Column;

// Four taxa, two states and two numeric characters: a length in mm (A 1-3, B 4-6, C unknown,
// D inapplicable) and a count of stamens (A 5, B 10, C 5-10, D 12).
class MeasurementsWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        testkeys::TinyKey key;
        key.taxa = {"A", "B", "C", "D"};
        key.states = {"s1", "s2"};
        key.rows = {"++++", "+-+-"};
        key.numeric = {{"Leaf length", "mm", keyformat::NumericKind::Real, {"1-3", "4-6", "", "-"}},
                       {"Stamens", "", keyformat::NumericKind::Integer, {"5", "10", "5-10", "12"}}};
        OpenKey(key);
        Manage::ShowMeasurements();
        window_ =
            dynamic_cast<MeasurementsWindow*>(Manage::Window(Manage::WindowKind::Measurements));
        ASSERT_NE(window_, nullptr);
    }

    QString Cell(int row, Column column) const {
        return window_->Model->data(window_->Model->index(row, column)).toString();
    }
    // What the window shows, a row a line: "name|answer|unit|known".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int r = 0; r < window_->Model->rowCount(); ++r) {
            rows.push_back((Cell(r, Column::CharacterColumn) + "|" + Cell(r, Column::AnswerColumn) +
                            "|" + Cell(r, Column::UnitColumn) + "|" + Cell(r, Column::KnownColumn))
                               .toStdString());
        }
        return rows;
    }
    bool Type(int row, const QString& text) {
        return window_->Model->setData(window_->Model->index(row, Column::AnswerColumn), text);
    }
    static std::vector<std::string> Lines(const TListForm& form) {
        std::vector<std::string> lines;
        for (int p = 0; p < form.KivoListBox->Count(); ++p) {
            const std::string line = form.KivoListBox->LineAt(p);
            const std::size_t text = line.find_first_not_of(' ');
            lines.push_back(text == std::string::npos ? "" : line.substr(text));
        }
        return lines;
    }

    MeasurementsWindow* window_ = nullptr;
};

TEST_F(MeasurementsWindowTest, ListsTheCharactersAndFollowsScoringAndTolerance) {
    EXPECT_EQ(window_->windowTitle(), "Measurements");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Leaf length||mm|2", "Stamens|||4"}));

    Manage::ScoreAndRefresh(1, Util::srPresent);  // s2 leaves A and C
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Leaf length||mm|1", "Stamens|||2"}))
        << "the known values are counted over the matching taxa";
    Manage::ScoreAndRefresh(1, Util::srClear);

    ASSERT_TRUE(Type(0, "4,5"));  // A (1-3) contradicts it
    EXPECT_EQ(Util::MatchCount(), 3);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Leaf length|4.5|mm|1", "Stamens|||3"}));
    ASSERT_TRUE(Type(1, "12"));  // A, B and C contradict it; D alone is left
    EXPECT_EQ(Util::MatchCount(), 1);
    EXPECT_TRUE(Manage::IsOpen(Manage::WindowKind::TaxMatch)) << "the one taxon left is shown";
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Leaf length|4.5|mm|0", "Stamens|12||1"}));

    Manage::SetTolerance(1);  // mismatches: A 2, B 1, C 1, D 0
    EXPECT_EQ(Util::MatchCount(), 3);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Leaf length|4.5|mm|1", "Stamens|12||3"}));
    Manage::SetTolerance(0);

    ASSERT_TRUE(Type(0, "2 - 3"));  // a range replaces the value: B contradicts it now
    EXPECT_EQ(Cell(0, Column::AnswerColumn), "2-3");
    ASSERT_TRUE(Type(1, " "));  // clearing takes the answer back
    EXPECT_FALSE(Util::MeasureOf(1).has_value());
    EXPECT_EQ(Util::MatchCount(), 3) << "A, C and D agree with 2-3";
    Manage::ResetKey();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Leaf length||mm|2", "Stamens|||4"}));
}

TEST_F(MeasurementsWindowTest, ABadEntrySaysWhyAndChangesNothing) {
    ASSERT_TRUE(Type(0, "4"));
    const struct {
        int row;
        const char* typed;
        const char* says;
    } cases[] = {
        {0, "6-4", "Leaf length: in \"6-4\" the low end is above the high end."},
        {0, "long", "Leaf length: \"long\" is neither a value nor a range."},
        {0, "4 mm", "Leaf length: \"4 mm\" is neither a value nor a range."},
        {1, "4.5", "Stamens is counted in whole numbers: \"4.5\" has a fraction."},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Type(c.row, c.typed)) << c.typed;
        EXPECT_FALSE(window_->Message->isHidden()) << c.typed;
        EXPECT_TRUE(window_->Message->text().startsWith(c.says))
            << window_->Message->text().toStdString();
        EXPECT_EQ(window_->CurrentCharacter(), c.row) << "the refused row keeps the keys";
    }
    EXPECT_EQ(Cell(0, Column::AnswerColumn), "4") << "the answer stays";
    EXPECT_FALSE(Util::MeasureOf(1).has_value());
    EXPECT_EQ(Util::MatchCount(), 3);
    ASSERT_TRUE(Type(0, "5"));
    EXPECT_TRUE(window_->Message->isHidden()) << "an answer puts the reason away";
}

TEST_F(MeasurementsWindowTest, TheKeyboardAnswersAndClearsARow) {
    QApplication::setActiveWindow(window_);
    window_->FocusMeasure(1);
    QTableView* table = window_->Table;
    EXPECT_EQ(table->currentIndex().column(), Column::AnswerColumn);
    QTest::keyClick(table, Qt::Key_1);
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_0);
    ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr) << "typing opens the row's answer";
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), "10");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor commits once the key is handled
    ASSERT_TRUE(Util::MeasureOf(1).has_value());
    EXPECT_EQ(Util::MeasureOf(1)->low, 10);
    EXPECT_EQ(Util::MatchCount(), 2) << "B and C";

    QTest::keyClick(table, Qt::Key_Up);
    EXPECT_EQ(window_->CurrentCharacter(), 0);
    table->setCurrentIndex(window_->Model->index(1, Column::CharacterColumn));
    EXPECT_EQ(table->currentIndex().column(), Column::AnswerColumn) << "the keys stay on answers";
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_FALSE(Util::MeasureOf(1).has_value());
    EXPECT_EQ(Util::MatchCount(), 4);
}

TEST_F(MeasurementsWindowTest, TheStateWindowsShowAnswersAsLines) {
    auto& active = *Make<TCharActive>();
    auto& history = *Make<TCharHistory>();
    Manage::ScoreAndRefresh(0, Util::srPresent);
    ASSERT_TRUE(Type(1, "10"));
    ASSERT_TRUE(Type(0, "4.5"));
    const std::vector<std::string> scored = {"+s1", "Leaf length = 4.5 mm", "Stamens = 10"};
    EXPECT_EQ(Lines(active), scored) << "states, then answers in key order";
    EXPECT_EQ(Lines(history),
              (std::vector<std::string>{"+s1", "Stamens = 10", "Leaf length = 4.5 mm"}))
        << "in the order they were answered";

    // Clear on an answer's line takes it back; it leaves Active and stays in History.
    active.KivoListBox->SelectPosition(2);
    active.ClearButton->click();
    EXPECT_FALSE(Util::MeasureOf(1).has_value());
    EXPECT_EQ(Lines(active), (std::vector<std::string>{"+s1", "Leaf length = 4.5 mm"}));
    EXPECT_EQ(Lines(history), (std::vector<std::string>{"+s1", "Stamens", "Leaf length = 4.5 mm"}));
    history.KivoListBox->SelectPosition(2);
    history.DeleteButton->click();
    EXPECT_EQ(Lines(history), (std::vector<std::string>{"+s1", "Stamens"}));
    EXPECT_TRUE(Util::MeasureOf(0).has_value()) << "deleting keeps the answer";

    // Double click (or Enter) on an answer's line goes to its row of Measurements.
    window_->FocusMeasure(0);
    history.KivoListBox->SelectPosition(1);
    emit history.KivoListBox->DblClick();
    EXPECT_EQ(window_->CurrentCharacter(), 1);
}

TEST_F(MeasurementsWindowTest, MismatchedStatesBestDescribeAndCompareShowTheCharacters) {
    ASSERT_TRUE(Type(0, "4.5"));
    Manage::ShowCharMiss(0, "A");
    auto* miss = dynamic_cast<TCharMiss*>(Manage::Window(Manage::WindowKind::CharMiss));
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(Lines(*miss), (std::vector<std::string>{"Leaf length 4.5 mm; taxon 1-3"}));
    ASSERT_TRUE(Type(0, ""));
    EXPECT_TRUE(Lines(*miss).empty());

    // Over all four taxa: s2 leaves 2 or 2 (16/8), Stamens cut at 10 (20/8), Leaf length cut at
    // 3 (24/8); s1 removes nothing.
    auto& best = *Make<TCharBest>();
    const std::vector<std::string> lines = Lines(best);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 2), "s2");
    EXPECT_EQ(lines[1], "Stamens (measure; cut at 10)");
    EXPECT_EQ(lines[2], "Leaf length (measure; cut at 3 mm)");
    best.KivoListBox->SelectPosition(2);
    emit best.KivoListBox->DblClick();
    EXPECT_EQ(window_->CurrentCharacter(), 0) << "a numeric row opens its row of Measurements";

    Manage::ShowTaxonDescription(3, "D");
    auto* describe = dynamic_cast<TCharDescribe*>(Manage::Window(Manage::WindowKind::CharDescribe));
    ASSERT_NE(describe, nullptr);
    EXPECT_EQ(Lines(*describe), (std::vector<std::string>{"s1", "Stamens 12"}))
        << "known values as written, after the states";
    Manage::ShowTaxonDescription(0, "A");
    EXPECT_EQ(Lines(*describe),
              (std::vector<std::string>{"s1", "s2", "Leaf length 1-3 mm", "Stamens 5"}));

    Manage::ShowTaxonComparison(0, 2, "A / C");
    auto* compare = dynamic_cast<TCharCompare*>(Manage::Window(Manage::WindowKind::CharCompare));
    ASSERT_NE(compare, nullptr);
    const std::vector<std::string> compared = Lines(*compare);
    ASSERT_EQ(compared.size(), 3u);
    EXPECT_EQ(compared[1], TCharCompare::kSeparator) << "5 and 5-10 overlap: no differing line";
    EXPECT_EQ(compared[2], "Leaf length 1-3 / ? mm");
    Manage::ShowTaxonComparison(0, 1, "A / B");
    const std::vector<std::string> apart = Lines(*compare);
    ASSERT_EQ(apart.size(), 4u);
    EXPECT_EQ(apart[2], "Leaf length 1-3 / 4-6 mm");
    EXPECT_EQ(apart[3], "Stamens 5 / 10");
}

TEST_F(MeasurementsWindowTest, HistoryWithAnswersSavesAndLoadsByteForByte) {
    auto& history = *Make<TCharHistory>();
    ASSERT_TRUE(Type(1, "10"));
    Manage::ScoreAndRefresh(1, Util::srPresent);
    ASSERT_TRUE(Type(0, "2-3,5"));
    ASSERT_TRUE(Type(1, ""));  // listed, no longer answered
    const std::string first = dir_.file("trail.his");
    dialogs_.QueueSaveFile(first);
    history.SaveButton->click();
    const std::string bytes = keyformat::ReadTextFile(first, 1 << 20);
    EXPECT_EQ(bytes, "=2\r\n+2\r\n=1 2-3.5\r\n");

    Manage::ResetKey();
    history.close();
    FlushClosedWindows();
    auto& again = *Make<TCharHistory>();
    dialogs_.QueueOpenFile(first);
    again.LoadButton->click();
    ASSERT_TRUE(Util::MeasureOf(0).has_value());
    EXPECT_EQ(Util::MeasureOf(0)->high, 3.5);
    EXPECT_EQ(Util::ScoreCode(1), Util::scPresent);
    EXPECT_EQ(Util::MatchCount(), 2) << "s2 leaves A and C, and 2-3.5 contradicts neither";
    EXPECT_EQ(Lines(again), (std::vector<std::string>{"Stamens", "+s2", "Leaf length = 2-3.5 mm"}));
    EXPECT_EQ(Cell(0, Column::AnswerColumn), "2-3.5") << "the Measurements window followed";

    const std::string second = dir_.file("again.his");
    dialogs_.QueueSaveFile(second);
    again.SaveButton->click();
    EXPECT_EQ(keyformat::ReadTextFile(second, 1 << 20), bytes);
}

TEST(NumericLinesTest, LinesReadAsWritten) {
    using namespace numericlines;
    EXPECT_EQ(AnswerLine("Leaf length", "mm", keyformat::NumericAnswer{4.5, 4.5}),
              "Leaf length = 4.5 mm");
    EXPECT_EQ(AnswerLine("Stamens", "", keyformat::NumericAnswer{4, 6}), "Stamens = 4-6");
    EXPECT_EQ(AnswerLine("Stamens", "", std::nullopt), "Stamens");
    EXPECT_EQ(MismatchLine("Leaf length", "mm", {4.5, 4.5}, "1-3"),
              "Leaf length 4.5 mm; taxon 1-3");
    EXPECT_EQ(BestLine("Leaf length", "mm", 12), "Leaf length (measure; cut at 12 mm)");
    EXPECT_EQ(DescribeLine("Culms", "m", "(1-)2-3"), "Culms (1-)2-3 m");
    EXPECT_EQ(DescribeLine("Culms", "m", "-"), "Culms (inapplicable)");
    EXPECT_EQ(CompareLine("Culms", "m", "2-3", ""), "Culms 2-3 / ? m");
}

}  // namespace
