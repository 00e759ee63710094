#pragma once

#include <QString>
#include <QStyledItemDelegate>
#include <functional>

// Edits a numeric value in a line box in its cell. Enter, Tab and Shift+Tab keep a text that
// does not read in the box, and `Refused` says why, so that the author mends it where it was
// typed; Escape gives the value back. Enter on a value that reads goes on to the next taxon.
class NumericCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Why the text typed into the cell at `index` cannot be its value; empty when it can.
    std::function<QString(const QModelIndex& index, const QString& text)> RefusalOf;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

signals:
    void Refused(const QString& reason);
    // A value was taken with Enter.
    void EnteredDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    mutable QModelIndex editing_;
};
