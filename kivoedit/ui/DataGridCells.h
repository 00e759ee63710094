#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// The cells of the data grid, as 8-bit text. Column 0 holds the taxon names; every other cell
// normally holds one code byte and is stored as that byte, so a 2000 x 2001 grid takes about
// 4 MB. The rare cell whose text is not one byte (emptied, or pasted text) lives in a side table.
class DataGridCells {
public:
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

    // Cells kept in the side table (for tests and figures).
    std::size_t OtherTextCount() const { return other_.size(); }

private:
    std::size_t Index(int col, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_ - 1) +
               static_cast<std::size_t>(col - 1);
    }

    // Marks a cell whose text is not one plain byte: its text is in other_, and a cell marked
    // so with no entry there is empty.
    static constexpr char kOther = '\0';

    int cols_ = 1;  // the name column is always there
    int rows_ = 0;
    std::vector<std::string> names_;  // column 0, one per row
    std::vector<char> codes_;         // columns 1.., row by row
    std::unordered_map<std::size_t, std::string> other_;
};
