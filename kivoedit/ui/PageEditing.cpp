#include "kivoedit/ui/PageEditing.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRect>
#include <QSignalBlocker>

#include "kivoedit/ui/EditorConstants.h"
#include "kivoedit/ui/TextCodec.h"
#include "platform/qt/QtText.h"

namespace kivoedit {

bool IsHistoryKey(const QKeyEvent& key) {
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

bool LeaveShortcutToEditMenu(QEvent* event, bool clipboardKeys) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const QKeyEvent& key = *static_cast<QKeyEvent*>(event);
    const bool clipboard =
        clipboardKeys && (key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_C) ||
                          key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_V));
    if (!clipboard && !IsHistoryKey(key)) return false;
    event->ignore();  // not overridden: the Edit menu's shortcut runs
    return true;
}

std::optional<std::string> AcceptTypedName(QLineEdit* box,
                                           const std::function<void()>& overLength) {
    const QString text = box->text();
    std::optional<std::string> bytes = AcceptTyped(text);
    if (!bytes) {
        // Back to the text before the refused change.
        QSignalBlocker quiet(box);
        box->setText(box->property("accepted").toString());
        return std::nullopt;
    }
    if (text.size() > kMaxItemText) {
        if (overLength) overLength();
        box->setText(
            text.left(kMaxItemText));  // runs the box's handler once more, within the limit
        return std::nullopt;
    }
    box->setProperty("accepted", text);
    return bytes;
}

std::string OverLengthMessage(KeySide side) {
    return platform::MessageText(
        side == KeySide::Taxa
            ? QCoreApplication::translate(
                  "PageEditing", "Taxon name cannot be more than 80 text characters in length.")
            : QCoreApplication::translate("PageEditing",
                                          "Character state descriptions cannot be more than 80 "
                                          "text characters in length."));
}

QRect SelectionBounds(const QAbstractItemView& grid) {
    QRect bounds;
    for (const QItemSelectionRange& range : grid.selectionModel()->selection()) {
        bounds |= QRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
    }
    return bounds;
}

void SelectCells(QAbstractItemView& grid, int top, int left, int rows, int columns) {
    const QAbstractItemModel* model = grid.model();
    const QModelIndex first = model->index(top, left);
    const QModelIndex last = model->index(top + rows - 1, left + columns - 1);
    if (!first.isValid() || !last.isValid()) return;
    grid.selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

}  // namespace kivoedit
