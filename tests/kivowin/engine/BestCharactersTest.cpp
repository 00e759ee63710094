#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "keyformat/IndexFile.h"
#include "kivowin/engine/BestStates.h"
#include "tests/kivowin/engine/EngineFixture.h"

using namespace Util;
using BestStates::CharacterOutcome;
using BestStates::Row;
using testkeys::TinyKey;

namespace {

// Four taxa. Button 0 "Family" (s0 to s2) gives each taxon one state; button 1 (s3 to s5) has
// a taxon with s3 both, two with none of its states shown (unknown or absent throughout); button
// 2 overlaps both (s1, s2, then s2 again and s3), so taxon 1 has two of its states.
TinyKey SixStates() {
    TinyKey key = testkeys::UniformKey(4, 6);
    key.rows = {"+---", "-+--", "--++", "+*?-", "????", "----"};
    return key;
}

keyformat::IndexDefinition ThreeButtons() {
    return keyformat::ParseIndex(
        {"1 22 2", "Characters", "3", "Family", "1 3", "Other", "4 6", "Overlap", "-2 2 3 3 4"}, 6);
}

struct Request {
    int state;
    TScoreRequest request;
};

}  // namespace

TEST_F(EngineTest, BestCharactersAskEachButtonAsOneQuestion) {
    const struct {
        const char* name;
        int tolerance;
        std::vector<Request> requests;
        std::vector<CharacterOutcome> best;
    } cases[] = {
        // Family: f = 1, 1, 2 and L = 1, 1, 2: E = 6/4. Overlap: taxon 1 shares 1/2 between s1
        // and s3: E = (0.5 + 4 + 4.5) / 4. Other: the two taxa without a state share 1/3 each.
        {"taxa with one, several or none of the states",
         0,
         {},
         {{0, 3, 1.5}, {2, 3, 2.25}, {1, 3, 8.0 / 3}}},
        {"a state scored absent leaves the others",
         0,
         {{0, srAbsent}},
         {{0, 2, 5.0 / 3}, {1, 3, 16.0 / 9}, {2, 3, 5.5 / 3}}},
        {"a state scored present answers every button that has it",
         0,
         {{2, srPresent}},
         {{1, 3, 1.0}}},
        {"every taxon with slack", 1, {}, {}},
        {"no matching taxon", 0, {{0, srPresent}, {1, srPresent}}, {}},
        {"one state left is no question",
         0,
         {{0, srAbsent}, {1, srAbsent}, {3, srAbsent}, {4, srAbsent}},
         {}},
    };
    for (const auto& c : cases) {
        Open(SixStates());
        id_.SetTolerance(c.tolerance);
        for (const Request& r : c.requests) id_.SelectState(r.state, r.request);
        EXPECT_EQ(BestStates::ListBestCharacters(id_, ThreeButtons()), c.best) << c.name;
        Close();
    }
    Open(SixStates());
    EXPECT_TRUE(BestStates::ListBestCharacters(id_, keyformat::IndexDefinition()).empty())
        << "a key without an index ranks states only";
}

TEST_F(EngineTest, BestRanksStatesAndCharactersTogetherStatesFirstOnATie) {
    Open(SixStates());
    const std::vector<Row> rows = BestStates::RankTogether(
        BestStates::ListBest(id_), BestStates::ListBestCharacters(id_, ThreeButtons()), 4);
    std::vector<std::string> order;
    for (const Row& row : rows)
        order.push_back((row.character ? "b" : "s") + std::to_string(row.number));
    EXPECT_EQ(order, (std::vector<std::string>{"b0", "s2", "b2", "s0", "s1", "b1", "s3"}));

    // Two taxa, two buttons over s0 and s1: every row expects 1 left. "Leaf" (s2, s3) is absent
    // throughout in both taxa: no one can answer it, so it is not asked (its E would be 0).
    TinyKey pair = testkeys::UniformKey(2, 4);
    pair.rows = {"+-", "-+", "--", "--"};
    Open(pair, "pair");
    const keyformat::IndexDefinition twice =
        keyformat::ParseIndex({"1 22 2", "G", "3", "Y", "1 2", "X", "1 2", "Leaf", "3 4"}, 4);
    const std::vector<Row> tied = BestStates::RankTogether(
        BestStates::ListBest(id_), BestStates::ListBestCharacters(id_, twice), 2);
    order.clear();
    for (const Row& row : tied)
        order.push_back((row.character ? "b" : "s") + std::to_string(row.number));
    EXPECT_EQ(order, (std::vector<std::string>{"s0", "s1", "b0", "b1"}));
}

namespace {

// Sixteen taxa: "Family" has eight states, two taxa to each; "Size" two, one taxon of each
// family to each.
TinyKey Families() {
    TinyKey key = testkeys::UniformKey(16, 10, '-');
    for (int t = 0; t < 16; ++t) {
        key.rows[static_cast<std::size_t>(t / 2)][static_cast<std::size_t>(t)] = '+';
        key.rows[static_cast<std::size_t>(8 + t % 2)][static_cast<std::size_t>(t)] = '+';
    }
    return key;
}

}  // namespace

TEST_F(EngineTest, BestWithCharactersNeedsFewerAnswersToNameATaxon) {
    const keyformat::IndexDefinition index =
        keyformat::ParseIndex({"1 22 2", "Characters", "2", "Family", "1 8", "Size", "9 10"}, 10);
    const int target = 15;  // the last family's second taxon
    // Follows the top row of Best, answering as the target taxon would, until one taxon is left.
    const auto answers = [&](bool characters) {
        Open(Families());
        int count = 0;
        while (id_.MatchCount() > 1 && count < 20) {
            const std::vector<Row> rows =
                BestStates::RankTogether(BestStates::ListBest(id_),
                                         characters ? BestStates::ListBestCharacters(id_, index)
                                                    : std::vector<CharacterOutcome>{},
                                         id_.MatchCount());
            if (rows.empty()) break;
            int state = rows[0].number;
            if (rows[0].character) {
                const keyformat::IndexRange range =
                    index.entries[static_cast<std::size_t>(state)].ranges[0];
                for (int s = range.first; s <= range.last; ++s)
                    if (key_.GetCell(s, target) == ccPresent) state = s;
                id_.SelectState(state, srPresent);
            } else {
                id_.SelectState(state,
                                key_.GetCell(state, target) == ccPresent ? srPresent : srAbsent);
            }
            ++count;
        }
        EXPECT_EQ(id_.MatchCount(), 1);
        EXPECT_TRUE(id_.Matching(target));
        Close();
        return count;
    };
    EXPECT_EQ(answers(false), 8) << "Size first, then one family at a time";
    EXPECT_EQ(answers(true), 2) << "which family, then which size";
}

TEST_F(EngineTest, BestCharactersOnAScatteredKeyAgreeWithTheirDefinitionTaxonByTaxon) {
    // 300 taxa, buttons of 2 to 40 states over scattered cells: a taxon shows up to 40 states
    // of a button, so the counts of shown states take six bits. Every E is checked against
    // the sums taken taxon by taxon, under tolerance 0 and 2.
    constexpr int kTaxa = 300, kStates = 420;
    TinyKey key = testkeys::UniformKey(kTaxa, kStates);
    const char codes[] = "+-*?---";
    std::mt19937 random(29);
    for (std::string& row : key.rows)
        for (char& cell : row) cell = codes[random() % 7];
    Open(key);
    std::vector<std::string> lines = {"1 22 2", "Characters", "20"};
    std::vector<std::vector<int>> buttons;
    for (int b = 0, first = 0; b < 20; ++b) {
        const int size = 2 + b * 2;  // 2, 4, ... 40 states
        lines.push_back("B" + std::to_string(b));
        lines.push_back(std::to_string(first + 1) + " " + std::to_string(first + size));
        buttons.emplace_back();
        for (int s = first; s < first + size; ++s) buttons.back().push_back(s);
        first += size;
    }
    const keyformat::IndexDefinition index = keyformat::ParseIndex(lines, kStates);
    id_.SelectState(0, srPresent);
    id_.SelectState(5, srAbsent);
    for (const int tolerance : {0, 2}) {
        id_.SetTolerance(tolerance);
        const int m = id_.MatchCount();
        ASSERT_GT(m, 20);
        std::vector<CharacterOutcome> expected;
        for (std::size_t b = 0; b < buttons.size(); ++b) {
            std::vector<int> states;
            bool answered = false;
            for (int s : buttons[b]) {
                answered = answered || id_.ScoreCode(s) == scPresent;
                if (id_.ScoreCode(s) == scNone) states.push_back(s);
            }
            if (answered || states.size() < 2) continue;
            std::vector<int> shown(kTaxa, 0);
            bool someNotAbsent = false;
            for (int t = 0; t < kTaxa; ++t) {
                if (!id_.Matching(t)) continue;
                for (int s : states) {
                    const TCellCode cell = key_.GetCell(s, t);
                    shown[t] += cell == ccPresent || cell == ccBoth;
                    someNotAbsent = someNotAbsent || cell != ccAbsent;
                }
            }
            double sum = 0;
            bool removes = false;
            for (int s : states) {
                double f = 0;
                int left = 0;
                for (int t = 0; t < kTaxa; ++t) {
                    if (!id_.Matching(t)) continue;
                    const TCellCode cell = key_.GetCell(s, t);
                    if (shown[t] == 0) f += 1.0 / static_cast<double>(states.size());
                    if (cell == ccPresent || cell == ccBoth) f += 1.0 / shown[t];
                    left += cell != ccAbsent || id_.MismatchCount(t) < tolerance;
                }
                removes = removes || (left < m && f > 0);
                sum += f * left;
            }
            if (someNotAbsent && removes)
                expected.push_back({static_cast<int>(b), static_cast<int>(states.size()), sum / m});
        }
        std::vector<CharacterOutcome> got = BestStates::ListBestCharacters(id_, index);
        ASSERT_FALSE(expected.empty()) << tolerance;
        std::sort(got.begin(), got.end(), [](const CharacterOutcome& a, const CharacterOutcome& b) {
            return a.button < b.button;
        });
        EXPECT_EQ(got, expected) << tolerance;
    }
}

TEST_F(EngineTest, BestBothListsAtOnceAreTheListsMadeOneAfterTheOther) {
    // 3,200 taxa and 4,200 states: enough cells for the counting to be shared among threads,
    // the states in runs that do not divide them evenly, buttons of 2 to 60 states.
    constexpr int kTaxa = 3200, kStates = 4200;
    TinyKey key = testkeys::UniformKey(kTaxa, kStates);
    const char codes[] = "+-*?--";
    std::mt19937 random(7);
    for (std::string& row : key.rows)
        for (char& cell : row) cell = codes[random() % 6];
    Open(key);
    std::vector<std::string> lines = {"1 22 2", "Characters", "30"};
    for (int b = 0, first = 0; b < 30; ++b) {
        const int size = 2 + b * 2;
        lines.push_back("B" + std::to_string(b));
        lines.push_back(std::to_string(first + 1) + " " + std::to_string(first + size));
        first += size;
    }
    const keyformat::IndexDefinition index = keyformat::ParseIndex(lines, kStates);
    id_.SelectState(1, srPresent);
    id_.SelectState(40, srAbsent);
    for (const int tolerance : {0, 1}) {
        id_.SetTolerance(tolerance);
        const std::vector<BestStates::Outcome> states = BestStates::ListBest(id_);
        const std::vector<CharacterOutcome> characters = BestStates::ListBestCharacters(id_, index);
        ASSERT_GT(states.size(), 1000U) << tolerance;
        ASSERT_GT(characters.size(), 20U) << tolerance;
        const BestStates::BothLists both = BestStates::ListBestBoth(id_, index);
        EXPECT_EQ(both.states, states) << tolerance;
        EXPECT_EQ(both.characters, characters) << tolerance;
        const BestStates::BothLists noIndex =
            BestStates::ListBestBoth(id_, keyformat::IndexDefinition());
        EXPECT_EQ(noIndex.states, states) << tolerance;
        EXPECT_TRUE(noIndex.characters.empty()) << tolerance;
    }
}
