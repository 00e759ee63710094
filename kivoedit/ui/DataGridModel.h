#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <functional>

#include "DataGridCells.h"

// The data grid as a table model over DataGridCells. Grid column 0 (the taxon names) is the
// vertical header, which neither scrolls sideways nor takes the current cell; grid column c
// (c >= 1) is model column c - 1.
class TDataGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TDataGridModel(QObject* parent = nullptr);

    const DataGridCells& Cells() const { return cells_; }

    // Bulk changes: the views are told once, when the change ends.
    DataGridCells& BeginReset();
    void EndReset();

    // Changes names of column 0 through `change`; the views are told once.
    void ChangeNames(const std::function<void(DataGridCells&)>& change);

    // One cell, in grid coordinates; the views repaint it.
    void SetCell(int col, int row, const std::string& text);

    // The fill colour of a cell's text: one per code, white for an empty cell, none (invalid)
    // for any other text.
    static QColor CodeColour(const std::string& text);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    DataGridCells cells_;
};
