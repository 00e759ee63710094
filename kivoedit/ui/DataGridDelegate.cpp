#include "kivoedit/ui/DataGridDelegate.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPainter>

namespace {

// True when the view's selection is more than one cell.
bool InBlock(const QAbstractItemView& view) {
    const QItemSelection selection = view.selectionModel()->selection();
    return selection.size() > 1 || (selection.size() == 1 && (selection.first().width() > 1 ||
                                                              selection.first().height() > 1));
}

}  // namespace

void DataGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    const QVariant fill = index.data(Qt::BackgroundRole);
    QColor colour = fill.isValid() ? fill.value<QColor>() : option.palette.color(QPalette::Base);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if ((option.state & QStyle::State_Selected) && view && InBlock(*view)) {
        colour = colour.darker(150);  // a selected block; one cell shows only its frame
    }
    painter->fillRect(option.rect, colour);
    painter->setPen(Qt::black);
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data(Qt::DisplayRole).toString());
    if (view && view->currentIndex() == index) {
        painter->setPen(QPen(QColor(0, 0, 0x80), 2));
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}
