#include "kivoedit/ui/IndexStatesModel.h"

#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/ui/TextCodec.h"
#include "platform/qt/QtText.h"

IndexStatesModel::IndexStatesModel(const kivoedit::KeyDocument& document, QObject* parent)
    : QAbstractListModel(parent), FDocument(document) {}

void IndexStatesModel::SetListed(std::vector<char> listed, bool checkable) {
    const bool sameSize = listed.size() == FListed.size();
    FListed = std::move(listed);
    FCheckable = checkable;
    if (!sameSize) return Reload();
    if (!FListed.empty()) emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

void IndexStatesModel::Reload() {
    beginResetModel();
    FListed.resize(static_cast<std::size_t>(FDocument.StateCount()), 0);
    endResetModel();
}

int IndexStatesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FDocument.StateCount();
}

QVariant IndexStatesModel::data(const QModelIndex& at, int role) const {
    if (!checkIndex(at, CheckIndexOption::IndexIsValid)) return QVariant();
    const int state = at.row();
    if (role == Qt::DisplayRole)
        return QString::number(state + 1) + ". " + platform::ToQString(FDocument.StateText(state));
    if (role == Qt::CheckStateRole && FCheckable) {
        const bool listed = static_cast<std::size_t>(state) < FListed.size() &&
                            FListed[static_cast<std::size_t>(state)];
        return listed ? Qt::Checked : Qt::Unchecked;
    }
    return QVariant();
}

bool IndexStatesModel::setData(const QModelIndex& at, const QVariant& value, int role) {
    if (!FCheckable || role != Qt::CheckStateRole ||
        !checkIndex(at, CheckIndexOption::IndexIsValid))
        return false;
    emit StateToggled(at.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags IndexStatesModel::flags(const QModelIndex& at) const {
    if (!at.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (FCheckable) flags |= Qt::ItemIsUserCheckable;
    return flags;
}
