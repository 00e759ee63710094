#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "kivowin/ui/FCBest.h"
#include "kivowin/ui/FCCompare.h"
#include "kivowin/ui/FCDescribe.h"
#include "kivowin/ui/FCScore.h"
#include "kivowin/ui/FCSubset.h"
#include "kivowin/ui/FTMatch.h"
#include "kivowin/ui/FTMiss.h"
#include "kivowin/ui/IdentificationTools.h"
#include "kivowin/ui/Indic.h"
#include "kivowin/ui/KivoListModel.h"
#include "kivowin/ui/ListFind.h"
#include "kivowin/ui/ListFindBar.h"
#include "kivowin/ui/StateFinderDialog.h"
#include "kivowin/ui/TaxonChoiceDialog.h"
#include "tests/kivowin/ui/UiFixture.h"

namespace {

// What a list window shows: the Index of each entry (-1 for a heading) and its line.
struct Entry {
    int index;
    std::string line;
    bool operator==(const Entry& other) const { return index == other.index && line == other.line; }
};
// Lets GoogleTest print an entry as index and line when a comparison of lists fails, instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "{" << e.index << ", \"" << e.line << "\"}";
}

// Item and line are read at the same position, so a heading keeps its place between the states and
// a wrong order shows up as a difference.
std::vector<Entry> Entries(const TKivoListBox& list) {
    std::vector<Entry> entries;
    for (int p = 0; p < list.Count(); ++p) entries.push_back({list.Item(p)->Index, list.LineAt(p)});
    return entries;
}

// B7 is the middle dot in Windows-1252. The expected lines are single-byte text, so a dot typed
// into a UTF-8 source would give two bytes and not compare equal. The blank behind it also ends
// the hex escape.
std::string Yes(int yes, int no) {
    return "yes " + std::to_string(yes) + " \xB7 no " + std::to_string(no);
}

// Four taxa, six states (as the other list windows' tests use).
testkeys::TinyKey FourTaxa() {
    testkeys::TinyKey key;
    key.taxa = {"Abies/Fir|abal", "Picea", "Larix/Larch", "Pinus"};
    key.states = {"s1", "s2", "s3", "s4", "s5", "s6"};
    // One row per state, one column per taxon: s3 is unknown for Abies and s6 for Larix, while s4
    // and s5 are the same for all four.
    key.rows = {"++--", "+-+-", "?++-", "----", "++++", "+-?+"};
    return key;
}

class IdentificationToolsWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        OpenKey(FourTaxa());
    }
    void TearDown() override {
        // A hook can outlast the test that set it and may refer to that test's locals, so it is
        // cleared here for tests that do not do so themselves.
        idtools::SetDialogHook(nullptr);
        UiTest::TearDown();
    }
};

TEST_F(IdentificationToolsWindowTest, BestFollowsEveryScoringChange) {
    // An unknown cell counts on both sides, so s3 (?++-) shows yes 3 and no 2. Its E of 2.625
    // comes out when the unknown is split in halves: 2.5/4 of 3 taxa plus 1.5/4 of 2 taxa, or
    // 1.875 + 0.75. The lower E stands first, and equal ones are in state order.
    auto& best = *Make<TCharBest>();
    // Over four taxa: s1 and s2 split them 2/2 (E = 2), s3 and s6 leave 3 or 2 (E = 2.625);
    // s4 and s5 can remove no taxon.
    EXPECT_EQ(Entries(*best.KivoListBox), (std::vector<Entry>{{0, "   s1   " + Yes(2, 2)},
                                                              {1, "   s2   " + Yes(2, 2)},
                                                              {2, "   s3   " + Yes(3, 2)},
                                                              {5, "   s6   " + Yes(3, 2)}}));
    Manage::ScoreAndRefresh(0, Util::srPresent);  // Abies and Picea left
    // With two taxa left, s2 and s6 split them 1/1 (E = 1). Abies is unknown in s3, which gives
    // 1.5/2 of 2 plus 0.5/2 of 1, or 1.75, and moves it to the end.
    EXPECT_EQ(Entries(*best.KivoListBox), (std::vector<Entry>{{1, "   s2   " + Yes(1, 1)},
                                                              {5, "   s6   " + Yes(1, 1)},
                                                              {2, "   s3   " + Yes(2, 1)}}));
    // The list has been reordered, so position 0 now means s2.
    best.KivoListBox->SelectPosition(0);
    best.AbsentButton->click();  // s2 absent: Picea alone
    EXPECT_EQ(Util::ScoreCode(1), Util::scAbsent);
    EXPECT_TRUE(best.KivoListBox->Count() == 0) << "one taxon left: nothing to ask";
    // Clearing both scores must refill a list that had become empty.
    Manage::ScoreAndRefresh(1, Util::srClear);
    Manage::ScoreAndRefresh(0, Util::srClear);
    EXPECT_EQ(best.KivoListBox->Count(), 4);
}

TEST_F(IdentificationToolsWindowTest, BestListsIndexButtonsAsCharactersThatOpenTheirSubset) {
    // "Pair" (s1, s2): Abies has both, Pinus neither; each state then leaves 2 of 4: E = 2.0,
    // equal to s1's and s2's, which come first. "Cone" (s3, s6) leaves 3: E = 3.0.
    testkeys::WriteFile(dir_.file("oak.ind"), "1 20 2\nTrees\n2\nPair\n1 2\nCone\n-2 3 3 6 6\n");
    OpenKey(FourTaxa());
    auto& best = *Make<TCharBest>();
    EXPECT_EQ(Entries(*best.KivoListBox),
              (std::vector<Entry>{{0, "   s1   " + Yes(2, 2)},
                                  {1, "   s2   " + Yes(2, 2)},
                                  {0, "Pair (2 states) \xB7 about 2.0 left"},
                                  {2, "   s3   " + Yes(3, 2)},
                                  {5, "   s6   " + Yes(3, 2)},
                                  {1, "Cone (2 states) \xB7 about 3.0 left"}}));
    TCharSubset* subset = nullptr;
    Manage::RegisterWindowKind(Manage::WindowKind::CharSubset, [&subset] {
        subset = Make<TCharSubset>();
        return subset;
    });
    best.KivoListBox->SelectPosition(2);
    best.PresentButton->click();
    for (int s = 0; s < Util::StateCount(); ++s)
        EXPECT_EQ(Util::ScoreCode(s), Util::scNone) << "a character row is no state to score";
    best.KivoListBox->setFocus();
    QTest::keyClick(best.KivoListBox, Qt::Key_Return);
    ASSERT_NE(subset, nullptr) << "Enter opens the button's Subset window";
    EXPECT_EQ(subset->windowTitle(), "Trees:  Pair");
    EXPECT_EQ(subset->KivoListBox->Count(), 2) << "the user answers by picking the state";

    Manage::ScoreAndRefresh(0, Util::srPresent);  // s1 present answers Pair
    for (int p = 0; p < best.KivoListBox->Count(); ++p)
        EXPECT_FALSE(best.KivoListBox->Item(p)->IsCharacter() &&
                     best.KivoListBox->Item(p)->Index == 0)
            << "an answered character is not asked again";
    Manage::ScoreAndRefresh(0, Util::srClear);
    subset->CloseWindow();
    FlushClosedWindows();
    Manage::UnregisterAllWindowKinds();
}

TEST_F(IdentificationToolsWindowTest, MatchingTaxaShowTheMismatchesTheToleranceLetsThrough) {
    auto& match = *Make<TTaxMatch>();
    Manage::ScoreAndRefresh(0, Util::srPresent);  // s1 "++--": Abies, Picea
    EXPECT_EQ(Entries(*match.KivoListBox), (std::vector<Entry>{{0, "> Abies"}, {1, "   Picea"}}))
        << "at tolerance 0 the lines are as they always were";
    // Only s1 is scored, so Larix and Pinus disagree once each and come in at tolerance 1. They
    // follow the exact matches, which carry no count.
    Manage::SetTolerance(1);
    EXPECT_EQ(Entries(*match.KivoListBox),
              (std::vector<Entry>{
                  {0, "> Abies"}, {1, "   Picea"}, {2, "(1)    Larix"}, {3, "(1)    Pinus"}}));
    // Put back by hand because the tolerance belongs to Manage and not to the window.
    Manage::SetTolerance(0);
}

TEST_F(IdentificationToolsWindowTest, CompareListsOppositeCellsThenOnesUnknownForOneTaxon) {
    auto& compare = *Make<TCharCompare>();
    compare.SetTaxonPair(0, 3, "Abies / Pinus");
    compare.LoadList();
    EXPECT_EQ(compare.windowTitle(), "Compare: Abies / Pinus");
    EXPECT_EQ(Entries(*compare.KivoListBox), (std::vector<Entry>{{-1, "Cells:  Abies / Pinus"},
                                                                 {0, "   s1   + / -"},
                                                                 {1, "   s2   + / -"},
                                                                 {-1, TCharCompare::kSeparator},
                                                                 {2, "   s3   ? / -"}}))
        << "a heading names whose cell is whose";
    for (int heading : {0, 3}) {
        const QModelIndex line = compare.KivoListBox->Model()->index(heading);
        EXPECT_FALSE(compare.KivoListBox->Model()->flags(line) & Qt::ItemIsSelectable);
    }
    compare.KivoListBox->SelectPosition(2);
    compare.PresentButton->click();
    EXPECT_EQ(Util::ScoreCode(1), Util::scPresent) << "its states score as in any state window";
    EXPECT_EQ(compare.KivoListBox->LineAt(2), "  +s2   + / -");

    compare.SetTaxonPair(1, 2, "Picea / Larix");
    compare.LoadList();
    EXPECT_EQ(Entries(*compare.KivoListBox), (std::vector<Entry>{{-1, "Cells:  Picea / Larix"},
                                                                 {0, "   s1   + / -"},
                                                                 {1, "  +s2   - / +"},
                                                                 {-1, TCharCompare::kSeparator},
                                                                 {5, "   s6   - / ?"}}))
        << "the cells in the order of the pair";
    compare.SetTaxonPair(0, 0, "Abies / Abies");
    compare.LoadList();
    EXPECT_EQ(compare.KivoListBox->Count(), 0)
        << "a taxon differs from nothing, not even a separator";
}

TEST_F(IdentificationToolsWindowTest, DescriptionGroupsStatesUnderTheIndexHeadings) {
    testkeys::TinyKey key = testkeys::UniformKey(2, 6);
    key.rows = {"+-", "*+", "-+", "++", "?+", "+-"};
    CloseKey();
    const std::string path = testkeys::WriteTinyKey(dir_, "leaf", key);
    testkeys::WriteFile(dir_.file("leaf.ind"),
                        "2 20 2\nLeaf\n2\nForm\n1 4\nSize\n1 2\nWhole\n1\nBoth ends\n-2 1 1 6 6\n");
    OpenKeyAt(path);
    auto& describe = *Make<TCharDescribe>();
    describe.SetTaxon(0, "Taxon 1");
    describe.LoadList();
    EXPECT_EQ(describe.windowTitle(), "Description: Taxon 1");
    const std::string s1 = Util::ReadStateText(0), s2 = Util::ReadStateText(1),
                      s4 = Util::ReadStateText(3), s6 = Util::ReadStateText(5);
    EXPECT_EQ(Entries(*describe.KivoListBox),
              (std::vector<Entry>{{-1, "Leaf:  Size"},
                                  {0, "     " + s1},
                                  {1, "     " + s2 + "   (variable)"},
                                  {-1, "Leaf:  Form"},
                                  {3, "     " + s4},
                                  {-1, "Whole:  Both ends"},
                                  {5, "     " + s6}}));

    // Scores and counts are the user's, not the taxon's: the description shows neither.
    const std::vector<Entry> described = Entries(*describe.KivoListBox);
    Manage::ScoreAndRefresh(0, Util::srAbsent);
    Manage::ScoreAndRefresh(3, Util::srPresent);
    Manage::ToggleCountMode();
    EXPECT_EQ(Entries(*describe.KivoListBox), described);
    EXPECT_FALSE(ItemColumns(*describe.KivoListBox->Item(1)).scored) << "not drawn bold";
    Manage::ToggleCountMode();
}

TEST_F(IdentificationToolsWindowTest, FindFieldSelectsMatchesIgnoringCaseAndAccents) {
    CloseKey();
    // Among 1200 states, 700 and 1100 are given the word, one with the accent and one without, so
    // the hits and the wrapping have known targets.
    testkeys::TinyKey key = testkeys::UniformKey(2, 1200);
    key.states[700] = "Blatt S\xE4ule gro\xDF";  // Windows-1252: "Säule groß"
    key.states[1100] = "saule";
    OpenKey(key, "big");
    auto& score = *Make<TCharScore>();
    ASSERT_EQ(score.KivoListBox->Count(), 1200);
    ListFindBar& bar = *score.FindBar;
    EXPECT_TRUE(bar.isHidden());
    // Focus and shortcuts need an active window, and activation is asynchronous, hence the wait
    // before a key is sent.
    score.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&score));
    score.KivoListBox->setFocus();
    QTest::keyClick(score.KivoListBox, Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(bar.isHidden()) << "Ctrl+F opens the field";
    const struct {
        const char* typed;
        int selected;  // -1: "not found"
    } cases[] = {{"SAULE", 700},
                 {"blatt", 700},
                 {"gross saule", 700},
                 {"saule blatt gross", 700},
                 {"zzz", -1}};
    for (const auto& c : cases) {
        // Selection and field start afresh for each case, so a hit on 700 cannot be left over from
        // the one before.
        score.KivoListBox->SelectPosition(0);
        bar.Field()->clear();
        QTest::keyClicks(bar.Field(), c.typed);
        EXPECT_EQ(bar.NotFoundShown(), c.selected < 0) << c.typed;
        // Where nothing is found, the selection is deliberately left unchecked.
        if (c.selected >= 0) {
            EXPECT_EQ(score.KivoListBox->SelectedIndic(), c.selected) << c.typed;
        }
    }
    // The search starts at the first of the two hits. The keys go to the field and not to the
    // list, so stepping must work while the focus stays there.
    bar.Field()->clear();
    QTest::keyClicks(bar.Field(), "saule");
    EXPECT_EQ(score.KivoListBox->SelectedIndic(), 700);
    QTest::keyClick(bar.Field(), Qt::Key_F3);
    EXPECT_EQ(score.KivoListBox->SelectedIndic(), 1100) << "F3 goes on";
    QTest::keyClick(bar.Field(), Qt::Key_F3);
    EXPECT_EQ(score.KivoListBox->SelectedIndic(), 700) << "and wraps round";
    // No hit lies before 700, so going back wraps the other way.
    QTest::keyClick(bar.Field(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(score.KivoListBox->SelectedIndic(), 1100) << "Shift+F3 goes back";
    QTest::keyClick(bar.Field(), Qt::Key_Escape);
    EXPECT_TRUE(bar.isHidden()) << "Esc closes the field";
    EXPECT_TRUE(dialogs_.shown().empty()) << "no box is shown";
}

TEST_F(IdentificationToolsWindowTest, FindStateOpensTheScoreWindowOnTheChosenState) {
    // The texts are entered in turn because each one filters the list anew: S6 leaves one state
    // whatever the case, s leaves all six, and s3 is the text in force when the dialog is
    // accepted.
    idtools::SetDialogHook([](QDialog& dialog) {
        auto& finder = dynamic_cast<StateFinderDialog&>(dialog);
        finder.Field()->setText("S6");
        EXPECT_EQ(finder.ShownCount(), 1);
        finder.Field()->setText("s");
        EXPECT_EQ(finder.ShownCount(), 6);
        finder.Field()->setText("s3");
        return int(QDialog::Accepted);
    });
    idtools::FindState(nullptr);
    auto* score = dynamic_cast<TCharScore*>(Manage::Window(Manage::WindowKind::CharScore));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->KivoListBox->SelectedIndic(), 2);
}

TEST_F(IdentificationToolsWindowTest, CompareProposesTheHighlightedTaxaAndDescribeUsesThem) {
    auto& match = *Make<TTaxMatch>();
    auto& ranked = *Make<TTaxMismatch>();
    match.KivoListBox->SelectPosition(2);   // Larix
    ranked.KivoListBox->SelectPosition(1);  // Picea (the ranked list is in index order here)
    // The highlight of the matching list comes before that of the ranked list, and this order
    // becomes the order of the pair.
    EXPECT_EQ(idtools::HighlightedTaxa(), (std::vector<int>{2, 1}));
    std::vector<int> proposed;
    idtools::SetDialogHook([&proposed](QDialog& dialog) {
        auto& choice = dynamic_cast<TaxonChoiceDialog&>(dialog);
        // The proposals are copied first, because the edits below change what Chosen gives.
        proposed = {choice.Chosen(0), choice.Chosen(1)};
        choice.List(1)->setEditText("nothing like it");
        choice.accept();
        EXPECT_EQ(choice.result(), QDialog::Rejected) << "no taxon named: the dialog stays";
        choice.List(1)->setEditText("ABI");
        EXPECT_EQ(choice.Chosen(1), 0) << "a part of a name is enough";
        // The value returned here counts as the outcome of the dialog, so the comparison goes
        // ahead although accept() was refused above.
        return int(QDialog::Accepted);
    });
    idtools::CompareTaxa(nullptr);
    EXPECT_EQ(proposed, (std::vector<int>{2, 1}));
    auto* compare = dynamic_cast<TCharCompare*>(Manage::Window(Manage::WindowKind::CharCompare));
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->windowTitle(), "Compare: Larix / Abies");
    EXPECT_EQ(compare->First, 2);
    EXPECT_EQ(compare->Second, 0);

    // The return type is spelled out because QDialog::Rejected is an enumerator, while the hook
    // returns an int.
    idtools::SetDialogHook([](QDialog&) -> int {
        ADD_FAILURE() << "a highlighted taxon needs no question";
        return QDialog::Rejected;
    });
    idtools::DescribeTaxon(nullptr);
    auto* describe = dynamic_cast<TCharDescribe*>(Manage::Window(Manage::WindowKind::CharDescribe));
    ASSERT_NE(describe, nullptr);
    EXPECT_EQ(describe->windowTitle(), "Description: Larix");
    // No index file is written for this key, so the entries are states without headings. The
    // unknown s6 is left out.
    EXPECT_EQ(describe->KivoListBox->Count(), 3) << "s2, s3, s5";

    // The open Description window is used again, so the pointer from above shows the new title.
    match.KivoListBox->SelectPosition(3);
    QAction* fromMenu = match.KivoListBox->findChild<QAction*>("DescribeTaxon");
    ASSERT_NE(fromMenu, nullptr);
    fromMenu->trigger();
    EXPECT_EQ(describe->windowTitle(), "Description: Pinus") << "the context menu's Describe";
}

// With no taxon highlighted the questions propose the matching taxa, not the first of the key,
// and one Enter answers them.
TEST_F(IdentificationToolsWindowTest, CompareAndDescribeProposeTheMatchingTaxaAndTakeOneEnter) {
    Manage::ScoreAndRefresh(0, Util::srPresent);  // s1 "++--": Abies, Picea
    ASSERT_EQ(Util::MatchCount(), 2);
    ASSERT_TRUE(idtools::HighlightedTaxa().empty());

    std::vector<int> proposed;
    bool acceptedByOneEnter = false;
    idtools::SetDialogHook([&](QDialog& dialog) {
        auto& choice = dynamic_cast<TaxonChoiceDialog&>(dialog);
        proposed.clear();
        for (int i = 0; i < int(choice.findChildren<QComboBox*>().size()); ++i)
            proposed.push_back(choice.Chosen(i));
        choice.show();
        // A part of a name typed (its completions pop up), then Enter.
        QLineEdit* field = choice.List(0)->lineEdit();
        field->clear();
        QTest::keyClicks(field, "ce");
        QAbstractItemView* completions = choice.List(0)->completer()->popup();
        EXPECT_TRUE(completions->isVisible());
        QTest::keyClick(completions, Qt::Key_Down);  // the completion chosen
        QTest::keyClick(completions, Qt::Key_Return);
        QCoreApplication::processEvents();
        if (choice.findChildren<QComboBox*>().size() > 1) {
            EXPECT_TRUE(choice.isVisible()) << "the second taxon is still to come";
            EXPECT_TRUE(choice.List(1)->hasFocus());
            QTest::keyClick(choice.List(1)->lineEdit(), Qt::Key_Return);
        }
        acceptedByOneEnter = choice.result() == QDialog::Accepted && !choice.isVisible();
        return choice.result();
    });
    idtools::CompareTaxa(nullptr);
    EXPECT_EQ(proposed, (std::vector<int>{0, 1})) << "the two matching taxa";
    EXPECT_TRUE(acceptedByOneEnter);
    auto* compare = dynamic_cast<TCharCompare*>(Manage::Window(Manage::WindowKind::CharCompare));
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->First, 1) << "\"ce\" is Picea";

    Manage::ScoreAndRefresh(1, Util::srAbsent);  // s2 "+-+-": Picea alone
    ASSERT_EQ(Util::MatchCount(), 1);
    if (auto* match = dynamic_cast<TTaxMatch*>(Manage::Window(Manage::WindowKind::TaxMatch)))
        match->KivoListBox->SelectPosition(-1);
    idtools::DescribeTaxon(nullptr);
    EXPECT_EQ(proposed, (std::vector<int>{1})) << "the only matching taxon";
    EXPECT_TRUE(acceptedByOneEnter);
    auto* describe = dynamic_cast<TCharDescribe*>(Manage::Window(Manage::WindowKind::CharDescribe));
    ASSERT_NE(describe, nullptr);
    EXPECT_EQ(describe->windowTitle(), "Description: Picea");
}

}  // namespace

namespace {

// Each word of the query must occur in the text, in whatever order, and a query without words
// matches nothing. Case and accents fold away but letters do not: saule does not find sale.
TEST(ListFindTest, WordsMatchWhateverTheirCaseAndAccents) {
    const struct {
        const char* text;
        const char* query;
        bool matches;
    } cases[] = {{"Säule", "saule", true},
                 {"SAULE", "säule", true},
                 {"Été précoce", "ete PRECOCE", true},
                 {"groß", "gross", true},
                 {"leaves lobed", "lobed leaves", true},
                 {"leaves lobed", "leaves hairy", false},
                 {"leaves lobed", "", false},
                 {"leaves lobed", "   ", false},
                 {"Ça", "ca", true},
                 {"sale", "saule", false}};
    for (const auto& c : cases) {
        // These literals are UTF-8, unlike the Windows-1252 state text above, hence fromUtf8.
        EXPECT_EQ(listfind::Matches(listfind::Folded(QString::fromUtf8(c.text)),
                                    listfind::QueryWords(QString::fromUtf8(c.query))),
                  c.matches)
            << c.text << " / " << c.query;
    }
}

}  // namespace
