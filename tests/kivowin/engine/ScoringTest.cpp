#include <algorithm>
#include <random>
#include <vector>

#include "keyformat/FileError.h"
#include "tests/kivowin/engine/EngineFixture.h"

using namespace Util;
using testkeys::TinyKey;

namespace {

// Taxa 0..3; state 0 separates taxa {0,1} from {2,3}; state 1 is unknown or both everywhere;
// state 2 is present in taxon 2 only; state 3 absent in 0 and 1, unknown in 2, present in 3.
TinyKey FourTaxa() {
    TinyKey key = testkeys::UniformKey(4, 4);
    // A cell is rows[state][taxon]. A '-' conflicts with a present score and a '+' with an absent
    // one; '?' and '*' conflict with neither.
    key.rows = {"++--", "?*?*", "--+-", "--?+"};
    return key;
}

std::vector<int> Mismatches(const Identification& id) {
    std::vector<int> m;
    for (int t = 0; t < id.Store().TaxonCount(); ++t) m.push_back(id.MismatchCount(t));
    return m;
}

// Asks the engine instead of testing for zero mismatches, because the two differ while an Or group
// is open.
std::vector<bool> MatchingTaxa(const Identification& id) {
    std::vector<bool> m;
    for (int t = 0; t < id.Store().TaxonCount(); ++t) m.push_back(id.Matching(t));
    return m;
}

}  // namespace

TEST_F(EngineTest, CyclingScoresPresentThenAbsentThenClears) {
    Open(FourTaxa());
    id_.SelectState(0, srCycle);
    EXPECT_EQ(id_.ScoreCode(0), scPresent);
    // State 0 is "++--": taxa 2 and 3 lack it and get one mismatch each, which leaves two
    // matching.
    EXPECT_EQ(Mismatches(id_), (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(id_.MatchCount(), 2);
    id_.SelectState(0, srCycle);  // present conflicts withdrawn, absent ones applied
    EXPECT_EQ(id_.ScoreCode(0), scAbsent);
    EXPECT_EQ(Mismatches(id_), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(id_.MatchCount(), 2);
    id_.SelectState(0, srCycle);
    EXPECT_EQ(id_.ScoreCode(0), scNone);
    EXPECT_EQ(id_.MatchCount(), 4);
    EXPECT_EQ(Mismatches(id_), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(EngineTest, RequestsThatDoNotApplyChangeNothing) {
    Open(FourTaxa());
    id_.SelectState(1, srPresent);  // unknown and both never conflict
    EXPECT_EQ(id_.MatchCount(), 4);
    id_.SelectState(2, srClear);  // clear on an unscored state
    id_.SelectState(0, srPresent);
    id_.SelectState(0, srPresent);  // present twice
    // The repeated request must not add its conflicts again, which would give {0, 0, 2, 2}.
    EXPECT_EQ(Mismatches(id_), (std::vector<int>{0, 0, 1, 1}));
    id_.SelectState(-1, srPresent);  // no selection
    id_.SelectState(99, srPresent);
    EXPECT_EQ(id_.MatchCount(), 2);
    EXPECT_TRUE(dialogs_.shown().empty());
}

TEST_F(EngineTest, OrGroupPreviewsThenCountsOneMismatchForAFailedGroup) {
    Open(FourTaxa());
    id_.BeginOr();
    EXPECT_TRUE(id_.OrMode());
    EXPECT_EQ(id_.MatchCount(), 4);  // an empty group changes nothing
    id_.SelectState(0, srPresent);   // A: taxa 2 and 3 conflict
    EXPECT_EQ(id_.ScoreCode(0), scOrPresent);
    // A is the only alternative so far, so a taxon that conflicts with it fails the whole group.
    EXPECT_EQ(id_.MatchCount(), 2);
    // A further alternative can only let taxa back in: the count rises from 2 to 3, where a second
    // plain score could only keep or lower it.
    id_.SelectState(3, srAbsent);  // B: taxon 3 has it present, so taxon 3 fails both
    EXPECT_EQ(id_.ScoreCode(3), scOrAbsent);
    EXPECT_EQ(id_.MatchCount(), 3);  // taxon 2 has A absent but B unknown: satisfies the group
    EXPECT_EQ(Mismatches(id_), (std::vector<int>{0, 0, 0, 0}));  // the open group adds nothing
    EXPECT_EQ(MatchingTaxa(id_), (std::vector<bool>{true, true, true, false}));
    id_.EndOr();
    EXPECT_FALSE(id_.OrMode());
    // Taxon 3 conflicts with both members, yet the closed group adds one mismatch, not two.
    EXPECT_EQ(Mismatches(id_), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(id_.MatchCount(), 3);
    // A member of a closed group keeps its score against present, absent and cycle.
    for (TScoreRequest r : {srPresent, srAbsent, srCycle}) id_.SelectState(0, r);
    EXPECT_EQ(id_.ScoreCode(0), scOrPresent);
    EXPECT_EQ(id_.StateConflicts(2, 0), false);  // members never count as plain conflicts
}

TEST_F(EngineTest, EndingAnEmptyOrLeavesEveryCountUnchanged) {
    Open(FourTaxa());
    id_.SelectState(2, srPresent);
    // State 2 is "--+-", so this is {1, 1, 0, 1} and only taxon 2 matches.
    const std::vector<int> before = Mismatches(id_);
    id_.BeginOr();
    id_.SelectState(1, srClear);  // clear while the OR is open does nothing
    // No taxon can satisfy a group without members, so counting it like any other would add a
    // mismatch to all four taxa.
    id_.EndOr();
    EXPECT_EQ(Mismatches(id_), before);
    EXPECT_EQ(id_.MatchCount(), 1);
    EXPECT_EQ(id_.ScoreCode(1), scNone);
}

TEST_F(EngineTest, ClearingAnOrMemberDissolvesTheGroupAsIfItNeverExisted) {
    Open(FourTaxa());
    id_.SelectState(2, srAbsent);
    id_.BeginOr();
    id_.SelectState(0, srPresent);
    id_.SelectState(3, srAbsent);
    id_.EndOr();
    id_.BeginOr();
    // State 1 is unknown or both in every taxon, so this second group adds no mismatch.
    id_.SelectState(1, srPresent);
    id_.EndOr();
    // Takes state 0 out as well, since it belongs to the same group, and withdraws the group's
    // mismatch from taxon 3: {0, 0, 1, 1} goes back to {0, 0, 1, 0}, which is state 2's own share.
    id_.SelectState(3, srClear);  // a member of the older group
    EXPECT_EQ(id_.ScoreCode(0), scNone);
    EXPECT_EQ(id_.ScoreCode(3), scNone);
    EXPECT_EQ(id_.ScoreCode(1), scOrPresent);  // the other group stays
    EXPECT_EQ(id_.ScoreCode(2), scAbsent);
    EXPECT_EQ(Mismatches(id_), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(id_.MatchCount(), 3);
}

TEST_F(EngineTest, ScoredStateWhileOrIsOpenIsRefusedAndChangesNothing) {
    Open(FourTaxa());
    id_.SelectState(0, srPresent);
    id_.BeginOr();
    // State 0 was scored before the group began. Even clearing it is refused, so the counts that
    // the group started from stay fixed.
    EXPECT_EQ(id_.SelectState(0, srClear), ScoreOutcome::RefusedOrIsOpen);
    EXPECT_EQ(id_.SelectState(0, srAbsent), ScoreOutcome::RefusedOrIsOpen);
    EXPECT_EQ(id_.SelectState(1, srPresent), ScoreOutcome::Done);
    // The key has states 0 to 3, so 4 is the first number out of range.
    EXPECT_EQ(id_.SelectState(4, srPresent), ScoreOutcome::OutOfRange);
    EXPECT_TRUE(dialogs_.shown().empty()) << "the engine shows nothing";
    EXPECT_EQ(id_.ScoreCode(1), scOrPresent);
    EXPECT_EQ(id_.ScoreCode(0), scPresent);
    EXPECT_EQ(id_.MatchCount(), 2);
}

TEST_F(EngineTest, ResetDropsEveryScoreAndGroup) {
    Open(FourTaxa());
    id_.SelectState(0, srPresent);
    id_.BeginOr();
    id_.SelectState(2, srPresent);
    // Called with a plain score and an open group together. Taxa 0 and 1 match state 0 but lack
    // state 2, so the preview to be undone matches no taxon.
    id_.ResetScores();
    EXPECT_FALSE(id_.OrMode());
    EXPECT_EQ(id_.MatchCount(), 4);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(id_.ScoreCode(s), scNone);
    id_.EndOr();  // nothing open any more
    EXPECT_EQ(id_.MatchCount(), 4);
}

TEST_F(EngineTest, StateMatchCountCountsTaxaWithoutMismatchesThatMayShowTheState) {
    Open(FourTaxa());
    // No scores: the taxa whose cell is not absent.
    EXPECT_EQ(id_.StateMatchCount(0), 2);
    EXPECT_EQ(id_.StateMatchCount(1), 4);
    EXPECT_EQ(id_.StateMatchCount(3), 2);
    id_.SelectState(0, srPresent);
    EXPECT_EQ(id_.StateMatchCount(0), 2);  // scored present: matching taxa not absent
    // Only taxa 0 and 1 still match, and both lack state 3; the 2 returned before would be out of
    // date.
    EXPECT_EQ(id_.StateMatchCount(3), 0);  // cache forgotten after the change
    id_.SelectState(3, srAbsent);
    // A state scored absent has no such count, which -1 tells apart from a count of zero.
    EXPECT_EQ(id_.StateMatchCount(3), -1);
    id_.BeginOr();
    // Taxa 0 and 1 both lack state 2, so the preview matches no taxon, while the count for state 1
    // below stays at 2.
    id_.SelectState(2, srPresent);
    EXPECT_EQ(id_.StateMatchCount(2), -1);  // OR members
    // During the preview the count still refers to the taxa matching when the group began.
    EXPECT_EQ(id_.StateMatchCount(1), 2);
}

TEST_F(EngineTest, ShortDataFileLeavesTheEngineAsItWasAndReportsTheFile) {
    TinyKey key = testkeys::UniformKey(41, 3, '-');
    Open(key);
    // Every cell is absent, so this gives all 41 taxa a mismatch.
    id_.SelectState(0, srPresent);
    ASSERT_EQ(id_.MatchCount(), 0);
    // Cut the data file inside state 2's second record; the mapped length is fixed at open,
    // so reopen the key over the short file.
    Close();
    testkeys::WriteFile(dir_.file("oak.dat"),
                        testkeys::ReadFile(dir_.file("oak.dat")).substr(0, 200));
    ASSERT_EQ(OpenPath(dir_.file("oak.des")), OpenResult::Opened);
    key_.SetKeyOpen(true);
    key_.ResetCellCache();
    const std::vector<int> before = Mismatches(id_);
    // The read fails only in the second record, so an engine that changed counts while reading
    // would leave some taxa changed. All cells must be read before a count is touched.
    for (TScoreRequest request : {srPresent, srAbsent, srCycle}) {
        try {
            id_.SelectState(2, request);
            FAIL() << "reading past the end must fail";
        } catch (const keyformat::FileError& error) {
            EXPECT_EQ(error.fileName(), "oak.dat");
        }
        EXPECT_EQ(id_.ScoreCode(2), scNone);
        EXPECT_EQ(Mismatches(id_), before);
        EXPECT_EQ(id_.MatchCount(), 0);
    }
    id_.BeginOr();
    EXPECT_THROW(id_.SelectState(2, srPresent), keyformat::FileError);
    EXPECT_EQ(id_.ScoreCode(2), scNone);
    EXPECT_EQ(id_.MatchCount(), 0);
    // The failed state did not become a member, so this closes an empty group and adds nothing.
    id_.EndOr();
    EXPECT_EQ(Mismatches(id_), before);
}

TEST_F(EngineTest, DissolvingAGroupOverAShortDataFileKeepsTheGroup) {
    TinyKey key = testkeys::UniformKey(2, 3, '+');
    Open(key);
    id_.SelectState(2, srAbsent);
    id_.BeginOr();
    id_.SelectState(0, srAbsent);
    id_.EndOr();
    // Every cell is present: the absent score on state 2 gives each taxon one mismatch and the
    // group gives each one more.
    ASSERT_EQ(Mismatches(id_), (std::vector<int>{2, 2}));
    Close();
    testkeys::WriteFile(dir_.file("oak.dat"),
                        testkeys::ReadFile(dir_.file("oak.dat")).substr(0, 80));
    ASSERT_EQ(OpenPath(dir_.file("oak.des")), OpenResult::Opened);
    key_.SetKeyOpen(true);
    EXPECT_THROW(id_.SelectState(0, srClear), keyformat::FileError);  // rescoring reads state 2
    // Dissolving must not be left half done: when the recount fails, the member keeps its code and
    // the group its share of the counts.
    EXPECT_EQ(id_.ScoreCode(0), scOrAbsent);
    EXPECT_EQ(Mismatches(id_), (std::vector<int>{2, 2}));
}

// Replays random requests and checks the engine against counts recomputed from scratch.
namespace {
// Keeps only scores and groups and works out each mismatch from the rows when asked, so it has no
// running counts that could drift as requests follow each other.
struct Model {
    std::vector<std::string> rows;
    // 0 unscored, 1 present, 2 absent, 3 present in a group, 4 absent in a group. The test
    // compares these with ScoreCode, so they must equal the engine's values.
    std::vector<int> code;
    std::vector<std::vector<int>> groups;  // closed groups: their states
    std::vector<int> open;
    bool orMode = false;
    // Which taxa had no mismatch when the open group began; the test loop fills it, not Select.
    std::vector<bool> saved;

    bool Conflicts(int s, int t, int c) const {
        char cell = rows[s][t];
        return ((c == 1 || c == 3) && cell == '-') || ((c == 2 || c == 4) && cell == '+');
    }
    // One member without a conflict is enough. An empty group returns false for every taxon, so
    // callers must check for members first.
    bool GroupOk(const std::vector<int>& g, int t) const {
        for (int s : g)
            if (!Conflicts(s, t, code[s])) return true;
        return false;
    }
    // Each plain conflict counts one and each failed closed group counts one, however many members
    // it has. Members of the open group have code 3 or 4 and are not yet in `groups`, so they add
    // nothing.
    int Mismatch(int t) const {
        int m = 0;
        for (std::size_t s = 0; s < rows.size(); ++s)
            m += (code[s] == 1 || code[s] == 2) && Conflicts(int(s), t, code[s]);
        for (const auto& g : groups) m += !GroupOk(g, t);
        return m;
    }
    void Select(int s, TScoreRequest r) {
        int c = code[s];
        if (orMode) {
            if (c != 0 || r == srClear) return;
            // Cycle on an unscored state joins the group as present, just as srPresent does.
            code[s] = r == srAbsent ? 4 : 3;
            open.push_back(s);
            return;
        }
        if (c >= 3) {
            if (r != srClear) return;
            for (auto g = groups.begin(); g != groups.end(); ++g) {
                // Only unscored states can join a group, so a state is in one group at most and
                // the first hit is the right one. The return is needed because erase invalidates
                // the iterator.
                if (std::find(g->begin(), g->end(), s) == g->end()) continue;
                for (int u : *g) code[u] = 0;
                groups.erase(g);
                return;
            }
        }
        // Turns a cycle into the plain request that follows from the current code: 0 to present, 1
        // to absent, 2 to clear.
        if (r == srCycle) r = c == 0 ? srPresent : c == 1 ? srAbsent : srClear;
        code[s] = r == srPresent ? 1 : r == srAbsent ? 2 : 0;
    }
};
}  // namespace

// Replays `steps` random requests on a random key of `taxa` x `states` and checks every count
// after each against the model's.
void ReplayRandomRequests(EngineTest& test, Identification& id, unsigned seed, int taxa, int states,
                          int steps) {
    std::mt19937 random(seed);
    TinyKey key = testkeys::UniformKey(taxa, states);
    const char codes[] = "+-*?";
    for (auto& row : key.rows)
        for (char& cell : row) cell = codes[random() % 4];
    test.OpenForReplay(key);
    Model model{key.rows, std::vector<int>(states, 0), {}, {}, false, {}};
    for (int step = 0; step < steps; ++step) {
        int op = static_cast<int>(random() % 12);
        int s = static_cast<int>(random() % states);
        if (op == 0) {
            if (!model.orMode) {
                model.orMode = true;
                model.open.clear();
                model.saved.clear();
                for (int t = 0; t < taxa; ++t) model.saved.push_back(model.Mismatch(t) == 0);
            }
            id.BeginOr();
        } else if (op == 1) {
            if (model.orMode) {
                model.orMode = false;
                if (!model.open.empty()) model.groups.push_back(model.open);
            }
            id.EndOr();
        } else if (op == 2 && step % 500 == 0) {
            model = Model{key.rows, std::vector<int>(states, 0), {}, {}, false, {}};
            id.ResetScores();
        } else {
            auto request = static_cast<TScoreRequest>(random() % 4);
            model.Select(s, request);
            id.SelectState(s, request);
        }
        ASSERT_EQ(id.OrMode(), model.orMode) << step;
        std::vector<int> mismatches(static_cast<std::size_t>(taxa));
        int expectedCount = 0;
        for (int t = 0; t < taxa; ++t) {
            mismatches[t] = model.Mismatch(t);
            ASSERT_EQ(id.MismatchCount(t), mismatches[t]) << "step " << step << " taxon " << t;
            bool matching = mismatches[t] == 0;
            if (model.orMode && !model.open.empty())
                matching = model.saved[t] && model.GroupOk(model.open, t);
            if (model.orMode && model.open.empty()) matching = model.saved[t];
            ASSERT_EQ(id.Matching(t), matching) << "step " << step << " taxon " << t;
            expectedCount += matching;
        }
        ASSERT_EQ(id.MatchCount(), expectedCount) << step;
        for (int u = 0; u < states; ++u) {
            ASSERT_EQ(id.ScoreCode(u), model.code[u]) << step;
            int expected = -1;
            if (model.code[u] <= 1) {
                expected = 0;
                for (int t = 0; t < taxa; ++t)
                    expected += mismatches[t] == 0 && key.rows[u][t] != '-';
            }
            ASSERT_EQ(id.StateMatchCount(u), expected) << "step " << step << " state " << u;
        }
    }
}

TEST_F(EngineTest, RandomRequestsAgreeWithCountsRecomputedFromScratch) {
    ReplayRandomRequests(*this, id_, 7, 45, 12, 3000);
}

TEST_F(EngineTest, RandomRequestsOnAKeyBeyondTheOldLimitsAgreeWithTheModel) {
    // 2100 taxa x 1300 states: past the old limits of 1200 (and the editor's 2000), the taxa
    // spanning many words of the cell planes and the last word part filled.
    ReplayRandomRequests(*this, id_, 31, 2100, 1300, 120);
}
