#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QMdiArea;

// Tile and Cascade of the Desktop menu, kept inside the client area: they place the child
// windows and never make one larger than the area, so the main window keeps its size.

// A child window as the arrangements see it.
struct ArrangedWindow {
    QSize size;                // its size now
    QSize minimum;             // the least size it accepts
    bool fixedSize = false;    // a window that cannot be resized keeps `size`
    int mostHeight = 1 << 24;  // the most height it takes (the Index: its buttons' height)
};

// The windows tiled so that together they fill the area: up to three one above the other, each
// the full width; more in columns of rows (as many columns as the whole square root of the
// count, the columns to the right one window longer when the count does not divide), each
// column's height shared among its windows, a window that takes less than its share leaving
// the rest to the others. A fixed-size window keeps its size at the top left
// of its place, and one that needs more than its place gets its least size and may overlap a
// neighbour; none reaches outside the area.
std::vector<QRect> TileHorizontally(QSize area, const std::vector<ArrangedWindow>& windows);

// The windows stepped down and right by a title bar, each as large as the steps leave room
// for but never under two thirds of the area, the last one lowest and rightmost; none reaches
// outside the area. Fixed-size windows keep their size.
std::vector<QRect> Cascade(QSize area, const std::vector<ArrangedWindow>& windows, int step = 24);

// The place of a window opened from `source`: beside it (right, below, left or above, the
// first side where `wanted` fits whole, else the side with the most room), no larger than
// `wanted` or than that side's room, never over `source`.
QRect PlaceBeside(QSize area, const QRect& source, QSize wanted);

// Where a new window of `size` opens among the `open` windows: the place inside the area where
// it covers the least of them (the first such place from the top, then from the left), trying
// the area's corners and the places beside each open window's edges.
QPoint PlaceCoveringLeast(QSize area, const std::vector<QRect>& open, QSize size);

// The two arrangements applied to the area's windows that are not minimised, in the order
// they were opened.
void TileSubWindowsHorizontally(QMdiArea* area);
void CascadeSubWindows(QMdiArea* area);
