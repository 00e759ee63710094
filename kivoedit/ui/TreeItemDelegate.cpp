#include "kivoedit/ui/TreeItemDelegate.h"

#include <QPainter>

#include "kivoedit/ui/EditorConstants.h"

QString TreeItemDelegate::NodePrefix(int data) {
    const QString number = data == NewNodeData ? tr("New") : QString::number(data + 1);
    const char* pad = number.size() == 1 ? "    " : number.size() == 2 ? "  " : "";
    return QString(pad) + number + ". ";
}

QString TreeItemDelegate::DrawnText(const QModelIndex& index) {
    QString name = index.data(Qt::DisplayRole).toString();
    if (!index.parent().isValid()) return name;  // the root
    return NodePrefix(index.data(kNodeDataRole).toInt()) + name;
}

void TreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const bool isChild = index.parent().isValid();
    painter->save();
    painter->fillRect(option.rect, selected ? QColor(0, 0, 0x80) : QColor(Qt::white));
    painter->setPen(selected ? Qt::white : Qt::black);
    int x = option.rect.left() + (isChild ? kIndent : 0);
    if (isChild && index.data(kNodeDataRole).toInt() == NewNodeData) x -= 4;
    const QRect textRect(x, option.rect.top(), option.rect.right() - x, option.rect.height());
    painter->setFont(option.font);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      DrawnText(index));
    painter->restore();
}
