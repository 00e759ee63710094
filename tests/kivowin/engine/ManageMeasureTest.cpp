#include <gtest/gtest.h>

#include "kivowin/engine/Manage.h"
#include "platform/ScriptedDialogs.h"
#include "tests/kivowin/engine/RecordingWindows.h"
#include "tests/support/TestKeys.h"

namespace {

using Manage::WindowKind;
using recording::Log;
using recording::Only;

// Three taxa, one state, one numeric character: 2, 5 and 9.
testkeys::TinyKey MeasuredKey() {
    testkeys::TinyKey key;
    key.taxa = {"Quercus robur", "Fagus sylvatica", "Betula pendula"};
    key.states = {"leaves lobed"};
    key.rows = {"+++"};
    key.numeric = {{"Leaf length", "cm", keyformat::NumericKind::Real, {"2", "5", "9"}}};
    return key;
}

class ManageMeasureTest : public ::testing::Test {
protected:
    ManageMeasureTest() { Manage::ResetProgramState(); }
    ~ManageMeasureTest() override { Manage::ResetProgramState(); }

    Log log_;
    testkeys::TempDir dir_;
    testkeys::CurrentDirectoryGuard cwd_;
    platform::ScriptedDialogs dialogs_;
    recording::FakeFrame frame_{log_};
    recording::FakeWindows windows_{log_};
};

}  // namespace

TEST_F(ManageMeasureTest, AnAnswerRefreshesEveryWindowAsAScoreDoes) {
    Manage::OpenKey(testkeys::WriteTinyKey(dir_, "oak", MeasuredKey()));
    windows_.OpenQuietly({WindowKind::CharHistory, WindowKind::Measurements, WindowKind::CharScore,
                          WindowKind::TaxMismatch});
    log_.clear();
    EXPECT_EQ(Manage::MeasureAndRefresh(0, {4, 9}), Util::ScoreOutcome::Done);
    EXPECT_EQ(log_,
              (Log{"History.AddMeasure 0", "Frame.MatchCount 2 Taxa Match", "Score.RepaintList",
                   "Measurements.RepaintList", "History.RepaintList", "Mismatch.LoadList"}));
    log_.clear();
    EXPECT_EQ(Manage::MeasureAndRefresh(0, {5, 5}), Util::ScoreOutcome::Done);
    EXPECT_EQ(Only(log_, "Frame."), Log{"Frame.MatchCount 1 Taxon Matches"});
    EXPECT_EQ(Only(log_, "Match."), (Log{"Match.Create", "Match.LoadList"}))
        << "one matching taxon brings up the Matching Taxa window";
    log_.clear();
    EXPECT_EQ(Manage::UnmeasureAndRefresh(0), Util::ScoreOutcome::Done);
    EXPECT_EQ(Only(log_, "Frame."), Log{"Frame.MatchCount 3 Taxa Match"});
    EXPECT_TRUE(Only(log_, "History.AddMeasure").empty()) << "taking back adds no line";
    log_.clear();
    EXPECT_EQ(Manage::MeasureAndRefresh(1, {1, 1}), Util::ScoreOutcome::OutOfRange);
    EXPECT_TRUE(log_.empty()) << "no such character: nothing happens";
}

TEST_F(ManageMeasureTest, ADamagedNumericFileOpensTheKeyWithAWarning) {
    const std::string title = testkeys::WriteTinyKey(dir_, "oak", MeasuredKey());
    testkeys::WriteFile(dir_.file("oak.num"), "KIVO numeric characters 1\ncharacters\t1\n");
    const Manage::KeyOpening opening = Manage::TryOpenKey(title);
    EXPECT_TRUE(opening.opened);
    EXPECT_EQ(opening.kind, platform::MessageKind::Warning);
    EXPECT_EQ(opening.message, std::string(Util::kNumericProblemMessage) +
                                   "  (oak.num, line 2: the counts cannot be read.)");
    EXPECT_EQ(Util::NumericCount(), 0);
    EXPECT_EQ(Util::StateCount(), 1);
    Manage::CloseKey();
    Manage::OpenKey(title);
    ASSERT_EQ(dialogs_.shown().size(), 1U);
    EXPECT_EQ(dialogs_.shown()[0].text, opening.message);
}
