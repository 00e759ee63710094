#include "kivowin/engine/TaxonViews.h"

#include <algorithm>
#include <limits>

#include "platform/Busy.h"
#include "platform/Translate.h"

namespace TaxonViews {

const char* const kNotInIndexHeading = KIVO_TRANSLATE_NOOP("TaxonViews", "Not in the index");

namespace {

bool InRange(const Util::KeyStore& key, int taxon) {
    return taxon >= 0 && taxon < key.TaxonCount();
}

bool Known(Util::TCellCode cell) {
    return cell != Util::ccUnknown;
}

bool Opposite(Util::TCellCode a, Util::TCellCode b) {
    return (a == Util::ccPresent && b == Util::ccAbsent) ||
           (a == Util::ccAbsent && b == Util::ccPresent);
}

// For every state, the number of the narrowest index entry holding it, or -1.
std::vector<int> HeadingOfEachState(const keyformat::IndexDefinition& index, int stateCount) {
    std::vector<int> heading(static_cast<std::size_t>(stateCount), -1);
    std::vector<long long> width(static_cast<std::size_t>(stateCount),
                                 std::numeric_limits<long long>::max());
    for (std::size_t e = 0; e < index.entries.size(); ++e) {
        const keyformat::IndexEntry& entry = index.entries[e];
        long long size = 0;
        for (const auto& range : entry.ranges) size += range.last - range.first + 1;
        for (const auto& range : entry.ranges) {
            for (int s = std::max(0, range.first); s <= range.last && s < stateCount; ++s) {
                if (size < width[s]) {
                    width[s] = size;
                    heading[s] = static_cast<int>(e);
                }
            }
        }
    }
    return heading;
}

void CompareMeasures(const Util::NumericTable& numeric, int first, int second, Comparison& result) {
    if (first >= numeric.TaxonCount() || second >= numeric.TaxonCount()) return;
    for (int c = 0; c < numeric.Count(); ++c) {
        const bool knownFirst = numeric.Known(c, first);
        const bool knownSecond = numeric.Known(c, second);
        if (knownFirst && knownSecond) {
            const keyformat::NumericValue& a = numeric.Value(c, first);
            if (!keyformat::Overlaps(a, numeric.Lows(c)[second], numeric.Highs(c)[second]))
                result.numericDiffering.push_back(c);
        } else if (knownFirst != knownSecond) {
            result.numericOneKnown.push_back(c);
        }
    }
}

}  // namespace

char CellCharacter(Util::TCellCode cell) {
    switch (cell) {
        case Util::ccPresent:
            return '+';
        case Util::ccAbsent:
            return '-';
        case Util::ccBoth:
            return '*';
        default:
            return '?';
    }
}

Comparison CompareTaxa(Util::KeyStore& key, int first, int second) {
    platform::BusyGuard busy;
    Comparison result;
    if (!key.KeyOpen() || !InRange(key, first) || !InRange(key, second)) return result;
    for (int s = 0; s < key.StateCount(); ++s) {
        const StateCells cells{s, key.GetCell(s, first), key.GetCell(s, second)};
        if (Opposite(cells.first, cells.second)) {
            result.differing.push_back(cells);
        } else if (Known(cells.first) != Known(cells.second)) {
            result.oneUnknown.push_back(cells);
        }
    }
    CompareMeasures(key.Numeric(), first, second, result);
    return result;
}

std::vector<int> DescribeMeasures(const Util::KeyStore& key, int taxon) {
    std::vector<int> characters;
    const Util::NumericTable& numeric = key.Numeric();
    if (!key.KeyOpen() || !InRange(key, taxon) || taxon >= numeric.TaxonCount()) return characters;
    for (int c = 0; c < numeric.Count(); ++c) {
        if (numeric.Known(c, taxon)) characters.push_back(c);
    }
    return characters;
}

std::vector<DescriptionGroup> DescribeTaxon(Util::KeyStore& key, int taxon,
                                            const keyformat::IndexDefinition& index) {
    platform::BusyGuard busy;
    std::vector<DescriptionGroup> groups;
    if (!key.KeyOpen() || !InRange(key, taxon)) return groups;
    const bool headed = !index.entries.empty();
    const std::vector<int> heading =
        headed ? HeadingOfEachState(index, key.StateCount()) : std::vector<int>{};
    int current = -2;  // no group yet
    for (int s = 0; s < key.StateCount(); ++s) {
        const Util::TCellCode cell = key.GetCell(s, taxon);
        if (cell != Util::ccPresent && cell != Util::ccBoth) continue;
        const int h = headed ? heading[s] : -1;
        if (groups.empty() || h != current) {
            std::string text;
            if (headed)
                text = h < 0 ? platform::Translate("TaxonViews", kNotInIndexHeading)
                             : index.CaptionOf(index.entries[h]);
            groups.push_back({std::move(text), {}});
            current = h;
        }
        groups.back().states.push_back({s, cell, Util::ccUnknown});
    }
    return groups;
}

std::vector<DescriptionGroup> DescribeTaxon(Util::KeyStore& key, int taxon) {
    keyformat::IndexDefinition index;
    if (key.KeyOpen() && !key.IndexFileName().empty()) {
        index = key.ReadKeyFile(key.IndexFileName(), [&key](const std::string& path) {
            return keyformat::ReadIndexFile(path, key.StateCount());
        });
    }
    return DescribeTaxon(key, taxon, index);
}

Comparison CompareTaxa(int first, int second) {
    return CompareTaxa(Util::ProgramKey(), first, second);
}

std::vector<DescriptionGroup> DescribeTaxon(int taxon) {
    return DescribeTaxon(Util::ProgramKey(), taxon);
}

std::vector<int> DescribeMeasures(int taxon) {
    return DescribeMeasures(Util::ProgramKey(), taxon);
}

}  // namespace TaxonViews
