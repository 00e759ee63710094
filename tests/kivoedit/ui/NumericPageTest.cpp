#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "keyformat/NumericValue.h"
#include "kivoedit/ui/KeyCheckWindow.h"
#include "kivoedit/ui/NumericPage.h"
#include "tests/kivoedit/ui/EditorFixture.h"

namespace {

// Three firs, two numeric characters: "Needle length" (mm, real) and "Cone scales" (integer).
const char kNumeric[] =
    "KIVO numeric characters 1\r\n"
    "characters\t2\ttaxa\t3\r\n"
    "Needle length\tmm\treal\r\n"
    "Cone scales\t\tinteger\r\n"
    "15-30\t\r\n"
    "(8-)10-20\t60-80\r\n"
    "12.5\t-\r\n";

class NumericPageTest : public EditorFixture {
protected:
    void SetUp() override {
        testkeys::TinyKey key;
        key.taxa = {"Abies alba/silver fir|ABAL>ABAL.TXT", "Abies grandis", "Picea abies"};
        key.states = {"Needles flat", "Cones erect"};
        key.rows = {"++-", "++-"};
        testkeys::WriteFile(dir.file("fir.num"), kNumeric);
        OpenTinyKey(key, "fir");
        window().resize(1000, 600);
        window().show();
        QApplication::setActiveWindow(&window());
        ShowPage(page());
        page()->Grid()->setFocus();
    }
    NumericPage* page() { return window().pages().numeric; }
    QTableView* grid() { return page()->Grid(); }
    template <class T>
    T* Child(const char* name) {
        return page()->findChild<T*>(name);
    }
    // The values taxon by taxon, "_" for unknown.
    std::string Values() {
        std::string out;
        const kivoedit::KeyDocument& document = window().Document();
        for (int t = 0; t < document.TaxonCount(); ++t) {
            if (t > 0) out += " ";
            for (int c = 0; c < document.NumericCount(); ++c) {
                const std::string& text = document.NumericValueAt(c, t).Text();
                out += (c > 0 ? "|" : "") + (text.empty() ? std::string("_") : text);
            }
        }
        return out;
    }
    // Types `text` into the current cell, as into a spreadsheet: the first key opens the cell's
    // box, which has the focus for the rest; then Enter.
    void TypeIntoCell(const QString& text) {
        QTest::keyClicks(grid(), text.left(1));
        QLineEdit* editor = Editor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // The cell's box while it is open (a closed one goes later).
    QLineEdit* Editor() {
        for (QLineEdit* box : grid()->findChildren<QLineEdit*>("NumericCellEditor"))
            if (box->isVisible()) return box;
        return nullptr;
    }
    bool Editing() { return Editor() != nullptr; }
    void Undo() { window().action("EditUndo")->trigger(); }
    void Redo() { window().action("EditRedo")->trigger(); }
};

const char kStart[] = "15-30|_ (8-)10-20|60-80 12.5|-";

TEST_F(NumericPageTest, ShowsTheNumericCharactersOfTheKey) {
    EXPECT_EQ(window().pages().control->tabText(window().pages().control->currentIndex()),
              "Numeric characters");
    ASSERT_EQ(grid()->model()->columnCount(), 2);
    ASSERT_EQ(grid()->model()->rowCount(), 3);
    EXPECT_EQ(grid()->model()->headerData(0, Qt::Horizontal).toString(), "Needle length (mm)");
    EXPECT_EQ(grid()->model()->headerData(1, Qt::Horizontal).toString(), "Cone scales");
    // The scientific name alone; the whole text in the tip.
    EXPECT_EQ(grid()->model()->headerData(0, Qt::Vertical).toString(), "1. Abies alba");
    EXPECT_EQ(grid()->model()->headerData(0, Qt::Vertical, Qt::ToolTipRole).toString(),
              "Abies alba/silver fir|ABAL>ABAL.TXT");
    EXPECT_EQ(grid()->model()->headerData(1, Qt::Vertical).toString(), "2. Abies grandis");
    // A name of some twenty letters shows whole in the name box, in a small window too.
    window().resize(760, 560);
    QApplication::processEvents();
    auto* name = Child<QLineEdit>("EditNumericName");
    EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance("Leaf or needle length"));
    EXPECT_EQ(grid()->model()->index(1, 0).data().toString(), "(8-)10-20");
    page()->SetCurrent(1, 0);
    EXPECT_EQ(Child<QLineEdit>("EditNumericName")->text(), "Cone scales");
    EXPECT_EQ(Child<QComboBox>("ComboNumericKind")->currentText(), "Integer");
}

TEST_F(NumericPageTest, AValueTypedIntoACellIsOneStepThatUndoes) {
    page()->SetCurrent(1, 0);
    TypeIntoCell("12");
    EXPECT_EQ(Values(), "15-30|12 (8-)10-20|60-80 12.5|-");
    EXPECT_EQ(page()->CurrentTaxon(), 1);  // Enter goes on down the column
    EXPECT_TRUE(window().Modified());
    EXPECT_EQ(window().action("EditUndo")->text(), "&Undo Change Value");
    Undo();
    EXPECT_EQ(Values(), kStart);
    EXPECT_FALSE(window().Modified());
    Redo();
    EXPECT_EQ(Values(), "15-30|12 (8-)10-20|60-80 12.5|-");
    // Blank is unknown, "-" inapplicable.
    page()->SetCurrent(0, 0);
    QTest::keyClick(grid(), Qt::Key_F2);
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClick(editor, Qt::Key_Return);
    page()->SetCurrent(0, 2);
    TypeIntoCell("-");
    EXPECT_EQ(Values(), "_|12 (8-)10-20|60-80 -|-");
}

TEST_F(NumericPageTest, AValueThatDoesNotReadIsRefusedWhereItIsTyped) {
    struct Case {
        const char* typed;
        int character;
        const char* reason;
    };
    const Case cases[] = {
        {"about 4", 0, keyformat::kNumericUnreadable},
        {"9-3", 0, keyformat::kNumericLowAboveHigh},
        {"(5-)4-9", 0, keyformat::kNumericExtremeInside},
        {"2.5", 1, keyformat::kNumericFraction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        page()->SetCurrent(c.character, 2);
        grid()->setFocus();
        TypeIntoCell(c.typed);
        // The box stays with the text typed, the reason beneath the grid; nothing changed.
        EXPECT_TRUE(Editing());
        EXPECT_EQ(Editor()->text().toStdString(), c.typed);
        EXPECT_EQ(page()->Message().toStdString(), c.reason);
        EXPECT_EQ(Values(), kStart);
        EXPECT_FALSE(window().Document().CanUndo());
        QTest::keyClick(Editor(), Qt::Key_Escape);
        EXPECT_FALSE(Editing());
    }
    // Mended in the box, it is taken.
    page()->SetCurrent(1, 2);
    grid()->setFocus();
    TypeIntoCell("2.5");
    QLineEdit* editor = Editor();
    EXPECT_TRUE(Editing());
    editor->setText("2-5");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(page()->Message().toStdString(), "");
    EXPECT_EQ(Values(), "15-30|_ (8-)10-20|60-80 12.5|2-5");
}

TEST_F(NumericPageTest, CharactersAreAddedRenamedChangedMovedAndDeletedWithUndo) {
    page()->SetCurrent(0, 0);
    Child<QPushButton>("ButtonNumericNew")->click();
    EXPECT_EQ(page()->CurrentCharacter(), 1);
    QLineEdit* name = Child<QLineEdit>("EditNumericName");
    EXPECT_TRUE(name->hasFocus());
    QTest::keyClicks(name, "Cone length");
    QTest::keyClicks(Child<QLineEdit>("EditNumericUnit"), "cm");
    const kivoedit::KeyDocument& document = window().Document();
    ASSERT_EQ(document.NumericCount(), 3);
    EXPECT_EQ(document.NumericCharacterAt(1).name, "Cone length");
    EXPECT_EQ(document.NumericCharacterAt(1).unit, "cm");
    // The new character and its name and unit typed are three steps.
    EXPECT_EQ(document.StepCount(), 3u);
    // An empty name is refused and said; the character keeps its name.
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(page()->Message().toStdString(), "A numeric character needs a name.");
    EXPECT_EQ(document.NumericCharacterAt(1).name, "Cone length");
    // Integer is refused while a value has a fraction, then taken.
    page()->SetCurrent(0, 0);
    QComboBox* kind = Child<QComboBox>("ComboNumericKind");
    kind->setCurrentIndex(1);
    emit kind->activated(1);
    EXPECT_EQ(document.NumericCharacterAt(0).kind, keyformat::NumericKind::Real);
    EXPECT_EQ(kind->currentIndex(), 0);
    page()->SetCurrent(2, 0);
    kind->setCurrentIndex(0);
    emit kind->activated(0);
    EXPECT_EQ(document.NumericCharacterAt(2).kind, keyformat::NumericKind::Real);
    // Moved back to the front with the keyboard, then deleted.
    QTest::keyClick(grid(), Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(grid(), Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(document.NumericCharacterAt(0).name, "Cone scales");
    EXPECT_EQ(page()->CurrentCharacter(), 0);
    Child<QPushButton>("ButtonNumericDelete")->click();
    EXPECT_EQ(document.NumericCount(), 2);
    EXPECT_EQ(Values(), "15-30|_ (8-)10-20|_ 12.5|_");
    // Every step undoes back to the key as opened.
    while (document.CanUndo()) Undo();
    EXPECT_EQ(Values(), kStart);
    EXPECT_EQ(document.NumericCharacterAt(1).name, "Cone scales");
    EXPECT_EQ(document.NumericCharacterAt(1).kind, keyformat::NumericKind::Integer);
    EXPECT_FALSE(window().Modified());
}

TEST_F(NumericPageTest, ABlockPastedFromASpreadsheetIsOneStep) {
    page()->SetCurrent(0, 1);
    QGuiApplication::clipboard()->setText("5-9\t70\r\n4\t\r\n");
    window().action("EditPaste")->trigger();
    EXPECT_EQ(Values(), "15-30|_ 5-9|70 4|_");
    EXPECT_EQ(window().action("EditUndo")->text(), "&Undo Paste");
    EXPECT_EQ(page()->Selection().taxa, 2);
    // Copied with the names, it pastes back over the same cells.
    window().action("EditCopyWithNames")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "\tNeedle length\tCone scales\nAbies grandis\t5-9\t70\nPicea abies\t4\t\n");
    Undo();
    EXPECT_EQ(Values(), kStart);
    // A block with a value that does not read changes nothing and says where.
    QGuiApplication::clipboard()->setText("1\t2\n3\t4.5\n");
    page()->SetCurrent(0, 0);
    dialogs.Clear();
    window().action("EditPaste")->trigger();
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Row 2, column 2 (\"4.5\"): " +
                                                        std::string(keyformat::kNumericFraction)});
    EXPECT_EQ(Values(), kStart);
    // Delete makes the selection unknown.
    page()->SelectBlock({0, 0, 2, 2});
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(Values(), "_|_ _|_ 12.5|-");
}

// The current cell shows whole on a page just shown, and Enter at the lowest row in view
// scrolls the next row wholly into view.
TEST_F(EditorFixture, EnterAtTheBottomEdgeScrollsTheNextCellIntoView) {
    testkeys::TinyKey key;
    std::string row;
    for (int t = 0; t < 60; ++t) {
        key.taxa.push_back("Taxon " + std::to_string(t + 1));
        row += '+';
    }
    key.states = {"One"};
    key.rows = {row};
    key.numeric = {{"Height", "m", keyformat::NumericKind::Real, {}}};
    OpenTinyKey(key, "tall");
    window().resize(1000, 500);
    window().show();
    NumericPage* page = window().pages().numeric;
    QTableView* grid = page->Grid();
    ShowPage(page);
    page->SetCurrent(0, 30);  // before the page is laid out
    QApplication::processEvents();
    const auto wholly = [grid] {
        return grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex()));
    };
    EXPECT_TRUE(wholly());
    for (int step = 0; step < 30; ++step) {
        QTest::keyClicks(grid, "1");
        QLineEdit* editor = nullptr;
        for (QLineEdit* box : grid->findChildren<QLineEdit*>("NumericCellEditor"))
            if (box->isVisible()) editor = box;
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(wholly()) << "row " << page->CurrentTaxon() + 1;
    }
    EXPECT_EQ(page->CurrentTaxon(), 59);
    // A smaller window keeps the current cell, at the bottom, in view.
    window().resize(1000, 300);
    QApplication::processEvents();
    EXPECT_TRUE(wholly());
}

TEST_F(NumericPageTest, FindGoesToATaxonOrANumericCharacter) {
    page()->SetCurrent(0, 0);
    window().action("EditFind")->trigger();
    EXPECT_TRUE(page()->FindItem("scales", true, true));
    EXPECT_EQ(page()->CurrentCharacter(), 1);
    EXPECT_TRUE(page()->FindItem("picea", true, true));
    EXPECT_EQ(page()->CurrentTaxon(), 2);
    EXPECT_FALSE(page()->FindItem("quercus", true, true));
}

TEST_F(NumericPageTest, CheckKeyReportsNumericCharactersAndGoesToThem) {
    // A third character that no taxon has a value for.
    page()->SetCurrent(1, 0);
    Child<QPushButton>("ButtonNumericNew")->click();
    ShowPage(window().pages().title);
    window().action("MenuCheckKey")->trigger();
    KeyCheckWindow* check = window().CheckWindow();
    ASSERT_NE(check, nullptr);
    int row = -1;
    const auto& problems = check->problems();
    for (std::size_t p = 0; p < problems.size(); ++p) {
        if (problems[p].numeric >= 0) row = static_cast<int>(p);
    }
    ASSERT_GE(row, 0);
    EXPECT_EQ(problems[static_cast<std::size_t>(row)].message,
              "numeric character 3 (Numeric character 3): no taxon's value is known");
    check->activateRow(row);
    EXPECT_EQ(window().pages().control->currentWidget(), page());
    EXPECT_EQ(page()->CurrentCharacter(), 2);
}

}  // namespace

// A key whose numeric file is damaged opens as its yes/no key, with a warning naming the file
// and the line.
TEST_F(EditorFixture, ADamagedNumericFileOpensTheKeyWithAWarning) {
    testkeys::TinyKey key;
    key.taxa = {"Abies alba", "Picea abies"};
    key.states = {"Needles flat"};
    key.rows = {"+-"};
    testkeys::WriteFile(
        dir.file("fir.num"),
        "KIVO numeric characters 1\r\ncharacters\t1\ttaxa\t2\r\nLength\tmm\treal\r\n"
        "4\r\nlong\r\n");
    OpenTinyKey(key, "fir");
    ASSERT_TRUE(window().KeyIsOpen());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Warning);
    EXPECT_NE(dialogs.texts()[0].find(dir.file("fir.num") + ": line 5"), std::string::npos)
        << dialogs.texts()[0];
    EXPECT_EQ(window().Document().NumericCount(), 0);
}
