#pragma once

#include <QHeaderView>

// The data grid's header row: each state's number, written upwards so that four digits fit the
// narrow code columns; a click on a number selects the state's column, as in a spreadsheet.
class StateHeaderView : public QHeaderView {
    Q_OBJECT

public:
    explicit StateHeaderView(QWidget* parent = nullptr);

    // Tall enough for the widest number of a key (10000 states), in bold.
    int NumbersHeight() const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
