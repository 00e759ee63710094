#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace BestStates {

// Sorts rows by their `expected` number left, values closer than 1e-9 x M (to the first of a
// run) counting as equal and then in the order `before` gives: the one tie rule of every Best
// list.
template <class Row, class Before>
void SortByExpected(std::vector<Row>& rows, int m, Before before) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.expected < b.expected; });
    const double near = 1e-9 * m;
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t end = first + 1;
        while (end < rows.size() && rows[end].expected - rows[first].expected < near) ++end;
        std::stable_sort(rows.begin() + static_cast<std::ptrdiff_t>(first),
                         rows.begin() + static_cast<std::ptrdiff_t>(end), before);
        first = end;
    }
}

}  // namespace BestStates
