#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "kivoedit/ui/DataGridModel.h"
#include "kivoedit/ui/KeyTree.h"
#include "tests/kivoedit/ui/EditorFixture.h"

namespace {

// Four taxa and four states whose cells all differ by row and column.
testkeys::TinyKey Grid() {
    testkeys::TinyKey key;
    key.taxa = {"Abies", "Picea", "Larix", "Pinus"};
    key.states = {"Needles", "Cones", "Bark", "Resin"};
    key.rows = {"+-*?", "-*?+", "*?+-", "?+-*"};  // per state, taxon by taxon
    return key;
}

class ClipboardTest : public EditorFixture {
protected:
    void SetUp() override {
        OpenTinyKey(Grid());
        window().resize(750, 550);
        window().show();
        QApplication::setActiveWindow(&window());
        ShowPage(window().pages().data);
        window().pages().data->DataGrid->setFocus();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window().pages().data->DataGrid, key, modifiers);
    }
    // The grid's rows, one string of codes per taxon.
    std::vector<std::string> GridRows() {
        std::vector<std::string> rows;
        for (int r = 0; r < window().pages().data->GridRowCount(); ++r)
            rows.push_back(GridRowText(r));
        return rows;
    }
    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }
};

using Rows = std::vector<std::string>;
const Rows kStart = {"+-*?", "-*?+", "*?+-", "?+-*"};

TEST_F(ClipboardTest, ABlockCopiedFromTheGridAndPastedElsewhereGivesTheSameCells) {
    window().pages().data->SetGridCurrent(1, 0);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    const kivoedit::CellRect selected = window().pages().data->Selection();
    EXPECT_EQ(selected.states, 2);
    EXPECT_EQ(selected.taxa, 2);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "+\t-\n-\t*\n");

    window().pages().data->SetGridCurrent(2, 2);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(GridRows(), (Rows{"+-*?", "-*?+", "*+--", "?-**"}));
    EXPECT_EQ(window().action("EditUndo")->text(), "&Undo Paste");
    EXPECT_EQ(window().pages().data->Selection().taxa, 2);  // the pasted block is selected
    window().action("EditUndo")->trigger();
    EXPECT_EQ(GridRows(), kStart);
    EXPECT_FALSE(window().Modified());
}

TEST_F(ClipboardTest, CopyWithNamesPutsTheStatesFirstAndEachTaxonBeforeItsCells) {
    window().pages().data->SetGridCurrent(3, 1);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    window().action("EditCopyWithNames")->trigger();
    EXPECT_EQ(Clipboard(), "\tBark\tResin\nPicea\t?\t+\nLarix\t+\t-\n");
    // Pasted back at the first cell, the names are recognised and skipped.
    window().pages().data->SetGridCurrent(1, 0);
    window().action("EditPaste")->trigger();
    EXPECT_EQ(GridRows(), (Rows{"?+*?", "+-?+", "*?+-", "?+-*"}));
}

TEST_F(ClipboardTest, ASpreadsheetBlockOfEverySpellingPastesAsOneStep) {
    QGuiApplication::clipboard()->setText("yes,NO,x\r\n1,,0\r\n");
    window().pages().data->SetGridCurrent(2, 1);
    window().action("EditPaste")->trigger();
    EXPECT_EQ(GridRows(), (Rows{"+-*?", "-+-+", "*+?-", "?+-*"}));
    EXPECT_EQ(window().Document().StepCount(), 1u);
}

TEST_F(ClipboardTest, ABlockThatCannotBePastedChangesNothingAndSaysWhere) {
    struct Case {
        const char* name;
        QString text;
        int col, row;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"unreadable_field", "+\t-\n-\tmaybe\n", 1, 0,
         "Row 2, column 2: 'maybe' is not a cell value"},
        {"past_the_last_taxon", "+\n+\n+\n", 1, 2,
         "The block of 3 rows and 1 columns does not fit: row 3 of the block falls after the last "
         "taxon."},
        {"past_the_last_state", "+\t+\n", 4, 0,
         "The block of 1 rows and 2 columns does not fit: column 2 of the block falls after the "
         "last character state."},
        {"a_character_of_no_code_page", QString::fromUtf8("+\t中\n"), 1, 0,
         "The text holds the character U+4E2D, which a KIVO key cannot store: key files hold only "
         "the characters of the Windows-1252 (Western European) character set. The text was not "
         "changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QGuiApplication::clipboard()->setText(c.text);
        window().pages().data->SetGridCurrent(c.col, c.row);
        dialogs.Clear();
        window().action("EditPaste")->trigger();
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(GridRows(), kStart);
        EXPECT_FALSE(window().Document().CanUndo());
    }
}

TEST_F(ClipboardTest, DeleteAndFillSetTheSelectionAsOneStep) {
    // Ctrl+A and Delete: every cell unknown.
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    EXPECT_EQ(GridRows(), (Rows{"????", "????", "????", "????"}));
    EXPECT_EQ(window().action("EditUndo")->text(), "&Undo Delete");
    window().action("EditUndo")->trigger();
    EXPECT_EQ(GridRows(), kStart);

    // A column selected (as a click on its header does); Fill gives it the chosen value.
    window().pages().data->DataGrid->selectColumn(2);
    window().SetFillValueChooser([] { return std::optional<char>('-'); });
    window().action("EditFill")->trigger();
    EXPECT_EQ(GridRows(), (Rows{"+--?", "-*-+", "*?--", "?+-*"}));
    EXPECT_EQ(window().action("EditUndo")->text(), "&Undo Fill");

    // A row selected, and a cancelled fill.
    window().pages().data->DataGrid->selectRow(1);
    EXPECT_EQ(window().pages().data->Selection().states, 4);
    window().SetFillValueChooser([] { return std::optional<char>(); });
    window().action("EditFill")->trigger();
    EXPECT_EQ(window().Document().StepCount(), 1u);
}

// The numbers above the grid are written upwards; the header is tall enough for the number of
// state 10000 in bold, as the current state's number is drawn.
TEST_F(ClipboardTest, TheStateNumbersHeaderHoldsFiveDigitsInBold) {
    QHeaderView* numbers = window().pages().data->DataGrid->horizontalHeader();
    QFont bold = numbers->font();
    bold.setBold(true);
    EXPECT_GE(numbers->height(), QFontMetrics(bold).horizontalAdvance("10000") + 2);
}

// A click on a state's number above the grid selects the state's column, a click on a taxon's
// name its row, so that Fill and Delete reach the whole of either.
TEST_F(ClipboardTest, AClickOnAHeaderSelectsTheWholeColumnOrRow) {
    QTableView* grid = window().pages().data->DataGrid;
    QHeaderView* numbers = grid->horizontalHeader();
    QHeaderView* names = grid->verticalHeader();
    const auto middle = [](QHeaderView* header, int section) {
        const int along =
            header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        return header->orientation() == Qt::Horizontal ? QPoint(along, header->height() / 2)
                                                       : QPoint(header->width() / 2, along);
    };
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, Qt::NoModifier, middle(numbers, 2));
    kivoedit::CellRect selected = window().pages().data->Selection();
    EXPECT_EQ((std::vector<int>{selected.state, selected.states, selected.taxon, selected.taxa}),
              (std::vector<int>{2, 1, 0, 4}));
    window().SetFillValueChooser([] { return std::optional<char>('-'); });
    window().action("EditFill")->trigger();
    EXPECT_EQ(GridRows(), (Rows{"+--?", "-*-+", "*?--", "?+-*"}));

    QTest::mouseClick(names->viewport(), Qt::LeftButton, Qt::NoModifier, middle(names, 3));
    selected = window().pages().data->Selection();
    EXPECT_EQ((std::vector<int>{selected.state, selected.states, selected.taxon, selected.taxa}),
              (std::vector<int>{0, 4, 3, 1}));
    grid->setFocus();
    Key(Qt::Key_Delete);
    EXPECT_EQ(GridRows(), (Rows{"+--?", "-*-+", "*?--", "????"}));
}

TEST_F(ClipboardTest, NamesCopyAndPasteAsLinesInTheTreePages) {
    ShowPage(window().pages().taxa);
    KeyTree* taxa = window().pages().taxa->Tree;
    taxa->setCurrentItem(Items(taxa)[1]);
    window().action("EditCopy")->trigger();
    EXPECT_EQ(Clipboard(), "Picea\n");

    QGuiApplication::clipboard()->setText("Cones long\r\nBark grey\r\n");
    ShowPage(window().pages().states);
    KeyTree* states = window().pages().states->Tree;
    states->setCurrentItem(Items(states)[1]);
    window().action("EditPaste")->trigger();
    EXPECT_EQ(ItemTexts(states),
              (std::vector<QString>{"Needles", "Cones long", "Bark grey", "Resin"}));
    EXPECT_EQ(window().action("EditUndo")->text(), "&Undo Paste Names");
    window().action("EditUndo")->trigger();
    EXPECT_EQ(ItemTexts(states), (std::vector<QString>{"Needles", "Cones", "Bark", "Resin"}));

    states->setCurrentItem(Items(states)[3]);
    dialogs.Clear();
    window().action("EditPaste")->trigger();
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{
                  "Line 2 of the pasted names falls after the last character state."});
    EXPECT_EQ(ItemTexts(states)[3], "Resin");
}

// In edit mode the chosen item's name box has the focus: Copy with nothing marked in the box
// takes the item's name, Paste of lines renames the items from the chosen one on, and text
// without a line break still goes into the box where the cursor is.
TEST_F(ClipboardTest, NamesCopyAndPasteAsLinesFromTheNameBoxInEditMode) {
    ShowPage(window().pages().taxa);
    KeyTree* taxa = window().pages().taxa->Tree;
    window().pages().taxa->EditButton->click();
    taxa->setCurrentItem(Items(taxa)[1]);
    QLineEdit* box = window().pages().taxa->Edit;
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    window().action("EditCopy")->trigger();
    EXPECT_EQ(Clipboard(), "Picea\n");

    box->setSelection(0, 3);
    window().action("EditCopy")->trigger();
    EXPECT_EQ(Clipboard(), "Pic");

    QGuiApplication::clipboard()->setText("Picea abies\nLarix decidua\n");
    window().action("EditPaste")->trigger();
    EXPECT_EQ(ItemTexts(taxa),
              (std::vector<QString>{"Abies", "Picea abies", "Larix decidua", "Pinus"}));
    EXPECT_EQ(window().action("EditUndo")->text(), "&Undo Paste Names");
    EXPECT_EQ(box->text(), "Picea abies");

    QGuiApplication::clipboard()->setText(" excelsa");
    box->setCursorPosition(box->text().size());
    window().action("EditPaste")->trigger();
    EXPECT_EQ(ItemTexts(taxa)[1], "Picea abies excelsa");
    EXPECT_EQ(window().action("EditUndo")->text(), "&Undo Rename Taxon");

    // A name copied from the list, pasted on another item, renames that item as a whole; the
    // keys in the box do what the menu does.
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), "Picea abies excelsa\n");
    taxa->setCurrentItem(Items(taxa)[3]);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ItemTexts(taxa), (std::vector<QString>{"Abies", "Picea abies excelsa",
                                                     "Larix decidua", "Picea abies excelsa"}));
    // The line under the box reads the pasted name, not the one the box held before.
    QGuiApplication::clipboard()->setText("Pinus cembra/Swiss stone pine\n");
    taxa->setCurrentItem(Items(taxa)[2]);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(window().pages().taxa->Meaning->text().contains("Swiss stone pine"))
        << window().pages().taxa->Meaning->text().toStdString();
    taxa->setCurrentItem(Items(taxa)[3]);
    box->setFocus();
    QGuiApplication::clipboard()->setText("!");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ItemTexts(taxa)[3], "Picea abies excelsa!");
}

}  // namespace
