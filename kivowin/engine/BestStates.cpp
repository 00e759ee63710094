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

// Counted over the matching taxa only; two plain passes the compiler vectorizes.
Counts CountCells(const Util::TCellCode* cells, const std::uint8_t* matching, int taxa) {
    Counts c;
    for (int t = 0; t < taxa; ++t) c.present += matching[t] & (cells[t] == Util::ccPresent);
    for (int t = 0; t < taxa; ++t) c.absent += matching[t] & (cells[t] == Util::ccAbsent);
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
    std::array<Util::TCellCode, Util::MaxItems> cells{};
    std::vector<long long> keys;
    const long long all = 2LL * m * m;  // the value for a state that removes no taxon
    for (int s = 0; s < store.StateCount(); ++s) {
        if (id.ScoreCode(s) != Util::scNone) continue;
        store.ReadStateCells(s, cells.data());
        const Counts c = CountCells(cells.data(), matching.data(), taxa);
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
