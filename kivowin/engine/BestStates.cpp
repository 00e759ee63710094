#include "kivowin/engine/BestStates.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "kivowin/engine/Util.h"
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

// The "+" and "-" cells of each state as bit sets over the taxa, read from the record bytes the
// first time a state is asked for and kept while the same key files stay open, so that a list
// costs a few words a state instead of a pass over its cells.
class CellBits {
public:
    void Follow(Util::KeyStore& store) {
        if (generation_ == store.FilesGeneration() && generation_ != 0) return;
        generation_ = store.FilesGeneration();
        words_ = (static_cast<std::size_t>(store.TaxonCount()) + 63) / 64;
        const std::size_t states = static_cast<std::size_t>(store.StateCount());
        present_.assign(states * words_, 0);
        absent_.assign(states * words_, 0);
        read_.assign(states, false);
    }

    std::size_t Words() const { return words_; }

    Counts Count(Util::KeyStore& store, int state, const std::uint64_t* matching) {
        if (!read_[static_cast<std::size_t>(state)]) Read(store, state);
        const std::uint64_t* plus = &present_[static_cast<std::size_t>(state) * words_];
        const std::uint64_t* minus = &absent_[static_cast<std::size_t>(state) * words_];
        Counts c;
        for (std::size_t w = 0; w < words_; ++w) {
            c.present += __builtin_popcountll(plus[w] & matching[w]);
            c.absent += __builtin_popcountll(minus[w] & matching[w]);
        }
        return c;
    }

private:
    void Read(Util::KeyStore& store, int state) {
        std::uint64_t* plus = &present_[static_cast<std::size_t>(state) * words_];
        std::uint64_t* minus = &absent_[static_cast<std::size_t>(state) * words_];
        const int taxa = store.TaxonCount();
        for (int t = 0; t < taxa; t += keyformat::kTaxaPerRecord) {
            const char* record =
                store.DataRecordFor(state, t);  // FileError leaves the state unread
            const int n = std::min(taxa - t, keyformat::kTaxaPerRecord);
            for (int u = 0; u < n; ++u) {
                const std::uint64_t bit = std::uint64_t{1} << ((t + u) % 64);
                if (record[u] == keyformat::kCodePresent) plus[(t + u) / 64] |= bit;
                if (record[u] == keyformat::kCodeAbsent) minus[(t + u) / 64] |= bit;
            }
        }
        read_[static_cast<std::size_t>(state)] = true;
    }

    std::uint64_t generation_ = 0;
    std::size_t words_ = 0;
    std::vector<std::uint64_t> present_, absent_;
    std::vector<bool> read_;
};

}  // namespace

std::vector<Outcome> ListBest(Util::Identification& id) {
    Util::KeyStore& store = id.Store();
    platform::BusyGuard busy;
    std::vector<Outcome> list;
    if (!store.KeyOpen()) return list;
    const int taxa = store.TaxonCount();
    const int m = id.MatchCount();
    if (m == 0) return list;
    static CellBits bits;
    bits.Follow(store);
    std::vector<std::uint64_t> matching(bits.Words(), 0);
    for (int t = 0; t < taxa; ++t) {
        if (id.Matching(t))
            matching[static_cast<std::size_t>(t) / 64] |= std::uint64_t{1} << (t % 64);
    }
    std::vector<long long> keys;
    const long long all = 2LL * m * m;  // the value for a state that removes no taxon
    for (int s = 0; s < store.StateCount(); ++s) {
        if (id.ScoreCode(s) != Util::scNone) continue;
        const Counts c = bits.Count(store, s, matching.data());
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

std::vector<Outcome> ListBest() {
    return ListBest(Util::ProgramIdentification());
}

}  // namespace BestStates
