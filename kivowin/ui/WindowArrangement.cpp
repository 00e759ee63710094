#include "kivowin/ui/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace {

int Clamp(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

// The height each window gets: fixed windows their own, the others an equal share of what
// the fixed ones leave, never under their least height.
std::vector<int> TileHeights(int areaHeight, const std::vector<ArrangedWindow>& windows) {
    int fixedTotal = 0;
    int sizeable = 0;
    for (const ArrangedWindow& w : windows) {
        if (w.fixedSize) {
            fixedTotal += w.size.height();
        } else {
            ++sizeable;
        }
    }
    const int rest = std::max(0, areaHeight - fixedTotal);
    const int share = sizeable > 0 ? rest / sizeable : 0;
    std::vector<int> heights;
    int left = sizeable;
    for (const ArrangedWindow& w : windows) {
        if (w.fixedSize) {
            heights.push_back(w.size.height());
            continue;
        }
        // The last sizeable window takes what the division leaves over.
        const int h = --left == 0 ? rest - share * (sizeable - 1) : share;
        heights.push_back(std::max(h, w.minimum.height()));
    }
    return heights;
}

}  // namespace

std::vector<QRect> TileHorizontally(QSize area, const std::vector<ArrangedWindow>& windows) {
    std::vector<QRect> places;
    if (windows.empty()) return places;
    const std::vector<int> heights = TileHeights(area.height(), windows);
    int total = 0;
    for (int h : heights) total += h;
    int above = 0;  // the heights of the windows above this one
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const int h = std::min(heights[i], area.height());
        // Too many windows for the area: the windows overlap evenly and the last ends at the
        // bottom edge.
        int top = above;
        if (total > area.height() && total > h) {
            top =
                static_cast<int>(static_cast<long long>(above) * (area.height() - h) / (total - h));
        }
        top = Clamp(top, 0, std::max(0, area.height() - h));
        const int width = windows[i].fixedSize ? windows[i].size.width() : area.width();
        places.emplace_back(0, top, width, h);
        above += heights[i];
    }
    return places;
}

std::vector<QRect> Cascade(QSize area, const std::vector<ArrangedWindow>& windows, int step) {
    std::vector<QRect> places;
    const int n = static_cast<int>(windows.size());
    if (n == 0) return places;
    const int steps = std::max(1, n - 1);
    auto sideAndStep = [&](int extent) {
        const int side = std::max(extent * 2 / 3, extent - (n - 1) * step);
        return std::make_pair(side, n > 1 ? std::min(step, (extent - side) / steps) : 0);
    };
    const auto [width, stepX] = sideAndStep(area.width());
    const auto [height, stepY] = sideAndStep(area.height());
    for (int i = 0; i < n; ++i) {
        const ArrangedWindow& w = windows[static_cast<std::size_t>(i)];
        QSize size = w.fixedSize
                         ? w.size
                         : QSize(std::min(area.width(), std::max(width, w.minimum.width())),
                                 std::min(area.height(), std::max(height, w.minimum.height())));
        const int left = Clamp(i * stepX, 0, std::max(0, area.width() - size.width()));
        const int top = Clamp(i * stepY, 0, std::max(0, area.height() - size.height()));
        places.emplace_back(QPoint(left, top), size);
    }
    return places;
}

QRect PlaceBeside(QSize area, const QRect& source, QSize wanted) {
    struct Side {
        QRect room;  // the free band on that side of the source
    };
    const int right = source.x() + source.width();
    const int below = source.y() + source.height();
    const Side sides[] = {
        {QRect(right, 0, area.width() - right, area.height())},
        {QRect(0, below, area.width(), area.height() - below)},
        {QRect(0, 0, source.x(), area.height())},
        {QRect(0, 0, area.width(), source.y())},
    };
    auto fitted = [&](const QRect& room) {
        const QSize size(std::min(wanted.width(), room.width()),
                         std::min(wanted.height(), room.height()));
        // Next to the source: level with it on the left and right, under or over it otherwise.
        const bool beside = room.height() == area.height();
        int left = beside ? (room.x() == 0 ? room.width() - size.width() : room.x())
                          : Clamp(source.x(), 0, std::max(0, area.width() - size.width()));
        int top = beside ? Clamp(source.y(), 0, std::max(0, area.height() - size.height()))
                         : (room.y() == 0 ? room.height() - size.height() : room.y());
        return QRect(QPoint(left, top), size);
    };
    const Side* best = nullptr;
    long long bestArea = -1;
    for (const Side& side : sides) {
        if (side.room.width() <= 0 || side.room.height() <= 0) continue;
        const QRect place = fitted(side.room);
        if (place.size() == wanted) return place;
        const long long room = static_cast<long long>(place.width()) * place.height();
        if (room > bestArea) {
            bestArea = room;
            best = &side;
        }
    }
    if (best == nullptr) return QRect(QPoint(0, 0), wanted.boundedTo(area));  // no free room
    return fitted(best->room);
}

namespace {

std::vector<QMdiSubWindow*> Arrangeable(QMdiArea* area) {
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder)) {
        if (w->isVisible() && !w->isMinimized()) windows.push_back(w);
    }
    return windows;
}

void Apply(QMdiArea* area,
           std::vector<QRect> (*arrange)(QSize, const std::vector<ArrangedWindow>&)) {
    const std::vector<QMdiSubWindow*> windows = Arrangeable(area);
    std::vector<ArrangedWindow> seen;
    for (QMdiSubWindow* w : windows) {
        if (w->isMaximized()) w->showNormal();
        seen.push_back({w->size(), w->minimumSizeHint().expandedTo(w->minimumSize()),
                        w->minimumSize() == w->maximumSize()});
    }
    const std::vector<QRect> places = arrange(area->viewport()->size(), seen);
    for (std::size_t i = 0; i < windows.size(); ++i) windows[i]->setGeometry(places[i]);
}

std::vector<QRect> CascadeByTitleBar(QSize area, const std::vector<ArrangedWindow>& windows) {
    return Cascade(area, windows);
}

}  // namespace

void TileSubWindowsHorizontally(QMdiArea* area) {
    Apply(area, &TileHorizontally);
}

void CascadeSubWindows(QMdiArea* area) {
    Apply(area, &CascadeByTitleBar);
}
