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
    int shown = 0;             // present or both
    int presentWithSlack = 0;  // of those, the taxa that stay whatever the answer
    int absentWithSlack = 0;
    int shownWithSlack = 0;
};

// The "+", "-" and "+" or "*" cells of each state as bit sets over the taxa, read from the record
// bytes the first time a state is asked for and kept while the same key files stay open, so that a
// list costs a few words a state instead of a pass over its cells.
class CellBits {
public:
    void Follow(Util::KeyStore& store) {
        if (generation_ == store.FilesGeneration() && generation_ != 0) return;
        generation_ = store.FilesGeneration();
        words_ = (static_cast<std::size_t>(store.TaxonCount()) + 63) / 64;
        const std::size_t states = static_cast<std::size_t>(store.StateCount());
        present_.assign(states * words_, 0);
        absent_.assign(states * words_, 0);
        shown_.assign(states * words_, 0);
        read_.assign(states, false);
    }

    std::size_t Words() const { return words_; }

    // The taxa with the state absent, and those with it present or both.
    const std::uint64_t* Absent(Util::KeyStore& store, int state) {
        if (!read_[static_cast<std::size_t>(state)]) Read(store, state);
        return &absent_[static_cast<std::size_t>(state) * words_];
    }
    const std::uint64_t* Shown(Util::KeyStore& store, int state) {
        if (!read_[static_cast<std::size_t>(state)]) Read(store, state);
        return &shown_[static_cast<std::size_t>(state) * words_];
    }

    // `slack` holds the matching taxa that stay whatever the answer, or is nullptr for none.
    Counts Count(Util::KeyStore& store, int state, const std::uint64_t* matching,
                 const std::uint64_t* slack) {
        if (!read_[static_cast<std::size_t>(state)]) Read(store, state);
        const std::uint64_t* plus = &present_[static_cast<std::size_t>(state) * words_];
        const std::uint64_t* minus = &absent_[static_cast<std::size_t>(state) * words_];
        const std::uint64_t* either = &shown_[static_cast<std::size_t>(state) * words_];
        Counts c;
        for (std::size_t w = 0; w < words_; ++w) {
            c.present += __builtin_popcountll(plus[w] & matching[w]);
            c.absent += __builtin_popcountll(minus[w] & matching[w]);
            c.shown += __builtin_popcountll(either[w] & matching[w]);
        }
        if (slack == nullptr) return c;
        for (std::size_t w = 0; w < words_; ++w) {
            c.presentWithSlack += __builtin_popcountll(plus[w] & slack[w]);
            c.absentWithSlack += __builtin_popcountll(minus[w] & slack[w]);
            c.shownWithSlack += __builtin_popcountll(either[w] & slack[w]);
        }
        return c;
    }

private:
    void Read(Util::KeyStore& store, int state) {
        std::uint64_t* plus = &present_[static_cast<std::size_t>(state) * words_];
        std::uint64_t* minus = &absent_[static_cast<std::size_t>(state) * words_];
        std::uint64_t* shown = &shown_[static_cast<std::size_t>(state) * words_];
        const int taxa = store.TaxonCount();
        for (int t = 0; t < taxa; t += keyformat::kTaxaPerRecord) {
            const char* record =
                store.DataRecordFor(state, t);  // FileError leaves the state unread
            const int n = std::min(taxa - t, keyformat::kTaxaPerRecord);
            for (int u = 0; u < n; ++u) {
                const std::uint64_t bit = std::uint64_t{1} << ((t + u) % 64);
                if (record[u] == keyformat::kCodePresent) plus[(t + u) / 64] |= bit;
                if (record[u] == keyformat::kCodeAbsent) minus[(t + u) / 64] |= bit;
                if (record[u] == keyformat::kCodePresent || record[u] == keyformat::kCodeBoth)
                    shown[(t + u) / 64] |= bit;
            }
        }
        read_[static_cast<std::size_t>(state)] = true;
    }

    std::uint64_t generation_ = 0;
    std::size_t words_ = 0;
    std::vector<std::uint64_t> present_, absent_, shown_;
    std::vector<bool> read_;
};

// The matching taxa as a bit set, and those of them with fewer mismatches than the tolerance
// (the match counting an open Or group with states as one more): no answer can remove them.
struct Taxa {
    std::vector<std::uint64_t> matching;
    std::vector<std::uint64_t> slack;
    bool anySlack = false;
    int slackCount = 0;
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
            ++taxa.slackCount;
        }
    }
    return taxa;
}

// One set of cell bits for the program's run: it follows whichever key files are asked about.
CellBits& Bits(Util::KeyStore& store) {
    static CellBits bits;
    bits.Follow(store);
    return bits;
}

// The states a button stands for as a character: each unscored state once, in range order;
// none when one of them is scored present (the character is answered).
std::vector<int> CharacterStates(const Util::Identification& id,
                                 const keyformat::IndexEntry& entry) {
    std::vector<int> states;
    std::vector<bool> seen(static_cast<std::size_t>(id.Store().StateCount()), false);
    for (const keyformat::IndexRange& range : entry.ranges) {
        for (int s = range.first; s <= range.last; ++s) {
            const Util::TScoreCode code = id.ScoreCode(s);
            if (code == Util::scPresent || code == Util::scOrPresent) return {};
            if (code != Util::scNone || seen[static_cast<std::size_t>(s)]) continue;
            seen[static_cast<std::size_t>(s)] = true;
            states.push_back(s);
        }
    }
    return states;
}

// Calls visit(t) for each taxon of the bit set.
template <class Visit>
void ForEachTaxon(const std::uint64_t* a, const std::uint64_t* b, std::size_t words,
                  Visit&& visit) {
    for (std::size_t w = 0; w < words; ++w) {
        for (std::uint64_t bits = a[w] & b[w]; bits != 0; bits &= bits - 1)
            visit(static_cast<int>(w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits))));
    }
}

// What the expected number left for one button is worked out from, kept across buttons.
struct CharacterWork {
    std::vector<int> shownStates;      // per taxon: the button's states it has present or both
    std::vector<double> share;         // 1 / k, for k from 1
    std::vector<std::uint64_t> shown;  // matching taxa with some state of the button
};

// The expected number of matching taxa left by answering the button with one of its states;
// negative when no answer can remove a taxon, or when every matching taxon has all its states
// absent (a character none of them has is not one to ask: every answer would remove them all,
// which would rank it first).
double ExpectedLeft(CharacterWork& work, CellBits& bits, Util::KeyStore& store,
                    const std::vector<int>& states, const Taxa& taxa, int m,
                    bool unknownsMismatch) {
    const std::size_t words = bits.Words();
    const std::uint64_t* matching = taxa.matching.data();
    std::fill(work.shown.begin(), work.shown.end(), 0);
    bool answerable = false;  // some matching taxon is not absent throughout
    for (int s : states) {
        const std::uint64_t* absent = bits.Absent(store, s);
        for (std::size_t w = 0; w < words && !answerable; ++w)
            answerable = (matching[w] & ~absent[w]) != 0;
    }
    if (!answerable) return -1;
    for (int s : states) {
        const std::uint64_t* shown = bits.Shown(store, s);
        for (std::size_t w = 0; w < words; ++w) work.shown[w] |= shown[w] & matching[w];
        ForEachTaxon(shown, matching, words, [&work](int t) { ++work.shownStates[t]; });
    }
    int withNone = m;
    for (std::size_t w = 0; w < words; ++w) withNone -= __builtin_popcountll(work.shown[w]);
    const double evenShare = static_cast<double>(withNone) / static_cast<double>(states.size());
    double sum = 0;
    bool removes = false;
    for (int s : states) {
        double answered = evenShare;  // f(s): the taxa expected to answer s
        ForEachTaxon(bits.Shown(store, s), matching, words,
                     [&](int t) { answered += work.share[work.shownStates[t]]; });
        int left = m;  // L(s): absent taxa go, unless they have mismatches to spare
        if (unknownsMismatch) {
            // Unknown ones go too: only those with it present or both stay.
            const std::uint64_t* shown = bits.Shown(store, s);
            left = 0;
            for (std::size_t w = 0; w < words; ++w)
                left += __builtin_popcountll(matching[w] & (shown[w] | taxa.slack[w]));
        } else {
            const std::uint64_t* absent = bits.Absent(store, s);
            for (std::size_t w = 0; w < words; ++w)
                left -= __builtin_popcountll(absent[w] & matching[w] & ~taxa.slack[w]);
        }
        removes = removes || (left < m && answered > 0);
        sum += answered * left;
    }
    ForEachTaxon(work.shown.data(), matching, words, [&work](int t) { work.shownStates[t] = 0; });
    return removes ? sum / m : -1;
}

// Sorts by `expected`, values closer than 1e-9 x M (to the first of a run) counting as equal
// and then in the order `before` gives.
template <class Row, class Before>
void SortByExpected(std::vector<Row>& rows, int m, Before before) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.expected < b.expected; });
    const double near = 1e-9 * m;
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t end = first + 1;
        while (end < rows.size() && rows[end].expected - rows[first].expected < near) ++end;
        std::stable_sort(rows.begin() + static_cast<std::ptrdiff_t>(first),
                         rows.begin() + static_cast<std::ptrdiff_t>(end), before);
        first = end;
    }
}

}  // namespace

std::vector<Outcome> ListBest(Util::Identification& id) {
    Util::KeyStore& store = id.Store();
    platform::BusyGuard busy;
    std::vector<Outcome> list;
    if (!store.KeyOpen()) return list;
    const int m = id.MatchCount();
    if (m == 0) return list;
    CellBits& bits = Bits(store);
    const Taxa taxa = MatchingTaxa(id, bits.Words());
    const std::uint64_t* slack = taxa.anySlack ? taxa.slack.data() : nullptr;
    std::vector<long long> keys;
    const long long all = 2LL * m * m;  // the value for a state that removes no taxon
    for (int s = 0; s < store.StateCount(); ++s) {
        if (id.ScoreCode(s) != Util::scNone) continue;
        const Counts c = bits.Count(store, s, taxa.matching.data(), slack);
        const int unsure = m - c.present - c.absent;
        int yes = c.present + unsure + c.absentWithSlack;
        int no = c.absent + unsure + c.presentWithSlack;
        if (id.UnknownsMismatch()) {
            // An unknown cell is removed by either answer, unless the taxon has a mismatch
            // to spare; only "*" stays either way.
            const int both = c.shown - c.present;
            const int unknownWithSlack = taxa.slackCount - c.shownWithSlack - c.absentWithSlack;
            yes = c.present + both + c.absentWithSlack + unknownWithSlack;
            no = c.absent + both + c.presentWithSlack + unknownWithSlack;
        }
        const long long key = ExpectedLeftTimesTwoM(c.present, c.absent, unsure, yes, no);
        if (key >= all) continue;
        // With unknowns as mismatches, an answer that would leave no taxon tells nothing.
        if (id.UnknownsMismatch() && (yes == 0 || no == 0)) continue;
        list.push_back({s, yes, no, static_cast<double>(key) / (2.0 * m)});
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

std::vector<CharacterOutcome> ListBestCharacters(Util::Identification& id,
                                                 const keyformat::IndexDefinition& index) {
    Util::KeyStore& store = id.Store();
    platform::BusyGuard busy;
    std::vector<CharacterOutcome> list;
    const int m = id.MatchCount();
    if (!store.KeyOpen() || m == 0 || index.entries.empty()) return list;
    CellBits& bits = Bits(store);
    const Taxa taxa = MatchingTaxa(id, bits.Words());
    CharacterWork work;
    work.shownStates.assign(static_cast<std::size_t>(store.TaxonCount()), 0);
    work.share.assign(static_cast<std::size_t>(store.StateCount()) + 1, 0.0);
    for (std::size_t k = 1; k < work.share.size(); ++k)
        work.share[k] = 1.0 / static_cast<double>(k);
    work.shown.assign(bits.Words(), 0);
    for (const keyformat::IndexEntry& entry : index.entries) {
        const std::vector<int> states = CharacterStates(id, entry);
        if (states.size() < 2) continue;
        const double expected =
            ExpectedLeft(work, bits, store, states, taxa, m, id.UnknownsMismatch());
        if (expected < 0) continue;
        list.push_back({entry.number, static_cast<int>(states.size()), expected});
    }
    SortByExpected(list, m, [](const CharacterOutcome& a, const CharacterOutcome& b) {
        return a.button < b.button;
    });
    return list;
}

std::vector<CharacterOutcome> ListBestCharacters() {
    Util::Identification& id = Util::ProgramIdentification();
    return ListBestCharacters(id, id.Store().Index());
}

std::vector<Row> RankTogether(const std::vector<Outcome>& states,
                              const std::vector<CharacterOutcome>& characters, int matchCount) {
    std::vector<Row> rows;
    rows.reserve(states.size() + characters.size());
    for (std::size_t i = 0; i < states.size(); ++i)
        rows.push_back({false, states[i].state, static_cast<int>(i), states[i].expected});
    for (std::size_t i = 0; i < characters.size(); ++i)
        rows.push_back({true, characters[i].button, static_cast<int>(i), characters[i].expected});
    SortByExpected(rows, matchCount, [](const Row& a, const Row& b) {
        if (a.character != b.character) return !a.character;
        return a.number < b.number;
    });
    return rows;
}

}  // namespace BestStates
