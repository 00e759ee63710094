#include "kivoedit/ui/TaxonHeaderView.h"

#include <QAbstractItemModel>
#include <QMouseEvent>
#include <QPainter>

TaxonHeaderView::TaxonHeaderView(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    setMouseTracking(true);
    setSectionsClickable(true);  // a click on a taxon selects its row, as in a spreadsheet
}

int TaxonHeaderView::NumberWidth() const {
    const int rows = model() ? model()->rowCount() : 0;
    return fontMetrics().horizontalAdvance(QString::number(std::max(rows, 1))) + 8;
}

void TaxonHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid() || !model()) return;
    painter->save();
    const QVariant fill = model()->headerData(logicalIndex, Qt::Vertical, Qt::BackgroundRole);
    painter->fillRect(
        rect, fill.canConvert<QColor>() ? fill.value<QColor>() : palette().button().color());
    painter->setPen(palette().mid().color());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    const int numbers = NumberWidth();
    painter->drawLine(rect.left() + numbers, rect.top(), rect.left() + numbers, rect.bottom());
    painter->drawLine(rect.topRight(), rect.bottomRight());

    // The current row's taxon in bold, as the grid's current cell moves.
    QFont font = painter->font();
    const bool current = selectionModel() && selectionModel()->currentIndex().row() == logicalIndex;
    font.setBold(current);
    painter->setFont(font);
    painter->setPen(palette().buttonText().color());
    const QRect numberRect(rect.left(), rect.top(), numbers - 4, rect.height());
    painter->drawText(numberRect, Qt::AlignRight | Qt::AlignVCenter,
                      QString::number(logicalIndex + 1));
    const QRect nameRect = rect.adjusted(numbers + 4, 0, -2, 0);
    const QString name =
        model()->headerData(logicalIndex, Qt::Vertical, Qt::DisplayRole).toString();
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                      fontMetrics().elidedText(name, Qt::ElideRight, nameRect.width()));
    painter->restore();
}

void TaxonHeaderView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnEdge(event->position().toPoint().x())) {
        resizing_ = true;
        pressX_ = event->position().toPoint().x();
        pressWidth_ = width();
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void TaxonHeaderView::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (resizing_) {
        setFixedWidth(std::clamp(pressWidth_ + x - pressX_, kMinimumWidth, kMaximumWidth));
        event->accept();
        return;
    }
    if (OnEdge(x))
        setCursor(Qt::SplitHCursor);
    else
        unsetCursor();
    QHeaderView::mouseMoveEvent(event);
}

void TaxonHeaderView::mouseReleaseEvent(QMouseEvent* event) {
    if (resizing_) {
        resizing_ = false;
        unsetCursor();
        emit widthChosen(width());
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}
