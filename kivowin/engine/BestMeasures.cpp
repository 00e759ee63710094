#include "kivowin/engine/BestMeasures.h"

#include <algorithm>
#include <cstdint>

#include "kivowin/engine/ExpectedOrder.h"
#include "platform/Busy.h"

namespace BestStates {

namespace {

// The matching taxa, and those of them that stay whatever the answer.
struct MatchingSets {
    std::vector<std::uint8_t> matching;
    std::vector<std::uint8_t> slack;
};

MatchingSets TakeMatching(const Util::Identification& id, int taxonCount) {
    MatchingSets sets;
    sets.matching.assign(static_cast<std::size_t>(taxonCount), 0);
    sets.slack.assign(static_cast<std::size_t>(taxonCount), 0);
    const int tolerance = id.Tolerance();
    for (int t = 0; t < taxonCount; ++t) {
        if (!id.Matching(t)) continue;
        sets.matching[static_cast<std::size_t>(t)] = 1;
        if (tolerance > 0 && id.MatchMismatchCount(t) < tolerance) {
            sets.slack[static_cast<std::size_t>(t)] = 1;
        }
    }
    return sets;
}

// The ends of the matching taxa with a known value, ascending, and which of them stay whatever
// the answer; kept across characters so that a list allocates once.
struct Ends {
    std::vector<double> lows, highs;
    std::vector<std::uint8_t> lowSlack, highSlack;

    void Take(const Util::NumericTable& numeric, int c, const MatchingSets& sets) {
        Keep(numeric.ByLow(c), numeric.LowsInOrder(c), sets, lows, lowSlack);
        Keep(numeric.ByHigh(c), numeric.HighsInOrder(c), sets, highs, highSlack);
    }

private:
    // The ends of the matching taxa among `taxa`, in order, without a branch a taxon.
    static void Keep(const std::vector<int>& taxa, const std::vector<double>& values,
                     const MatchingSets& sets, std::vector<double>& kept,
                     std::vector<std::uint8_t>& keptSlack) {
        kept.resize(taxa.size());
        keptSlack.resize(taxa.size());
        std::size_t n = 0;
        for (std::size_t i = 0; i < taxa.size(); ++i) {
            const auto t = static_cast<std::size_t>(taxa[i]);
            kept[n] = values[i];
            keptSlack[n] = sets.slack[t];
            n += sets.matching[t];
        }
        kept.resize(n);
        keptSlack.resize(n);
    }
};

struct Cut {
    long long value = 0;  // 2M E(x)
    double at = 0;
    bool found = false;
};

// The lowest 2M E(x) over the cuts, at the lowest x giving it: one sweep over the ends in
// ascending order, counting the highs at or below x and the lows at or below x.
Cut BestCut(const Ends& ends, int m) {
    const int known = static_cast<int>(ends.lows.size());
    std::size_t atLow = 0, atHigh = 0;
    int slackLowsAtOrBelow = 0, slackHighsAtOrBelow = 0;
    int slackKnown = 0;
    for (std::uint8_t s : ends.lowSlack) slackKnown += s;
    Cut best;
    while (atLow < ends.lows.size() || atHigh < ends.highs.size()) {
        const double x = atHigh >= ends.highs.size() ? ends.lows[atLow]
                         : atLow >= ends.lows.size()
                             ? ends.highs[atHigh]
                             : std::min(ends.lows[atLow], ends.highs[atHigh]);
        while (atLow < ends.lows.size() && ends.lows[atLow] <= x) {
            slackLowsAtOrBelow += ends.lowSlack[atLow];
            ++atLow;
        }
        while (atHigh < ends.highs.size() && ends.highs[atHigh] <= x) {
            slackHighsAtOrBelow += ends.highSlack[atHigh];
            ++atHigh;
        }
        const long long below = static_cast<long long>(atHigh);         // P: high <= x
        const long long above = known - static_cast<long long>(atLow);  // A: low > x
        const long long spanning = m - below - above;                   // U
        const long long slackAbove = slackKnown - slackLowsAtOrBelow;
        const long long left = below + spanning + slackAbove;            // L
        const long long right = above + spanning + slackHighsAtOrBelow;  // H
        const long long value = (2 * below + spanning) * left + (2 * above + spanning) * right;
        if (!best.found || value < best.value) best = {value, x, true};
    }
    return best;
}

}  // namespace

std::vector<MeasureOutcome> ListBestMeasures(const Util::Identification& id) {
    std::vector<MeasureOutcome> list;
    Util::KeyStore& store = id.Store();
    const Util::NumericTable& numeric = store.Numeric();
    const int m = id.MatchCount();
    if (!store.KeyOpen() || m == 0 || numeric.Count() == 0) return list;
    platform::BusyGuard busy;
    const MatchingSets sets = TakeMatching(id, std::min(store.TaxonCount(), numeric.TaxonCount()));
    const long long all = 2LL * m * m;  // the value for a question that removes no taxon
    Ends ends;
    for (int c = 0; c < numeric.Count(); ++c) {
        if (id.Measured(c)) continue;
        ends.Take(numeric, c, sets);
        const Cut cut = BestCut(ends, m);
        if (!cut.found || cut.value >= all) continue;
        list.push_back({c, cut.at, cut.value, static_cast<double>(cut.value) / (2.0 * m)});
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const MeasureOutcome& a, const MeasureOutcome& b) {
                         return a.twiceMExpected < b.twiceMExpected;
                     });
    return list;
}

std::vector<MeasureOutcome> ListBestMeasures() {
    return ListBestMeasures(Util::ProgramIdentification());
}

std::vector<RankedRow> RankWithMeasures(const std::vector<Outcome>& states,
                                        const std::vector<MeasureOutcome>& measures,
                                        const std::vector<CharacterOutcome>& characters,
                                        int matchCount) {
    using Kind = RankedRow::Kind;
    std::vector<RankedRow> rows;
    rows.reserve(states.size() + measures.size() + characters.size());
    for (std::size_t i = 0; i < states.size(); ++i)
        rows.push_back({Kind::State, states[i].state, static_cast<int>(i), states[i].expected});
    for (std::size_t i = 0; i < measures.size(); ++i) {
        rows.push_back(
            {Kind::Measure, measures[i].character, static_cast<int>(i), measures[i].expected});
    }
    for (std::size_t i = 0; i < characters.size(); ++i) {
        rows.push_back(
            {Kind::Character, characters[i].button, static_cast<int>(i), characters[i].expected});
    }
    SortByExpected(rows, matchCount, [](const RankedRow& a, const RankedRow& b) {
        if (a.kind != b.kind) return static_cast<int>(a.kind) < static_cast<int>(b.kind);
        return a.number < b.number;
    });
    return rows;
}

}  // namespace BestStates
