#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kivoedit/ui/DataGridModel.h"
#include "kivoedit/ui/EditorConstants.h"
#include "kivoedit/ui/KeyTree.h"
#include "kivoedit/ui/TreeItemDelegate.h"
#include "tests/kivoedit/ui/EditorFixture.h"
#include "tests/kivoedit/ui/MouseInput.h"

namespace {

testkeys::TinyKey Trees(int taxa, int states) {
    testkeys::TinyKey key;
    for (int t = 0; t < taxa; ++t) key.taxa.push_back("Taxon " + std::to_string(t + 1));
    // State s has "+" for taxon s only, so every column can be told from the others.
    for (int s = 0; s < states; ++s) {
        key.states.push_back("State " + std::to_string(s + 1));
        std::string row(static_cast<std::size_t>(taxa), '-');
        if (s < taxa) row[static_cast<std::size_t>(s)] = '+';
        key.rows.push_back(row);
    }
    return key;
}

QPoint CentreOf(KeyTree* tree, QTreeWidgetItem* item) {
    return tree->visualItemRect(item).center();
}

class TreeEditTest : public EditorFixture {
protected:
    void OpenTrees(int taxa, int states) {
        OpenTinyKey(Trees(taxa, states));
        window().resize(750, 550);
        window().show();
    }
    QTreeWidgetItem* Item(KeyTree* tree, int i) { return Items(tree)[static_cast<std::size_t>(i)]; }
};

TEST_F(TreeEditTest, RenamingIsCutAtEightyCharactersWithTheMessage) {
    OpenTrees(3, 2);
    struct Case {
        KeyTree* tree;
        QToolButton* edit;
        QLineEdit* box;
        const char* message;
    };
    const Case cases[] = {
        {window().pages().taxa->Tree, window().pages().taxa->EditButton,
         window().pages().taxa->Edit,
         "Taxon name cannot be more than 80 text characters in length."},
        {window().pages().states->Tree, window().pages().states->EditButton,
         window().pages().states->Edit,
         "Character state descriptions cannot be more than 80 text characters in length."},
    };
    for (const Case& c : cases) {
        ShowPage(c.tree == window().pages().taxa->Tree ? window().pages().taxa
                                                       : window().pages().states);
        c.edit->click();
        dialogs.Clear();
        window().statusBar()->clearMessage();
        c.box->setText(QString(81, 'x'));
        // Said in the window, once, and no box swallows what is typed next.
        EXPECT_TRUE(dialogs.texts().empty());
        EXPECT_EQ(window().statusBar()->currentMessage(), QString(c.message));
        EXPECT_EQ(c.box->text(), QString(80, 'x'));
        EXPECT_EQ(Item(c.tree, 0)->text(0), QString(80, 'x'));
        QTest::keyClick(c.box, Qt::Key_Backspace);
        QTest::keyClicks(c.box, "yz");
        EXPECT_TRUE(dialogs.texts().empty());
        EXPECT_EQ(c.box->text(), QString(79, 'x') + "y");

        dialogs.Clear();
        c.box->setText(QString(80, 'y'));
        EXPECT_TRUE(dialogs.texts().empty());
        EXPECT_EQ(Item(c.tree, 0)->text(0), QString(80, 'y'));
    }
}

TEST_F(TreeEditTest, TextWithoutAWindows1252ByteIsRefused) {
    OpenTrees(2, 1);
    window().pages().taxa->EditButton->click();
    window().pages().taxa->Edit->setText(QString::fromUtf8("Abies alba é"));
    ASSERT_TRUE(dialogs.texts().empty());
    window().pages().taxa->Edit->setText(QString::fromUtf8("Abies alba é 中"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Error);
    EXPECT_NE(dialogs.shown()[0].text.find("U+4E2D"), std::string::npos);
    EXPECT_EQ(window().pages().taxa->Edit->text(), QString::fromUtf8("Abies alba é"));
    EXPECT_EQ(Item(window().pages().taxa->Tree, 0)->text(0), QString::fromUtf8("Abies alba é"));

    dialogs.Clear();
    const QString title = window().pages().title->Memo->toPlainText();
    window().pages().title->Memo->appendPlainText(QString::fromUtf8("中文"));
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(window().pages().title->Memo->toPlainText(), title);

    window().DoFileCommand(fcSave);
    EXPECT_EQ(testkeys::ReadFile(dir.file("oak.tax")).substr(0, 12), "Abies alba \xE9");
}

TEST_F(TreeEditTest, ReturnStepsThroughTheListAndStopsAtTheEnd) {
    OpenTrees(3, 1);
    ShowPage(window().pages().taxa);
    EXPECT_FALSE(window().Modified());
    QTest::mouseClick(window().pages().taxa->Tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      CentreOf(window().pages().taxa->Tree, Item(window().pages().taxa->Tree, 2)));
    EXPECT_EQ(window().pages().taxa->Tree->currentItem(),
              nullptr);  // no selection outside edit mode

    window().pages().taxa->EditButton->click();
    EXPECT_TRUE(window().Modified());
    EXPECT_EQ(window().pages().taxa->Tree->currentItem(), Item(window().pages().taxa->Tree, 0));
    QLineEdit* box = window().pages().taxa->Edit;
    const char* names[] = {"Abies alba", "Picea abies", "Larix decidua"};
    for (const char* name : names) {
        box->setText(name);
        QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_EQ(ItemTexts(window().pages().taxa->Tree),
              (std::vector<QString>{"Abies alba", "Picea abies", "Larix decidua"}));
    EXPECT_EQ(window().pages().taxa->Tree->currentItem(), Item(window().pages().taxa->Tree, 2));
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(window().pages().taxa->Tree->currentItem(), Item(window().pages().taxa->Tree, 2));
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(window().pages().taxa->Tree->currentItem(), Item(window().pages().taxa->Tree, 1));
    EXPECT_EQ(box->text(), "Picea abies");

    // Off clears the selection; on again starts at the first item.
    window().pages().taxa->EditButton->click();
    EXPECT_EQ(window().pages().taxa->Tree->currentItem(), nullptr);
    EXPECT_TRUE(box->isHidden());
    window().pages().taxa->EditButton->click();
    EXPECT_EQ(window().pages().taxa->Tree->currentItem(), Item(window().pages().taxa->Tree, 0));
    EXPECT_EQ(box->text(), "Abies alba");
}

TEST_F(TreeEditTest, NewAndDeleteThenTheDataPage) {
    testkeys::TinyKey key;
    key.taxa = {"Abies", "Picea", "Larix"};
    key.states = {"Needles", "Cones"};
    key.rows = {"+-*", "-+-"};
    OpenTinyKey(key);
    QAbstractItemModelTester tester(window().pages().data->DataGridModel,
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    window().show();
    ShowPage(window().pages().taxa);
    window().pages().taxa->EditButton->click();
    window().pages().taxa->Tree->setCurrentItem(Item(window().pages().taxa->Tree, 1));
    window().pages().taxa->NewButton->click();
    EXPECT_EQ(ItemData(window().pages().taxa->Tree), (std::vector<int>{0, NewNodeData, 1, 2}));
    EXPECT_EQ(window().pages().taxa->Tree->currentItem(), Item(window().pages().taxa->Tree, 1));
    EXPECT_EQ(TreeItemDelegate::DrawnText(window().pages().taxa->Tree->currentIndex()), "New. ");
    window().pages().taxa->Edit->setText("Pinus");

    window().pages().taxa->Tree->setCurrentItem(Item(window().pages().taxa->Tree, 0));
    window().pages().taxa->DeleteButton->click();
    EXPECT_EQ(ItemTexts(window().pages().taxa->Tree),
              (std::vector<QString>{"Pinus", "Picea", "Larix"}));
    ASSERT_NE(window().pages().taxa->Tree->currentItem(), nullptr);
    EXPECT_EQ(window().pages().taxa->Edit->text(),
              window().pages().taxa->Tree->currentItem()->text(0));

    EXPECT_TRUE(window().pages().data->NeedsRearranging());
    ShowPage(window().pages().data);
    EXPECT_FALSE(window().pages().data->NeedsRearranging());
    EXPECT_EQ(window().pages().data->GridRowCount(), 3);
    EXPECT_EQ(GridRowText(0), "??");  // the new taxon
    EXPECT_EQ(GridRowText(1), "-+");  // Picea keeps its codes
    EXPECT_EQ(GridRowText(2), "*-");  // Larix keeps its codes
    EXPECT_EQ(window().pages().data->GridCell(0, 0), "Pinus");
    EXPECT_EQ(ItemData(window().pages().taxa->Tree), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(TreeItemDelegate::DrawnText(window().pages().taxa->Tree->model()->index(
                  2, 0, window().pages().taxa->Tree->model()->index(0, 0))),
              "    3. Larix");
}

TEST_F(TreeEditTest, DeleteKeepsTheLastItemOfEachList) {
    OpenTrees(1, 1);
    for (bool taxa : {true, false}) {
        if (taxa) {
            window().pages().taxa->EditButton->click();
        } else {
            window().pages().states->EditButton->click();
        }
        dialogs.Clear();
        if (taxa) {
            window().pages().taxa->DeleteButton->click();
        } else {
            window().pages().states->DeleteButton->click();
        }
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_NE(dialogs.shown()[0].text.find(taxa ? "last taxon" : "last character state"),
                  std::string::npos);
        EXPECT_EQ(Items(taxa ? window().pages().taxa->Tree : window().pages().states->Tree).size(),
                  1u);
    }
    dialogs.QueueSaveFile(dir.file("one.des"));
    window().DoFileCommand(fcSaveAs);
    EXPECT_EQ(testkeys::FileSize(dir.file("one.dat")), 40);
}

TEST_F(TreeEditTest, DraggingStateFiveBeforeStateTwoMovesItsColumn) {
    OpenTrees(6, 6);
    ShowPage(window().pages().states);
    window().pages().states->EditButton->click();
    KeyTree* tree = window().pages().states->Tree;
    Drag(tree, CentreOf(tree, Item(tree, 4)), CentreOf(tree, Item(tree, 1)));
    EXPECT_EQ(ItemTexts(tree), (std::vector<QString>{"State 1", "State 5", "State 2", "State 3",
                                                     "State 4", "State 6"}));
    EXPECT_EQ(ItemData(tree), (std::vector<int>{0, 4, 1, 2, 3, 5}));
    EXPECT_EQ(tree->currentItem(), Item(tree, 1));
    EXPECT_EQ(window().pages().states->Edit->text(), "State 5");

    ShowPage(window().pages().data);
    EXPECT_EQ(GridColumn(2), "----+-");  // the former column 5
    EXPECT_EQ(GridColumn(3), "-+----");
    EXPECT_EQ(GridColumn(6), "-----+");
    EXPECT_EQ(ItemData(tree), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(TreeEditTest, DropsThatChangeNothing) {
    OpenTrees(4, 1);
    ShowPage(window().pages().taxa);
    window().pages().taxa->EditButton->click();
    KeyTree* tree = window().pages().taxa->Tree;
    const std::vector<QString> order = ItemTexts(tree);

    // On the item directly below: the copy goes back where the item stood.
    Drag(tree, CentreOf(tree, Item(tree, 1)), CentreOf(tree, Item(tree, 2)));
    EXPECT_EQ(ItemTexts(tree), order);
    EXPECT_FALSE(window().pages().data->NeedsRearranging());
    // On the root, and on itself: refused.
    DragOver(tree, CentreOf(tree, Item(tree, 1)), CentreOf(tree, tree->Root()));
    EXPECT_EQ(tree->viewport()->cursor().shape(), Qt::ForbiddenCursor);
    QTest::keyClick(tree, Qt::Key_Escape);
    Drag(tree, CentreOf(tree, Item(tree, 1)), CentreOf(tree, tree->Root()));
    Drag(tree, CentreOf(tree, Item(tree, 1)), CentreOf(tree, Item(tree, 1)) + QPoint(2, 0));
    EXPECT_EQ(ItemTexts(tree), order);

    // On the item directly above: one place up. Below the last item: to the end.
    Drag(tree, CentreOf(tree, Item(tree, 2)), CentreOf(tree, Item(tree, 1)));
    EXPECT_EQ(ItemTexts(tree), (std::vector<QString>{"Taxon 1", "Taxon 3", "Taxon 2", "Taxon 4"}));
    const QRect last = tree->visualItemRect(Item(tree, 3));
    Drag(tree, CentreOf(tree, Item(tree, 0)), QPoint(last.center().x(), last.bottom() + 30));
    EXPECT_EQ(ItemTexts(tree), (std::vector<QString>{"Taxon 3", "Taxon 2", "Taxon 4", "Taxon 1"}));

    // From the keyboard: Ctrl+Up and Ctrl+Down move the selected item one place.
    tree->setCurrentItem(Item(tree, 2));
    QTest::keyClick(window().pages().taxa->Edit, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(ItemTexts(tree), (std::vector<QString>{"Taxon 3", "Taxon 4", "Taxon 2", "Taxon 1"}));
    QTest::keyClick(window().pages().taxa->Edit, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(window().pages().taxa->Edit, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(window().pages().taxa->Edit, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(ItemTexts(tree), (std::vector<QString>{"Taxon 3", "Taxon 2", "Taxon 1", "Taxon 4"}));
    EXPECT_EQ(window().pages().taxa->Edit->text(), "Taxon 4");
    window().pages().taxa->Edit->setText("Taxon four");
    EXPECT_EQ(Item(tree, 3)->text(0), "Taxon four");

    // Outside edit mode nothing can be dragged.
    window().pages().taxa->EditButton->click();
    Drag(tree, CentreOf(tree, Item(tree, 0)), CentreOf(tree, Item(tree, 3)));
    EXPECT_EQ(ItemTexts(tree),
              (std::vector<QString>{"Taxon 3", "Taxon 2", "Taxon 1", "Taxon four"}));
}

// Held at the bottom edge of a long list, a drag scrolls it, so the item lands beyond the rows
// that were visible when the drag began; moving back off the edge stops the scrolling.
TEST_F(TreeEditTest, DragNearTheEdgeOfALongListScrollsIt) {
    OpenTrees(310, 1);
    ShowPage(window().pages().taxa);
    window().pages().taxa->EditButton->click();
    KeyTree* tree = window().pages().taxa->Tree;
    QWidget* viewport = tree->viewport();
    const QPoint edge(viewport->width() / 2, viewport->height() - 4);
    const int lastVisible = tree->indexAt(edge).row();
    ASSERT_LT(lastVisible, 100);

    const QPoint from = CentreOf(tree, Item(tree, 0));
    SendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, from + QPoint(0, 9), Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseMove, edge, Qt::LeftButton);
    // The scrolling timer's ticks, driven here in place of the clock.
    auto* timer = tree->findChild<QTimer*>("autoScroll");
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    for (int tick = 0; tick < 12; ++tick) QMetaObject::invokeMethod(timer, "timeout");
    const QPoint middle(edge.x(), viewport->height() / 2);
    SendMouse(viewport, QEvent::MouseMove, middle, Qt::LeftButton);
    const int scrolled = tree->verticalScrollBar()->value();
    EXPECT_GT(scrolled, 0);
    EXPECT_FALSE(timer->isActive());  // off the edge: still
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_EQ(tree->verticalScrollBar()->value(), scrolled);
    SendMouse(viewport, QEvent::MouseMove, edge, Qt::LeftButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, edge, Qt::NoButton);

    const std::vector<QString> texts = ItemTexts(tree);
    const auto moved = std::find(texts.begin(), texts.end(), QString("Taxon 1")) - texts.begin();
    EXPECT_GT(moved, lastVisible);
    EXPECT_TRUE(window().Modified());
}

}  // namespace
