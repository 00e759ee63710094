#pragma once

#include <QRect>
#include <QSize>
#include <vector>

class QMdiArea;

// Tile and Cascade of the Desktop menu, kept inside the client area: they place the child
// windows and never make one larger than the area, so the main window keeps its size.

// A child window as the arrangements see it.
struct ArrangedWindow {
    QSize size;              // its size now
    QSize minimum;           // the least size it accepts
    bool fixedSize = false;  // a window that cannot be resized (the Index) keeps `size`
};

// The windows one above the other, each the full width of the area, the area's height shared
// among them. A window that needs more height than its share gets its least height and may
// overlap its neighbour; none reaches below the area.
std::vector<QRect> TileHorizontally(QSize area, const std::vector<ArrangedWindow>& windows);

// The windows stepped down and right by a title bar, each as large as the steps leave room
// for but never under two thirds of the area, the last one lowest and rightmost; none reaches
// outside the area. Fixed-size windows keep their size.
std::vector<QRect> Cascade(QSize area, const std::vector<ArrangedWindow>& windows, int step = 24);

// The place of a window opened from `source`: beside it (right, below, left or above, the
// first side where `wanted` fits whole, else the side with the most room), no larger than
// `wanted` or than that side's room, never over `source`.
QRect PlaceBeside(QSize area, const QRect& source, QSize wanted);

// The two arrangements applied to the area's windows that are not minimised, in the order
// they were opened.
void TileSubWindowsHorizontally(QMdiArea* area);
void CascadeSubWindows(QMdiArea* area);
