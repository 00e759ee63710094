#include "kivoedit/ui/NumericCellDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

QWidget* NumericCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    editing_ = index;
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    editor->setObjectName("NumericCellEditor");
    return editor;
}

void NumericCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    auto* box = qobject_cast<QLineEdit*>(editor);
    if (!box) return;
    // The model says why a value is refused.
    model->setData(index, box->text(), Qt::EditRole);
}

bool NumericCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            const QString refusal = RefusalOf ? RefusalOf(editing_, box->text()) : QString();
            if (!refusal.isEmpty()) {
                emit Refused(refusal);
                box->selectAll();
                return true;  // the box stays, with the text as typed
            }
            if (enter) {
                emit commitData(box);
                emit closeEditor(box, QAbstractItemDelegate::NoHint);
                emit EnteredDown();
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
