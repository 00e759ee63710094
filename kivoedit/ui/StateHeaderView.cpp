#include "kivoedit/ui/StateHeaderView.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QPainter>

StateHeaderView::StateHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);  // a click on a number selects the state's column
}

int StateHeaderView::NumbersHeight() const {
    // The current state's number is drawn in bold, so the bold font is measured.
    QFont bold = font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(QStringLiteral("00000")) + 6;
}

void StateHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid() || !model()) return;
    painter->save();
    painter->fillRect(rect, palette().button().color());
    painter->setPen(palette().mid().color());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    QFont font = painter->font();
    font.setBold(selectionModel() && selectionModel()->currentIndex().column() == logicalIndex);
    painter->setFont(font);
    painter->setPen(palette().buttonText().color());
    // Upwards from the bottom edge: the rotated rectangle is the section turned on its side.
    painter->translate(rect.left(), rect.bottom());
    painter->rotate(-90);
    const QString number =
        model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
    painter->drawText(QRect(3, 0, rect.height() - 4, rect.width()),
                      Qt::AlignLeft | Qt::AlignVCenter, number);
    painter->restore();
}
