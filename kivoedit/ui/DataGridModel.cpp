#include "DataGridModel.h"

#include "platform/Win1252.h"

namespace {

QString Shown(const std::string& text) {
    if (text.size() == 1) {
        return QString(QChar(static_cast<char16_t>(
            platform::Win1252ToUnicode(static_cast<unsigned char>(text[0])))));
    }
    return QString::fromStdString(platform::Win1252ToUtf8(text));
}

}  // namespace

TDataGridModel::TDataGridModel(QObject* parent) : QAbstractTableModel(parent) {}

DataGridCells& TDataGridModel::BeginReset() {
    beginResetModel();
    return cells_;
}

void TDataGridModel::EndReset() {
    endResetModel();
}

void TDataGridModel::ChangeNames(const std::function<void(DataGridCells&)>& change) {
    change(cells_);
    if (cells_.RowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, cells_.RowCount() - 1);
}

void TDataGridModel::SetCell(int col, int row, const std::string& text) {
    cells_.SetCell(col, row, text);
    if (col == 0) {
        emit headerDataChanged(Qt::Vertical, row, row);
    } else if (row >= 0 && row < cells_.RowCount() && col < cells_.ColCount()) {
        const QModelIndex at = index(row, col - 1);
        emit dataChanged(at, at, {Qt::DisplayRole, Qt::BackgroundRole});
    }
}

QColor TDataGridModel::CodeColour(const std::string& text) {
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

int TDataGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cells_.RowCount();
}

int TDataGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cells_.ColCount() - 1;
}

QVariant TDataGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return QVariant();
    const int col = index.column() + 1;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return Shown(cells_.Cell(col, index.row()));
        case Qt::BackgroundRole: {
            char code;
            const std::string text =
                cells_.FirstByte(col, index.row(), code) ? std::string(1, code) : std::string();
            QColor colour = CodeColour(text);
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        default:
            return QVariant();
    }
}

QVariant TDataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= cells_.RowCount()) return QVariant();
        const std::string name = cells_.Cell(0, section);
        if (role == Qt::DisplayRole) return Shown(name);
        if (role == Qt::BackgroundRole) {
            QColor colour = CodeColour(name);
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant();
    }
    if (role == Qt::DisplayRole && section >= 0 && section < columnCount()) return section + 1;
    return QVariant();
}

Qt::ItemFlags TDataGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
