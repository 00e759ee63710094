#include "kivoedit/ui/IndexButtonsModel.h"

#include <QMimeData>
#include <algorithm>

#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/ui/TextCodec.h"
#include "platform/qt/QtText.h"

namespace {
const char kButtonMime[] = "application/x-kivoedit-index-button";
}

IndexButtonsModel::IndexButtonsModel(const kivoedit::KeyDocument& document, QObject* parent)
    : QAbstractTableModel(parent), FDocument(document) {}

const kivoedit::CharacterIndex* IndexButtonsModel::Index() const {
    return FDocument.IndexFile().HasIndex() ? &FDocument.IndexFile().index() : nullptr;
}

void IndexButtonsModel::Reload() {
    beginResetModel();
    endResetModel();
}

int IndexButtonsModel::rowCount(const QModelIndex& parent) const {
    const kivoedit::CharacterIndex* index = Index();
    if (parent.isValid() || !index) return 0;
    std::size_t most = 0;
    for (const auto& group : index->groups) most = std::max(most, group.buttons.size());
    return static_cast<int>(most);
}

int IndexButtonsModel::columnCount(const QModelIndex& parent) const {
    const kivoedit::CharacterIndex* index = Index();
    return parent.isValid() || !index ? 0 : static_cast<int>(index->groups.size());
}

bool IndexButtonsModel::IsButton(const QModelIndex& at) const {
    const kivoedit::CharacterIndex* index = Index();
    if (!index || !at.isValid() || at.column() >= static_cast<int>(index->groups.size()))
        return false;
    return at.row() <
           static_cast<int>(index->groups[static_cast<std::size_t>(at.column())].buttons.size());
}

QVariant IndexButtonsModel::data(const QModelIndex& at, int role) const {
    if (!IsButton(at)) return QVariant();
    const kivoedit::IndexButton& button = Index()
                                              ->groups[static_cast<std::size_t>(at.column())]
                                              .buttons[static_cast<std::size_t>(at.row())];
    if (role == Qt::DisplayRole) return platform::ToQString(button.text);
    if (role == Qt::ToolTipRole && button.hasPicture)
        return tr("Picture: %1").arg(platform::ToQString(button.picture));
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return QVariant();
}

QVariant IndexButtonsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const kivoedit::CharacterIndex* index = Index();
    if (role != Qt::DisplayRole || !index) return QVariant();
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= static_cast<int>(index->groups.size())) return QVariant();
    return platform::ToQString(index->groups[static_cast<std::size_t>(section)].caption);
}

Qt::ItemFlags IndexButtonsModel::flags(const QModelIndex& at) const {
    if (!at.isValid()) return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    if (IsButton(at)) flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList IndexButtonsModel::mimeTypes() const {
    return {kButtonMime};
}

QMimeData* IndexButtonsModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty() || !IsButton(indexes.front())) return nullptr;
    auto* data = new QMimeData;
    data->setData(kButtonMime, QByteArray::number(indexes.front().column()) + " " +
                                   QByteArray::number(indexes.front().row()));
    return data;
}

bool IndexButtonsModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int column,
                                        const QModelIndex& parent) const {
    return data && data->hasFormat(kButtonMime) && (parent.isValid() || column >= 0);
}

bool IndexButtonsModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                     int column, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    const QList<QByteArray> from = data->data(kButtonMime).split(' ');
    if (from.size() != 2) return false;
    const int toGroup = parent.isValid() ? parent.column() : column;
    const int toButton = parent.isValid() ? parent.row() : row;
    emit ButtonDropped(from[0].toInt(), from[1].toInt(), toGroup, toButton);
    // The page changes the index; nothing is removed by the view.
    return false;
}
