#pragma once

#include <QStyledItemDelegate>

#include "kivowin/ui/Indic.h"

// Draws one entry of a TKivoListBox: the entry's rectangle filled with the highlight or the
// base colour, then the item's line, formatted now, 2 pixels from the left edge at the top,
// in columns: the count right-aligned, the picture-or-notes mark, the score mark in bold, and
// the text, which starts at one x position whatever the marks and counts; a scored state's
// text is bold, so that it stands out in a long list.
class KivoListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The entry height for a font: its height and a quarter of it, truncated.
    static int EntryHeight(const QFont& font);

    // Where the columns of an entry start, from its left edge: with `indent` spaces of level
    // and, when `counts`, room for a count up to "(0000) ".
    struct Columns {
        int count, mark, score, text;
    };
    static Columns ColumnsFor(const QFont& font, int left, int indent, bool counts);
    // Draws the columns of one entry into option.rect (the background already filled).
    static void PaintColumns(QPainter* painter, const QStyleOptionViewItem& option,
                             const TItemColumns& item, bool selected);
};
