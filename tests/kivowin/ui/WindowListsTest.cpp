#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <QTest>

#include "kivowin/engine/Derived.h"
#include "kivowin/ui/FCActive.h"
#include "kivowin/ui/FCDiff.h"
#include "kivowin/ui/FCMiss.h"
#include "kivowin/ui/FCScore.h"
#include "kivowin/ui/FTMatch.h"
#include "kivowin/ui/FTMiss.h"
#include "kivowin/ui/KivoListModel.h"
#include "tests/kivowin/ui/UiFixture.h"

namespace {

template <class Form>
std::vector<int> Listed(const Form& form) {
    std::vector<int> indexes;
    for (int p = 0; p < form.KivoListBox->Count(); ++p)
        indexes.push_back(form.KivoListBox->Item(p)->Index);
    return indexes;
}

// Four taxa, six states: enough to tell the lists apart after a few scores.
class WindowListsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        testkeys::TinyKey key;
        key.taxa = {"Abies/Fir|abal>abal.txt", "Picea", "Larix/Larch", "Pinus>pisy.txt"};
        key.states = {"s1", "s2", "s3", "s4", "s5", "s6"};
        key.rows = {"++--", "+-+-", "?++-", "----", "++++", "+-?+"};
        OpenKey(key);
    }
};

TEST_F(WindowListsTest, EachWindowListsItsStatesAfterScores) {
    auto& score = *Make<TCharScore>();
    auto& active = *Make<TCharActive>();
    auto& diff = *Make<TCharDiff>();
    EXPECT_EQ(Listed(score), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(Listed(active).empty());
    // counts over 4 matching: s1 2, s2 2, s3 3, s4 0, s5 4, s6 3 (unknown counts as may show)
    EXPECT_EQ(Listed(diff), (std::vector<int>{0, 1, 2, 5}));

    Util::SelectState(0, Util::srPresent);  // Abies, Picea remain
    Util::SelectState(5, Util::srAbsent);   // s6 "+-?+": Abies has it, Picea remains
    active.LoadList();
    diff.LoadList();
    EXPECT_EQ(Listed(active), (std::vector<int>{0, 5}));
    EXPECT_EQ(Util::MatchCount(), 1);
    EXPECT_TRUE(Listed(diff).empty()) << "one taxon left: nothing differentiates";
    EXPECT_EQ(Listed(score).size(), 6u) << "the Score window is not rebuilt";

    auto& miss = *Make<TCharMiss>();
    miss.SetTaxon(0, "Abies");
    miss.LoadList();
    EXPECT_EQ(miss.windowTitle(), "Mismatched States:  Abies");
    EXPECT_EQ(Listed(miss), (std::vector<int>{5}));
    miss.SetTaxon(3, "Pinus");
    miss.LoadList();
    EXPECT_EQ(miss.windowTitle(), "Mismatched States:  Pinus");
    EXPECT_EQ(Listed(miss), (std::vector<int>{0, 5}));
}

TEST_F(WindowListsTest, TaxonWindowsListMatchingAndRankedTaxa) {
    Util::SelectState(1, Util::srPresent);  // s2 "+-+-": Abies, Larix
    auto& match = *Make<TTaxMatch>();
    auto& ranked = *Make<TTaxMismatch>();
    EXPECT_EQ(Listed(match), (std::vector<int>{0, 2}));
    EXPECT_EQ(Listed(ranked), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(match.KivoListBox->LineAt(0), "> Abies");
    EXPECT_EQ(ranked.KivoListBox->LineAt(2), "(1)    Picea");
    EXPECT_EQ(ranked.KivoListBox->EntryHeight(), 21);
    EXPECT_EQ(match.KivoListBox->EntryHeight(), 16);
}

TEST_F(WindowListsTest, SelectingATaxonEnablesTheButtonsForItsReferences) {
    auto& match = *Make<TTaxMatch>();
    const struct {
        int position;
        bool image, notes;
    } cases[] = {{0, true, true}, {1, false, false}, {3, false, true}};
    for (const auto& c : cases) {
        const QRect row =
            match.KivoListBox->visualRect(match.KivoListBox->Model()->index(c.position));
        QTest::mouseClick(match.KivoListBox->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(match.ImageButton->isEnabled(), c.image) << c.position;
        EXPECT_EQ(match.NotesButton->isEnabled(), c.notes) << c.position;
    }
}

TEST_F(WindowListsTest, DisabledBarButtonsLookDisabled) {
    auto& match = *Make<TTaxMatch>();
    ASSERT_FALSE(match.ImageButton->isEnabled()) << "nothing is selected yet";
    // The greyed caption of the style, as a plain button (the main window's bar) has it.
    QPushButton plain;
    const QColor greyed = plain.palette().color(QPalette::Disabled, QPalette::ButtonText);
    ASSERT_NE(greyed, QColor(Qt::black));
    for (QPushButton* button : {match.ImageButton, match.NotesButton}) {
        EXPECT_EQ(button->palette().color(QPalette::Disabled, QPalette::ButtonText), greyed);
        EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText),
                  QColor(Qt::black));
    }
}

TEST_F(WindowListsTest, NotesOfAMissingFileSayNotFound) {
    auto& match = *Make<TTaxMatch>();
    match.KivoListBox->SelectPosition(3);
    match.NotesButton->setEnabled(true);
    match.NotesButton->click();
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].text, "Sorry, the notes file \"pisy.txt\" could not be found.");
}

class SizeGuardTest : public UiTest {};

TEST_F(SizeGuardTest, LargeKeysAskAndDecliningClosesTheWindow) {
    // 11 taxa match and 500 states: the Differentiating window asks.
    OpenKey(testkeys::UniformKey(11, 500, '+'));
    {
        auto& diff = *Make<TCharDiff>();
        ASSERT_EQ(dialogs_.shown().size(), 1u);
        EXPECT_EQ(dialogs_.shown()[0].text, Manage::kDifferentiatingQuestion);
        EXPECT_EQ(dialogs_.shown()[0].buttons, platform::MessageButtons::YesNo);
        EXPECT_FALSE(diff.isVisible()) << "no answer is a No: the window closes";
    }
    dialogs_.Clear();
    dialogs_.QueueAnswer(platform::Answer::Yes);
    {
        auto& diff = *Make<TCharDiff>();
        EXPECT_TRUE(diff.isVisible());
        EXPECT_EQ(dialogs_.shown().size(), 1u);
    }
    CloseKey();

    // 102 taxa: the taxa-by-mismatch window asks; 101 does not.
    dialogs_.Clear();
    OpenKey(testkeys::UniformKey(101, 3, '+'), "small");
    {
        auto& ranked = *Make<TTaxMismatch>();
        EXPECT_TRUE(dialogs_.shown().empty());
        EXPECT_EQ(ranked.KivoListBox->Count(), 101);
    }
    CloseKey();
    OpenKey(testkeys::UniformKey(102, 3, '+'), "large");
    auto& ranked = *Make<TTaxMismatch>();
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(dialogs_.shown()[0].text, Manage::kTaxaByMismatchQuestion);
    EXPECT_FALSE(ranked.isVisible());
    EXPECT_EQ(ranked.KivoListBox->Count(), 0);
}

}  // namespace

namespace {

class NotesReferenceTest : public UiTest {};

TEST_F(NotesReferenceTest, NotesOutsideTheKeyFolderAreNotFound) {
    const std::string outside = dir_.file("../kivo-outside-notes.txt");
    testkeys::WriteFile(outside, "not the key's");
    testkeys::TinyKey key;
    key.taxa = {"A>../kivo-outside-notes.txt", "B>" + outside, "C>NOTES/C.TXT"};
    key.states = {"s1"};
    key.rows = {"+++"};
    OpenKey(key);
    ::mkdir(dir_.file("notes").c_str(), 0700);
    testkeys::WriteFile(dir_.file("notes/c.txt"), "C's notes");
    auto& match = *Make<TTaxMatch>();
    const struct {
        int position;
        std::string message;  // empty: the notes window opens
    } cases[] = {
        {0, "Sorry, the notes file \"../kivo-outside-notes.txt\" is not in the key's folder."},
        {1, "Sorry, the notes file \"" + outside + "\" is not in the key's folder."},
        {2, ""},
    };
    for (const auto& c : cases) {
        dialogs_.Clear();
        match.KivoListBox->SelectPosition(c.position);
        match.NotesButton->setEnabled(true);
        match.NotesButton->click();
        if (c.message.empty()) {
            EXPECT_TRUE(dialogs_.shown().empty()) << c.position;
            EXPECT_TRUE(Manage::IsOpen(Manage::WindowKind::TextForm));
        } else {
            ASSERT_EQ(dialogs_.shown().size(), 1u) << c.position;
            EXPECT_EQ(dialogs_.shown()[0].text, c.message);
            EXPECT_FALSE(Manage::IsOpen(Manage::WindowKind::TextForm));
        }
    }
    ::unlink(outside.c_str());
}

}  // namespace
