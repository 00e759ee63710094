#pragma once

#include <QStyledItemDelegate>

// Draws one entry of a TKivoListBox: the entry's rectangle filled with the highlight or the
// base colour, then the item's line, formatted now, 2 pixels from the left edge at the top.
class KivoListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The entry height for a font: its height and a quarter of it, truncated.
    static int EntryHeight(const QFont& font);
};
