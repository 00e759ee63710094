#include "BestStates.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "Util.h"
#include "platform/Busy.h"

namespace BestStates {

namespace {

// Twice M times the expected number of taxa left: the integer the list is ordered by.
long long ExpectedLeftTimesTwoM(int present, int absent, int unsure) {
    const long long yes = present + unsure;
    const long long no = absent + unsure;
    return (2LL * present + unsure) * yes + (2LL * absent + unsure) * no;
}

struct Counts {
    int present = 0;
    int absent = 0;
};

// Over the taxa marked in `matching` (0 or 1 each), counted on the record bytes: a cell is
// present exactly when its byte is "+", absent when it is "-".
Counts CountCells(Util::KeyStore& store, int state, const std::uint8_t* matching) {
    Counts c;
    const int taxa = store.TaxonCount();
    for (int t = 0; t < taxa; t += keyformat::kTaxaPerRecord) {
        const char* record = store.DataRecordFor(state, t);
        const std::uint8_t* marked = matching + t;
        const int n = std::min(taxa - t, keyformat::kTaxaPerRecord);
        for (int u = 0; u < n; ++u) {
            c.present += marked[u] & (record[u] == keyformat::kCodePresent);
            c.absent += marked[u] & (record[u] == keyformat::kCodeAbsent);
        }
    }
    return c;
}

}  // namespace

std::vector<Outcome> ListBest(Util::Identification& id) {
    Util::KeyStore& store = id.Store();
    platform::BusyGuard busy;
    std::vector<Outcome> list;
    if (!store.KeyOpen()) return list;
    const int taxa = store.TaxonCount();
    const int m = id.MatchCount();
    if (m == 0) return list;
    std::array<std::uint8_t, Util::MaxItems> matching{};
    for (int t = 0; t < taxa; ++t) matching[t] = id.Matching(t);
    std::vector<long long> keys;
    const long long all = 2LL * m * m;  // the value for a state that removes no taxon
    for (int s = 0; s < store.StateCount(); ++s) {
        if (id.ScoreCode(s) != Util::scNone) continue;
        const Counts c = CountCells(store, s, matching.data());
        const int unsure = m - c.present - c.absent;
        const long long key = ExpectedLeftTimesTwoM(c.present, c.absent, unsure);
        if (key >= all) continue;
        list.push_back({s, c.present + unsure, c.absent + unsure});
        keys.push_back(key);
    }
    std::vector<int> order(list.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[a] < keys[b]; });
    std::vector<Outcome> sorted;
    sorted.reserve(list.size());
    for (int i : order) sorted.push_back(list[i]);
    return sorted;
}

std::vector<Outcome> ListBest() { return ListBest(Util::ProgramIdentification()); }

}  // namespace BestStates
