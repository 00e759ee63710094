#pragma once

#include <QHeaderView>

// The data grid's header column: each taxon's number, then its name, for every row; it stays
// in place when the grid scrolls sideways. Its right edge is dragged to make the name column
// wider or narrower; the window keeps the width the user chose.
class TaxonHeaderView : public QHeaderView {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 80;
    static constexpr int kMaximumWidth = 800;

    explicit TaxonHeaderView(QWidget* parent = nullptr);

    // The width of the number part, for the widest number of the model's rows.
    int NumberWidth() const;

signals:
    // The user finished dragging the edge: the name column is now `width` pixels wide.
    void widthChosen(int width);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool OnEdge(int x) const { return x >= width() - kEdgeGrip; }

    static constexpr int kEdgeGrip = 5;
    bool resizing_ = false;
    int pressX_ = 0;
    int pressWidth_ = 0;
};
