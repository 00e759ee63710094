#include "kivowin/engine/Derived.h"

#include <algorithm>

#include "kivowin/engine/Util.h"
#include "platform/Busy.h"

namespace Derived {

bool DifferentiatingNeedsAsking(const Util::Identification& id) {
    return id.MatchCount() > 10 && id.Store().StateCount() > 201;
}

bool TaxaByMismatchNeedsAsking(const Util::Identification& id) {
    return id.Store().TaxonCount() > 101;
}

bool DifferentiatingNeedsAsking() {
    return DifferentiatingNeedsAsking(Util::ProgramIdentification());
}

bool TaxaByMismatchNeedsAsking() {
    return TaxaByMismatchNeedsAsking(Util::ProgramIdentification());
}

// Inserting each item before the first with a greater key, as the lists are defined, gives
// the same order as a stable sort by that key; the sort avoids the quadratic search.
std::vector<int> ListDifferentiating(Util::Identification& id) {
    platform::BusyGuard busy;
    std::vector<int> states;
    const Util::KeyStore& key = id.Store();
    if (!key.KeyOpen()) return states;
    const int matchCount = id.MatchCount();
    std::vector<int> counts(static_cast<std::size_t>(key.StateCount()), 0);
    for (int s = 0; s < key.StateCount(); ++s) {
        if (id.ScoreCode(s) != Util::scNone) continue;
        const int c = id.StateMatchCount(s);
        if (c != 0 && c != matchCount) {
            counts[static_cast<std::size_t>(s)] = c;
            states.push_back(s);
        }
    }
    std::stable_sort(states.begin(), states.end(), [&counts](int a, int b) {
        return counts[static_cast<std::size_t>(a)] < counts[static_cast<std::size_t>(b)];
    });
    return states;
}

std::vector<int> ListTaxaByMismatch(const Util::Identification& id) {
    platform::BusyGuard busy;
    std::vector<int> taxa;
    const Util::KeyStore& key = id.Store();
    if (!key.KeyOpen()) return taxa;
    taxa.reserve(static_cast<std::size_t>(key.TaxonCount()));
    for (int t = 0; t < key.TaxonCount(); ++t) taxa.push_back(t);
    std::stable_sort(taxa.begin(), taxa.end(),
                     [&id](int a, int b) { return id.MismatchCount(a) < id.MismatchCount(b); });
    return taxa;
}

std::vector<int> ListMismatchedStates(Util::Identification& id, int taxon) {
    platform::BusyGuard busy;
    std::vector<int> states;
    const Util::KeyStore& key = id.Store();
    if (!key.KeyOpen() || taxon < 0 || taxon >= key.TaxonCount()) return states;
    for (int s = 0; s < key.StateCount(); ++s) {
        if (id.StateConflicts(taxon, s)) states.push_back(s);
    }
    return states;
}

std::vector<int> ListMismatchedMeasures(const Util::Identification& id, int taxon) {
    std::vector<int> characters;
    const Util::KeyStore& key = id.Store();
    if (!key.KeyOpen() || taxon < 0 || taxon >= key.TaxonCount()) return characters;
    for (int c = 0; c < key.NumericCount(); ++c) {
        if (id.MeasureConflicts(taxon, c)) characters.push_back(c);
    }
    return characters;
}

std::vector<int> ListDifferentiating() {
    return ListDifferentiating(Util::ProgramIdentification());
}

std::vector<int> ListTaxaByMismatch() {
    return ListTaxaByMismatch(Util::ProgramIdentification());
}

std::vector<int> ListMismatchedStates(int taxon) {
    return ListMismatchedStates(Util::ProgramIdentification(), taxon);
}

std::vector<int> ListMismatchedMeasures(int taxon) {
    return ListMismatchedMeasures(Util::ProgramIdentification(), taxon);
}

}  // namespace Derived
