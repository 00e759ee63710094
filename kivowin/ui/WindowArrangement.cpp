#include "kivowin/ui/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace {

int Clamp(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

// The heights of one column's windows: fixed windows their own, the others an equal share of
// what the fixed ones leave, never under their least height; a window whose most height is
// under its share takes that, and the others share what it leaves.
std::vector<int> ColumnHeights(int areaHeight, const std::vector<ArrangedWindow>& windows) {
    std::vector<int> heights(windows.size(), -1);  // -1: still to be shared
    int rest = areaHeight;
    int sharing = 0;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (windows[i].fixedSize) {
            heights[i] = windows[i].size.height();
            rest -= heights[i];
        } else {
            ++sharing;
        }
    }
    for (bool capped = true; capped && sharing > 0;) {
        capped = false;
        const int share = std::max(0, rest) / sharing;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            if (heights[i] < 0 && windows[i].mostHeight < share) {
                heights[i] = windows[i].mostHeight;
                rest -= heights[i];
                --sharing;
                capped = true;
            }
        }
    }
    rest = std::max(0, rest);
    const int share = sharing > 0 ? rest / sharing : 0;
    int left = sharing;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (heights[i] >= 0) continue;
        // The last sharing window takes what the division leaves over.
        const int h = --left == 0 ? rest - share * (sharing - 1) : share;
        heights[i] = std::max(h, windows[i].minimum.height());
    }
    return heights;
}

// One column of the tile, from `left` and `width` wide, its windows one above the other.
void TileColumn(QSize area, int left, int width, const std::vector<ArrangedWindow>& windows,
                std::vector<QRect>& places) {
    const std::vector<int> heights = ColumnHeights(area.height(), windows);
    int total = 0;
    for (int h : heights) total += h;
    int above = 0;  // the heights of the windows above this one
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const int h = std::min(heights[i], area.height());
        // Windows that need more than the column: they overlap evenly and the last ends at the
        // bottom edge.
        int top = above;
        if (total > area.height() && total > h) {
            top =
                static_cast<int>(static_cast<long long>(above) * (area.height() - h) / (total - h));
        }
        top = Clamp(top, 0, std::max(0, area.height() - h));
        const ArrangedWindow& w = windows[i];
        const int wide = w.fixedSize ? w.size.width()
                                     : std::min(area.width(), std::max(width, w.minimum.width()));
        places.emplace_back(Clamp(left, 0, std::max(0, area.width() - wide)), top, wide, h);
        above += heights[i];
    }
}

// How many windows each column of the tile holds, left to right.
std::vector<int> ColumnCounts(int count) {
    if (count <= 3) return {count};
    int columns = 1;
    while ((columns + 1) * (columns + 1) <= count) ++columns;
    std::vector<int> counts(static_cast<std::size_t>(columns), count / columns);
    for (int extra = count % columns, c = columns - 1; extra > 0; --extra, --c) {
        ++counts[static_cast<std::size_t>(c)];
    }
    return counts;
}

// How much of `place` the `open` windows cover, each counted on its own.
long long Covered(const QRect& place, const std::vector<QRect>& open) {
    long long covered = 0;
    for (const QRect& other : open) {
        const QRect both = place.intersected(other);
        if (!both.isEmpty()) covered += static_cast<long long>(both.width()) * both.height();
    }
    return covered;
}

// The starts to try for a window of `extent` along an area of `areaExtent`: the area's two ends
// and both sides of each open window (`lows` its starts, `highs` its ends), kept inside.
std::vector<int> CandidateStarts(int areaExtent, int extent, const std::vector<int>& lows,
                                 const std::vector<int>& highs) {
    const int last = std::max(0, areaExtent - extent);
    std::vector<int> starts{0, last};
    for (int low : lows) starts.push_back(Clamp(low - extent, 0, last));
    for (int high : highs) starts.push_back(Clamp(high, 0, last));
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

}  // namespace

std::vector<QRect> TileHorizontally(QSize area, const std::vector<ArrangedWindow>& windows) {
    std::vector<QRect> places;
    if (windows.empty()) return places;
    const std::vector<int> counts = ColumnCounts(static_cast<int>(windows.size()));
    const int columns = static_cast<int>(counts.size());
    auto next = windows.begin();
    for (int c = 0; c < columns; ++c) {
        // Rounded so that the columns together span the width exactly.
        const int left = area.width() * c / columns;
        const int width = area.width() * (c + 1) / columns - left;
        const auto end = next + counts[static_cast<std::size_t>(c)];
        TileColumn(area, left, width, std::vector<ArrangedWindow>(next, end), places);
        next = end;
    }
    return places;
}

QPoint PlaceCoveringLeast(QSize area, const std::vector<QRect>& open, QSize size) {
    std::vector<int> lefts, rights, tops, bottoms;
    for (const QRect& r : open) {
        lefts.push_back(r.x());
        rights.push_back(r.x() + r.width());
        tops.push_back(r.y());
        bottoms.push_back(r.y() + r.height());
    }
    QPoint best(0, 0);
    long long least = -1;
    for (int y : CandidateStarts(area.height(), size.height(), tops, bottoms)) {
        for (int x : CandidateStarts(area.width(), size.width(), lefts, rights)) {
            const long long covered = Covered(QRect(QPoint(x, y), size), open);
            if (least < 0 || covered < least) {
                least = covered;
                best = QPoint(x, y);
            }
        }
    }
    return best;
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
                        w->minimumSize() == w->maximumSize(), w->maximumHeight()});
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
