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
#include "tests/kivoedit/ui/MouseInput.h"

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
    QTreeWidgetItem* Item(KeyTree* tree, int i) { return Items(tree)[static_cast<std::size_t>(i)]; }

protected:
    void SetUp() override {
        OpenTinyKey(Conifers());
        window().resize(750, 550);
        window().show();
    }
    // What the pages show: the memo, both trees and every grid cell and row name.
    std::string Shown() {
        std::string out = window().pages().title->Memo->toPlainText().toStdString() + "|";
        for (KeyTree* tree : {window().pages().taxa->Tree, window().pages().states->Tree}) {
            for (const QString& text : ItemTexts(tree)) out += text.toStdString() + ",";
            out += "|";
        }
        DataGridModel* model = window().pages().data->DataGridModel;
        for (int r = 0; r < model->rowCount(); ++r) {
            out +=
                model->headerData(r, Qt::Vertical, Qt::DisplayRole).toString().toStdString() + ":";
            for (int c = 0; c < model->columnCount(); ++c) {
                const QString cell = model->index(r, c).data().toString();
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
        const char* undoCaption;
    };
    const std::vector<Case> cases = {
        {"title",
         [](EditMenuTest&, TfrmKivoEditMain& w) {
             w.pages().control->setCurrentWidget(w.pages().title);
             w.pages().title->Memo->setPlainText("Conifers of Europe\n");
         },
         "&Undo Edit Title"},
        {"rename_taxon",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.pages().taxa);
             w.pages().taxa->EditButton->click();
             w.pages().taxa->Tree->setCurrentItem(t.Item(w.pages().taxa->Tree, 1));
             w.pages().taxa->Edit->setText("Pinus");
         },
         "&Undo Rename Taxon"},
        {"new_state",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.pages().states);
             w.pages().states->EditButton->click();
             w.pages().states->Tree->setCurrentItem(t.Item(w.pages().states->Tree, 2));
             w.pages().states->NewButton->click();
         },
         "&Undo New Character State"},
        {"delete_taxon",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.pages().taxa);
             w.pages().taxa->EditButton->click();
             w.pages().taxa->Tree->setCurrentItem(t.Item(w.pages().taxa->Tree, 0));
             w.pages().taxa->DeleteButton->click();
         },
         "&Undo Delete Taxon"},
        {"move_state_by_ctrl_down",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.pages().states);
             w.pages().states->EditButton->click();
             w.pages().states->Tree->setCurrentItem(t.Item(w.pages().states->Tree, 0));
             QTest::keyClick(w.pages().states->Edit, Qt::Key_Down, Qt::ControlModifier);
         },
         "&Undo Move Character State"},
        {"drag_taxon",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.pages().taxa);
             w.pages().taxa->EditButton->click();
             QApplication::processEvents();
             KeyTree* tree = w.pages().taxa->Tree;
             Drag(tree, tree->visualItemRect(t.Item(tree, 2)).center(),
                  tree->visualItemRect(t.Item(tree, 0)).center());
         },
         "&Undo Move Taxon"},
        {"cell_typed",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.pages().data);
             w.pages().data->SetGridCurrent(2, 1);
             QTest::keyClick(w.pages().data->DataGrid, '*');
         },
         "&Undo Change Cell"},
        {"cell_cleared",
         [](EditMenuTest& t, TfrmKivoEditMain& w) {
             t.ShowPage(w.pages().data);
             w.pages().data->SetGridCurrent(3, 2);
             QTest::keyClick(w.pages().data->DataGrid, Qt::Key_Delete);
         },
         "&Undo Change Cell"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenTinyKey(Conifers());
        ShowPage(window().pages().data);  // the grid in list order before and after
        const std::string before = Shown();
        EXPECT_FALSE(window().action("EditUndo")->isEnabled());
        EXPECT_EQ(window().action("EditUndo")->text(), "&Undo");

        c.change(*this, window());
        ShowPage(window().pages().data);
        const std::string after = Shown();
        EXPECT_NE(after, before);
        EXPECT_TRUE(window().action("EditUndo")->isEnabled());
        EXPECT_EQ(window().action("EditUndo")->text(), c.undoCaption);

        window().action("EditUndo")->trigger();
        EXPECT_EQ(Shown(), before);
        EXPECT_FALSE(window().Modified());
        EXPECT_TRUE(window().action("EditRedo")->isEnabled());
        EXPECT_EQ(window().action("EditRedo")->text(),
                  QString(c.undoCaption).replace("&Undo", "&Redo"));

        window().action("EditRedo")->trigger();
        EXPECT_EQ(Shown(), after);
        EXPECT_TRUE(window().Modified());
        window().action("EditUndo")->trigger();
    }
}

TEST_F(EditMenuTest, UndoOnATreePageShowsTheItemInTheEditBox) {
    ShowPage(window().pages().taxa);
    window().pages().taxa->EditButton->click();
    window().pages().taxa->Tree->setCurrentItem(Item(window().pages().taxa->Tree, 1));
    window().pages().taxa->Edit->setText("Pi");
    window().pages().taxa->Edit->setText("Pinus");
    EXPECT_EQ(window().Document().StepCount(), 1u);  // one rename, however many keys
    window().action("EditUndo")->trigger();
    EXPECT_EQ(window().pages().taxa->Edit->text(), "Picea");
    EXPECT_EQ(Item(window().pages().taxa->Tree, 1)->text(0), "Picea");
    // Typing goes on renaming the item.
    window().pages().taxa->Edit->setText("Picea abies");
    EXPECT_EQ(window().Document().TaxonText(1), "Picea abies");

    window().pages().taxa->Tree->setCurrentItem(Item(window().pages().taxa->Tree, 1));
    window().pages().taxa->DeleteButton->click();
    window().action("EditUndo")->trigger();
    ASSERT_EQ(Items(window().pages().taxa->Tree).size(), 3u);
    EXPECT_EQ(window().pages().taxa->Edit->text(),
              window().pages().taxa->Tree->currentItem()->text(0));
}

TEST_F(EditMenuTest, UndoBackToTheSavedKeyAsksNothingOnClose) {
    ShowPage(window().pages().data);
    window().pages().data->SetGridCurrent(1, 0);
    QTest::keyPress(window().pages().data->DataGrid, '-');
    window().DoFileCommand(fcSave);
    EXPECT_FALSE(window().Modified());
    window().pages().data->SetGridCurrent(2, 0);
    QTest::keyPress(window().pages().data->DataGrid, '+');
    EXPECT_TRUE(window().Modified());
    window().action("EditUndo")->trigger();
    EXPECT_FALSE(window().Modified());
    dialogs.Clear();
    EXPECT_TRUE(window().DoFileCommand(fcClose));
    EXPECT_TRUE(dialogs.shown().empty());

    // Undo past the save: the key differs from its files again.
    OpenKey(dir.file("oak.des"));
    EXPECT_EQ(window().pages().data->GridCell(1, 0), "-");
    EXPECT_FALSE(window().action("EditUndo")->isEnabled());  // an open empties the history
    QTest::keyPress(window().pages().data->DataGrid, '*');
    window().DoFileCommand(fcSave);
    window().action("EditUndo")->trigger();
    EXPECT_TRUE(window().Modified());
    dialogs.QueueAnswer(platform::Answer::No);
    EXPECT_TRUE(window().DoFileCommand(fcClose));
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Save changes to the oak key?"});
}

TEST_F(EditMenuTest, CtrlZInTheTitleUndoesTheKeysHistory) {
    QApplication::setActiveWindow(&window());
    ShowPage(window().pages().title);
    window().pages().title->Memo->setFocus();
    window().pages().title->Memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(window().pages().title->Memo, "x");
    EXPECT_EQ(window().Document().TitleText(), "Conifers\nx");
    ShowPage(window().pages().taxa);
    window().pages().taxa->EditButton->click();
    window().pages().taxa->Edit->setFocus();
    window().pages().taxa->Edit->setText("Abies alba");
    QTest::keyClick(window().pages().taxa->Edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window().Document().TaxonText(0), "Abies");
    EXPECT_EQ(window().pages().taxa->Edit->text(), "Abies");
    EXPECT_TRUE(window().Document().CanRedo());  // the key's undo, not the box's own
    QTest::keyClick(window().pages().taxa->Edit, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window().Document().TaxonText(0), "Abies alba");
    ShowPage(window().pages().title);
    window().pages().title->Memo->setFocus();
    QTest::keyClick(window().pages().title->Memo, Qt::Key_Z, Qt::ControlModifier);  // the rename
    QTest::keyClick(window().pages().title->Memo, Qt::Key_Z, Qt::ControlModifier);  // the title
    EXPECT_EQ(window().pages().title->Memo->toPlainText(), "Conifers\n");
    QTest::keyClick(window().pages().title->Memo, Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window().pages().title->Memo->toPlainText(), "Conifers\nx");
}

}  // namespace

// The Edit menu offers on each page only what works there: Fill and Copy with names on the
// grid, Find on the grid and the two lists; Copy, Paste and Move to stay for every page.
TEST_F(EditMenuTest, TheMenuOffersWhatThePageShownDoes) {
    struct Case {
        const char* page;
        QWidget* widget;
        bool grid;
        bool find;
    };
    const std::vector<Case> cases = {
        {"title", window().pages().title, false, false},
        {"taxa", window().pages().taxa, false, true},
        {"states", window().pages().states, false, true},
        {"data", window().pages().data, true, true},
        {"index", window().pages().index, false, false},
        {"title again", window().pages().title, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ShowPage(c.widget);
        EXPECT_EQ(window().action("EditFill")->isEnabled(), c.grid);
        EXPECT_EQ(window().action("EditCopyWithNames")->isEnabled(), c.grid);
        EXPECT_EQ(window().action("EditFind")->isEnabled(),
                  c.find || c.widget == window().pages().index);
        EXPECT_EQ(window().action("EditFindNext")->isEnabled(), c.find);
        EXPECT_EQ(window().action("EditFindPrevious")->isEnabled(), c.find);
        EXPECT_TRUE(window().action("EditCopy")->isEnabled());
        EXPECT_TRUE(window().action("EditPaste")->isEnabled());
        EXPECT_TRUE(window().action("EditMoveTo")->isEnabled());
    }
    // On the Index page Find... goes to the page's own Find box.
    QApplication::setActiveWindow(&window());
    ShowPage(window().pages().index);
    window().pages().index->EditFind->setText("Bark");
    window().action("EditFind")->trigger();
    EXPECT_TRUE(window().pages().index->EditFind->hasFocus());
    EXPECT_EQ(window().pages().index->EditFind->selectedText(), "Bark");
}
