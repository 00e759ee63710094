#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "kivoedit/model/DataGridCells.h"
#include "kivoedit/model/KeyCommands.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/ui/DataGridModel.h"
#include "kivoedit/ui/EditorConstants.h"
#include "kivoedit/ui/GaugeProgress.h"
#include "kivoedit/ui/TreeItemDelegate.h"

namespace {

using kivoedit::DataGridCells;

TEST(DataGridCells, OneByteCellsStayCompactAndOtherTextsRoundTrip) {
    DataGridCells cells;
    cells.Fill(4, 3, '?');
    cells.SetCell(0, 1, "Abies alba");
    cells.SetCell(1, 0, "+");
    cells.SetCell(2, 0, "");
    cells.SetCell(3, 2, "pasted text");
    cells.SetCell(1, 2, std::string(1, '\0'));
    EXPECT_EQ(cells.Cell(0, 1), "Abies alba");
    EXPECT_EQ(cells.Cell(1, 0), "+");
    EXPECT_EQ(cells.Cell(2, 0), "");
    EXPECT_EQ(cells.Cell(3, 2), "pasted text");
    EXPECT_EQ(cells.Cell(1, 2), std::string(1, '\0'));
    EXPECT_EQ(cells.Cell(2, 1), "?");
    char byte = 0;
    EXPECT_FALSE(cells.FirstByte(2, 0, byte));
    ASSERT_TRUE(cells.FirstByte(3, 2, byte));
    EXPECT_EQ(byte, 'p');
    EXPECT_EQ(cells.OtherTextCount(), 2u);  // the pasted text and the NUL byte; empty is free

    cells.SetCode(3, 2, '-');
    EXPECT_EQ(cells.Cell(3, 2), "-");
    EXPECT_EQ(cells.OtherTextCount(), 1u);
    // Out of range: nothing is read or written.
    cells.SetCell(4, 0, "+");
    EXPECT_EQ(cells.Cell(4, 0), "");
    EXPECT_FALSE(cells.FirstByte(0, 0, byte));
}

TEST(DataGridCells, ResizeKeepsTheOverlapAndLeavesNewCellsEmpty) {
    DataGridCells cells;
    cells.Fill(3, 2, '+');
    cells.SetCell(0, 1, "second");
    cells.SetCell(2, 1, "xy");
    cells.SetSize(4, 3);
    EXPECT_EQ(cells.Cell(0, 1), "second");
    EXPECT_EQ(cells.Cell(2, 1), "xy");
    EXPECT_EQ(cells.Cell(1, 0), "+");
    EXPECT_EQ(cells.Cell(3, 0), "");
    EXPECT_EQ(cells.Cell(1, 2), "");
    cells.SetSize(2, 1);
    EXPECT_EQ(cells.ColCount(), 2);
    EXPECT_EQ(cells.RowCount(), 1);
    EXPECT_EQ(cells.Cell(1, 0), "+");
    EXPECT_EQ(cells.OtherTextCount(), 0u);
}

TEST(DataGridCells, LargestKeyHoldsOneByteACell) {
    DataGridCells cells;
    cells.Fill(2001, 2000, '?');
    for (int row = 0; row < 2000; ++row) cells.SetCode(1 + row % 2000, row, '+');
    EXPECT_EQ(cells.OtherTextCount(), 0u);
    EXPECT_EQ(cells.Cell(2000, 1999), "+");
    EXPECT_EQ(cells.Cell(2000, 0), "?");
}

TEST(DataGridModel, PassesTheModelTesterThroughResetsAndEdits) {
    kivoedit::KeyDocument document;
    DataGridModel model(&document);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    document.ResetEmpty(3, 3);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 3);
    document.SetItemText(kivoedit::KeySide::Taxa, 2, "Abies");
    document.SetCell(0, 2, "+");
    document.SetCell(1, 2, "");
    EXPECT_EQ(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), "Abies");
    EXPECT_EQ(model.index(2, 0).data().toString(), "+");
    EXPECT_EQ(model.index(2, 1).data().toString(), "");
    // Inserts, moves and deletes of either list, and their undo.
    document.InsertItem(kivoedit::KeySide::States, 0);
    document.MoveItem(kivoedit::KeySide::Taxa, 2, 0);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.index(0, 1).data().toString(), "+");
    EXPECT_EQ(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "Abies");
    document.DeleteItem(kivoedit::KeySide::Taxa, 1);
    EXPECT_EQ(model.rowCount(), 2);
    while (document.CanUndo()) document.Undo();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.index(2, 0).data().toString(), "?");
    // No key: one empty cell.
    document.Clear();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), "");
}

TEST(DataGridModel, ShowsWindows1252BytesAsTheirCharacters) {
    kivoedit::KeyDocument document;
    DataGridModel model(&document);
    document.ResetEmpty(1, 1);
    document.SetItemText(kivoedit::KeySide::Taxa, 0, "Pr\xFCnella \x80");
    document.SetCell(0, 0, "\xE9");
    EXPECT_EQ(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(),
              QString::fromUtf8("Prünella €"));
    EXPECT_EQ(model.index(0, 0).data().toString(), QString::fromUtf8("é"));
}

struct ColourCase {
    const char* text;
    QColor colour;  // invalid: the grid's own colour
};

TEST(DataGridModel, CodeColours) {
    const ColourCase cases[] = {
        {"+", QColor(0xAA, 0xFF, 0xAA)},
        {"-", QColor(0xFF, 0xAA, 0xAA)},
        {"*", QColor(0xFF, 0xFF, 0x88)},
        {"?", QColor(0xDD, 0xDD, 0xDD)},
        {"", QColor(Qt::white)},
        {"+x", QColor(0xAA, 0xFF, 0xAA)},
        {"x", QColor()},
        {" ", QColor()},
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(DataGridModel::CodeColour(c.text), c.colour) << "text '" << c.text << "'";
    }
}

TEST(GaugePercent, SevenEighthsForReadingAndHalvesToEven) {
    struct Case {
        long long counter, taxa;
        int percent;
    };
    const Case cases[] = {
        {0, 10, 0}, {7, 1, 88},   {8, 1, 100},   {7, 2, 44},        {14, 2, 88},        {1, 5, 2},
        {3, 5, 8},  {70, 10, 88}, {80, 10, 100}, {14000, 2000, 88}, {16000, 2000, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GaugePercent(c.counter, c.taxa), c.percent) << c.counter << " of " << 8 * c.taxa;
    }
}

TEST(TreeItemDelegate, PrefixesLineUpTheFullStops) {
    struct Case {
        int data;
        const char* prefix;
    };
    const Case cases[] = {{0, "    1. "}, {6, "    7. "},   {8, "    9. "},
                          {9, "  10. "},  {98, "  99. "},   {122, "123. "},
                          {998, "999. "}, {1999, "2000. "}, {NewNodeData, "New. "}};
    for (const Case& c : cases) {
        EXPECT_EQ(TreeItemDelegate::NodePrefix(c.data).toStdString(), c.prefix) << c.data;
    }
}

}  // namespace
