#include "kivowin/engine/NumericTable.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Util {

namespace {

// The taxa of (end, taxon) pairs ascending by the end, equal ends in taxon order.
std::vector<int> SortedTaxa(std::vector<std::pair<double, int>>& ends) {
    std::sort(ends.begin(), ends.end());
    std::vector<int> taxa;
    taxa.reserve(ends.size());
    for (const auto& end : ends) taxa.push_back(end.second);
    return taxa;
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
        byLow_[c] = SortedTaxa(ends);
        for (auto& end : ends) end.first = highs[end.second];
        byHigh_[c] = SortedTaxa(ends);
    }
}

void NumericTable::Clear() {
    data_ = keyformat::NumericData();
    taxonCount_ = 0;
    lows_.clear();
    highs_.clear();
    byLow_.clear();
    byHigh_.clear();
}

}  // namespace Util
