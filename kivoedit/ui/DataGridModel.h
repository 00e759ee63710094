#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include "kivoedit/model/KeyDocument.h"

// The data grid as a table model over the document's cells. Grid column 0 (the taxon names) is
// the vertical header, which neither scrolls sideways nor takes the current cell; grid column c
// (c >= 1) is model column c - 1. With no taxon or no state the grid is one empty cell. The
// model follows the document: cells repaint, renamed taxa repaint their header, and a change of
// the lists resets the model once at the end of the step.
class DataGridModel : public QAbstractTableModel, private kivoedit::KeyDocumentObserver {
    Q_OBJECT

public:
    explicit DataGridModel(kivoedit::KeyDocument* document, QObject* parent = nullptr);
    ~DataGridModel() override;

    // The fill colour of a cell's text: one per code, white for an empty cell, none (invalid)
    // for any other text.
    static QColor CodeColour(const std::string& text);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void DocumentReset() override { ListsChanged(); }
    void ItemTextChanged(kivoedit::KeySide side, int index) override;
    void ItemsInserted(kivoedit::KeySide, int, int) override { ListsChanged(); }
    void ItemsRemoved(kivoedit::KeySide, int, int) override { ListsChanged(); }
    void ItemMoved(kivoedit::KeySide, int, int) override { ListsChanged(); }
    void CellsChanged(const kivoedit::CellRect& rect) override;
    void BatchBegun() override { inBatch_ = true; }
    void BatchEnded() override;
    void ListsChanged();
    void ResetNow();
    bool Inside(int col, int row) const;

    kivoedit::KeyDocument* document_;
    int rows_ = 1;  // the counts the views were last told
    int cols_ = 1;
    bool inBatch_ = false;
    bool resetPending_ = false;
};
