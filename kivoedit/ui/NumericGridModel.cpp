#include "kivoedit/ui/NumericGridModel.h"

#include <algorithm>

#include "keyformat/Text.h"
#include "kivoedit/model/NumericPaste.h"
#include "platform/Translate.h"
#include "platform/qt/QtText.h"

NumericGridModel::NumericGridModel(kivoedit::KeyDocument* document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
    document_->AddObserver(this);
    rows_ = document_->TaxonCount();
    cols_ = document_->NumericCount();
}

NumericGridModel::~NumericGridModel() {
    document_->RemoveObserver(this);
}

void NumericGridModel::ListsChanged() {
    if (inBatch_) {
        resetPending_ = true;
    } else {
        ResetNow();
    }
}

void NumericGridModel::ResetNow() {
    resetPending_ = false;
    beginResetModel();
    rows_ = document_->TaxonCount();
    cols_ = document_->NumericCount();
    endResetModel();
}

void NumericGridModel::BatchEnded() {
    inBatch_ = false;
    if (resetPending_) ResetNow();
}

void NumericGridModel::ItemTextChanged(kivoedit::KeySide side, int index) {
    if (side != kivoedit::KeySide::Taxa || resetPending_ || index < 0 || index >= rows_) return;
    emit headerDataChanged(Qt::Vertical, index, index);
}

void NumericGridModel::ItemsInserted(kivoedit::KeySide side, int, int) {
    if (side == kivoedit::KeySide::Taxa) ListsChanged();
}

void NumericGridModel::ItemsRemoved(kivoedit::KeySide side, int, int) {
    if (side == kivoedit::KeySide::Taxa) ListsChanged();
}

void NumericGridModel::ItemMoved(kivoedit::KeySide side, int, int) {
    if (side == kivoedit::KeySide::Taxa) ListsChanged();
}

void NumericGridModel::NumericCharacterChanged(int index) {
    if (resetPending_ || index < 0 || index >= cols_) return;
    emit headerDataChanged(Qt::Horizontal, index, index);
}

void NumericGridModel::NumericValuesChanged(const kivoedit::NumericRect& rect) {
    if (resetPending_ || rect.characters <= 0 || rect.taxa <= 0) return;
    const int top = std::max(rect.taxon, 0);
    const int left = std::max(rect.character, 0);
    const int bottom = std::min(rect.taxon + rect.taxa, rows_) - 1;
    const int right = std::min(rect.character + rect.characters, cols_) - 1;
    if (top > bottom || left > right) return;
    emit dataChanged(index(top, left), index(bottom, right), {Qt::DisplayRole, Qt::EditRole});
}

int NumericGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int NumericGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant NumericGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QVariant();
    if (index.row() >= document_->TaxonCount() || index.column() >= document_->NumericCount())
        return QVariant();
    return platform::ToQString(document_->NumericValueAt(index.column(), index.row()).Text());
}

namespace {

// Why the text typed cannot be the value of `character`, reading it into `value`.
std::string RefusalOf(const kivoedit::KeyDocument& document, int character, const QString& text,
                      keyformat::NumericValue* value) {
    // A character the key's files cannot hold is no digit either.
    const std::optional<std::string> typed = platform::FromQString(text.trimmed());
    if (!typed) return platform::Translate("NumericValue", keyformat::kNumericUnreadable);
    return kivoedit::NumericCellRefusal(document, character, *typed, value);
}

}  // namespace

QString NumericGridModel::Refusal(const QModelIndex& index, const QString& text) const {
    if (!index.isValid()) return QString();
    return platform::ToQString(RefusalOf(*document_, index.column(), text, nullptr));
}

bool NumericGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    keyformat::NumericValue read;
    const std::string refusal = RefusalOf(*document_, index.column(), value.toString(), &read);
    if (!refusal.empty()) {
        emit Refused(platform::ToQString(refusal));
        return false;
    }
    document_->SetNumericValue(index.column(), index.row(), std::move(read));
    return true;
}

QVariant NumericGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rows_ || section >= document_->TaxonCount())
            return QVariant();
        // The scientific name alone; the whole text, with its common name and references, in
        // the tip.
        const std::string& text = document_->TaxonText(section);
        if (role == Qt::DisplayRole) {
            return QString::number(section + 1) + ". " +
                   platform::ToQString(keyformat::SplitTaxonText(text).scientific);
        }
        if (role == Qt::ToolTipRole) return platform::ToQString(text);
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant();
    }
    if (section < 0 || section >= cols_ || section >= document_->NumericCount()) return QVariant();
    const keyformat::NumericCharacter& character = document_->NumericCharacterAt(section);
    if (role == Qt::DisplayRole) {
        QString text = platform::ToQString(character.name);
        if (!character.unit.empty()) text += " (" + platform::ToQString(character.unit) + ")";
        return text;
    }
    if (role == Qt::ToolTipRole) {
        return QString::number(section + 1) + ". " + platform::ToQString(character.name) + "\n" +
               (character.kind == keyformat::NumericKind::Integer ? tr("Integer") : tr("Real")) +
               (character.unit.empty() ? QString() : ", " + platform::ToQString(character.unit));
    }
    return QVariant();
}

Qt::ItemFlags NumericGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}
