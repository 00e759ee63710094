#include "kivoedit/ui/DataGridModel.h"

#include <algorithm>

#include "platform/Win1252.h"
#include "platform/qt/QtText.h"

DataGridModel::DataGridModel(kivoedit::KeyDocument* document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
    document_->AddObserver(this);
    rows_ = std::max(document_->TaxonCount(), 1);
    cols_ = std::max(document_->StateCount(), 1);
}

DataGridModel::~DataGridModel() {
    document_->RemoveObserver(this);
}

bool DataGridModel::Inside(int col, int row) const {
    return row >= 0 && row < document_->TaxonCount() && col >= 1 && col <= document_->StateCount();
}

void DataGridModel::ListsChanged() {
    if (inBatch_) {
        resetPending_ = true;
    } else {
        ResetNow();
    }
}

void DataGridModel::ResetNow() {
    resetPending_ = false;
    beginResetModel();
    rows_ = std::max(document_->TaxonCount(), 1);
    cols_ = std::max(document_->StateCount(), 1);
    endResetModel();
}

void DataGridModel::BatchEnded() {
    inBatch_ = false;
    if (resetPending_) ResetNow();
}

void DataGridModel::ItemTextChanged(kivoedit::KeySide side, int index) {
    if (side != kivoedit::KeySide::Taxa || resetPending_ || index < 0 || index >= rows_) return;
    emit headerDataChanged(Qt::Vertical, index, index);
}

void DataGridModel::CellsChanged(const kivoedit::CellRect& rect) {
    if (resetPending_ || rect.states <= 0 || rect.taxa <= 0) return;
    const int top = std::max(rect.taxon, 0);
    const int left = std::max(rect.state, 0);
    const int bottom = std::min(rect.taxon + rect.taxa, rows_) - 1;
    const int right = std::min(rect.state + rect.states, cols_) - 1;
    if (top > bottom || left > right) return;
    emit dataChanged(index(top, left), index(bottom, right), {Qt::DisplayRole, Qt::BackgroundRole});
}

QColor DataGridModel::CodeColour(const std::string& text) {
    if (text.empty()) return QColor(Qt::white);
    switch (text[0]) {
        case '+':
            return QColor(0xAA, 0xFF, 0xAA);
        case '-':
            return QColor(0xFF, 0xAA, 0xAA);
        case '*':
            return QColor(0xFF, 0xFF, 0x88);
        case '?':
            return QColor(0xDD, 0xDD, 0xDD);
        default:
            return QColor();
    }
}

int DataGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DataGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return QVariant();
    const int col = index.column() + 1;
    const int row = index.row();
    const kivoedit::DataGridCells& cells = document_->Cells();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return Inside(col, row) ? platform::ToQString(cells.Cell(col, row)) : QString();
        case Qt::BackgroundRole: {
            char code;
            const std::string text = Inside(col, row) && cells.FirstByte(col, row, code)
                                         ? std::string(1, code)
                                         : std::string();
            QColor colour = CodeColour(text);
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        default:
            return QVariant();
    }
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rows_) return QVariant();
        const std::string name =
            section < document_->TaxonCount() ? document_->TaxonText(section) : std::string();
        if (role == Qt::DisplayRole) return platform::ToQString(name);
        if (role == Qt::BackgroundRole) {
            QColor colour = CodeColour(name);
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant();
    }
    if (section < 0 || section >= columnCount()) return QVariant();
    if (role == Qt::DisplayRole) return section + 1;
    // The state's text, for the thin header of numbers.
    if (role == Qt::ToolTipRole && section < document_->StateCount()) {
        return QString::number(section + 1) + ". " +
               platform::ToQString(document_->StateText(section));
    }
    return QVariant();
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
