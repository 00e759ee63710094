#pragma once

#include <QStyledItemDelegate>
#include <string>

// Draws an item of the editor's trees: navy with white text when selected, white with black
// otherwise, across the whole row; a child's text follows its 1-based grid number (or "New"),
// padded so that the full stops of items 1 to 999 line up.
class TreeItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kIndent = 15;

    // The prefix of a child whose node data is `data`: "    7. ", "  12. ", "123. ", "New. ".
    static QString NodePrefix(int data);
    // The text drawn for an index (prefix and name; the root's text alone).
    static QString DrawnText(const QModelIndex& index);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
