#include "kivoedit/model/DataGridCells.h"

#include <algorithm>

namespace kivoedit {

void DataGridCells::SetSize(int cols, int rows) {
    cols = std::max(cols, 1);
    rows = std::max(rows, 0);
    if (cols == cols_ && rows == rows_) return;
    DataGridCells resized;
    resized.cols_ = cols;
    resized.rows_ = rows;
    resized.names_.assign(static_cast<std::size_t>(rows), std::string());
    resized.codes_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols - 1),
                          kOther);
    const int keepRows = std::min(rows, rows_);
    const int keepCols = std::min(cols, cols_);
    for (int r = 0; r < rows; ++r) {
        if (r < keepRows) resized.names_[static_cast<std::size_t>(r)] = std::move(names_[r]);
        for (int c = 1; c < cols; ++c) {
            const std::size_t to = resized.Index(c, r);
            if (r < keepRows && c < keepCols) {
                const std::size_t from = Index(c, r);
                resized.codes_[to] = codes_[from];
                auto other = other_.find(from);
                if (other != other_.end()) resized.other_[to] = other->second;
            }
        }
    }
    *this = std::move(resized);
}

void DataGridCells::Fill(int cols, int rows, char code) {
    cols_ = std::max(cols, 1);
    rows_ = std::max(rows, 0);
    names_.assign(static_cast<std::size_t>(rows_), std::string());
    codes_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_ - 1), code);
    other_.clear();  // a fill with kOther leaves every cell empty
}

std::string DataGridCells::Cell(int col, int row) const {
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return std::string();
    if (col == 0) return names_[static_cast<std::size_t>(row)];
    const std::size_t i = Index(col, row);
    if (codes_[i] != kOther) return std::string(1, codes_[i]);
    auto found = other_.find(i);
    return found == other_.end() ? std::string() : found->second;
}

void DataGridCells::SetCell(int col, int row, const std::string& text) {
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return;
    if (col == 0) {
        names_[static_cast<std::size_t>(row)] = text;
        return;
    }
    if (text.size() == 1 && text[0] != kOther) {
        SetCode(col, row, text[0]);
        return;
    }
    const std::size_t i = Index(col, row);
    codes_[i] = kOther;
    if (text.empty()) {
        other_.erase(i);
    } else {
        other_[i] = text;
    }
}

bool DataGridCells::FirstByte(int col, int row, char& byte) const {
    if (col < 1 || col >= cols_ || row < 0 || row >= rows_) return false;
    const std::size_t i = Index(col, row);
    if (codes_[i] != kOther) {
        byte = codes_[i];
        return true;
    }
    auto found = other_.find(i);
    if (found == other_.end() || found->second.empty()) return false;
    byte = found->second[0];
    return true;
}

void DataGridCells::SetCode(int col, int row, char code) {
    if (col < 1 || col >= cols_ || row < 0 || row >= rows_) return;
    const std::size_t i = Index(col, row);
    if (codes_[i] == kOther) other_.erase(i);
    if (code == kOther) {
        other_[i] = std::string(1, kOther);
    }
    codes_[i] = code;
}

std::size_t DataGridCells::Block::Bytes() const {
    std::size_t bytes = sizeof(Block) + codes.capacity();
    for (const auto& other : others) bytes += sizeof(other) + other.second.capacity();
    return bytes;
}

bool DataGridCells::Empty(int col, int row) const {
    char byte = 0;
    return col >= 1 && col < cols_ && row >= 0 && row < rows_ && !FirstByte(col, row, byte);
}

void DataGridCells::ForEachEmpty(const std::function<void(int col, int row)>& visit) const {
    const std::size_t width = static_cast<std::size_t>(cols_ - 1);
    if (width == 0) return;
    for (std::size_t i = 0; i < codes_.size(); ++i) {
        if (codes_[i] != kOther) continue;
        auto found = other_.find(i);
        if (found == other_.end() || found->second.empty()) {
            visit(static_cast<int>(i % width) + 1, static_cast<int>(i / width));
        }
    }
}

void DataGridCells::Rebuild(int cols, int rows, const std::function<int(int)>& oldCol,
                            const std::function<int(int)>& oldRow, char code) {
    DataGridCells rebuilt;
    rebuilt.cols_ = std::max(cols, 1);
    rebuilt.rows_ = std::max(rows, 0);
    rebuilt.names_.assign(static_cast<std::size_t>(rebuilt.rows_), std::string());
    rebuilt.codes_.assign(
        static_cast<std::size_t>(rebuilt.rows_) * static_cast<std::size_t>(rebuilt.cols_ - 1),
        code);
    if (code == kOther) {
        // New cells of code NUL hold that byte, as SetCode would store it.
        for (std::size_t i = 0; i < rebuilt.codes_.size(); ++i) {
            rebuilt.other_[i] = std::string(1, kOther);
        }
    }
    std::vector<int> fromCol(static_cast<std::size_t>(rebuilt.cols_));
    for (int c = 1; c < rebuilt.cols_; ++c) fromCol[static_cast<std::size_t>(c)] = oldCol(c);
    for (int r = 0; r < rebuilt.rows_; ++r) {
        const int from = oldRow(r);
        if (from < 0) continue;
        rebuilt.names_[static_cast<std::size_t>(r)] = std::move(names_[from]);
        for (int c = 1; c < rebuilt.cols_; ++c) {
            const int fc = fromCol[static_cast<std::size_t>(c)];
            if (fc < 1) continue;
            const std::size_t to = rebuilt.Index(c, r);
            const std::size_t old = Index(fc, from);
            rebuilt.codes_[to] = codes_[old];
            if (codes_[old] == kOther) {
                rebuilt.other_.erase(to);
                auto other = other_.find(old);
                if (other != other_.end()) rebuilt.other_[to] = std::move(other->second);
            }
        }
    }
    *this = std::move(rebuilt);
}

namespace {

int Same(int i) {
    return i;
}

}  // namespace

void DataGridCells::InsertRows(int at, int count, char code) {
    if (count <= 0 || at < 0 || at > rows_) return;
    Rebuild(
        cols_, rows_ + count, Same,
        [at, count](int r) { return r < at           ? r
                                    : r < at + count ? -1
                                                     : r - count; }, code);
}

void DataGridCells::RemoveRows(int at, int count) {
    if (count <= 0 || at < 0 || at + count > rows_) return;
    Rebuild(
        cols_, rows_ - count, Same, [at, count](int r) { return r < at ? r : r + count; }, '?');
}

void DataGridCells::InsertCols(int at, int count, char code) {
    if (count <= 0 || at < 1 || at > cols_) return;
    Rebuild(
        cols_ + count, rows_,
        [at, count](int c) { return c < at           ? c
                                    : c < at + count ? -1
                                                     : c - count; }, Same, code);
}

void DataGridCells::RemoveCols(int at, int count) {
    if (count <= 0 || at < 1 || at + count > cols_) return;
    Rebuild(
        cols_ - count, rows_, [at, count](int c) { return c < at ? c : c + count; }, Same, '?');
}

namespace {

// The old place of the item now at `i` after the item at `from` moved to `to`.
int MovedFrom(int i, int from, int to) {
    if (i == to) return from;
    if (from < to && i >= from && i < to) return i + 1;
    if (to < from && i > to && i <= from) return i - 1;
    return i;
}

}  // namespace

void DataGridCells::MoveRow(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= rows_ || to >= rows_) return;
    Rebuild(
        cols_, rows_, Same, [from, to](int r) { return MovedFrom(r, from, to); }, '?');
}

void DataGridCells::MoveCol(int from, int to) {
    if (from == to || from < 1 || to < 1 || from >= cols_ || to >= cols_) return;
    Rebuild(
        cols_, rows_, [from, to](int c) { return MovedFrom(c, from, to); }, Same, '?');
}

DataGridCells::Block DataGridCells::GetBlock(int col, int row, int cols, int rows) const {
    Block block;
    block.col = std::max(col, 1);
    block.row = std::max(row, 0);
    block.cols = std::max(0, std::min(col + cols, cols_) - block.col);
    block.rows = std::max(0, std::min(row + rows, rows_) - block.row);
    block.codes.reserve(static_cast<std::size_t>(block.cols) *
                        static_cast<std::size_t>(block.rows));
    for (int r = block.row; r < block.row + block.rows; ++r) {
        const std::size_t start = Index(block.col, r);
        for (int c = 0; c < block.cols; ++c) {
            const char code = codes_[start + static_cast<std::size_t>(c)];
            if (code == kOther) {
                auto found = other_.find(start + static_cast<std::size_t>(c));
                if (found != other_.end())
                    block.others.emplace_back(block.codes.size(), found->second);
            }
            block.codes.push_back(code);
        }
    }
    return block;
}

void DataGridCells::PutBlock(const Block& block) {
    if (block.col < 1 || block.row < 0 || block.col + block.cols > cols_ ||
        block.row + block.rows > rows_) {
        return;
    }
    std::size_t next = 0;
    for (int r = 0; r < block.rows; ++r) {
        const std::size_t start = Index(block.col, block.row + r);
        for (int c = 0; c < block.cols; ++c) {
            const std::size_t from = static_cast<std::size_t>(r) * block.cols + c;
            const std::size_t to = start + static_cast<std::size_t>(c);
            if (codes_[to] == kOther) other_.erase(to);
            codes_[to] = block.codes[from];
            if (next < block.others.size() && block.others[next].first == from) {
                other_[to] = block.others[next++].second;
            }
        }
    }
}

}  // namespace kivoedit
