#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kivoedit {

// The cells of the data grid, as 8-bit text. Column 0 holds the taxon names; every other cell
// normally holds one code byte and is stored as that byte, so a 2000 x 2001 grid takes about
// 4 MB. The rare cell whose text is not one byte (emptied, or pasted text) lives in a side table.
class DataGridCells {
public:
    // A rectangle of data cells as stored, for the undo history: one byte a cell, row by row,
    // and the side-table texts of the cells marked as holding other text.
    struct Block {
        int col = 1;
        int row = 0;
        int cols = 0;
        int rows = 0;
        std::vector<char> codes;
        std::vector<std::pair<std::size_t, std::string>> others;  // by index into codes
        std::size_t Bytes() const;
    };

    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }

    // Changes the size; cells inside both the old and the new size keep their text, new cells
    // are empty.
    void SetSize(int cols, int rows);
    // Sets the size and gives every data cell (column 1 and up) the one byte `code` (empty
    // cells for '\0'); the names become empty.
    void Fill(int cols, int rows, char code);

    std::string Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);

    // The first byte of a data cell's text, or nothing (false) when it is empty. Fast path for
    // the rearrangement, the save and the drawing.
    bool FirstByte(int col, int row, char& byte) const;
    // Sets a data cell to one byte.
    void SetCode(int col, int row, char code);

    // Rows and data columns put in or taken out at a place, the other cells keeping their
    // text; new data cells hold `code`. Columns count from 1 (column 0 is the names).
    void InsertRows(int at, int count, char code);
    void RemoveRows(int at, int count);
    void InsertCols(int at, int count, char code);
    void RemoveCols(int at, int count);
    // One row or data column taken out and put back so that it ends at `to`.
    void MoveRow(int from, int to);
    void MoveCol(int from, int to);

    // The stored cells of a rectangle of data cells (clipped to the grid), and putting such a
    // rectangle back where it came from.
    Block GetBlock(int col, int row, int cols, int rows) const;
    void PutBlock(const Block& block);

    // Cells kept in the side table (for tests and figures).
    std::size_t OtherTextCount() const { return other_.size(); }

    // True for a data cell whose text is empty (the fast test of the rearrangement).
    bool Empty(int col, int row) const;
    // Calls `visit` with each empty data cell.
    void ForEachEmpty(const std::function<void(int col, int row)>& visit) const;

private:
    std::size_t Index(int col, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_ - 1) +
               static_cast<std::size_t>(col - 1);
    }
    // A grid of the new size whose cell (c, r) is the old cell (oldCol(c), oldRow(r)), or
    // holds `code` where either gives -1.
    void Rebuild(int cols, int rows, const std::function<int(int)>& oldCol,
                 const std::function<int(int)>& oldRow, char code);

    // Marks a cell whose text is not one plain byte: its text is in other_, and a cell marked
    // so with no entry there is empty.
    static constexpr char kOther = '\0';

    int cols_ = 1;  // the name column is always there
    int rows_ = 0;
    std::vector<std::string> names_;  // column 0, one per row
    std::vector<char> codes_;         // columns 1.., row by row
    std::unordered_map<std::size_t, std::string> other_;
};

}  // namespace kivoedit
