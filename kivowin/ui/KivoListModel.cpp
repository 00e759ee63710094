#include "kivowin/ui/KivoListModel.h"

#include "platform/Win1252.h"
#include "platform/qt/QtText.h"

int KivoListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant KivoListModel::data(const QModelIndex& index, int role) const {
    const TIndicatorObj* item = index.isValid() ? Item(index.row()) : nullptr;
    if (item == nullptr || role != Qt::DisplayRole) return {};
    return platform::ToQString(ItemText(*item));
}

Qt::ItemFlags KivoListModel::flags(const QModelIndex& index) const {
    const TIndicatorObj* item = index.isValid() ? Item(index.row()) : nullptr;
    if (item != nullptr && item->IsHeading()) return Qt::ItemIsEnabled;
    return QAbstractListModel::flags(index);
}

void KivoListModel::Add(std::unique_ptr<TIndicatorObj> item) {
    Insert(Count(), std::move(item));
}

void KivoListModel::Insert(int position, std::unique_ptr<TIndicatorObj> item) {
    MakeAll();
    position = std::clamp(position, 0, Count());
    beginInsertRows(QModelIndex(), position, position);
    items_.insert(items_.begin() + position, std::move(item));
    endInsertRows();
}

void KivoListModel::Delete(int position) {
    if (position < 0 || position >= Count()) return;
    MakeAll();
    beginRemoveRows(QModelIndex(), position, position);
    items_.erase(items_.begin() + position);
    endRemoveRows();
}

void KivoListModel::Clear() {
    Assign({});
}

void KivoListModel::Assign(std::vector<std::unique_ptr<TIndicatorObj>> items) {
    beginResetModel();
    items_ = std::move(items);
    make_ = nullptr;
    endResetModel();
}

void KivoListModel::AssignOnDemand(std::size_t count, Maker make) {
    beginResetModel();
    items_.clear();
    items_.resize(count);
    make_ = std::move(make);
    endResetModel();
}

void KivoListModel::MakeAll() {
    if (!make_) return;
    for (int position = 0; position < Count(); ++position) Item(position);
    make_ = nullptr;
}

const TIndicatorObj* KivoListModel::Item(int position) const {
    if (position < 0 || position >= Count()) return nullptr;
    std::unique_ptr<TIndicatorObj>& item = items_[static_cast<std::size_t>(position)];
    if (item == nullptr && make_) item = make_(static_cast<std::size_t>(position));
    return item.get();
}
