#include "kivowin/engine/BestStates.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "kivowin/engine/Util.h"
#include "platform/Busy.h"

namespace BestStates {

namespace {

// Twice M times the expected number of taxa left: the integer the list is ordered by. `unsure`
// taxa answer either way with even chance; `yes` and `no` are the taxa each answer leaves.
long long ExpectedLeftTimesTwoM(int present, int absent, int unsure, int yes, int no) {
    return (2LL * present + unsure) * yes + (2LL * absent + unsure) * no;
}

struct Counts {
    int present = 0;
    int absent = 0;
    int presentWithSlack = 0;  // of those, the taxa that stay whatever the answer
    int absentWithSlack = 0;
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

    // `slack` holds the matching taxa that stay whatever the answer, or is nullptr for none.
    Counts Count(Util::KeyStore& store, int state, const std::uint64_t* matching,
                 const std::uint64_t* slack) {
        if (!read_[static_cast<std::size_t>(state)]) Read(store, state);
        const std::uint64_t* plus = &present_[static_cast<std::size_t>(state) * words_];
        const std::uint64_t* minus = &absent_[static_cast<std::size_t>(state) * words_];
        Counts c;
        for (std::size_t w = 0; w < words_; ++w) {
            c.present += __builtin_popcountll(plus[w] & matching[w]);
            c.absent += __builtin_popcountll(minus[w] & matching[w]);
        }
        if (slack == nullptr) return c;
        for (std::size_t w = 0; w < words_; ++w) {
            c.presentWithSlack += __builtin_popcountll(plus[w] & slack[w]);
            c.absentWithSlack += __builtin_popcountll(minus[w] & slack[w]);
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

// The matching taxa as a bit set, and those of them with fewer mismatches than the tolerance
// (the match counting an open Or group with states as one more): no answer can remove them.
struct Taxa {
    std::vector<std::uint64_t> matching;
    std::vector<std::uint64_t> slack;
    bool anySlack = false;
};

Taxa MatchingTaxa(const Util::Identification& id, std::size_t words) {
    Taxa taxa;
    taxa.matching.assign(words, 0);
    taxa.slack.assign(words, 0);
    const int tolerance = id.Tolerance();
    for (int t = 0; t < id.Store().TaxonCount(); ++t) {
        if (!id.Matching(t)) continue;
        const std::uint64_t bit = std::uint64_t{1} << (t % 64);
        taxa.matching[static_cast<std::size_t>(t) / 64] |= bit;
        if (tolerance > 0 && id.MatchMismatchCount(t) < tolerance) {
            taxa.slack[static_cast<std::size_t>(t) / 64] |= bit;
            taxa.anySlack = true;
        }
    }
    return taxa;
}

}  // namespace

std::vector<Outcome> ListBest(Util::Identification& id) {
    Util::KeyStore& store = id.Store();
    platform::BusyGuard busy;
    std::vector<Outcome> list;
    if (!store.KeyOpen()) return list;
    const int m = id.MatchCount();
    if (m == 0) return list;
    static CellBits bits;
    bits.Follow(store);
    const Taxa taxa = MatchingTaxa(id, bits.Words());
    const std::uint64_t* slack = taxa.anySlack ? taxa.slack.data() : nullptr;
    std::vector<long long> keys;
    const long long all = 2LL * m * m;  // the value for a state that removes no taxon
    for (int s = 0; s < store.StateCount(); ++s) {
        if (id.ScoreCode(s) != Util::scNone) continue;
        const Counts c = bits.Count(store, s, taxa.matching.data(), slack);
        const int unsure = m - c.present - c.absent;
        const int yes = c.present + unsure + c.absentWithSlack;
        const int no = c.absent + unsure + c.presentWithSlack;
        const long long key = ExpectedLeftTimesTwoM(c.present, c.absent, unsure, yes, no);
        if (key >= all) continue;
        list.push_back({s, yes, no});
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
