#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include "kivoedit/ui/DataGridModel.h"
#include "kivoedit/ui/KeyTree.h"
#include "tests/kivoedit/ui/EditorFixture.h"
#include "tests/kivoedit/ui/MouseInput.h"

namespace {

testkeys::TinyKey Unknowns(int taxa, int states) {
    testkeys::TinyKey key = testkeys::UniformKey(taxa, states, '?');
    return key;
}

struct EntryCase {
    const char* name;
    // Counts from 1: by taxon, by character state, individually.
    int mode;
    const char* keys;
    const char* row0;
    const char* row1;
    int endCol;
    int endRow;
};

// The parameter interface is added separately because EditorFixture already derives from
// testing::Test.
class EntryModeTest : public EditorFixture, public ::testing::WithParamInterface<EntryCase> {};

// Two taxa and three states: each accepted key stores its code and moves on by the mode;
// refused keys neither store nor move; the last cell of the grid keeps the cursor.
TEST_P(EntryModeTest, TypedCodesAndTheMoves) {
    const EntryCase& c = GetParam();
    OpenTinyKey(Unknowns(2, 3));
    QAction* modes[] = {window().action("MenuBytaxon"), window().action("MenuBycharacterstate"),
                        window().action("MenuIndividually")};
    modes[c.mode - 1]->trigger();
    ASSERT_EQ(window().pages().data->EntryMode(), c.mode);
    window().show();
    ShowPage(window().pages().data);
    window().pages().data->SetGridCurrent(1, 0);
    QTest::keyClicks(window().pages().data->DataGrid, c.keys);
    EXPECT_EQ(GridRowText(0), c.row0);
    EXPECT_EQ(GridRowText(1), c.row1);
    EXPECT_EQ(window().pages().data->GridCol(), c.endCol);
    EXPECT_EQ(window().pages().data->GridRow(), c.endRow);
    EXPECT_EQ(window().Modified(),
              std::string(c.keys).find_first_of("1234+-*?") != std::string::npos);
}

// The digits 1 to 4 store +, -, * and ?. By state, "1234+-*" fills column 1 with + and -, column 2
// with * and ?, then column 3 with + and -. The cursor stays on the last cell, so the final *
// replaces that -, which leaves rows "+*+" and "-?*". The names become test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Modes, EntryModeTest,
    ::testing::Values(
        EntryCase{"ByTaxonWrapsToTheNextRowAndStopsAtTheEnd", 1, "15a 234+-*", "+-*", "?+*", 3, 1},
        EntryCase{"ByStateWrapsToTheNextColumnAndStopsAtTheEnd", 2, "1234+-*", "+*+", "-?*", 3, 1},
        EntryCase{"IndividuallyStaysAndKeepsTheLastCode", 3, "12-3", "*??", "???", 1, 0},
        EntryCase{"RefusedKeysChangeNothing", 1, "5a x\b", "???", "???", 1, 0},
        EntryCase{"QuestionMarkIsACode", 1, "+?4", "+??", "???", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class GridTest : public EditorFixture {
protected:
    void OpenOaks() {
        testkeys::TinyKey key;
        key.taxa = {"Quercus robur", "Quercus petraea", "Quercus cerris"};
        key.states = {"Leaves lobed", "Acorn stalked"};
        key.rows = {"++-", "+-*"};
        OpenTinyKey(key);
        window().resize(750, 550);
        window().show();
        ShowPage(window().pages().data);
    }
    QPoint CellCentre(int col, int row) {
        return window()
            .pages()
            .data->DataGrid
            ->visualRect(window().pages().data->DataGrid->model()->index(row, col - 1))
            .center();
    }
};

TEST_F(GridTest, EmptiedCellGivesOneReloadErrorAndBecomesUnknown) {
    OpenOaks();
    window().pages().data->SetGridCurrent(2, 1);
    QTest::keyClick(window().pages().data->DataGrid, Qt::Key_Delete);
    EXPECT_EQ(window().pages().data->GridCell(2, 1), "");
    EXPECT_TRUE(window().Modified());

    // A rearrangement carries the empty cell over.
    ShowPage(window().pages().taxa);
    window().pages().taxa->EditButton->click();
    KeyTree* tree = window().pages().taxa->Tree;
    Drag(tree, tree->visualItemRect(tree->Root()->child(2)).center(),
         tree->visualItemRect(tree->Root()->child(0)).center());
    dialogs.Clear();
    ShowPage(window().pages().data);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"DataGrid reload error."});
    EXPECT_EQ(GridColumn(1), "-++");
    EXPECT_EQ(GridColumn(2), "*+?");
}

TEST_F(GridTest, HintNamesTheTaxonAndTheStateOfTheCell) {
    OpenOaks();
    SendMouse(window().pages().data->DataGrid->viewport(), QEvent::MouseMove, CellCentre(1, 2),
              Qt::NoButton);
    EXPECT_EQ(window().pages().data->Hint(), "3. Quercus cerris\n\n1. Leaves lobed");
    EXPECT_TRUE(window().pages().data->HintShown());
    EXPECT_EQ(QToolTip::text(), window().pages().data->Hint());

    SendMouse(window().pages().data->DataGrid->viewport(), QEvent::MouseMove, CellCentre(2, 0),
              Qt::NoButton);
    EXPECT_EQ(window().pages().data->Hint(), "1. Quercus robur\n\n2. Acorn stalked");

    // Over the name column the hint goes.
    QWidget* names = window().pages().data->DataGrid->verticalHeader();
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), names->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(names, &move);
    EXPECT_FALSE(window().pages().data->HintShown());
}

TEST_F(GridTest, NameRenamedOnTheTaxaPageReachesTheNameColumn) {
    OpenOaks();
    ShowPage(window().pages().taxa);
    window().pages().taxa->EditButton->click();
    window().pages().taxa->Edit->setText("Quercus ilex");
    ASSERT_FALSE(window().pages().data->NeedsRearranging());
    ShowPage(window().pages().data);
    EXPECT_EQ(window().pages().data->GridCell(0, 0), "Quercus ilex");
    EXPECT_EQ(window()
                  .pages()
                  .data->DataGridModel->headerData(0, Qt::Vertical, Qt::DisplayRole)
                  .toString(),
              "Quercus ilex");
    EXPECT_EQ(GridColumn(1), "++-");
}

TEST_F(GridTest, LabelsFollowTheCurrentCellAndTheDataPageRenames) {
    OpenOaks();
    window().pages().data->SetGridCurrent(2, 1);
    EXPECT_EQ(window().pages().data->LabelTax->text(), "2. Quercus petraea");
    EXPECT_EQ(window().pages().data->LabelChr->text(), "2. Acorn stalked");

    window().pages().data->SpeedButtonTaxEdit->click();
    EXPECT_TRUE(window().pages().data->LabelTax->isHidden());
    EXPECT_EQ(window().pages().data->EditTax->text(), "Quercus petraea");
    window().pages().data->EditTax->setText("Quercus pubescens");
    EXPECT_EQ(ItemTexts(window().pages().taxa->Tree)[1], "Quercus pubescens");
    EXPECT_EQ(window().pages().data->GridCell(0, 1), "Quercus pubescens");

    window().pages().data->SpeedButtonChrEdit->click();
    window().pages().data->EditChr->setText("Acorn on a long stalk");
    EXPECT_EQ(ItemTexts(window().pages().states->Tree)[1], "Acorn on a long stalk");
    window().pages().data->SetGridCurrent(1, 0);
    EXPECT_EQ(window().pages().data->EditTax->text(), "Quercus robur");
    EXPECT_EQ(window().pages().data->EditChr->text(), "Leaves lobed");
    EXPECT_EQ(ItemTexts(window().pages().taxa->Tree)[1], "Quercus pubescens");
}

// Edit/Paste of one line at a cell takes a code; other text, or a character with no
// Windows-1252 byte, is refused with a message and leaves the cell as it was.
TEST_F(GridTest, PasteAtACellTakesACodeAndRefusesOtherText) {
    OpenOaks();
    ShowPage(window().pages().data);
    struct Case {
        const char* text;
        int col, row;
        const char* cellAfter;
        std::size_t messages;
    };
    const Case cases[] = {
        {"-", 1, 0, "-", 0},
        {"-x", 1, 2, "-", 1},
        {"\xe4\xb8\xad", 1, 1, "+", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialogs.Clear();
        window().pages().data->SetGridCurrent(c.col, c.row);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text));
        window().action("EditPaste")->trigger();
        EXPECT_EQ(window().pages().data->GridCell(c.col, c.row), c.cellAfter);
        EXPECT_EQ(dialogs.shown().size(), c.messages);
    }
    window().DoFileCommand(fcSave);
    EXPECT_EQ(testkeys::ReadFile(dir.file("oak.dat")).substr(0, 3), "-+-");
}

}  // namespace
