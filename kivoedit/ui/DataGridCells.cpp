#include "DataGridCells.h"

#include <algorithm>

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
