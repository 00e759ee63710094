#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "kivoedit/ui/FindBar.h"
#include "kivoedit/ui/KeyTree.h"
#include "tests/kivoedit/ui/EditorFixture.h"

namespace {

testkeys::TinyKey Trees() {
    testkeys::TinyKey key;
    // The last name begins with the single byte C9, in Latin-1 a capital E with an acute accent,
    // for the search that leaves accents aside.
    key.taxa = {"Abies alba", "Picea abies", "Larix decidua", "Abies grandis", "\xC9rable"};
    key.states = {"Needles long", "Needles short", "Cones erect", "Bark grey"};
    key.rows = {"+-*?+", "-*?+-", "*?+-*", "?+-*?"};
    return key;
}

class FindTest : public EditorFixture {
protected:
    void SetUp() override {
        OpenTinyKey(Trees());
        window().resize(750, 550);
        window().show();
        QApplication::setActiveWindow(&window());
    }
    // The field's whole text at once (typed letter by letter, each prefix is looked for too).
    void Type(const QString& text) { window().findChild<FindBar*>()->Edit()->setText(text); }
    int CurrentIndex(KeyTree* tree) {
        QTreeWidgetItem* item = tree->currentItem();
        return item && item->parent() ? item->parent()->indexOfChild(item) : -1;
    }
};

TEST_F(FindTest, TypingGoesToTheFirstMatchAndF3GoesOn) {
    ShowPage(window().pages().taxa);
    KeyTree* tree = window().pages().taxa->Tree;
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(window().findChild<FindBar*>()->isVisible());
    EXPECT_TRUE(window().findChild<FindBar*>()->Edit()->hasFocus());

    QTest::keyClicks(window().findChild<FindBar*>()->Edit(), "abies");
    EXPECT_EQ(CurrentIndex(tree), 0);
    Type("ABIES gra");  // every word, any case
    EXPECT_EQ(CurrentIndex(tree), 3);
    Type("abies");
    EXPECT_EQ(CurrentIndex(tree), 3);  // the current one still matches
    QTest::keyClick(window().findChild<FindBar*>()->Edit(), Qt::Key_F3);
    EXPECT_EQ(CurrentIndex(tree), 0);  // round the list
    QTest::keyClick(window().findChild<FindBar*>()->Edit(), Qt::Key_F3);
    EXPECT_EQ(CurrentIndex(tree), 1);
    QTest::keyClick(window().findChild<FindBar*>()->Edit(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(CurrentIndex(tree), 0);
    Type("erable");  // accents aside
    EXPECT_EQ(CurrentIndex(tree), 4);
    EXPECT_FALSE(window().findChild<FindBar*>()->NoMatchShown());
    Type("pinus");
    EXPECT_EQ(CurrentIndex(tree), 4);
    EXPECT_TRUE(window().findChild<FindBar*>()->NoMatchShown());

    QTest::keyClick(window().findChild<FindBar*>()->Edit(), Qt::Key_Escape);
    EXPECT_FALSE(window().findChild<FindBar*>()->isVisible());
    EXPECT_TRUE(tree->hasFocus());
}

TEST_F(FindTest, OnTheStatesPageTheStateIsBoundToTheEditBox) {
    ShowPage(window().pages().states);
    window().pages().states->EditButton->click();
    window().action("EditFind")->trigger();
    Type("short");
    EXPECT_EQ(CurrentIndex(window().pages().states->Tree), 1);
    EXPECT_EQ(window().pages().states->Edit->text(), "Needles short");
}

TEST_F(FindTest, InTheGridATaxonMovesTheRowAndAStateTheColumn) {
    ShowPage(window().pages().data);
    window().pages().data->SetGridCurrent(2, 1);
    window().action("EditFind")->trigger();
    Type("larix");
    EXPECT_EQ(window().pages().data->GridRow(), 2);
    EXPECT_EQ(window().pages().data->GridCol(), 2);
    Type("bark");
    EXPECT_EQ(window().pages().data->GridRow(), 2);
    EXPECT_EQ(window().pages().data->GridCol(), 4);
    Type("needles");
    EXPECT_EQ(window().pages().data->GridCol(), 1);
    window().action("EditFindNext")->trigger();
    EXPECT_EQ(window().pages().data->GridCol(), 2);
    window().action("EditFindPrevious")->trigger();
    EXPECT_EQ(window().pages().data->GridCol(), 1);
    EXPECT_EQ(window().pages().data->GridRow(), 2);
}

TEST_F(FindTest, TheTitlePageHasNoFind) {
    ShowPage(window().pages().title);
    window().action("EditFind")->trigger();
    EXPECT_FALSE(window().findChild<FindBar*>()->isVisible());
}

}  // namespace
