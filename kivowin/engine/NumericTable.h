#pragma once

#include <vector>

#include "keyformat/NumericValue.h"

namespace Util {

// A key's numeric characters as the engine reads them: the values as written, and for every
// character the full range of each taxon's value as two columns of numbers, so that matching
// and ranking run over plain arrays. A value that is not known (unknown or inapplicable) has
// the full range -infinity to +infinity there: it overlaps every answer and spans every cut.
class NumericTable {
public:
    // Values missing from `data` for any of the `taxonCount` taxa are unknown.
    void Load(keyformat::NumericData data, int taxonCount);
    void Clear();

    int Count() const { return static_cast<int>(data_.characters.size()); }
    int TaxonCount() const { return taxonCount_; }
    const keyformat::NumericData& Data() const { return data_; }
    const keyformat::NumericCharacter& Character(int c) const {
        return data_.characters[static_cast<std::size_t>(c)];
    }
    const keyformat::NumericValue& Value(int c, int taxon) const {
        return data_.values[static_cast<std::size_t>(c)][static_cast<std::size_t>(taxon)];
    }
    bool Known(int c, int taxon) const { return Value(c, taxon).IsKnown(); }
    const double* Lows(int c) const { return Column(lows_, c); }
    const double* Highs(int c) const { return Column(highs_, c); }
    // The taxa with a known value, ascending by the low (and by the high) of the full range;
    // equal ends in taxon order.
    const std::vector<int>& ByLow(int c) const { return byLow_[static_cast<std::size_t>(c)]; }
    const std::vector<int>& ByHigh(int c) const { return byHigh_[static_cast<std::size_t>(c)]; }
    // The lows (and highs) of those taxa in the same order.
    const std::vector<double>& LowsInOrder(int c) const {
        return lowsInOrder_[static_cast<std::size_t>(c)];
    }
    const std::vector<double>& HighsInOrder(int c) const {
        return highsInOrder_[static_cast<std::size_t>(c)];
    }

private:
    const double* Column(const std::vector<double>& table, int c) const {
        return table.data() + static_cast<std::size_t>(c) * static_cast<std::size_t>(taxonCount_);
    }

    keyformat::NumericData data_;
    int taxonCount_ = 0;
    std::vector<double> lows_, highs_;  // character-major, taxonCount_ a character
    std::vector<std::vector<int>> byLow_, byHigh_;
    std::vector<std::vector<double>> lowsInOrder_, highsInOrder_;
};

}  // namespace Util
