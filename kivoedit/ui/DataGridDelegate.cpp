#include "DataGridDelegate.h"

#include <QAbstractItemView>
#include <QPainter>

void TDataGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->save();
    const QVariant fill = index.data(Qt::BackgroundRole);
    painter->fillRect(option.rect,
                      fill.isValid() ? fill.value<QColor>() : option.palette.color(QPalette::Base));
    painter->setPen(Qt::black);
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data(Qt::DisplayRole).toString());
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (view && view->currentIndex() == index) {
        painter->setPen(QPen(QColor(0, 0, 0x80), 2));
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}
