#include <algorithm>
#include <random>

#include "keyformat/Text.h"
#include "kivowin/engine/BestStates.h"
#include "kivowin/engine/TaxonViews.h"
#include "tests/kivowin/engine/EngineFixture.h"

using namespace Util;
using BestStates::Outcome;
using TaxonViews::StateCells;
using testkeys::TinyKey;

namespace {

// Four taxa. Over all four: s0 and s4 split them 2/2 (E = 2, equal: s0 first), s1 is present
// in one (E = 2.5), s5 present in one, unknown in one (E = 2.625), s6 present in one, both or
// unknown in three (E = 3.625); s2 (all unknown) and s3 (all present) can remove no taxon.
TinyKey SevenStates() {
    TinyKey key = testkeys::UniformKey(4, 7);
    key.rows = {"++--", "+---", "????", "++++", "--++", "+?--", "+*??"};
    return key;
}

// Drops the counts where a test cares just about which states are listed and in what order.
std::vector<int> States(const std::vector<Outcome>& list) {
    std::vector<int> states;
    for (const Outcome& o : list) states.push_back(o.state);
    return states;
}

}  // namespace

TEST_F(EngineTest, BestListsStatesThatCanRemoveATaxonByExpectedTaxaLeft) {
    Open(SevenStates());
    EXPECT_EQ(BestStates::ListBest(id_),
              (std::vector<Outcome>{{0, 2, 2}, {4, 2, 2}, {1, 1, 3}, {5, 2, 3}, {6, 4, 3}}));
    // Over taxa 0 and 1, s5 reads "+?" and s6 "+*": one present and one undecided cell each.
    // Scored present they keep 2 taxa and scored absent 1, with equal weight for the undecided
    // cell: (3 * 2 + 1 * 1) / 4 = 1.75.
    id_.SelectState(0, srPresent);  // taxa 0 and 1 match: s4 is absent in both, s1 splits them
    EXPECT_EQ(BestStates::ListBest(id_), (std::vector<Outcome>{{1, 1, 1}, {5, 2, 1}, {6, 2, 1}}))
        << "s5 and s6 tie at E = 1.75: state order";
}

// While a group is open the matching taxa are those of its preview, so the ranking changes with
// each state added. Closing the group must leave the ranking as the preview had it.
TEST_F(EngineTest, BestDuringAnOrGroupCountsOverThePreviewsTaxa) {
    Open(SevenStates());
    id_.BeginOr();
    EXPECT_EQ(BestStates::ListBest(id_).size(), 5u) << "an empty group changes nothing";
    id_.SelectState(1, srPresent);  // preview: taxon 0 only
    EXPECT_EQ(id_.MatchCount(), 1);
    EXPECT_TRUE(BestStates::ListBest(id_).empty()) << "one taxon: nothing can remove another";
    id_.SelectState(4, srPresent);  // preview: taxa 0, 2, 3
    EXPECT_EQ(BestStates::ListBest(id_), (std::vector<Outcome>{{0, 1, 2}, {5, 1, 2}, {6, 3, 2}}))
        << "s1 and s4, in the group, are not offered; s5's unknown taxon 1 is left out";
    id_.EndOr();
    EXPECT_EQ(BestStates::ListBest(id_), (std::vector<Outcome>{{0, 1, 2}, {5, 1, 2}, {6, 3, 2}}));
}

TEST_F(EngineTest, BestUnderAToleranceKeepsTheTaxaThatStayWhateverTheAnswer) {
    // Four taxa. A taxon with fewer mismatches than the tolerance stays whatever the answer:
    // it is counted among those left by both answers.
    TinyKey key = testkeys::UniformKey(4, 5);
    key.rows = {"+---", "++--", "+-+-", "?*+-", "--++"};
    struct Request {
        int state;
        TScoreRequest request;
    };
    const struct {
        const char* name;
        int tolerance;
        bool inOrGroup;
        std::vector<Request> requests;
        int matching;
        std::vector<Outcome> best;
    } cases[] = {
        {"every taxon with slack", 1, false, {}, 4, {}},
        // s0 present: mismatches 0, 1, 1, 1; only taxon 0 has slack. s1 and s2 keep it when
        // scored absent (present side), s4 when scored present (absent side); s3 has it unknown.
        {"slack on either side",
         1,
         false,
         {{0, srPresent}},
         4,
         {{1, 2, 3}, {2, 2, 3}, {4, 3, 2}, {3, 3, 3}}},
        {"an open Or group with states counts one more",
         1,
         true,
         {{0, srPresent}},
         4,
         {{1, 2, 3}, {2, 2, 3}, {4, 3, 2}, {3, 3, 3}}},
        {"tolerance 0 as before",
         0,
         false,
         {},
         4,
         {{1, 2, 2}, {2, 2, 2}, {4, 2, 2}, {0, 1, 3}, {3, 3, 3}}},
        {"no matching taxon",
         1,
         false,
         {{0, srPresent}, {4, srPresent}, {2, srAbsent}, {3, srPresent}},
         0,
         {}},
    };
    for (const auto& c : cases) {
        Open(key);
        id_.SetTolerance(c.tolerance);
        if (c.inOrGroup) id_.BeginOr();
        for (const Request& r : c.requests) id_.SelectState(r.state, r.request);
        EXPECT_EQ(id_.MatchCount(), c.matching) << c.name;
        EXPECT_EQ(BestStates::ListBest(id_), c.best) << c.name;
        Close();
    }
}

TEST_F(EngineTest, BestIsEmptyWithoutMatchingTaxaOrUnscoredStates) {
    Open(SevenStates());
    id_.SelectState(0, srPresent);
    id_.SelectState(4, srPresent);  // s0 and s4 exclude each other
    EXPECT_EQ(id_.MatchCount(), 0);
    EXPECT_TRUE(BestStates::ListBest(id_).empty());
    Close();
    EXPECT_TRUE(BestStates::ListBest(id_).empty()) << "no key open";

    // Both states have one present and one unknown cell, so each can remove a taxon and is
    // offered. Scored present, each still keeps both taxa, which leaves nothing unscored to offer.
    TinyKey unsure = testkeys::UniformKey(2, 2);
    unsure.rows = {"+?", "?+"};
    Open(unsure, "unsure");
    EXPECT_EQ(States(BestStates::ListBest(id_)), (std::vector<int>{0, 1}));
    id_.SelectState(0, srPresent);
    id_.SelectState(1, srPresent);
    EXPECT_EQ(id_.MatchCount(), 2) << "unknown cells never conflict";
    EXPECT_TRUE(BestStates::ListBest(id_).empty()) << "every state scored";
}

TEST_F(EngineTest, BestAtTheLargestSizeAgreesWithItsDefinition) {
    // A scattered 1200 x 1200 matrix, a few scores: every listed state is checked against
    // the counts taken cell by cell, and every left-out unscored state removes no taxon; at
    // tolerance 2 the taxa with at most one mismatch stay whatever the answer.
    TinyKey key = testkeys::UniformKey(MaxItems, MaxItems);
    const char codes[] = "+-*?+-";
    std::mt19937 random(14);
    for (std::string& row : key.rows)
        for (char& cell : row) cell = codes[random() % 6];
    Open(key);
    id_.SelectState(3, srPresent);
    id_.SelectState(10, srAbsent);
    id_.SelectState(20, srPresent);
    for (const int tolerance : {0, 2}) {
        id_.SetTolerance(tolerance);
        const int m = id_.MatchCount();
        ASSERT_GT(m, 10);
        std::vector<long long> keys(MaxItems, -1);
        std::vector<Outcome> expected;
        for (int s = 0; s < MaxItems; ++s) {
            if (id_.ScoreCode(s) != scNone) continue;
            int p = 0, a = 0, pSlack = 0, aSlack = 0;
            for (int t = 0; t < MaxItems; ++t) {
                if (!id_.Matching(t)) continue;
                const bool slack = id_.MismatchCount(t) < tolerance;
                p += key_.GetCell(s, t) == ccPresent;
                a += key_.GetCell(s, t) == ccAbsent;
                pSlack += slack && key_.GetCell(s, t) == ccPresent;
                aSlack += slack && key_.GetCell(s, t) == ccAbsent;
            }
            const int u = m - p - a;
            const int yes = p + u + aSlack, no = a + u + pSlack;
            keys[s] = (2LL * p + u) * yes + (2LL * a + u) * no;
            if (keys[s] < 2LL * m * m) expected.push_back({s, yes, no});
        }
        std::stable_sort(
            expected.begin(), expected.end(),
            [&keys](const Outcome& x, const Outcome& y) { return keys[x.state] < keys[y.state]; });
        ASSERT_FALSE(expected.empty()) << tolerance;
        EXPECT_EQ(BestStates::ListBest(id_), expected) << tolerance;
    }
}

// s2 is unknown for both taxa and s3 present for both, so neither list holds them. A cell pair
// goes to the second list when exactly one side is unknown.
TEST_F(EngineTest, ComparisonListsOppositeCellsThenTheOnesUnknownForOneTaxon) {
    Open(SevenStates());
    const TaxonViews::Comparison c = TaxonViews::CompareTaxa(key_, 0, 2);
    EXPECT_EQ(c.differing, (std::vector<StateCells>{{0, ccPresent, ccAbsent},
                                                    {1, ccPresent, ccAbsent},
                                                    {4, ccAbsent, ccPresent},
                                                    {5, ccPresent, ccAbsent}}));
    EXPECT_EQ(c.oneUnknown, (std::vector<StateCells>{{6, ccPresent, ccUnknown}}));
    const TaxonViews::Comparison d = TaxonViews::CompareTaxa(key_, 1, 2);
    EXPECT_EQ(d.oneUnknown,
              (std::vector<StateCells>{{5, ccUnknown, ccAbsent}, {6, ccBoth, ccUnknown}}))
        << "variable against unknown is known against unknown";
    id_.SelectState(0, srPresent);  // scores play no part
    EXPECT_EQ(TaxonViews::CompareTaxa(key_, 0, 2).differing, c.differing);
    EXPECT_TRUE(TaxonViews::CompareTaxa(key_, 0, 0).differing.empty());
    EXPECT_TRUE(TaxonViews::CompareTaxa(key_, 0, 4).differing.empty()) << "no taxon 4";
}

// Taxon 0 reads "+*-+?+" down the rows, so states 0, 1, 3 and 5 are described; absent and unknown
// cells are left out.
TEST_F(EngineTest, DescriptionGroupsPresentAndVariableStatesUnderTheNarrowestIndexEntry) {
    TinyKey key = testkeys::UniformKey(2, 6);
    key.rows = {"+-", "*+", "-+", "++", "?+", "+-"};
    Open(key);
    // "Form" holds states 1 to 4, "Size" states 1 and 2 and "Both ends" 1 and 6 (from 1); the
    // narrowest holder of a state heads it, the earlier one among equals.
    const keyformat::IndexDefinition index = keyformat::ParseIndex(
        keyformat::SplitLines(
            "2 20 2\nLeaf\n2\nForm\n1 4\nSize\n1 2\nWhole\n1\nBoth ends\n-2 1 1 6 6\n"),
        6);
    // The message after the check is evaluated just on failure, when the list has a first element.
    ASSERT_TRUE(index.problems.empty()) << index.problems.front();
    const auto groups = TaxonViews::DescribeTaxon(key_, 0, index);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].heading, "Leaf:  Size");
    EXPECT_EQ(groups[0].states, (std::vector<StateCells>{{0, ccPresent}, {1, ccBoth}}));
    EXPECT_EQ(groups[1].heading, "Leaf:  Form");
    EXPECT_EQ(groups[1].states, (std::vector<StateCells>{{3, ccPresent}}));
    EXPECT_EQ(groups[2].heading, "Whole:  Both ends");
    EXPECT_EQ(groups[2].states, (std::vector<StateCells>{{5, ccPresent}}));

    const auto plain = TaxonViews::DescribeTaxon(key_, 1, keyformat::IndexDefinition{});
    ASSERT_EQ(plain.size(), 1u) << "no index: one group without a heading";
    EXPECT_EQ(plain[0].heading, "");
    EXPECT_EQ(
        plain[0].states,
        (std::vector<StateCells>{{1, ccPresent}, {2, ccPresent}, {3, ccPresent}, {4, ccPresent}}));

    // The index covers states 0 and 1. Taxon 1 shows states 1 to 4, so one falls under Size and
    // the other three go to the closing group.
    const auto outside = TaxonViews::DescribeTaxon(
        key_, 1, keyformat::ParseIndex(keyformat::SplitLines("1 20 1\nLeaf\n1\nSize\n1 2\n"), 6));
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(outside[1].heading, TaxonViews::kNotInIndexHeading);
    EXPECT_EQ(outside[1].states.size(), 3u);
}
