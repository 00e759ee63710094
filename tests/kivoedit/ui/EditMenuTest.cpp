/*
 * Checks the editor's undo history and the state of its Edit menu by acting on the real main
 * window. Each test works on a small key opened through the fixture, acts on the pages by calls or
 * key presses, triggers menu actions, and compares what the pages, the document and the modified
 * flag then say. One history serves the title, the two lists and the grid, so a change can be
 * undone from another page than the one it was made on. Grid cells are given as column, then row:
 * states count from column 1, taxa from row 0.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>

#include "kivoedit/ui/DataGridModel.h"
#include "kivoedit/ui/IndexPage.h"
#include "kivoedit/ui/KeyTree.h"
#include "tests/kivoedit/ui/EditorFixture.h"

namespace {

// Each string in rows belongs to one state and holds one code per taxon, in list order. "+-*"
// therefore gives Needles as + for Abies, - for Picea and * for Larix, and the grid row of Larix
// reads *-+.
testkeys::TinyKey Conifers() {
    testkeys::TinyKey key;
    key.taxa = {"Abies", "Picea", "Larix"};
    key.states = {"Needles", "Cones", "Bark"};
    key.rows = {"+-*", "-+-", "??+"};
    key.title = {"Conifers"};
    return key;
}

class EditMenuTest : public EditorFixture {
public:
    // For the cases of a table, which act on the fixture.
    using EditorFixture::ShowPage;
    // The index is not checked, so i must be the place of an existing child of the root, counted
    // from 0. The item is looked up anew at each call and so fits the tree as it then stands.
    QTreeWidgetItem* Item(TKeyTree* tree, int i) {
        return Items(tree)[static_cast<std::size_t>(i)];
    }

protected:
    void SetUp() override {
        OpenTinyKey(Conifers());
        // The window is shown because the drag case takes its mouse positions from the tree as
        // laid out.
        window().resize(750, 550);
        window().show();
    }
    // What the pages show: the memo, both trees and every grid cell and row name.
    std::string Shown() {
        // Everything goes into one string, so that a single comparison covers all pages. A grid
        // row is written as name, colon and codes, such as "Larix:*-+ ".
        std::string out = window().TitlePage->Memo->toPlainText().toStdString() + "|";
        for (TKeyTree* tree : {window().TaxPage->Tree, window().ChrPage->Tree}) {
            for (const QString& text : ItemTexts(tree)) out += text.toStdString() + ",";
            out += "|";
        }
        TDataGridModel* model = window().DataPage->DataGridModel;
        for (int r = 0; r < model->rowCount(); ++r) {
            out +=
                model->headerData(r, Qt::Vertical, Qt::DisplayRole).toString().toStdString() + ":";
            for (int c = 0; c < model->columnCount(); ++c) {
                const QString cell = model->index(r, c).data().toString();
                // An empty cell is written as _, so that it keeps its place in the row and a
                // cleared cell still changes the string.
                out += cell.isEmpty() ? QString("_").toStdString() : cell.toStdString();
            }
            out += " ";
        }
        return out;
    }
};

TEST_F(EditMenuTest, EveryKindOfChangeUndoesAndRedoesOnThePages) {
    struct Case {
        const char* name;
        std::function<void(EditMenuTest&, TfrmKivoEditMain&)> change;
        // The expected Redo caption is made from this one too, by swapping &Undo for &Redo.
        const char* undoCaption;
    };
    const std::vector<Case> cases = {
        {"title",
         [](EditMenuTest&, TfrmKivoEditMain& w) {
             w.PageControl->setCurrentWidget(w.TitlePage);
             w.TitlePage->Memo->setPlainText("Conifers of Europe\n");
         },
         "&Undo Edit Title"},
        {"rename_taxon",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.TaxPage);
             w.TaxPage->EditModeClick();
             w.TaxPage->Tree->setCurrentItem(t.Item(w.TaxPage->Tree, 1));
             // Setting the text stands for typing: the box is bound to the current item, so Picea
             // becomes Pinus.
             w.TaxPage->Edit->setText("Pinus");
         },
         "&Undo Rename Taxon"},
        {"new_state",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.ChrPage);
             w.ChrPage->EditModeClick();
             w.ChrPage->Tree->setCurrentItem(t.Item(w.ChrPage->Tree, 2));
             w.ChrPage->NewClick();
         },
         "&Undo New Character State"},
        {"delete_taxon",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.TaxPage);
             w.TaxPage->EditModeClick();
             w.TaxPage->Tree->setCurrentItem(t.Item(w.TaxPage->Tree, 0));
             w.TaxPage->DeleteClick();
         },
         "&Undo Delete Taxon"},
        {"move_state_by_ctrl_down",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.ChrPage);
             w.ChrPage->EditModeClick();
             w.ChrPage->Tree->setCurrentItem(t.Item(w.ChrPage->Tree, 0));
             // The key goes to the edit box, not to the tree, and must still move the current
             // state.
             QTest::keyClick(w.ChrPage->Edit, Qt::Key_Down, Qt::ControlModifier);
         },
         "&Undo Move Character State"},
        {"drag_taxon",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.TaxPage);
             w.TaxPage->EditModeClick();
             // Pending events run first, so that the tree is laid out before its item rectangles
             // are asked for.
             QApplication::processEvents();
             TKeyTree* tree = w.TaxPage->Tree;
             // The drag is played through the page's own handlers: a press on Larix and a drop on
             // Abies, which puts Larix first.
             w.TaxPage->TreeMouseDown(Qt::LeftButton,
                                      tree->visualItemRect(t.Item(tree, 2)).center());
             w.TaxPage->TreeDragDrop(tree->visualItemRect(t.Item(tree, 0)).center());
         },
         "&Undo Move Taxon"},
        {"cell_typed",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.DataPage);
             // This is Cones for Picea, which holds +, so typing * is a real change.
             w.DataPage->SetGridCurrent(2, 1);
             w.DataPage->KeyPress('*');
             w.DataPage->KeyUp();
         },
         "&Undo Change Cell"},
        {"cell_cleared",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.DataPage);
             // This is Bark for Larix; its + gives way to an empty cell, which the snapshot shows
             // as _.
             w.DataPage->SetGridCurrent(3, 2);
             w.DataPage->Clear();
         },
         "&Undo Change Cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the key again empties the history, so that no case can undo into the one before
        // it and Undo starts out disabled with its plain caption.
        OpenTinyKey(Conifers());
        ShowPage(window().DataPage);  // the grid in list order before and after
        const std::string before = Shown();
        EXPECT_FALSE(window().EditUndo->isEnabled());
        EXPECT_EQ(window().EditUndo->text(), "&Undo");

        c.change(*this, window());
        // Going back to the grid brings it into line with a moved, added or deleted item before
        // the second snapshot is taken.
        ShowPage(window().DataPage);
        const std::string after = Shown();
        EXPECT_NE(after, before);
        EXPECT_TRUE(window().EditUndo->isEnabled());
        EXPECT_EQ(window().EditUndo->text(), c.undoCaption);

        window().EditUndo->trigger();
        EXPECT_EQ(Shown(), before);
        // The change was the only step, so undoing it leads back to the key as opened and must
        // clear the modified flag as well as restore the text.
        EXPECT_FALSE(window().Modified());
        EXPECT_TRUE(window().EditRedo->isEnabled());
        EXPECT_EQ(window().EditRedo->text(), QString(c.undoCaption).replace("&Undo", "&Redo"));

        window().EditRedo->trigger();
        EXPECT_EQ(Shown(), after);
        EXPECT_TRUE(window().Modified());
        // Leaves the key unmodified, so that the open in the next case has no changes to ask
        // about.
        window().EditUndo->trigger();
    }
}

TEST_F(EditMenuTest, UndoOnATreePageShowsTheItemInTheEditBox) {
    ShowPage(window().TaxPage);
    window().TaxPage->EditModeClick();
    window().TaxPage->Tree->setCurrentItem(Item(window().TaxPage->Tree, 1));
    window().TaxPage->Edit->setText("Pi");
    // Undo has to go back to Picea, not to the halfway text Pi.
    window().TaxPage->Edit->setText("Pinus");
    EXPECT_EQ(window().Document().StepCount(), 1u);  // one rename, however many keys
    window().EditUndo->trigger();
    EXPECT_EQ(window().TaxPage->Edit->text(), "Picea");
    EXPECT_EQ(Item(window().TaxPage->Tree, 1)->text(0), "Picea");
    // Typing goes on renaming the item.
    window().TaxPage->Edit->setText("Picea abies");
    EXPECT_EQ(window().Document().TaxonText(1), "Picea abies");

    window().TaxPage->Tree->setCurrentItem(Item(window().TaxPage->Tree, 1));
    window().TaxPage->DeleteClick();
    window().EditUndo->trigger();
    // Stops the test if the taxon did not come back. The next check compares the box with
    // whichever item is current and does not fix which one that is.
    ASSERT_EQ(Items(window().TaxPage->Tree).size(), 3u);
    EXPECT_EQ(window().TaxPage->Edit->text(), window().TaxPage->Tree->currentItem()->text(0));
}

TEST_F(EditMenuTest, UndoBackToTheSavedKeyAsksNothingOnClose) {
    ShowPage(window().DataPage);
    window().DataPage->SetGridCurrent(1, 0);
    // Needles for Abies goes from + to - and is then saved, so the saved state lies one step into
    // the history, not at its start.
    window().DataPage->KeyPress('-');
    window().DoFileCommand(fcSave);
    EXPECT_FALSE(window().Modified());
    window().DataPage->SetGridCurrent(2, 0);
    window().DataPage->KeyPress('+');
    EXPECT_TRUE(window().Modified());
    window().EditUndo->trigger();
    EXPECT_FALSE(window().Modified());
    // Empties the record, so that the check below sees only what the close shows.
    dialogs.Clear();
    EXPECT_TRUE(window().DoFileCommand(fcClose));
    EXPECT_TRUE(dialogs.shown().empty());

    // Undo past the save: the key differs from its files again.
    OpenKey(dir.file("oak.des"));
    EXPECT_EQ(window().DataPage->GridCell(1, 0), "-");
    EXPECT_FALSE(window().EditUndo->isEnabled());  // an open empties the history
    // No cell is chosen here; the code goes to the cell that is current after the open.
    window().DataPage->KeyPress('*');
    window().DoFileCommand(fcSave);
    window().EditUndo->trigger();
    EXPECT_TRUE(window().Modified());
    // The answer must be queued before the close, which asks for it while it runs. No lets the
    // close go on without saving.
    dialogs.QueueAnswer(platform::Answer::No);
    EXPECT_TRUE(window().DoFileCommand(fcClose));
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Save changes to the oak key?"});
}

TEST_F(EditMenuTest, CtrlZInTheTitleUndoesTheKeysHistory) {
    // Qt gives keyboard focus only to widgets of the active window, and the key presses below
    // depend on it.
    QApplication::setActiveWindow(&window());
    ShowPage(window().TitlePage);
    window().TitlePage->Memo->setFocus();
    window().TitlePage->Memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(window().TitlePage->Memo, "x");
    EXPECT_EQ(window().Document().TitleText(), "Conifers\nx");
    ShowPage(window().TaxPage);
    window().TaxPage->EditModeClick();
    window().TaxPage->Edit->setFocus();
    window().TaxPage->Edit->setText("Abies alba");
    QTest::keyClick(window().TaxPage->Edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window().Document().TaxonText(0), "Abies");
    EXPECT_EQ(window().TaxPage->Edit->text(), "Abies");
    EXPECT_TRUE(window().Document().CanRedo());  // the key's undo, not the box's own
    QTest::keyClick(window().TaxPage->Edit, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window().Document().TaxonText(0), "Abies alba");
    ShowPage(window().TitlePage);
    window().TitlePage->Memo->setFocus();
    // The history holds the typed x and then the rename. The latest goes first, although it was
    // made on another page.
    QTest::keyClick(window().TitlePage->Memo, Qt::Key_Z, Qt::ControlModifier);  // the rename
    QTest::keyClick(window().TitlePage->Memo, Qt::Key_Z, Qt::ControlModifier);  // the title
    EXPECT_EQ(window().TitlePage->Memo->toPlainText(), "Conifers\n");
    // Redo replays the steps in the order they were made, so the x comes back first and the rename
    // stays undone.
    QTest::keyClick(window().TitlePage->Memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window().TitlePage->Memo->toPlainText(), "Conifers\nx");
}

}  // namespace

// The Edit menu offers on each page only what works there: Fill and Copy with names on the
// grid, Find on the grid and the two lists; Copy, Paste and Move to stay for every page.
TEST_F(EditMenuTest, TheMenuOffersWhatThePageShownDoes) {
    struct Case {
        const char* page;
        QWidget* widget;
        bool grid;
        // Stands for Find Next and Find Previous. Find itself is also enabled on the Index page,
        // where this is false.
        bool find;
    };
    // The title page comes again at the end, after pages that enable more entries, to show that
    // those entries go off again.
    const std::vector<Case> cases = {
        {"title", window().TitlePage, false, false},
        {"taxa", window().TaxPage, false, true},
        {"states", window().ChrPage, false, true},
        {"data", window().DataPage, true, true},
        {"index", window().IndexPage, false, false},
        {"title again", window().TitlePage, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ShowPage(c.widget);
        EXPECT_EQ(window().EditFill->isEnabled(), c.grid);
        EXPECT_EQ(window().EditCopyWithNames->isEnabled(), c.grid);
        EXPECT_EQ(window().EditFind->isEnabled(), c.find || c.widget == window().IndexPage);
        EXPECT_EQ(window().EditFindNext->isEnabled(), c.find);
        EXPECT_EQ(window().EditFindPrevious->isEnabled(), c.find);
        EXPECT_TRUE(window().EditCopy->isEnabled());
        EXPECT_TRUE(window().EditPaste->isEnabled());
        EXPECT_TRUE(window().EditMoveTo->isEnabled());
    }
    // On the Index page Find... goes to the page's own Find box.
    QApplication::setActiveWindow(&window());
    ShowPage(window().IndexPage);
    window().IndexPage->EditFind->setText("Bark");
    window().EditFind->trigger();
    EXPECT_TRUE(window().IndexPage->EditFind->hasFocus());
    // The whole text is selected, so typing would replace the old search.
    EXPECT_EQ(window().IndexPage->EditFind->selectedText(), "Bark");
}
