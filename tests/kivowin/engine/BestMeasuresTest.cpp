#include "kivowin/engine/BestMeasures.h"
#include "tests/kivowin/engine/EngineFixture.h"

using namespace Util;
using BestStates::MeasureOutcome;
using BestStates::RankedRow;
using testkeys::TinyKey;

namespace {

// Four taxa, each state present in taxa 0 and 1 only, and the numeric characters given.
TinyKey KeyWith(std::vector<testkeys::TinyNumeric> numeric) {
    TinyKey key = testkeys::UniformKey(4, 2);
    key.rows = {"++--", "++--"};
    key.numeric = std::move(numeric);
    return key;
}

testkeys::TinyNumeric Character(std::vector<std::string> values) {
    return {"N", "", keyformat::NumericKind::Real, std::move(values)};
}

}  // namespace

TEST_F(EngineTest, TheCutIsTheLowestEndGivingTheLowestExpectedNumberLeft) {
    const struct {
        const char* name;
        std::vector<std::string> values;
        bool listed;
        long long twiceM;  // 2M E at the best cut
        double cut;
    } cases[] = {
        // Points 1 2 3 4: the cut at 2 halves them, (4 * 2 + 4 * 2) = 16.
        {"points", {"1", "2", "3", "4"}, true, 16, 2},
        // Ranges with an unknown: at 4, P = 2 (1-3, 2-4), A = 1 (5), U = 1: 5 * 3 + 3 * 2 = 21.
        {"ranges and an unknown", {"1-3", "2-4", "", "5"}, true, 21, 4},
        // Extremes widen the full range: at 3, 2-3(-4) spans the cut (21); at 4 the taxa
        // split 2 / 2 (16).
        {"extremes", {"(0-)1-3", "2-3(-4)", "5", "6"}, true, 16, 4},
        // A point range every taxon has: no cut removes a taxon (2M E = 2M M = 32).
        {"one point for all", {"3", "3", "3", "3"}, false, 0, 0},
        {"every taxon unknown", {"", "", "", ""}, false, 0, 0},
        {"unknown and inapplicable", {"-", "", "-", ""}, false, 0, 0},
        // One known value: P = 1 at its end, U = 3: (2 + 3) * 4 + 3 * 3 = 29 < 32.
        {"one known taxon", {"7", "", "-", ""}, true, 29, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(KeyWith({Character(c.values)}));
        const std::vector<MeasureOutcome> best = BestStates::ListBestMeasures(id_);
        ASSERT_EQ(best.size(), c.listed ? 1U : 0U);
        if (c.listed) {
            EXPECT_EQ(best[0].character, 0);
            EXPECT_EQ(best[0].twiceMExpected, c.twiceM);
            EXPECT_EQ(best[0].cut, c.cut);
            EXPECT_DOUBLE_EQ(best[0].expected, c.twiceM / 8.0);
        }
        Close();
    }
}

TEST_F(EngineTest, TaxaWithMismatchesToSpareStayOnBothSidesOfTheCut) {
    // At tolerance 1, s0 present gives taxa 2 and 3 a mismatch; taxa 0 and 1 stay whatever the
    // answer. Cuts 2 and 3 both give (4 * 2 + 4 * 4) = (6 * 3 + 2 * 3) = 24: the lower one wins.
    Open(KeyWith({Character({"1", "2", "3", "4"})}));
    id_.SetTolerance(1);
    id_.SelectState(0, srPresent);
    ASSERT_EQ(id_.MatchCount(), 4);
    const std::vector<MeasureOutcome> best = BestStates::ListBestMeasures(id_);
    ASSERT_EQ(best.size(), 1U);
    EXPECT_EQ(best[0].twiceMExpected, 24);
    EXPECT_EQ(best[0].cut, 2);
}

TEST_F(EngineTest, BestMeasuresFollowTheMatchingTaxaAndLeaveAnsweredCharactersOut) {
    Open(KeyWith({Character({"1", "2", "3", "4"}), Character({"1", "2", "3", "4"}),
                  Character({"1-3", "2-4", "", "5"})}));
    std::vector<MeasureOutcome> best = BestStates::ListBestMeasures(id_);
    ASSERT_EQ(best.size(), 3U);
    EXPECT_EQ(best[0].character, 0) << "equal values in key order";
    EXPECT_EQ(best[1].character, 1);
    EXPECT_EQ(best[2].character, 2) << "21 after 16";

    id_.Measure(0, {1, 2});  // taxa 0 and 1 are left
    best = BestStates::ListBestMeasures(id_);
    ASSERT_EQ(best.size(), 2U) << "0 is answered";
    EXPECT_EQ(best[0].character, 1);
    EXPECT_EQ(best[0].twiceMExpected, 4) << "M = 2: the cut at 1 leaves one either way";
    EXPECT_EQ(best[0].cut, 1);
    EXPECT_EQ(best[1].character, 2);
    EXPECT_EQ(best[1].twiceMExpected, 7) << "at 1, 2-4 lies above and 1-3 spans: 1 + 3 * 2";
    EXPECT_EQ(best[1].cut, 1);

    id_.SelectState(1, srAbsent);  // no taxon is left
    ASSERT_EQ(id_.MatchCount(), 0);
    EXPECT_TRUE(BestStates::ListBestMeasures(id_).empty());
}

TEST_F(EngineTest, StatesComeBeforeNumericCharactersOfTheSameValue) {
    // s0 splits the four taxa 2 / 2 (16), as numeric character 1 does at its cut; character 0
    // does worse (21).
    Open(KeyWith({Character({"1-3", "2-4", "", "5"}), Character({"1", "2", "3", "4"})}));
    const std::vector<BestStates::Outcome> states = BestStates::ListBest(id_);
    const std::vector<MeasureOutcome> measures = BestStates::ListBestMeasures(id_);
    ASSERT_EQ(states.size(), 2U);
    const std::vector<BestStates::CharacterOutcome> buttons = {{0, 2, 2.0}, {1, 2, 1.0}};
    const std::vector<RankedRow> rows =
        BestStates::RankWithMeasures(states, measures, buttons, id_.MatchCount());
    std::vector<std::pair<RankedRow::Kind, int>> order;
    for (const RankedRow& row : rows) order.emplace_back(row.kind, row.number);
    using Kind = RankedRow::Kind;
    EXPECT_EQ(order, (std::vector<std::pair<Kind, int>>{{Kind::Character, 1},
                                                        {Kind::State, 0},
                                                        {Kind::State, 1},
                                                        {Kind::Measure, 1},
                                                        {Kind::Character, 0},
                                                        {Kind::Measure, 0}}));
    EXPECT_EQ(rows[3].item, 0) << "the position in the numeric list";
}
