#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <memory>

#include "keyformat/IndexFile.h"
#include "keyformat/Text.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/ui/IndexButtonsModel.h"
#include "kivoedit/ui/IndexPage.h"
#include "kivoedit/ui/IndexStatesModel.h"
#include "tests/kivoedit/ui/EditorFixture.h"

namespace {

using kivoedit::KeySide;
using platform::Answer;

// Leaf margin stands apart from the two Leaf shape states, so building groups by first word has to
// gather states that are not neighbours. "Cones present" has no colon and ends up in no button,
// both in the index below and in the one made from the names.
testkeys::TinyKey Trees() {
    testkeys::TinyKey key;
    key.taxa = {"Abies alba", "Quercus robur", "Fagus sylvatica"};
    key.states = {"Leaf shape: lobed", "Leaf shape: entire", "Bark: smooth",
                  "Bark: furrowed",    "Cones present",      "Leaf margin: toothed"};
    key.rows = {"-+-", "+-+", "+-+", "-+-", "+--", "--+"};
    return key;
}

// After the first line, whose second number is the column width, each group gives its caption, its
// number of buttons, and for each button a text and a line of states. A bar in the text precedes
// the picture. "1 2" means states 1 to 2 and "6 6" state 6 alone; state 5 is in no button.
const std::string kIndex =
    "2 20 2\r\nLeaves\r\n2\r\nShape|LEAF\r\n1 2\r\nMargin\r\n6 6\r\n"
    "Stem\r\n1\r\nBark\r\n3 4\r\n";

class IndexPageTest : public EditorFixture {
public:  // the table of edits reaches the page through the fixture
    void Open(const std::string& index) {
        if (!index.empty()) testkeys::WriteFile(dir.file("oak.ind"), index);
        OpenTinyKey(Trees());
        ASSERT_TRUE(window().KeyIsOpen());
        ShowPage(window().pages().index);
        testerButtons = std::make_unique<QAbstractItemModelTester>(
            page().ButtonsModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
        testerStates = std::make_unique<QAbstractItemModelTester>(
            page().StatesModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    IndexPage& page() { return *window().pages().index; }
    kivoedit::KeyDocument& document() { return window().Document(); }

    // The layout as text: each group "Caption[button,button]", and the chosen button's ranges.
    std::string Columns() {
        IndexButtonsModel& model = *page().ButtonsModel;
        std::string out;
        for (int g = 0; g < model.columnCount(); ++g) {
            out += (g ? " " : "") +
                   model.headerData(g, Qt::Horizontal, Qt::DisplayRole).toString().toStdString() +
                   "[";
            for (int b = 0; b < model.rowCount(); ++b) {
                if (!model.IsButton(model.index(b, g))) break;
                out += (b ? "," : "") + model.index(b, g).data().toString().toStdString();
            }
            out += "]";
        }
        return out;
    }
    void Type(QLineEdit* edit, const QString& text) {
        edit->setText(text);
        emit edit->editingFinished();
    }
    std::unique_ptr<QAbstractItemModelTester> testerButtons, testerStates;
};

TEST_F(IndexPageTest, ShowsTheGroupsAsColumnsAndTheChosenButtonsStates) {
    Open(kIndex);
    EXPECT_EQ(Columns(), "Leaves[Shape,Margin] Stem[Bark]");
    // The first button is chosen when the key opens; a click on another cell chooses that one.
    EXPECT_EQ(page().CurrentButton(), 0);
    EXPECT_EQ(page().ButtonTable->currentIndex(), page().ButtonsModel->index(0, 0));
    window().show();
    const QModelIndex bark = page().ButtonsModel->index(0, 1);
    QTest::mouseClick(page().ButtonTable->viewport(), Qt::LeftButton, {},
                      page().ButtonTable->visualRect(bark).center());
    EXPECT_EQ(page().CurrentGroup(), 1);
    EXPECT_EQ(page().EditButtonText->text().toStdString(), "Bark");
    // A group without a chosen button leaves no cell current.
    page().Choose(0, -1);
    EXPECT_FALSE(page().ButtonTable->currentIndex().isValid());
    // The group is already 0 here, so this click changes the button alone and must still be
    // noticed.
    QTest::mouseClick(page().ButtonTable->viewport(), Qt::LeftButton, {},
                      page().ButtonTable->visualRect(page().ButtonsModel->index(0, 0)).center());
    EXPECT_EQ(page().CurrentButton(), 0);
    page().Choose(0, 0);
    EXPECT_EQ(page().EditButtonText->text(), "Shape");
    EXPECT_EQ(page().EditPicture->text(), "LEAF");
    EXPECT_EQ(page().EditRanges->text(), "1-2");
    // The model's rows count from 0: row 1 is state 2, the end of the button's range 1-2, and row
    // 2 is state 3, just outside it.
    EXPECT_EQ(page().StatesModel->index(1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(page().StatesModel->index(2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(page().LabelNoButton->text(), "States in no button: 1");
    EXPECT_EQ(page().StatesInNoButton->toPlainText(), "5");
    EXPECT_FALSE(page().ButtonNewIndex->isEnabled());
}

TEST_F(IndexPageTest, EveryEditIsOneUndoStepAndMarksTheKeyModified) {
    Open(kIndex);
    const struct {
        const char* name;
        std::function<void(IndexPageTest&)> edit;
        std::string columns;
    } cases[] = {
        {"AddGroup", [](auto& t) { t.page().Choose(0, 0), t.page().ButtonAddGroup->click(); },
         "Leaves[Shape,Margin] New group[] Stem[Bark]"},
        {"RenameGroup",
         [](auto& t) { t.page().Choose(1, 0), t.Type(t.page().EditGroupCaption, "Trunk"); },
         "Leaves[Shape,Margin] Trunk[Bark]"},
        {"DeleteGroup", [](auto& t) { t.page().Choose(0, 1), t.page().ButtonDeleteGroup->click(); },
         "Stem[Bark]"},
        {"AddButton", [](auto& t) { t.page().Choose(0, 0), t.page().ButtonAddButton->click(); },
         "Leaves[Shape,New button,Margin] Stem[Bark]"},
        {"RenameButton",
         [](auto& t) { t.page().Choose(1, 0), t.Type(t.page().EditButtonText, "  Rind"); },
         "Leaves[Shape,Margin] Stem[Rind]"},
        {"DeleteButton",
         [](auto& t) { t.page().Choose(0, 0), t.page().ButtonDeleteButton->click(); },
         "Leaves[Margin] Stem[Bark]"},
        {"CtrlDownMovesTheButton",
         [](auto& t) {
             t.page().Choose(0, 0);
             QTest::keyClick(t.page().ButtonTable, Qt::Key_Down, Qt::ControlModifier);
         },
         "Leaves[Margin,Shape] Stem[Bark]"},
        {"CtrlRightMovesTheGroup",
         [](auto& t) {
             t.page().Choose(0, 1);
             QTest::keyClick(t.page().ButtonTable, Qt::Key_Right, Qt::ControlModifier);
         },
         "Stem[Bark] Leaves[Shape,Margin]"},
        {"DragToAnotherGroup",
         [](auto& t) {
             IndexButtonsModel& model = *t.page().ButtonsModel;
             std::unique_ptr<QMimeData> data(model.mimeData({model.index(1, 0)}));
             model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, model.index(0, 1));
         },
         "Leaves[Shape] Stem[Margin,Bark]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(document().Modified());
        ASSERT_FALSE(document().CanUndo());
        c.edit(*this);
        EXPECT_EQ(Columns(), c.columns);
        EXPECT_TRUE(document().Modified());
        document().Undo();  // one step takes the whole edit back
        EXPECT_FALSE(document().CanUndo());
        EXPECT_EQ(Columns(), "Leaves[Shape,Margin] Stem[Bark]");
        EXPECT_FALSE(document().Modified());
    }
}

TEST_F(IndexPageTest, PictureReferenceAndColumnWidthAreSetAndABarInATextIsRefused) {
    Open(kIndex);
    // Asks the document afresh at each call, so no reference to the groups is kept across an edit.
    const auto& groups = [this]() -> const auto& {
        return document().IndexFile().index().groups;
    };
    page().Choose(0, 0);
    Type(page().EditPicture, "");
    // An emptied box removes the reference altogether, so the file has "Shape" without a bar and
    // not with an empty name behind one.
    EXPECT_FALSE(groups()[0].buttons[0].hasPicture);
    page().Choose(1, 0);
    Type(page().EditPicture, "BARK2");
    EXPECT_TRUE(groups()[1].buttons[0].hasPicture);
    EXPECT_EQ(groups()[1].buttons[0].picture, "BARK2");
    page().ColumnWidthBox->setValue(30);
    // setValue does not send editingFinished either, so the width is handed over as it would be on
    // leaving the box.
    emit page().ColumnWidthBox->editingFinished();
    EXPECT_EQ(document().IndexFile().index().columnUnits, 30);
    EXPECT_EQ(document().IndexFile().index().Bytes(),
              "2 30 2\r\nLeaves\r\n2\r\nShape\r\n1 2\r\nMargin\r\n6 6\r\nStem\r\n1\r\n"
              "Bark|BARK2\r\n3 4\r\n");

    // The bar separates text and picture in the file, so in a button's text it would read back as
    // a picture. The edit is refused and the box returns to the old text.
    Type(page().EditButtonText, "Bark|BARK3");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(page().EditButtonText->text().toStdString(), "Bark");
    // Three steps for the two pictures and the width; the refused text must not have added a
    // fourth.
    for (int step = 0; step < 3; ++step) document().Undo();
    EXPECT_FALSE(document().CanUndo());
    EXPECT_EQ(document().IndexFile().index().Bytes(), kIndex);
}

TEST_F(IndexPageTest, StatesAreTypedAsRangesOrCheckedInTheFoundList) {
    Open(kIndex);
    page().Choose(1, 0);
    Type(page().EditRanges, "2, 4-6");
    // A reference into the index, used before the next edit could replace what it points to.
    const auto& bark = document().IndexFile().index().groups[1].buttons[0];
    // The line starts with -2 for its two ranges, followed by the pairs 2 2 and 4 6. A single
    // range is written as its pair alone.
    EXPECT_EQ(kivoedit::RangeLineOf(bark.ranges), "-2 2 2 4 6");
    // Leaves covers 1, 2 and 6, and Bark now 2 and 4 to 6, which leaves only state 3.
    EXPECT_EQ(page().StatesInNoButton->toPlainText().toStdString(), "3");

    // A range beyond the states is refused with the reason, and the ranges stay.
    Type(page().EditRanges, "3-9");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
              "\"3-9\" is beyond the key's states: the states are numbered 1 to 6.");
    EXPECT_EQ(page().EditRanges->text(), "2, 4-6");

    QTest::keyClicks(page().EditFind, "bark");
    QSortFilterProxyModel& found = *page().StatesFilter;
    ASSERT_EQ(found.rowCount(), 2);
    EXPECT_EQ(found.index(0, 0).data().toString(), "3. Bark: smooth");
    // The filter ignores case and finds states 3 and 4. Ticking 3 fills the gap and gives 2-6;
    // clearing 4 splits it into 2-3 and 5-6. Each tick is an undo step of its own, so one undo
    // brings back 2-6.
    found.setData(found.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    found.setData(found.index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(page().EditRanges->text(), "2-3, 5-6");
    document().Undo();
    EXPECT_EQ(page().EditRanges->text().toStdString(), "2-6");  // the unchecked state is back
}

TEST_F(IndexPageTest, NewIndexFromStateNamesAndStateEditsFollowOnThePage) {
    Open("");
    EXPECT_TRUE(page().MessageLabel->isVisible() || !page().MessageLabel->text().isEmpty());
    EXPECT_TRUE(page().ButtonNewIndex->isEnabled());
    page().GroupingBox->setCurrentIndex(1);  // a group per first word
    page().ButtonFromStateNames->click();
    EXPECT_EQ(Columns(), "Leaf[Leaf shape,Leaf margin] Bark[Bark]");
    EXPECT_EQ(page().StatesInNoButton->toPlainText(), "5");
    // The states tree moves a state: the page shows the ranges that followed it.
    document().MoveItem(KeySide::States, 5, 0);
    page().Choose(0, 1);
    EXPECT_EQ(page().EditRanges->text(), "1");
    EXPECT_EQ(page().StatesModel->index(0).data().toString(), "1. Leaf margin: toothed");
    document().Undo();
    document().Undo();
    EXPECT_EQ(document().IndexFile().status(), kivoedit::KeyIndexFile::Status::None);
    EXPECT_EQ(Columns(), "");
}

TEST_F(IndexPageTest, IndexOverTheLimitsIsReportedBeforeSaving) {
    Open(kIndex);
    page().Choose(1, 0);
    Type(page().EditRanges, "1, 3, 5");
    // Inserts at 1, 3, 5 and 7 and so brings the key from 6 to 10 states; the line typed next
    // needs number 10 to exist, or it would be refused.
    for (int s = 0; s < 4; ++s) document().InsertItem(KeySide::States, 1 + 2 * s);  // gaps
    // Neighbours such as 9 and 10, or the 2 at the end, are not joined with the others: the seven
    // entries count as seven ranges, one more than the file will hold.
    Type(page().EditRanges, "1, 3, 5, 7, 9, 10, 2");
    ASSERT_EQ(document().IndexFile().index().LimitProblems().size(), 1u);
    const std::string before = testkeys::ReadFile(dir.file("oak.ind"));

    dialogs.QueueAnswer(Answer::No);
    window().DoFileCommand(fcSave);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Confirmation);
    EXPECT_NE(dialogs.shown()[0].text.find("\"Stem:  Bark\" needs 7 ranges of states"),
              std::string::npos);
    // No leaves the bytes on disk as they were, and the key stays modified.
    EXPECT_EQ(testkeys::ReadFile(dir.file("oak.ind")), before);
    EXPECT_TRUE(document().Modified());

    dialogs.QueueAnswer(Answer::Yes);
    window().DoFileCommand(fcSave);
    EXPECT_FALSE(document().Modified());
    // Reads the saved file back with the key format's own parser. The entries run through all
    // groups, so Bark is at 2 after Shape and Margin, with six of its seven ranges.
    const keyformat::IndexDefinition saved = keyformat::ParseIndex(
        keyformat::SplitLines(testkeys::ReadFile(dir.file("oak.ind"))), document().StateCount());
    EXPECT_TRUE(saved.problems.empty());
    EXPECT_EQ(saved.entries.at(2).ranges.size(), 6u);
}

// A newly chosen button shows its first state; ticking a state leaves the list where it is.
TEST_F(IndexPageTest, ChosenButtonsFirstStateComesIntoSightAndTickingKeepsTheList) {
    testkeys::WriteFile(dir.file("fir.ind"), "1 20 2\nG\n2\nLow\n1 2\nHigh\n250 260\n");
    OpenTinyKey(testkeys::UniformKey(2, 300), "fir");
    ShowPage(window().pages().index);
    window().resize(750, 550);
    window().show();
    QScrollBar* bar = page().StateList->verticalScrollBar();
    page().Choose(0, 1);
    QApplication::processEvents();
    const int high = bar->value();
    EXPECT_GT(high, 0);
    page().Choose(0, 0);
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
    page().Choose(0, 1);
    bar->setValue(high / 2);
    page().StatesModel->setData(page().StatesModel->index(100), Qt::Checked, Qt::CheckStateRole);
    QApplication::processEvents();
    EXPECT_EQ(page().EditRanges->text().toStdString(), "101, 250-260");
    EXPECT_EQ(bar->value(), high / 2);
}

TEST_F(IndexPageTest, CtrlZInATextBoxUndoesTheKeysHistoryOnceItsTypingIsTaken) {
    Open(kIndex);
    window().show();  // the Edit menu's shortcuts work in a shown window
    // Shortcuts go to the active window, and the box needs the focus for Ctrl+Z to be a matter
    // between it and the menu.
    QApplication::setActiveWindow(&window());
    page().Choose(1, 0);
    page().EditButtonText->setFocus();
    // setText clears the box's own undo history, so the Ctrl+Z that follows has only the key's to
    // work on.
    Type(page().EditButtonText, "Rind");
    QTest::keyClick(page().EditButtonText, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Columns(), "Leaves[Shape,Margin] Stem[Bark]");
    EXPECT_EQ(page().EditButtonText->text().toStdString(), "Bark");
    EXPECT_TRUE(document().CanRedo());  // the key's undo, not the box's own
    QTest::keyClick(page().EditButtonText, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Columns(), "Leaves[Shape,Margin] Stem[Rind]");

    // Typing not yet taken is the box's own to undo; the key keeps its history.
    QTest::keyClicks(page().EditButtonText, "s");
    QTest::keyClick(page().EditButtonText, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(page().EditButtonText->text().toStdString(), "Rind");
    EXPECT_EQ(Columns(), "Leaves[Shape,Margin] Stem[Rind]");
    EXPECT_FALSE(document().CanRedo());
}

TEST_F(IndexPageTest, UnreadableIndexIsNamedOnOpeningAndCannotBeEdited) {
    // "many" stands where the number of buttons belongs, so the file cannot be read as an index.
    Open("2 20 2\r\nLeaves\r\nmany\r\n");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Warning);
    // rfind from position 0 gives 0 only if the text begins with these words; the reason after
    // them is left open.
    EXPECT_EQ(dialogs.shown()[0].text.rfind("The index file oak.ind cannot be edited here", 0), 0u);
    EXPECT_FALSE(page().ButtonTable->isEnabled());
    // Making a new index is barred as well, although none could be read: the key does have an
    // index file, and a new one would take its place.
    EXPECT_FALSE(page().ButtonNewIndex->isEnabled());
    EXPECT_FALSE(page().ButtonFromStateNames->isEnabled());
    EXPECT_EQ(page().MessageLabel->text().toStdString(), dialogs.shown()[0].text);
}

}  // namespace
