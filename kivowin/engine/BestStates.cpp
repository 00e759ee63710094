#include "kivowin/engine/BestStates.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <numeric>
#include <thread>
#include <vector>

#include "kivowin/engine/ExpectedOrder.h"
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

// The counts of one state's cells among the matching taxa and, unless `slack` is nullptr,
// among those that stay whatever the answer. Built for the processor's popcount instruction
// where it has one.
[[gnu::target_clones("popcnt", "default")]] Counts CountCells(
    const std::uint64_t* plus, const std::uint64_t* minus, const std::uint64_t* either,
    const std::uint64_t* matching, const std::uint64_t* slack, std::size_t words) {
    Counts c;
    for (std::size_t w = 0; w < words; ++w) {
        c.present += __builtin_popcountll(plus[w] & matching[w]);
        c.absent += __builtin_popcountll(minus[w] & matching[w]);
        c.shown += __builtin_popcountll(either[w] & matching[w]);
    }
    if (slack == nullptr) return c;
    for (std::size_t w = 0; w < words; ++w) {
        c.presentWithSlack += __builtin_popcountll(plus[w] & slack[w]);
        c.absentWithSlack += __builtin_popcountll(minus[w] & slack[w]);
        c.shownWithSlack += __builtin_popcountll(either[w] & slack[w]);
    }
    return c;
}

// The "+", "-" and "+" or "*" cells of each state as bit sets over the taxa: the key store's
// cell planes, made once when the key's data is read in, and for a state the planes do not hold
// (a data file shorter than the key) bits read from its records the first time it is asked for.
class CellBits {
public:
    void Follow(Util::KeyStore& store) {
        planes_ = &store.Planes();
        if (generation_ == store.FilesGeneration() && generation_ != 0) return;
        generation_ = store.FilesGeneration();
        words_ = (static_cast<std::size_t>(store.TaxonCount()) + 63) / 64;
        slots_.assign(static_cast<std::size_t>(store.StateCount()), kUnread);
        // Room for every state the planes lack, so that reading one never moves the others.
        std::size_t unheld = 0;
        for (int s = 0; s < store.StateCount(); ++s) unheld += planes_->Holds(s) ? 0 : 1;
        for (std::vector<std::uint64_t>* plane : {&present_, &absent_, &shown_}) {
            plane->clear();
            plane->reserve(unheld * words_);
        }
    }

    std::size_t Words() const { return words_; }

    // The taxa with the state present, absent, and present or both.
    const std::uint64_t* Present(Util::KeyStore& store, int state) {
        return planes_->Holds(state) ? planes_->Present(state) : Own(present_, store, state);
    }
    const std::uint64_t* Absent(Util::KeyStore& store, int state) {
        return planes_->Holds(state) ? planes_->Absent(state) : Own(absent_, store, state);
    }
    const std::uint64_t* Shown(Util::KeyStore& store, int state) {
        return planes_->Holds(state) ? planes_->Shown(state) : Own(shown_, store, state);
    }

    // `slack` holds the matching taxa that stay whatever the answer, or is nullptr for none.
    Counts Count(Util::KeyStore& store, int state, const std::uint64_t* matching,
                 const std::uint64_t* slack) {
        const std::uint64_t* plus = Present(store, state);
        const std::uint64_t* minus = Absent(store, state);
        const std::uint64_t* either = Shown(store, state);
        return CountCells(plus, minus, either, matching, slack, words_);
    }

private:
    static constexpr int kUnread = -1;

    // The bits of a state the planes do not hold, from `plane` of the states read so far.
    const std::uint64_t* Own(std::vector<std::uint64_t>& plane, Util::KeyStore& store, int state) {
        int& slot = slots_[static_cast<std::size_t>(state)];
        if (slot == kUnread) slot = Read(store, state);
        return &plane[static_cast<std::size_t>(slot) * words_];
    }

    // Reads the state's cells from its records into new rows of the three planes; a FileError
    // leaves the state unread.
    int Read(Util::KeyStore& store, int state) {
        const std::size_t row = present_.size();
        present_.resize(row + words_, 0);
        absent_.resize(row + words_, 0);
        shown_.resize(row + words_, 0);
        const int taxa = store.TaxonCount();
        try {
            for (int t = 0; t < taxa; t += keyformat::kTaxaPerRecord) {
                const char* record = store.DataRecordFor(state, t);
                const int n = std::min(taxa - t, keyformat::kTaxaPerRecord);
                for (int u = 0; u < n; ++u) {
                    const std::size_t w = row + static_cast<std::size_t>(t + u) / 64;
                    const std::uint64_t bit = std::uint64_t{1} << ((t + u) % 64);
                    if (record[u] == keyformat::kCodePresent) present_[w] |= bit;
                    if (record[u] == keyformat::kCodeAbsent) absent_[w] |= bit;
                    if (record[u] == keyformat::kCodePresent || record[u] == keyformat::kCodeBoth)
                        shown_[w] |= bit;
                }
            }
        } catch (...) {
            present_.resize(row);
            absent_.resize(row);
            shown_.resize(row);
            throw;
        }
        return static_cast<int>(row / std::max<std::size_t>(words_, 1));
    }

    const Util::CellPlanes* planes_ = nullptr;
    std::uint64_t generation_ = 0;
    std::size_t words_ = 0;
    std::vector<int> slots_;  // per state: its row in the planes below, or kUnread
    std::vector<std::uint64_t> present_, absent_, shown_;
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

// What the expected number left for one button is worked out from, kept across buttons.
struct CharacterWork {
    // For each matching taxon, how many of the button's states it shows, as bit-sliced
    // counters: plane b (words at b x words) holds bit b of every taxon's count.
    std::vector<std::uint64_t> counters;
    // The matching taxa showing some state split word by word by their count: the groups of
    // word w are first[w] to first[w + 1] - 1, each its taxa (`group`) and their count.
    std::vector<std::uint64_t> group;
    std::vector<int> groupCount;
    std::vector<std::size_t> first;
    // A button of few states instead keeps one mask over all the words for each count met.
    std::vector<std::uint64_t> masks;
    std::vector<int> maskCounts;
    std::vector<int> withCount;  // for each count, the matching taxa with it
    std::vector<int> shownBy;    // for each count, the taxa with it showing the state at hand
    std::vector<double> share;   // 1 / k, for k from 1
};

// Adds the taxa of `taxa` to the bit-sliced counters of `planes` planes.
void AddToCounters(std::uint64_t* counters, int planes, std::size_t words,
                   const std::uint64_t* taxa, const std::uint64_t* matching) {
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t carry = taxa[w] & matching[w];
        for (int b = 0; b < planes && carry != 0; ++b) {
            std::uint64_t& plane = counters[static_cast<std::size_t>(b) * words + w];
            const std::uint64_t next = plane & carry;
            plane ^= carry;
            carry = next;
        }
    }
}

// Splits the taxa of each word by their count (work.group, groupCount, first) and counts the
// taxa of each count from 1 to `most` (work.withCount). A word holds only the counts its taxa
// have, fewer than the button's states: each state is then counted against those alone.
// Returns the number of matching taxa with a count of 1 or more. Built for the processor's
// popcount instruction where it has one.
[[gnu::target_clones("popcnt", "default")]] int GroupByCount(CharacterWork& work, int planes,
                                                             int most, std::size_t words) {
    work.group.clear();
    work.groupCount.clear();
    work.first.assign(words + 1, 0);
    work.withCount.assign(static_cast<std::size_t>(most) + 1, 0);
    int withAny = 0;
    for (std::size_t w = 0; w < words; ++w) {
        work.first[w] = work.group.size();
        std::uint64_t left = 0;  // the taxa of the word with a count not yet grouped
        for (int b = 0; b < planes; ++b)
            left |= work.counters[static_cast<std::size_t>(b) * words + w];
        while (left != 0) {
            const int taxon = __builtin_ctzll(left);
            int k = 0;
            std::uint64_t same = left;
            for (int b = 0; b < planes; ++b) {
                const std::uint64_t plane = work.counters[static_cast<std::size_t>(b) * words + w];
                const bool set = ((plane >> taxon) & 1) != 0;
                k |= static_cast<int>(set) << b;
                same &= set ? plane : ~plane;
            }
            work.group.push_back(same);
            work.groupCount.push_back(k);
            const int taxa = __builtin_popcountll(same);
            work.withCount[static_cast<std::size_t>(k)] += taxa;
            withAny += taxa;
            left &= ~same;
        }
    }
    work.first[words] = work.group.size();
    return withAny;
}

// The masks of a button of few states: for each count from 1 to `most` that some matching taxon
// has, the taxa with exactly that count (work.masks, maskCounts, withCount). Returns the number
// of matching taxa with a count of 1 or more.
[[gnu::target_clones("popcnt", "default")]] int MaskByCount(CharacterWork& work, int planes,
                                                            int most, std::size_t words,
                                                            const std::uint64_t* matching) {
    work.masks.clear();
    work.maskCounts.clear();
    work.withCount.assign(static_cast<std::size_t>(most) + 1, 0);
    int withAny = 0;
    for (int k = 1; k <= most; ++k) {
        const std::size_t base = work.masks.size();
        work.masks.resize(base + words);
        int taxa = 0;
        for (std::size_t w = 0; w < words; ++w) {
            std::uint64_t exactly = matching[w];
            for (int b = 0; b < planes; ++b) {
                const std::uint64_t plane = work.counters[static_cast<std::size_t>(b) * words + w];
                exactly &= ((k >> b) & 1) != 0 ? plane : ~plane;
            }
            work.masks[base + w] = exactly;
            taxa += __builtin_popcountll(exactly);
        }
        if (taxa == 0) {
            work.masks.resize(base);
        } else {
            work.maskCounts.push_back(k);
            work.withCount[static_cast<std::size_t>(k)] = taxa;
            withAny += taxa;
        }
    }
    return withAny;
}

// work.shownBy from the masks of MaskByCount.
[[gnu::target_clones("popcnt", "default")]] void CountShownByMask(CharacterWork& work,
                                                                  const std::uint64_t* shown,
                                                                  std::size_t words) {
    std::fill(work.shownBy.begin(), work.shownBy.end(), 0);
    for (std::size_t i = 0; i < work.maskCounts.size(); ++i) {
        const std::uint64_t* exactly = &work.masks[i * words];
        int n = 0;
        for (std::size_t w = 0; w < words; ++w) n += __builtin_popcountll(shown[w] & exactly[w]);
        work.shownBy[static_cast<std::size_t>(work.maskCounts[i])] = n;
    }
}

// For each count, how many of the taxa with it show the state (`shown`): work.shownBy.
[[gnu::target_clones("popcnt", "default")]] void CountShownByCount(CharacterWork& work,
                                                                   const std::uint64_t* shown,
                                                                   std::size_t words) {
    std::fill(work.shownBy.begin(), work.shownBy.end(), 0);
    int* shownBy = work.shownBy.data();
    const std::uint64_t* group = work.group.data();
    const int* groupCount = work.groupCount.data();
    for (std::size_t w = 0; w < words; ++w) {
        const std::uint64_t x = shown[w];
        if (x == 0) continue;
        for (std::size_t g = work.first[w]; g < work.first[w + 1]; ++g)
            shownBy[groupCount[g]] += __builtin_popcountll(x & group[g]);
    }
}

// The expected number of matching taxa left by answering the button with one of its states;
// negative when no answer can remove a taxon, or when every matching taxon has all its states
// absent (a character none of them has is not one to ask: every answer would remove them all,
// which would rank it first). A taxon showing k of the states answers each of them with 1/k;
// the taxa are summed by their k, a popcount for each k that a word holds, rather than one by
// one. Built for the processor's popcount instruction where it has one.
[[gnu::target_clones("popcnt", "default")]] double ExpectedLeft(CharacterWork& work, CellBits& bits,
                                                                Util::KeyStore& store,
                                                                const std::vector<int>& states,
                                                                const Taxa& taxa, int m,
                                                                bool unknownsMismatch) {
    const std::size_t words = bits.Words();
    const std::uint64_t* matching = taxa.matching.data();
    bool answerable = false;  // some matching taxon is not absent throughout
    for (int s : states) {
        const std::uint64_t* absent = bits.Absent(store, s);
        for (std::size_t w = 0; w < words && !answerable; ++w)
            answerable = (matching[w] & ~absent[w]) != 0;
    }
    if (!answerable) return -1;
    const int most = static_cast<int>(states.size());
    int planes = 1;
    while ((1 << planes) <= most) ++planes;
    work.counters.assign(static_cast<std::size_t>(planes) * words, 0);
    for (int s : states)
        AddToCounters(work.counters.data(), planes, words, bits.Shown(store, s), matching);
    // A word of a button of few states holds nearly every count, so grouping it by count saves
    // nothing: such a button counts with one mask per count over all the words.
    constexpr int kMostStatesForMasks = 8;
    const bool byMask = most <= kMostStatesForMasks;
    const int withNone = m - (byMask ? MaskByCount(work, planes, most, words, matching)
                                     : GroupByCount(work, planes, most, words));
    const double evenShare = static_cast<double>(withNone) / static_cast<double>(most);
    work.shownBy.assign(static_cast<std::size_t>(most) + 1, 0);
    double sum = 0;
    bool removes = false;
    for (int s : states) {
        const std::uint64_t* shown = bits.Shown(store, s);
        if (byMask)
            CountShownByMask(work, shown, words);
        else
            CountShownByCount(work, shown, words);
        double answered = evenShare;  // f(s): the taxa expected to answer s
        // Summed by ascending count, over the counts some matching taxon has.
        for (int k = 1; k <= most; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (work.withCount[i] != 0) answered += work.share[i] * work.shownBy[i];
        }
        int left = m;  // L(s): absent taxa go, unless they have mismatches to spare
        if (unknownsMismatch) {
            // Unknown ones go too: only those with it present or both stay.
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
    return removes ? sum / m : -1;
}

// The threads that share `items` of work over `words` words of cell bits: one for each half
// millisecond of counting, up to the processor's cores and at most twelve.
std::size_t ThreadsFor(std::size_t items, std::size_t words) {
    constexpr std::size_t kWordsForAThread = 100000;
    // Asked once: the system reads it from a file each time it is asked.
    static const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    return std::min<std::size_t>({cores, 12, std::max<std::size_t>(items, 1),
                                  std::max<std::size_t>(1, words / kWordsForAThread)});
}

// A button asked as a character, with the states it is asked with.
struct Question {
    int button = 0;
    std::vector<int> states;
};

// What the list of states is made from: the unscored states, each read, and their counts once
// counted.
struct StateWork {
    std::vector<int> unscored;
    std::vector<Counts> counts;
};

// What the list of characters is made from: the questions, each state read, and the expected
// number left by each once worked out (-1 where it is not one to ask).
struct CharacterJobs {
    std::vector<Question> questions;
    std::vector<double> share;  // 1 / k, for k from 1
    std::vector<double> expected;
};

StateWork UnscoredStates(Util::Identification& id, CellBits& bits) {
    Util::KeyStore& store = id.Store();
    StateWork work;
    for (int s = 0; s < store.StateCount(); ++s) {
        if (id.ScoreCode(s) != Util::scNone) continue;
        work.unscored.push_back(s);
        bits.Shown(store, s);  // any state the planes lack read here: the counting only reads
    }
    work.counts.resize(work.unscored.size());
    return work;
}

CharacterJobs Questions(Util::Identification& id, const keyformat::IndexDefinition& index,
                        CellBits& bits) {
    Util::KeyStore& store = id.Store();
    CharacterJobs jobs;
    for (const keyformat::IndexEntry& entry : index.entries) {
        std::vector<int> states = CharacterStates(id, entry);
        if (states.size() < 2) continue;
        // Read here any state the planes lack, so that working out the answers only reads.
        for (int s : states) bits.Shown(store, s);
        jobs.questions.push_back({entry.number, std::move(states)});
    }
    jobs.share.assign(static_cast<std::size_t>(store.StateCount()) + 1, 0.0);
    for (std::size_t k = 1; k < jobs.share.size(); ++k)
        jobs.share[k] = 1.0 / static_cast<double>(k);
    jobs.expected.assign(jobs.questions.size(), -1);
    return jobs;
}

// Counts the states of `states` and works out the questions of `jobs` (either may be nullptr),
// all on the same threads: the questions of most states first, so that no thread is left with
// a large one at the end, then the states in runs. Each thread works with buffers of its own;
// the states are all read beforehand, so the threads only read.
void CountAndWorkOut(StateWork* states, CharacterJobs* jobs, CellBits& bits, Util::KeyStore& store,
                     const Taxa& taxa, int m, bool unknownsMismatch) {
    constexpr std::size_t kStatesForAPiece = 256;
    const std::size_t words = bits.Words();
    std::vector<std::size_t> order;  // the questions, most states first
    std::size_t totalWords = 0;
    if (jobs != nullptr) {
        order.resize(jobs->questions.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [jobs](std::size_t a, std::size_t b) {
            return jobs->questions[a].states.size() > jobs->questions[b].states.size();
        });
        for (const Question& q : jobs->questions) totalWords += q.states.size() * words;
    }
    const std::size_t stateCount = states != nullptr ? states->unscored.size() : 0;
    const std::size_t runs = (stateCount + kStatesForAPiece - 1) / kStatesForAPiece;
    totalWords += stateCount * words;
    const std::uint64_t* slack = taxa.anySlack ? taxa.slack.data() : nullptr;
    const std::size_t threads = ThreadsFor(order.size() + runs, totalWords);
    const std::size_t items = order.size() + runs;
    std::atomic<std::size_t> next{0};
    const auto run = [&] {
        CharacterWork work;
        if (jobs != nullptr) work.share = jobs->share;
        for (std::size_t i = next.fetch_add(1, std::memory_order_relaxed); i < items;
             i = next.fetch_add(1, std::memory_order_relaxed)) {
            if (i < order.size()) {
                const std::size_t q = order[i];
                jobs->expected[q] = ExpectedLeft(work, bits, store, jobs->questions[q].states, taxa,
                                                 m, unknownsMismatch);
                continue;
            }
            const std::size_t first = (i - order.size()) * kStatesForAPiece;
            const std::size_t end = std::min(stateCount, first + kStatesForAPiece);
            for (std::size_t k = first; k < end; ++k)
                states->counts[k] =
                    bits.Count(store, states->unscored[k], taxa.matching.data(), slack);
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(run);
    run();
    for (std::thread& helper : helpers) helper.join();
}

// The list of states from their counts.
std::vector<Outcome> StatesList(const Util::Identification& id, const StateWork& work,
                                const Taxa& taxa, int m) {
    std::vector<Outcome> list;
    std::vector<long long> keys;
    const long long all = 2LL * m * m;  // the value for a state that removes no taxon
    for (std::size_t i = 0; i < work.unscored.size(); ++i) {
        const int s = work.unscored[i];
        const Counts& c = work.counts[i];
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

// The list of characters from their questions' expected numbers left.
std::vector<CharacterOutcome> CharactersList(const CharacterJobs& jobs, int m) {
    std::vector<CharacterOutcome> list;
    for (std::size_t i = 0; i < jobs.questions.size(); ++i) {
        if (jobs.expected[i] < 0) continue;
        list.push_back({jobs.questions[i].button, static_cast<int>(jobs.questions[i].states.size()),
                        jobs.expected[i]});
    }
    SortByExpected(list, m, [](const CharacterOutcome& a, const CharacterOutcome& b) {
        return a.button < b.button;
    });
    return list;
}

}  // namespace

std::vector<Outcome> ListBest(Util::Identification& id) {
    return ListBestBoth(id, keyformat::IndexDefinition()).states;
}

std::vector<Outcome> ListBest() {
    return ListBest(Util::ProgramIdentification());
}

std::vector<CharacterOutcome> ListBestCharacters(Util::Identification& id,
                                                 const keyformat::IndexDefinition& index) {
    Util::KeyStore& store = id.Store();
    platform::BusyGuard busy;
    const int m = id.MatchCount();
    if (!store.KeyOpen() || m == 0 || index.entries.empty()) return {};
    CellBits& bits = Bits(store);
    const Taxa taxa = MatchingTaxa(id, bits.Words());
    CharacterJobs jobs = Questions(id, index, bits);
    CountAndWorkOut(nullptr, &jobs, bits, store, taxa, m, id.UnknownsMismatch());
    return CharactersList(jobs, m);
}

BothLists ListBestBoth(Util::Identification& id, const keyformat::IndexDefinition& index) {
    Util::KeyStore& store = id.Store();
    platform::BusyGuard busy;
    BothLists lists;
    const int m = id.MatchCount();
    if (!store.KeyOpen() || m == 0) return lists;
    CellBits& bits = Bits(store);
    const Taxa taxa = MatchingTaxa(id, bits.Words());
    StateWork work = UnscoredStates(id, bits);
    CharacterJobs jobs;
    const bool characters = !index.entries.empty();
    if (characters) jobs = Questions(id, index, bits);
    CountAndWorkOut(&work, characters ? &jobs : nullptr, bits, store, taxa, m,
                    id.UnknownsMismatch());
    lists.states = StatesList(id, work, taxa, m);
    if (characters) lists.characters = CharactersList(jobs, m);
    return lists;
}

BothLists ListBestBoth() {
    Util::Identification& id = Util::ProgramIdentification();
    return ListBestBoth(id, id.Store().Index());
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
