#include "Derived.h"
#include "EngineFixture.h"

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
    EXPECT_EQ(Derived::ListDifferentiating(), (std::vector<int>{0, 4, 5, 6, 2}));
    SelectState(6, srPresent);  // taxa 0 and 3 match now
    EXPECT_EQ(MatchCount(), 2);
    EXPECT_EQ(Derived::ListDifferentiating(), (std::vector<int>{0, 5}));  // state 2 now fits both
}

TEST_F(EngineTest, TaxaByMismatchHoldsEveryTaxonAscendingWithTiesInIndexOrder) {
    TinyKey key = testkeys::UniformKey(5, 3);
    key.rows = {"+-+-+", "--++-", "+++++"};
    Open(key);
    SelectState(0, srPresent);  // taxa 1 and 3 mismatch
    SelectState(1, srPresent);  // taxa 0, 1, 4 mismatch
    EXPECT_EQ(Derived::ListTaxaByMismatch(), (std::vector<int>{2, 0, 3, 4, 1}));
}

TEST_F(EngineTest, MismatchedStatesOfATaxonLeaveOutOrGroups) {
    TinyKey key = testkeys::UniformKey(2, 4);
    key.rows = {"+-", "-+", "+-", "--"};
    Open(key);
    SelectState(0, srPresent);
    SelectState(1, srAbsent);
    SelectState(3, srAbsent);  // no conflicts: absent everywhere
    EXPECT_EQ(Derived::ListMismatchedStates(1), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Derived::ListMismatchedStates(0).empty());
    SelectState(0, srClear);
    SelectState(1, srClear);
    BeginOr();
    SelectState(2, srPresent);  // taxon 1 fails the group
    EndOr();
    EXPECT_EQ(MismatchCount(1), 1);
    EXPECT_TRUE(Derived::ListMismatchedStates(1).empty());
    EXPECT_TRUE(Derived::ListMismatchedStates(-1).empty());
    EXPECT_EQ(Derived::ListTaxaByMismatch(), (std::vector<int>{0, 1}));
}

TEST_F(EngineTest, SizeGuardsAskOnlyForLargeKeys) {
    const struct {
        int taxa, states;
        int scoredAbsentTaxa;  // taxa made to mismatch so the rest match
        bool asksDifferentiating, asksTaxa;
    } cases[] = {{10, 500, 0, false, false}, {11, 500, 0, true, false}, {11, 201, 0, false, false},
                 {11, 202, 0, true, false},  {101, 10, 0, false, false}, {102, 10, 0, false, true},
                 {200, 300, 190, false, true}};
    for (const auto& c : cases) {
        TinyKey key = testkeys::UniformKey(c.taxa, c.states, '?');
        for (int t = 0; t < c.scoredAbsentTaxa; ++t) key.rows[0][t] = '-';
        Open(key);
        if (c.scoredAbsentTaxa) SelectState(0, srPresent);
        EXPECT_EQ(Derived::DifferentiatingNeedsAsking(), c.asksDifferentiating) << c.taxa << "x" << c.states;
        EXPECT_EQ(Derived::TaxaByMismatchNeedsAsking(), c.asksTaxa) << c.taxa << "x" << c.states;
        Close();
    }
}

TEST_F(EngineTest, SizeGuardsAskWithTheirOwnWordsAndHonourTheAnswer) {
    Open(testkeys::UniformKey(102, 202, '?'));
    dialogs_.QueueAnswer(platform::Answer::Yes);
    EXPECT_TRUE(Derived::ConfirmDifferentiating());
    dialogs_.QueueAnswer(platform::Answer::No);
    EXPECT_FALSE(Derived::ConfirmTaxaByMismatch());
    EXPECT_FALSE(Derived::ConfirmDifferentiating());  // a closed box is not a Yes
    ASSERT_EQ(dialogs_.shown().size(), 3u);
    EXPECT_EQ(dialogs_.shown()[0].kind, platform::MessageKind::Information);
    EXPECT_EQ(dialogs_.shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(dialogs_.shown()[0].text,
              "If more than about 10 taxa match in a large key, the Differentiating States "
              "function may require some time to complete.  Do you want to continue this operation?");
    EXPECT_EQ(dialogs_.shown()[1].kind, platform::MessageKind::Warning);
    EXPECT_EQ(dialogs_.shown()[1].text,
              "Calculating Mismatched States for large keys can require some time.  Do you want "
              "to continue this operation?");
}

TEST_F(EngineTest, DerivedListsAreEmptyWithNoKeyOpen) {
    Open(testkeys::UniformKey(3, 3, '+'));
    SetKeyOpen(false);
    EXPECT_TRUE(Derived::ListDifferentiating().empty());
    EXPECT_TRUE(Derived::ListTaxaByMismatch().empty());
    EXPECT_TRUE(Derived::ListMismatchedStates(0).empty());
}
