#include <random>

#include "kivowin/engine/BestStates.h"
#include "kivowin/engine/Derived.h"
#include "tests/kivowin/engine/EngineFixture.h"

using namespace Util;
using testkeys::TinyKey;

namespace {

// Four taxa. s0 present leaves taxon 0 without mismatches and gives the others one each;
// s1 present gives taxa 2 and 3 one more; s2 is absent only in taxon 3; s3 is absent in all.
TinyKey FourStates() {
    TinyKey key = testkeys::UniformKey(4, 4);
    key.rows = {"+---", "++--", "+++-", "----"};
    return key;
}

std::vector<int> MatchingTaxa(const Identification& id) {
    std::vector<int> taxa;
    for (int t = 0; t < id.Store().TaxonCount(); ++t)
        if (id.Matching(t)) taxa.push_back(t);
    return taxa;
}

}  // namespace

TEST_F(EngineTest, ToleranceLetsTaxaMatchWithUpToThatManyMismatches) {
    Open(FourStates());
    EXPECT_EQ(id_.Tolerance(), 0);
    id_.SelectState(0, srPresent);
    id_.SelectState(1, srPresent);  // mismatches 0, 1, 2, 2
    const struct {
        int tolerance;
        std::vector<int> matching;
        int s2Count;  // StateMatchCount of s2, over the taxa within the tolerance
    } cases[] = {{0, {0}, 1}, {1, {0, 1}, 2}, {2, {0, 1, 2, 3}, 3}, {9, {0, 1, 2, 3}, 3}};
    for (const auto& c : cases) {
        id_.SetTolerance(c.tolerance);
        EXPECT_EQ(MatchingTaxa(id_), c.matching) << c.tolerance;
        EXPECT_EQ(id_.MatchCount(), static_cast<int>(c.matching.size())) << c.tolerance;
        EXPECT_EQ(id_.StateMatchCount(2), c.s2Count) << c.tolerance;
    }
    EXPECT_EQ(Derived::ListDifferentiating(id_), std::vector<int>{2})
        << "with all four matching, s2 sets taxon 3 apart";
    EXPECT_TRUE(BestStates::ListBest(id_).empty())
        << "at tolerance 9 every taxon stays whatever the answer";
    id_.SetTolerance(2);
    EXPECT_EQ(BestStates::ListBest(id_), (std::vector<BestStates::Outcome>{{2, 3, 3}}))
        << "scored absent, s2 leaves taxon 3 and taxa 0 and 1, which have a mismatch to spare";

    id_.SetTolerance(1);
    id_.SelectState(1, srClear);  // mismatches 0, 1, 1, 1
    EXPECT_EQ(MatchingTaxa(id_), (std::vector<int>{0, 1, 2, 3})) << "a cleared score counts again";
    id_.SelectState(0, srAbsent);  // mismatches 1, 0, 0, 0
    EXPECT_EQ(id_.MatchCount(), 4);
    id_.ResetScores();
    EXPECT_EQ(id_.Tolerance(), 1) << "a reset keeps the setting";
    EXPECT_EQ(id_.MatchCount(), 4);

    id_.SetTolerance(12);
    EXPECT_EQ(id_.Tolerance(), 9);
    id_.SetTolerance(-3);
    EXPECT_EQ(id_.Tolerance(), 0);
}

TEST_F(EngineTest, ToleranceCountsAnOpenOrGroupAsOneMoreMismatchInThePreview) {
    Open(FourStates());
    id_.SetTolerance(1);
    id_.SelectState(0, srPresent);  // mismatches 0, 1, 1, 1: all four match
    id_.BeginOr();
    EXPECT_EQ(id_.MatchCount(), 4) << "an empty group changes nothing";
    id_.SelectState(3, srPresent);  // no taxon has s3: the group fails all four
    EXPECT_EQ(MatchingTaxa(id_), std::vector<int>{0}) << "only taxon 0 can take one more";
    id_.SelectState(2, srPresent);  // taxa 0, 1, 2 have s2
    EXPECT_EQ(MatchingTaxa(id_), (std::vector<int>{0, 1, 2}));
    id_.SetTolerance(2);
    EXPECT_EQ(id_.MatchCount(), 4) << "the preview follows a new tolerance";
    id_.SetTolerance(1);
    id_.EndOr();  // taxon 3 now has two mismatches
    EXPECT_EQ(id_.MismatchCount(3), 2);
    EXPECT_EQ(MatchingTaxa(id_), (std::vector<int>{0, 1, 2})) << "the closed group as its preview";
    id_.SelectState(2, srClear);  // dissolves the group
    EXPECT_EQ(id_.ScoreCode(3), scNone);
    EXPECT_EQ(id_.MismatchCount(3), 1);
    EXPECT_EQ(id_.MatchCount(), 4);
}

// Whatever the scores, the tolerance leaves the mismatch counts alone, and outside an Or group
// a taxon matches exactly when its mismatches are within it; at tolerance 0 that is "no
// mismatch", as before the setting existed.
TEST_F(EngineTest, ToleranceOnlyMovesTheLineBetweenMatchingAndNotOverRandomScoring) {
    TinyKey key = testkeys::UniformKey(30, 25);
    std::mt19937 random(14);
    const char cells[] = "+-*?";
    for (std::string& row : key.rows)
        for (char& cell : row) cell = cells[random() % 4];
    Open(key);
    Identification strict(key_);
    strict.ResetScores();
    for (int tolerance : {0, 1, 3}) {
        id_.ResetScores();
        strict.ResetScores();
        id_.SetTolerance(tolerance);
        for (int step = 0; step < 300; ++step) {
            const int state = static_cast<int>(random() % 25);
            const auto request = static_cast<TScoreRequest>(random() % 4);
            if (random() % 10 == 0) {
                if (id_.OrMode()) {
                    id_.EndOr();
                    strict.EndOr();
                } else {
                    id_.BeginOr();
                    strict.BeginOr();
                }
            }
            id_.SelectState(state, request);
            strict.SelectState(state, request);
            int matching = 0;
            for (int t = 0; t < 30; ++t) {
                ASSERT_EQ(id_.MismatchCount(t), strict.MismatchCount(t)) << step;
                if (!id_.OrMode()) {
                    ASSERT_EQ(id_.Matching(t), id_.MismatchCount(t) <= tolerance) << step;
                    ASSERT_EQ(strict.Matching(t), strict.MismatchCount(t) == 0) << step;
                }
                matching += id_.Matching(t);
            }
            ASSERT_EQ(id_.MatchCount(), matching) << step;
        }
        if (id_.OrMode()) {
            id_.EndOr();
            strict.EndOr();
        }
    }
}

// "Unknown counts as a mismatch": an unknown cell of a scored state removes the taxon as a
// contradicting cell does, in plain scores, Or groups, under a tolerance, in the state counts
// and in Best; turned on during an identification it gives what scoring with it on gives.
TEST_F(EngineTest, UnknownsAsMismatchesFollowScoringToleranceAndBest) {
    TinyKey key = testkeys::UniformKey(4, 3);
    key.rows = {"+?-*", "??+-", "+-?+"};
    Open(key);
    struct Score {
        int state;
        TScoreRequest request;
    };
    const struct {
        const char* name;
        bool unknownsMismatch;
        int tolerance;
        bool orGroup;  // the scores in one Or group
        std::vector<Score> scores;
        std::vector<int> matching;
    } cases[] = {
        {"offUnknownStays", false, 0, false, {{0, srPresent}}, {0, 1, 3}},
        {"onUnknownGoes", true, 0, false, {{0, srPresent}}, {0, 3}},
        {"onAbsentToo", true, 0, false, {{0, srAbsent}}, {2, 3}},
        {"offTolerance", false, 1, false, {{0, srPresent}, {1, srPresent}}, {0, 1, 2, 3}},
        {"onTolerance", true, 1, false, {{0, srPresent}, {1, srPresent}}, {0, 2, 3}},
        {"offOrGroup", false, 0, true, {{1, srPresent}, {2, srPresent}}, {0, 1, 2, 3}},
        {"onOrGroup", true, 0, true, {{1, srPresent}, {2, srPresent}}, {0, 2, 3}},
    };
    for (const auto& c : cases) {
        for (const bool setFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (setFirst ? " set first" : " set afterwards"));
            id_.ResetScores();
            id_.SetUnknownsMismatch(setFirst && c.unknownsMismatch);
            id_.SetTolerance(c.tolerance);
            if (c.orGroup) id_.BeginOr();
            for (const Score& s : c.scores) id_.SelectState(s.state, s.request);
            id_.SetUnknownsMismatch(c.unknownsMismatch);
            EXPECT_EQ(MatchingTaxa(id_), c.matching) << "while the scores are open";
            if (c.orGroup) id_.EndOr();
            EXPECT_EQ(MatchingTaxa(id_), c.matching);
            EXPECT_EQ(id_.MatchCount(), static_cast<int>(c.matching.size()));
        }
    }

    id_.ResetScores();
    id_.SetTolerance(0);
    id_.SetUnknownsMismatch(false);
    EXPECT_EQ(id_.StateMatchCount(0), 3) << "off: every taxon without \"-\"";
    EXPECT_EQ(BestStates::ListBest(id_),
              (std::vector<BestStates::Outcome>{{2, 3, 2}, {0, 3, 3}, {1, 3, 3}}));
    id_.SetUnknownsMismatch(true);
    EXPECT_EQ(id_.StateMatchCount(0), 2) << "on: only \"+\" and \"*\" stay when it is present";
    EXPECT_EQ(BestStates::ListBest(id_),
              (std::vector<BestStates::Outcome>{{1, 1, 1}, {2, 2, 1}, {0, 2, 2}}))
        << "an unknown cell is left by neither answer";
    id_.SetTolerance(1);
    EXPECT_EQ(BestStates::ListBest(id_), std::vector<BestStates::Outcome>{})
        << "with a mismatch to spare every taxon stays";
    id_.SetUnknownsMismatch(false);
}
