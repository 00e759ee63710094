#include <cmath>
#include <limits>

#include "kivowin/engine/Derived.h"
#include "kivowin/engine/TaxonViews.h"
#include "tests/kivowin/engine/EngineFixture.h"

using namespace Util;
using keyformat::NumericAnswer;
using testkeys::TinyKey;

namespace {

// Five taxa, two states (s0 present in taxa 0 and 1 only) and two numeric characters.
TinyKey LeafKey() {
    TinyKey key = testkeys::UniformKey(5, 2);
    key.rows = {"++---", "+++++"};
    key.numeric = {{"Leaf length",
                    "mm",
                    keyformat::NumericKind::Real,
                    {"1-3", "(1-)2-5(-8)", "", "-", "10/12"}},
                   {"Stamens", "", keyformat::NumericKind::Integer, {"5", "5", "6-8", "", "-"}}};
    return key;
}

std::vector<int> Mismatches(const Identification& id) {
    std::vector<int> counts;
    for (int t = 0; t < id.Store().TaxonCount(); ++t) counts.push_back(id.MismatchCount(t));
    return counts;
}

}  // namespace

TEST_F(EngineTest, AnAnswerContradictsTheTaxaWhoseFullRangeMissesIt) {
    Open(LeafKey());
    ASSERT_EQ(key_.NumericCount(), 2);
    const struct {
        NumericAnswer answer;
        std::vector<int> mismatches;
    } cases[] = {
        {{4, 4}, {1, 0, 0, 0, 1}},      // 1-3 and 10/12 miss it; the extremes hold it for taxon 1
        {{9, 9}, {1, 1, 0, 0, 1}},      // beyond taxon 1's extreme high of 8
        {{11, 11}, {1, 1, 0, 0, 0}},    // within the full range 10 to 12, between its ranges
        {{3, 10}, {0, 0, 0, 0, 0}},     // touching ends overlap
        {{0.5, 0.9}, {1, 1, 0, 0, 1}},  // below taxon 1's extreme low of 1
    };
    for (const auto& c : cases) {
        ASSERT_EQ(id_.Measure(0, c.answer), ScoreOutcome::Done);
        EXPECT_EQ(Mismatches(id_), c.mismatches) << c.answer.low << "-" << c.answer.high;
        int matching = 0;
        for (int m : c.mismatches) matching += m == 0;
        EXPECT_EQ(id_.MatchCount(), matching) << c.answer.low << "-" << c.answer.high;
    }
    EXPECT_EQ(Derived::ListMismatchedMeasures(id_, 4), std::vector<int>{0});
    EXPECT_TRUE(id_.MeasureConflicts(0, 0));
    EXPECT_FALSE(id_.MeasureConflicts(2, 0)) << "unknown never contradicts";
    EXPECT_FALSE(id_.MeasureConflicts(3, 0)) << "inapplicable never contradicts";
}

TEST_F(EngineTest, AnswersAddToTheStatesMismatchesAndFollowTheTolerance) {
    Open(LeafKey());
    id_.SelectState(0, srPresent);  // taxa 2, 3, 4 one mismatch
    id_.Measure(1, {5, 5});         // taxon 2 (6-8) one more
    EXPECT_EQ(Mismatches(id_), (std::vector<int>{0, 0, 2, 1, 1}));
    EXPECT_EQ(id_.MatchCount(), 2);
    id_.SetTolerance(1);
    EXPECT_EQ(id_.MatchCount(), 4) << "taxa with one mismatch match at tolerance 1";
    EXPECT_EQ(id_.KnownMatchCount(1), 2) << "taxa 0 and 1 have a known stamen count; 3, 4 not";
    id_.Measure(1, {7, 8});  // replaces 5: now taxa 0 and 1 are contradicted
    EXPECT_EQ(Mismatches(id_), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(id_.MeasureOf(1)->low, 7);
    EXPECT_EQ(id_.MeasuredCharacters(), std::vector<int>{1});
    id_.SetUnknownsMismatch(true);  // a rescoring keeps the answers' mismatches
    EXPECT_EQ(Mismatches(id_), (std::vector<int>{1, 1, 1, 1, 1}))
        << "unknown cells of s0: none; unknown values never count";
    id_.SetUnknownsMismatch(false);
    EXPECT_EQ(id_.Unmeasure(1), ScoreOutcome::Done);
    EXPECT_EQ(Mismatches(id_), (std::vector<int>{0, 0, 1, 1, 1}));
    EXPECT_FALSE(id_.Measured(1));
    EXPECT_EQ(id_.Unmeasure(1), ScoreOutcome::Done) << "taking back nothing is no fault";
    id_.Measure(0, {20, 20});
    id_.ResetScores();
    EXPECT_TRUE(id_.MeasuredCharacters().empty()) << "a reset takes the answers back";
    EXPECT_EQ(id_.MatchCount(), 5);
}

TEST_F(EngineTest, AnAnswerDuringAnOrGroupCountsOnItsOwn) {
    Open(LeafKey());
    id_.BeginOr();
    id_.SelectState(0, srPresent);  // the open group fails taxa 2, 3, 4
    id_.Measure(0, {2, 2});         // contradicts taxon 4 (10/12)
    EXPECT_EQ(id_.MatchCount(), 2);
    id_.SetTolerance(1);
    EXPECT_EQ(id_.MatchCount(), 4) << "taxon 4 has its answer's mismatch and the group's";
    id_.EndOr();
    id_.SetTolerance(0);
    id_.SelectState(0, srClear);  // dissolves the group; the answer stays
    EXPECT_EQ(Mismatches(id_), (std::vector<int>{0, 0, 0, 0, 1}));
}

TEST_F(EngineTest, RefusesAnswersThatCannotBe) {
    Open(LeafKey());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        int character;
        NumericAnswer answer;
    } cases[] = {{-1, {1, 1}},
                 {2, {1, 1}},
                 {0, {3, 2}},
                 {0, {nan, 1}},
                 {0, {1, std::numeric_limits<double>::infinity()}}};
    for (const auto& c : cases) {
        EXPECT_EQ(id_.Measure(c.character, c.answer), ScoreOutcome::OutOfRange) << c.character;
    }
    EXPECT_EQ(id_.Unmeasure(2), ScoreOutcome::OutOfRange);
    EXPECT_TRUE(id_.MeasuredCharacters().empty());
    EXPECT_EQ(id_.MatchCount(), 5);
}

TEST_F(EngineTest, TheStoreReadsTheNumericFileBesideTheKey) {
    Open(LeafKey());
    EXPECT_EQ(key_.NumericFileName(), "oak.NUM") << "the key name as given, like the others";
    EXPECT_TRUE(key_.NumericProblem().empty());
    const NumericTable& numeric = key_.Numeric();
    EXPECT_EQ(numeric.Character(0).name, "Leaf length");
    EXPECT_EQ(numeric.Character(1).kind, keyformat::NumericKind::Integer);
    EXPECT_EQ(numeric.Value(0, 1).Text(), "(1-)2-5(-8)");
    EXPECT_EQ(numeric.Lows(0)[1], 1);
    EXPECT_EQ(numeric.Highs(0)[1], 8);
    EXPECT_EQ(numeric.ByLow(0), (std::vector<int>{0, 1, 4})) << "known values only";
    Close();
    EXPECT_EQ(key_.NumericCount(), 0) << "closing forgets them";
}

TEST_F(EngineTest, ADamagedNumericFileOpensTheKeyWithItsStatesOnly) {
    TinyKey key = LeafKey();
    const std::string title = testkeys::WriteTinyKey(dir_, "oak", key);
    std::string bytes = testkeys::ReadFile(dir_.file("oak.num"));
    bytes.replace(bytes.find("6-8"), 3, "8-6");  // on the line of taxon 3 (from 1), line 7
    testkeys::WriteFile(dir_.file("oak.num"), bytes);
    ASSERT_EQ(OpenPath(title), OpenResult::Opened);
    EXPECT_EQ(key_.NumericCount(), 0);
    EXPECT_EQ(key_.NumericProblem(),
              std::string(kNumericProblemMessage) +
                  "  (oak.num, line 7: Stamens \"8-6\": " + keyformat::kNumericLowAboveHigh + ".)");
    EXPECT_EQ(key_.TaxonCount(), 5);
    EXPECT_EQ(key_.StateCount(), 2);
}

TEST_F(EngineTest, AKeyWithNumericCharactersIsTheSameYesNoKey) {
    TinyKey plain = LeafKey();
    plain.numeric.clear();
    const std::string without = testkeys::WriteTinyKey(dir_, "plain", plain);
    const std::string with = testkeys::WriteTinyKey(dir_, "oak", LeafKey());
    for (const char* ext : {".des", ".tax", ".chr", ".dat"}) {
        EXPECT_EQ(testkeys::ReadFile(dir_.file(std::string("oak") + ext)),
                  testkeys::ReadFile(dir_.file(std::string("plain") + ext)))
            << ext;
    }
    ASSERT_EQ(OpenPath(without), OpenResult::Opened);
    EXPECT_EQ(key_.NumericCount(), 0);
    EXPECT_TRUE(key_.NumericProblem().empty()) << "no numeric file is no problem";
    Close();
    ASSERT_EQ(OpenPath(with), OpenResult::Opened);
    EXPECT_EQ(key_.NumericCount(), 2);
}

TEST_F(EngineTest, CompareAndDescribeTellTheNumericCharacters) {
    TinyKey key = LeafKey();
    key.numeric.push_back({"Petals", "", keyformat::NumericKind::Integer, {"4", "5", "4-5"}});
    Open(key);
    const TaxonViews::Comparison first = TaxonViews::CompareTaxa(key_, 0, 4);
    EXPECT_EQ(first.numericDiffering, std::vector<int>{0}) << "1-3 against 10/12";
    EXPECT_EQ(first.numericOneKnown, (std::vector<int>{1, 2})) << "5 against -, 4 against unknown";
    const TaxonViews::Comparison second = TaxonViews::CompareTaxa(key_, 0, 1);
    EXPECT_EQ(second.numericDiffering, std::vector<int>{2}) << "4 against 5";
    EXPECT_TRUE(second.numericOneKnown.empty());
    EXPECT_EQ(TaxonViews::DescribeMeasures(key_, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(TaxonViews::DescribeMeasures(key_, 3), std::vector<int>{})
        << "unknown and inapplicable values are not described";
    EXPECT_TRUE(TaxonViews::DescribeMeasures(key_, 9).empty());
}
