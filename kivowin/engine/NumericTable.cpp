#include "kivowin/engine/NumericTable.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Util {

namespace {

// Sorts (end, taxon) pairs ascending by the end, equal ends in taxon order, into the taxa and
// their ends.
void SortEnds(std::vector<std::pair<double, int>>& ends, std::vector<int>& taxa,
              std::vector<double>& values) {
    std::sort(ends.begin(), ends.end());
    taxa.clear();
    values.clear();
    taxa.reserve(ends.size());
    values.reserve(ends.size());
    for (const auto& end : ends) {
        taxa.push_back(end.second);
        values.push_back(end.first);
    }
}

}  // namespace

void NumericTable::Load(keyformat::NumericData data, int taxonCount) {
    Clear();
    data_ = std::move(data);
    const std::size_t count = data_.characters.size();
    data_.values.resize(count);
    taxonCount_ = std::max(0, taxonCount);
    for (auto& column : data_.values) column.resize(static_cast<std::size_t>(taxonCount_));
    const std::size_t taxa = static_cast<std::size_t>(taxonCount_);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    lows_.assign(count * taxa, -kInfinity);
    highs_.assign(count * taxa, kInfinity);
    byLow_.assign(count, {});
    byHigh_.assign(count, {});
    lowsInOrder_.assign(count, {});
    highsInOrder_.assign(count, {});
    std::vector<std::pair<double, int>> ends;
    for (std::size_t c = 0; c < count; ++c) {
        double* lows = lows_.data() + c * taxa;
        double* highs = highs_.data() + c * taxa;
        ends.clear();
        for (std::size_t t = 0; t < taxa; ++t) {
            const keyformat::NumericValue& value = data_.values[c][t];
            if (!value.IsKnown()) continue;
            lows[t] = value.FullLow();
            highs[t] = value.FullHigh();
            ends.emplace_back(lows[t], static_cast<int>(t));
        }
        SortEnds(ends, byLow_[c], lowsInOrder_[c]);
        for (auto& end : ends) end.first = highs[end.second];
        SortEnds(ends, byHigh_[c], highsInOrder_[c]);
    }
}

void NumericTable::Clear() {
    data_ = keyformat::NumericData();
    taxonCount_ = 0;
    lows_.clear();
    highs_.clear();
    byLow_.clear();
    byHigh_.clear();
    lowsInOrder_.clear();
    highsInOrder_.clear();
}

}  // namespace Util
