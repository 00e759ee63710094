#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractItemModelTester>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>

#include "kivoedit/model/KeyDocumentCheck.h"
#include "kivoedit/ui/IndexPage.h"
#include "kivoedit/ui/KeyCheckWindow.h"
#include "kivoedit/ui/KeyTree.h"
#include "tests/kivoedit/ui/EditorFixture.h"

namespace {

class KeyCheckWindowTest : public EditorFixture {
protected:
    void SetUp() override {
        testkeys::TinyKey key;
        key.taxa = {"Abies alba", "Picea abies", "abies alba/other fir"};
        key.states = {"Needles flat", "Cones hanging"};
        key.rows = {"+-+", "-+-"};
        OpenTinyKey(key);
        window().resize(800, 600);
        window().show();
    }

    int RowOf(const std::string& kind) {
        const auto& problems = window().CheckWindow()->problems();
        for (std::size_t i = 0; i < problems.size(); ++i) {
            if (problems[i].kind == kind) return static_cast<int>(i);
        }
        return -1;
    }
};

// The check reads the key as it stands in the editor, unsaved edits included, and F9 opens it.
TEST_F(KeyCheckWindowTest, ListsTheOpenKeysProblemsWithItsUnsavedEdits) {
    window().Document().SetCell(1, 1, "");  // Cones hanging, Picea abies: now empty
    window().action("MenuCheckKey")->trigger();
    ASSERT_NE(window().CheckWindow(), nullptr);
    EXPECT_TRUE(window().CheckWindow()->isVisible());
    EXPECT_EQ(window().action("MenuCheckKey")->shortcut(), QKeySequence(Qt::Key_F9));

    std::vector<std::string> lines;
    for (const kivoedit::KeyProblem& p : window().CheckWindow()->problems())
        lines.push_back(p.kind + ": " + p.message);
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "duplicate: taxon 3 (abies alba) has the name of taxon 1",
            "code: state 2 (Cones hanging), taxon 2 (Picea abies): code byte 0x20 is not one of "
            "+ - * ? and reads as unknown",
            "separates-nothing: state 2 (Cones hanging): no taxon has it",
            "pair: taxon 1 (Abies alba) and taxon 3 (abies alba): no state separates them",
        }));
    EXPECT_EQ(window().CheckWindow()->list()->model()->rowCount(), 4);

    // Mended and checked again, the list follows.
    window().Document().SetCell(1, 1, "+");
    window().Document().SetItemText(kivoedit::KeySide::Taxa, 2, "Abies nordmanniana");
    window().CheckWindow()->checkAgain();
    EXPECT_EQ(window().CheckWindow()->problems().size(), 1u);  // the pair stays
}

// A double-click on a row goes to its place: a cell in the grid, a taxon or a state in its list.
TEST_F(KeyCheckWindowTest, ARowGoesToItsPlace) {
    window().Document().SetCell(1, 1, "");
    window().action("MenuCheckKey")->trigger();
    KeyCheckWindow* check = window().CheckWindow();

    check->activateRow(RowOf("code"));
    EXPECT_EQ(window().pages().control->currentWidget(), window().pages().data);
    EXPECT_EQ(window().pages().data->GridCol(), 2);
    EXPECT_EQ(window().pages().data->GridRow(), 1);

    check->activateRow(RowOf("duplicate"));
    EXPECT_EQ(window().pages().control->currentWidget(), window().pages().taxa);
    EXPECT_EQ(window().pages().taxa->Tree->currentItem(),
              window().pages().taxa->Tree->Root()->child(2));

    check->activateRow(RowOf("separates-nothing"));
    EXPECT_EQ(window().pages().control->currentWidget(), window().pages().states);
    EXPECT_EQ(window().pages().states->Tree->currentItem(),
              window().pages().states->Tree->Root()->child(1));
}

// The index is checked as the document holds it: its ranges follow a state inserted before them.
TEST_F(KeyCheckWindowTest, TheIndexIsCheckedAsItFollowsTheStates) {
    testkeys::TinyKey key;
    key.taxa = {"Abies alba", "Picea abies"};
    key.states = {"Needles flat", "Cones hanging", "Bark scaly"};
    key.rows = {"+-", "-+", "+-"};
    const std::string path = testkeys::WriteTinyKey(dir, "fir", key);
    testkeys::WriteFile(dir.file("fir.ind"), "1 20 2\nAll\n1\nLeaves\n1 2\n");
    OpenKey(path);
    ASSERT_TRUE(window().Document().IndexFile().HasIndex());

    auto indexLines = [this] {
        std::vector<std::string> lines;
        for (const kivoedit::KeyProblem& p : kivoedit::CheckKeyDocument(
                 window().Document(), window().KeyFolder(), window().KeyBaseName())) {
            if (p.kind == "index") lines.push_back(p.message);
        }
        return lines;
    };
    EXPECT_EQ(indexLines(),
              std::vector<std::string>{"fir.ind: state 3 (Bark scaly) is in no index button"});
    window().Document().InsertItem(kivoedit::KeySide::States, 0);
    window().Document().SetItemText(kivoedit::KeySide::States, 0, "Twigs hairy");
    EXPECT_EQ(indexLines(),
              (std::vector<std::string>{"fir.ind: state 1 (Twigs hairy) is in no index button",
                                        "fir.ind: state 4 (Bark scaly) is in no index button"}));

    // An index problem goes to the Index page.
    window().action("MenuCheckKey")->trigger();
    const auto& problems = window().CheckWindow()->problems();
    const auto index =
        std::find_if(problems.begin(), problems.end(),
                     [](const kivoedit::KeyProblem& p) { return p.kind == "index"; });
    ASSERT_NE(index, problems.end());
    window().CheckWindow()->activateRow(static_cast<int>(index - problems.begin()));
    EXPECT_EQ(window().pages().control->currentWidget(), window().pages().index);
}

// A picture of an index button that KivoWin would refuse goes to the Index page with the
// button chosen; a taxon's goes to the taxon.
TEST_F(KeyCheckWindowTest, ARefusedPictureGoesToItsButtonOrTaxon) {
    testkeys::TinyKey key;
    key.taxa = {"Abies alba|abal", "Picea abies"};
    key.states = {"Needles flat", "Cones hanging"};
    key.rows = {"+-", "-+"};
    const std::string path = testkeys::WriteTinyKey(dir, "fir", key);
    testkeys::WriteFile(dir.file("fir.ind"),
                        "2 20 2\nCrown\n1\nNeedles\n1 1\nTrunk\n2\nGirth\n2 2\nBark|bark\n2 2\n");
    testkeys::WriteFile(dir.file("BARK.JPG"), "not a picture");
    ASSERT_EQ(::mkdir(dir.file("ABAL.JPG").c_str(), 0755), 0);
    OpenKey(path);
    window().action("MenuCheckKey")->trigger();
    const auto& problems = window().CheckWindow()->problems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].message,
              "index button \"Trunk:  Bark\": picture BARK.JPG is not a JPEG picture");
    EXPECT_EQ(problems[1].message, "taxon 1 (Abies alba): picture ABAL.JPG is a directory");

    window().CheckWindow()->activateRow(0);
    EXPECT_EQ(window().pages().control->currentWidget(), window().pages().index);
    EXPECT_EQ(window().pages().index->CurrentGroup(), 1);
    EXPECT_EQ(window().pages().index->CurrentButton(), 1);
    window().CheckWindow()->activateRow(1);
    EXPECT_EQ(window().pages().control->currentWidget(), window().pages().taxa);
    EXPECT_EQ(window().pages().taxa->Tree->currentItem(),
              window().pages().taxa->Tree->Root()->child(0));
}

// The problem list's model keeps the item-model rules through every change of the list: a
// few problems, more, none.
TEST(KeyCheckWindow, ProblemModelPassesTheItemModelTester) {
    KeyCheckWindow window;
    QAbstractItemModelTester tester(window.list()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto problems = [](int count) {
        std::vector<kivoedit::KeyProblem> list;
        for (int i = 0; i < count; ++i)
            list.push_back({"code", "problem " + std::to_string(i + 1), i, -1, 0});
        return list;
    };
    for (int count : {2, 5, 0, 1}) {
        window.showProblems(problems(count));
        ASSERT_EQ(window.list()->model()->rowCount(), count);
        ASSERT_EQ(window.list()->model()->columnCount(), 2);
    }
    EXPECT_EQ(window.list()->model()->index(0, 1).data().toString(), QString("problem 1"));
}

}  // namespace
