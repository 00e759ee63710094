#pragma once

#include <QStyledItemDelegate>

// Draws a data cell: the whole cell in its code's colour (the window colour for other text),
// the text 2 pixels right of and below the top-left corner, and a frame on the current cell, with
// or without the focus.
class DataGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
