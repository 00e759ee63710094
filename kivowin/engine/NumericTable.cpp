#include "kivowin/engine/NumericTable.h"

#include <algorithm>
#include <limits>

namespace Util {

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
    for (std::size_t c = 0; c < count; ++c) {
        double* lows = lows_.data() + c * taxa;
        double* highs = highs_.data() + c * taxa;
        std::vector<int>& known = byLow_[c];
        for (std::size_t t = 0; t < taxa; ++t) {
            const keyformat::NumericValue& value = data_.values[c][t];
            if (!value.IsKnown()) continue;
            lows[t] = value.FullLow();
            highs[t] = value.FullHigh();
            known.push_back(static_cast<int>(t));
        }
        byHigh_[c] = known;
        std::stable_sort(known.begin(), known.end(),
                         [lows](int a, int b) { return lows[a] < lows[b]; });
        std::stable_sort(byHigh_[c].begin(), byHigh_[c].end(),
                         [highs](int a, int b) { return highs[a] < highs[b]; });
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
