#include "kivowin/ui/MeasurementsModel.h"

#include "kivowin/engine/Manage.h"
#include "kivowin/engine/MeasureAnswer.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/NumericLines.h"
#include "platform/qt/QtText.h"

int MeasurementsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int MeasurementsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MeasurementsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || index.row() >= numericlines::Count()) return {};
    const int character = index.row();
    if (role == Qt::TextAlignmentRole && index.column() == KnownColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (index.column()) {
        case CharacterColumn:
            return platform::ToQString(numericlines::Name(character));
        case AnswerColumn: {
            const std::optional<MeasureAnswer::Answer> answer = numericlines::AnswerOf(character);
            return answer ? QString::fromStdString(MeasureAnswer::Text(*answer)) : QString();
        }
        case UnitColumn:
            return platform::ToQString(numericlines::Unit(character));
        case KnownColumn:
            return numericlines::KnownAmongMatching(character);
        default:
            return {};
    }
}

QVariant MeasurementsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        if (role == Qt::DisplayRole) return section + 1;
        return {};
    }
    if (role == Qt::DisplayRole) {
        switch (section) {
            case CharacterColumn:
                return tr("Character");
            case AnswerColumn:
                return tr("Answer");
            case UnitColumn:
                return tr("Unit");
            case KnownColumn:
                return tr("Known");
            default:
                return {};
        }
    }
    if (role == Qt::ToolTipRole) {
        switch (section) {
            case AnswerColumn:
                return tr("Type a value (4.5) or a range (4-6); clear it to take the answer back");
            case KnownColumn:
                return tr("How many matching taxa have a known value");
            default:
                return {};
        }
    }
    return {};
}

Qt::ItemFlags MeasurementsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == AnswerColumn) flags |= Qt::ItemIsEditable;
    return flags;
}

bool MeasurementsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != AnswerColumn || role != Qt::EditRole) return false;
    return Answer(index.row(), value.toString());
}

QString MeasurementsModel::RefusalText(int character, const QString& typed) {
    const bool integer = numericlines::IsInteger(character);
    const MeasureAnswer::Reading reading = MeasureAnswer::Read(typed.toStdString(), integer);
    const QString name = platform::ToQString(numericlines::Name(character));
    switch (reading.refusal) {
        case MeasureAnswer::Refusal::None:
            return {};
        case MeasureAnswer::Refusal::Unreadable:
            return tr("%1: \"%2\" is neither a value nor a range. Type a value such as 4.5 or a "
                      "range such as 4-6.")
                .arg(name, typed.trimmed());
        case MeasureAnswer::Refusal::LowAboveHigh:
            return tr("%1: in \"%2\" the low end is above the high end. Type the lower number "
                      "first, as in 4-6.")
                .arg(name, typed.trimmed());
        case MeasureAnswer::Refusal::FractionInInteger:
            return tr("%1 is counted in whole numbers: \"%2\" has a fraction.")
                .arg(name, typed.trimmed());
    }
    return {};
}

bool MeasurementsModel::Answer(int character, const QString& typed) {
    if (character < 0 || character >= rows_) return false;
    const MeasureAnswer::Reading reading =
        MeasureAnswer::Read(typed.toStdString(), numericlines::IsInteger(character));
    if (reading.blank) {
        if (numericlines::AnswerOf(character)) Manage::UnmeasureAndRefresh(character);
        emit Answered(character);
        return true;
    }
    if (!reading.ok()) {
        emit Refused(character, RefusalText(character, typed));
        return false;
    }
    const std::optional<MeasureAnswer::Answer> before = numericlines::AnswerOf(character);
    if (!before || !MeasureAnswer::Same(*before, reading.answer))
        Manage::MeasureAndRefresh(character, reading.answer);
    emit Answered(character);
    return true;
}

void MeasurementsModel::Reload() {
    beginResetModel();
    rows_ = Util::KeyOpen() ? numericlines::Count() : 0;
    endResetModel();
}

void MeasurementsModel::Repaint() {
    if (rows_ != (Util::KeyOpen() ? numericlines::Count() : 0)) {
        Reload();
        return;
    }
    if (rows_ == 0) return;
    emit dataChanged(index(0, AnswerColumn), index(rows_ - 1, KnownColumn));
}
