// What keeps an author from losing work or saving a key the programs refuse.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <functional>

#include "kivoedit/ui/KeyTree.h"
#include "kivoedit/ui/TaxonHeaderView.h"
#include "tests/kivoedit/ui/EditorFixture.h"
#include "tests/kivoedit/ui/MouseInput.h"

namespace {

class GuardRailsTest : public EditorFixture {
protected:
    QTreeWidgetItem* TaxonItem(int i) { return window().pages().taxa->Tree->Root()->child(i); }
    QTreeWidgetItem* StateItem(int i) { return window().pages().states->Tree->Root()->child(i); }

    void DragTaxon(int from, int to) {
        KeyTree* tree = window().pages().taxa->Tree;
        const QPoint a = tree->visualItemRect(TaxonItem(from)).center();
        const QPoint b = tree->visualItemRect(TaxonItem(to)).center();
        Drag(tree, a, b);
    }
};

// Every kind of edit marks the key modified, also between items of the same (blank) name, so
// that closing asks before the edit is lost.
TEST_F(GuardRailsTest, EveryEditMarksTheKeyModified) {
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"new taxon",
         [this] {
             ShowPage(window().pages().taxa);
             window().pages().taxa->EditButton->click();
             window().pages().taxa->Tree->setCurrentItem(TaxonItem(1));
             window().pages().taxa->NewButton->click();
         }},
        {"delete taxon",
         [this] {
             ShowPage(window().pages().taxa);
             window().pages().taxa->EditButton->click();
             window().pages().taxa->Tree->setCurrentItem(TaxonItem(1));
             window().pages().taxa->DeleteButton->click();
         }},
        {"new state",
         [this] {
             ShowPage(window().pages().states);
             window().pages().states->EditButton->click();
             window().pages().states->Tree->setCurrentItem(StateItem(1));
             window().pages().states->NewButton->click();
         }},
        {"delete state",
         [this] {
             ShowPage(window().pages().states);
             window().pages().states->EditButton->click();
             window().pages().states->Tree->setCurrentItem(StateItem(0));
             window().pages().states->DeleteButton->click();
         }},
        {"drag taxon",
         [this] {
             ShowPage(window().pages().taxa);
             window().pages().taxa->EditButton->click();
             DragTaxon(2, 0);
         }},
        {"move with Ctrl+Down",
         [this] {
             ShowPage(window().pages().taxa);
             window().pages().taxa->EditButton->click();
             window().pages().taxa->Tree->setCurrentItem(TaxonItem(0));
             QTest::keyClick(window().pages().taxa->Edit, Qt::Key_Down, Qt::ControlModifier);
         }},
        {"rename",
         [this] {
             ShowPage(window().pages().taxa);
             window().pages().taxa->EditButton->click();
             window().pages().taxa->Tree->setCurrentItem(TaxonItem(0));
             window().pages().taxa->Edit->setText("Abies alba");
         }},
        {"cell",
         [this] {
             ShowPage(window().pages().data);
             window().pages().data->SetGridCurrent(1, 0);
             QTest::keyPress(window().pages().data->DataGrid, '+');
         }},
        {"title", [this] { window().pages().title->Memo->appendPlainText("A key to the firs"); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        NewKey(3, 2);
        dialogs.QueueSaveFile(dir.file("blank.des"));
        window().DoFileCommand(fcSaveAs);
        ASSERT_FALSE(window().Modified());
        window().resize(800, 600);
        window().show();
        e.edit();
        EXPECT_TRUE(window().Modified());
        dialogs.Clear();
        dialogs.QueueAnswer(platform::Answer::No);
        window().DoFileCommand(fcClose);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, "Save changes to the blank key?");
    }
}

// Both programs open keys of up to 10,000 taxa and states, so a key within that saves without
// a word (the old limits of 1200 and 2000 among them). Over it nobody can open the key again:
// asked before each save, and No goes back without writing anything.
TEST_F(GuardRailsTest, SavingAKeyOverTheLimitsSaysSo) {
    for (const int taxa : {1201, 2001, 10000}) {
        NewKey(taxa, 1);
        dialogs.Clear();
        dialogs.QueueSaveFile(dir.file("big.des"));
        ASSERT_TRUE(window().DoFileCommand(fcSaveAs)) << taxa;
        EXPECT_TRUE(dialogs.shown().empty()) << taxa;
        EXPECT_EQ(testkeys::FileSize(dir.file("big.tax")),
                  (taxa + 1) * 80);  // the long-name header record, then the taxa
    }

    NewKey(10000, 1);
    window().Document().InsertItem(kivoedit::KeySide::Taxa, 0);
    dialogs.Clear();
    dialogs.QueueAnswer(platform::Answer::No);
    dialogs.QueueSaveFile(dir.file("huge.des"));
    window().DoFileCommand(fcSaveAs);
    EXPECT_EQ(testkeys::FileSize(dir.file("huge.tax")), -1);  // not written
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Confirmation);
    EXPECT_NE(
        dialogs.shown()[0].text.find("This key has 10001 taxa and 1 character states. KivoEdit "
                                     "and KivoWin open keys of at most 10000 taxa"),
        std::string::npos);
    EXPECT_TRUE(window().Modified());

    dialogs.Clear();
    dialogs.QueueAnswer(platform::Answer::Yes);
    dialogs.QueueSaveFile(dir.file("huge.des"));
    EXPECT_TRUE(window().DoFileCommand(fcSaveAs));
    EXPECT_EQ(testkeys::FileSize(dir.file("huge.tax")), (10001 + 1) * 80);
}

// A separator typed into a taxon's name shows at once what the programs will read: the parts,
// and a notes or picture file that the key's folder does not hold.
TEST_F(GuardRailsTest, ATaxonNameShowsWhatItsSeparatorsMean) {
    testkeys::TinyKey key;
    key.taxa = {"Anemone nemorosa", "Abies alba"};
    key.states = {"Leaves lobed"};
    key.rows = {"+-"};
    OpenTinyKey(key);
    testkeys::WriteFile(dir.file("ABAL.JPG"), "picture");
    window().resize(800, 600);
    window().show();
    ShowPage(window().pages().taxa);
    window().pages().taxa->EditButton->click();
    auto* meaning = window().pages().taxa->findChild<QLabel*>("TaxonNameMeaning");
    ASSERT_NE(meaning, nullptr);

    const struct {
        const char* typed;
        bool shown;
        std::vector<QString> parts;  // in the label's plain text
    } cases[] = {
        {"Anemone nemorosa", false, {}},
        {"Anemone nemorosa\\wood </script> anemone",
         true,
         {"Scientific name: \u201CAnemone nemorosa\\wood <\u201D",
          "Common name: \u201Cscript\u201D", "Notes file: \u201C anemone\u201D (missing)"}},
        {"Abies alba/silver fir|abal",
         true,
         {"Scientific name: \u201CAbies alba\u201D", "Common name: \u201Csilver fir\u201D",
          "Picture: \u201Cabal\u201D"}},
        {"Abies alba>../notes.txt",
         true,
         {"Notes file: \u201C../notes.txt\u201D (not in the key's folder: the programs will not "
          "open it)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        window().pages().taxa->Tree->setCurrentItem(window().pages().taxa->Tree->Root()->child(0));
        window().pages().taxa->Edit->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(meaning->isVisible(), c.shown);
        QTextDocument html;
        html.setHtml(meaning->text());
        const QString plain = html.toPlainText();
        for (const QString& part : c.parts)
            EXPECT_TRUE(plain.contains(part)) << plain.toStdString();
        if (c.shown) {
            EXPECT_EQ(plain.contains("(missing)"),
                      QString(c.typed).contains('>') && !QString(c.typed).contains(".."));
        }
    }
}

// Edit/Move to... moves the selected taxon or state to the number asked for, which a drag along a
// long list could hardly reach; it is one undo step like a drag.
TEST_F(GuardRailsTest, MoveToPutsTheSelectedItemAtTheGivenNumber) {
    testkeys::TinyKey key;
    for (int t = 0; t < 310; ++t) key.taxa.push_back("Taxon " + std::to_string(t + 1));
    key.states = {"State 1", "State 2", "State 3"};
    key.rows = {std::string(310, '+'), std::string(310, '-'), std::string(310, '*')};
    OpenTinyKey(key);
    window().show();
    ShowPage(window().pages().taxa);
    window().pages().taxa->EditButton->click();
    window().pages().taxa->Tree->setCurrentItem(TaxonItem(4));
    EXPECT_TRUE(window().MoveSelectedItemTo(300));
    EXPECT_EQ(window().Document().TaxonText(299), "Taxon 5");
    EXPECT_EQ(window().Document().TaxonText(4), "Taxon 6");
    EXPECT_EQ(window().pages().taxa->Tree->currentItem(), TaxonItem(299));
    EXPECT_EQ(window().pages().taxa->Edit->text(), "Taxon 5");
    EXPECT_FALSE(window().MoveSelectedItemTo(311));  // no such number
    EXPECT_FALSE(window().MoveSelectedItemTo(0));

    // Through the menu's question, on the states page.
    ShowPage(window().pages().states);
    window().pages().states->EditButton->click();
    window().pages().states->Tree->setCurrentItem(StateItem(2));
    QTimer::singleShot(0, [] {
        auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->intValue(), 3);  // where it stands
        EXPECT_EQ(ask->intMaximum(), 3);
        ask->setIntValue(1);
        ask->accept();
    });
    ASSERT_NE(window().action("EditMoveTo"), nullptr);
    window().action("EditMoveTo")->trigger();
    EXPECT_EQ(window().Document().StateText(0), "State 3");
    EXPECT_EQ(window().Document().Cell(0, 7), "*");  // its column came along

    window().Document().Undo();
    EXPECT_EQ(window().Document().StateText(2), "State 3");
}

// The grid's headers: state numbers with the state's text as their tool tip, taxon numbers
// with the names; the name column's edge dragged wider stays so in the next window.
TEST_F(GuardRailsTest, TheGridHasHeadersAndKeepsTheNameColumnWidth) {
    testkeys::TinyKey key;
    key.taxa = {"Abies alba", "Picea abies"};
    key.states = {"Needles flat", "Cones hanging", "Bark scaly"};
    key.rows = {"+-", "-+", "+-"};
    OpenTinyKey(key);
    window().resize(800, 600);
    window().show();
    ShowPage(window().pages().data);
    QAbstractItemModel* model = window().pages().data->DataGrid->model();
    EXPECT_EQ(model->headerData(2, Qt::Horizontal, Qt::DisplayRole).toInt(), 3);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), "3. Bark scaly");

    auto* names = qobject_cast<TaxonHeaderView*>(window().pages().data->DataGrid->verticalHeader());
    ASSERT_NE(names, nullptr);
    EXPECT_GT(names->NumberWidth(), 0);
    const int before = names->width();
    const QPoint edge(before - 2, 10);
    SendMouse(names->viewport(), QEvent::MouseButtonPress, edge, Qt::LeftButton);
    SendMouse(names->viewport(), QEvent::MouseMove, edge + QPoint(60, 0), Qt::LeftButton);
    SendMouse(names->viewport(), QEvent::MouseButtonRelease, edge + QPoint(60, 0), Qt::NoButton);
    EXPECT_EQ(names->width(), before + 60);

    TfrmKivoEditMain next;
    EXPECT_EQ(next.pages().data->DataGrid->verticalHeader()->minimumWidth(), before + 60);
}

}  // namespace
