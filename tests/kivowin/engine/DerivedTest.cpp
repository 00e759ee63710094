/*
 * Small keys, one row per state and one column per taxon, are opened through EngineTest, scored
 * through id_ and read back as the lists Derived works out. The lists follow the scores held at
 * the moment of the call, so a test changes a score and asks again. State and taxon numbers count
 * from 0. The last two tests cover when a long list needs a question first and what the lists hold
 * with no key open.
 */
#include "kivowin/engine/Derived.h"
#include "tests/kivowin/engine/EngineFixture.h"

using namespace Util;
using testkeys::TinyKey;

TEST_F(EngineTest, DifferentiatingStatesAscendByCountWithTiesInIndexOrder) {
    TinyKey key = testkeys::UniformKey(4, 7);
    key.rows = {"+---",   // count 1
                "????",   // all may show it: not differentiating
                "++-+",   // 3
                "----",   // 0: not differentiating
                "-+--",   // 1 (tie with state 0: after it)
                "++--",   // 2
                "+--+"};  // 2 (scored below, so left out)
    Open(key);
    EXPECT_EQ(Derived::ListDifferentiating(id_), (std::vector<int>{0, 4, 5, 6, 2}));
    // Counts are now taken over taxa 0 and 3. States 0 and 5 both read "+-" there, one each, so
    // index order decides; state 4 reads "--" and drops out.
    id_.SelectState(6, srPresent);  // taxa 0 and 3 match now
    EXPECT_EQ(id_.MatchCount(), 2);
    EXPECT_EQ(Derived::ListDifferentiating(id_),
              (std::vector<int>{0, 5}));  // state 2 now fits both
}

TEST_F(EngineTest, TaxaByMismatchHoldsEveryTaxonAscendingWithTiesInIndexOrder) {
    TinyKey key = testkeys::UniformKey(5, 3);
    key.rows = {"+-+-+", "--++-", "+++++"};
    Open(key);
    id_.SelectState(0, srPresent);  // taxa 1 and 3 mismatch
    id_.SelectState(1, srPresent);  // taxa 0, 1, 4 mismatch
    EXPECT_EQ(Derived::ListTaxaByMismatch(id_), (std::vector<int>{2, 0, 3, 4, 1}));
}

TEST_F(EngineTest, MismatchedStatesOfATaxonLeaveOutOrGroups) {
    TinyKey key = testkeys::UniformKey(2, 4);
    key.rows = {"+-", "-+", "+-", "--"};
    Open(key);
    id_.SelectState(0, srPresent);
    id_.SelectState(1, srAbsent);
    id_.SelectState(3, srAbsent);  // no conflicts: absent everywhere
    EXPECT_EQ(Derived::ListMismatchedStates(id_, 1), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Derived::ListMismatchedStates(id_, 0).empty());
    id_.SelectState(0, srClear);
    id_.SelectState(1, srClear);
    id_.BeginOr();
    id_.SelectState(2, srPresent);  // taxon 1 fails the group
    id_.EndOr();
    EXPECT_EQ(id_.MismatchCount(1), 1);
    // The failed group counts as one mismatch of taxon 1, yet no single state of it is listed.
    // State 3 is still scored absent and conflicts with neither taxon.
    EXPECT_TRUE(Derived::ListMismatchedStates(id_, 1).empty());
    EXPECT_TRUE(Derived::ListMismatchedStates(id_, -1).empty());
    EXPECT_EQ(Derived::ListTaxaByMismatch(id_), (std::vector<int>{0, 1}));
}

// The rows sit on both sides of each limit: 10 against 11 matching taxa, 201 against 202 states,
// 101 against 102 taxa. In the last row 190 of 200 taxa are scored out, which leaves 10: the first
// question goes by matching taxa, the second by all taxa.
TEST_F(EngineTest, SizeGuardsAskOnlyForLargeKeys) {
    const struct {
        int taxa, states;
        int scoredAbsentTaxa;  // taxa made to mismatch so the rest match
        bool asksDifferentiating, asksTaxa;
    } cases[] = {{10, 500, 0, false, false},  {11, 500, 0, true, false},
                 {11, 201, 0, false, false},  {11, 202, 0, true, false},
                 {101, 10, 0, false, false},  {102, 10, 0, false, true},
                 {200, 300, 190, false, true}};
    for (const auto& c : cases) {
        TinyKey key = testkeys::UniformKey(c.taxa, c.states, '?');
        for (int t = 0; t < c.scoredAbsentTaxa; ++t) key.rows[0][t] = '-';
        Open(key);
        if (c.scoredAbsentTaxa) id_.SelectState(0, srPresent);
        EXPECT_EQ(Derived::DifferentiatingNeedsAsking(id_), c.asksDifferentiating)
            << c.taxa << "x" << c.states;
        EXPECT_EQ(Derived::TaxaByMismatchNeedsAsking(id_), c.asksTaxa) << c.taxa << "x" << c.states;
        Close();
    }
}

TEST_F(EngineTest, DerivedListsAreEmptyWithNoKeyOpen) {
    Open(testkeys::UniformKey(3, 3, '+'));
    // The files stay open and just the flag is lowered. With the flag up, ListTaxaByMismatch would
    // hold all three taxa.
    key_.SetKeyOpen(false);
    EXPECT_TRUE(Derived::ListDifferentiating(id_).empty());
    EXPECT_TRUE(Derived::ListTaxaByMismatch(id_).empty());
    EXPECT_TRUE(Derived::ListMismatchedStates(id_, 0).empty());
}
