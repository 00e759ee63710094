#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <functional>

#include "kivowin/engine/HistoryFile.h"
#include "kivowin/engine/IniSettings.h"
#include "kivowin/engine/Manage.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"
#include "tests/kivowin/engine/RecordingWindows.h"
#include "tests/support/TestKeys.h"

namespace {

using Manage::WindowKind;
using platform::MessageKind;
using recording::Log;
using recording::Only;

// The order is the one in which CloseAllWindows closes them. The Best, Compare and Describe
// windows are not among them; the last test opens those, so logs expected elsewhere do not mention
// them.
constexpr WindowKind kEveryList[] = {
    WindowKind::CharScore,   WindowKind::CharActive, WindowKind::CharHistory, WindowKind::CharDiff,
    WindowKind::CharSubset,  WindowKind::CharMiss,   WindowKind::CharIndex,   WindowKind::TaxMatch,
    WindowKind::TaxMismatch, WindowKind::ImageForm,  WindowKind::TextForm};

// Three taxa, two states: state 0 present leaves taxon 0 alone, state 1 present leaves two.
testkeys::TinyKey SmallKey() {
    testkeys::TinyKey key;
    key.taxa = {"Quercus robur", "Fagus sylvatica", "Betula pendula"};
    key.states = {"leaves lobed", "bark smooth"};
    key.rows = {"+--", "++-"};
    return key;
}

// log_ is declared before the frame and the windows because both are built with it and write to
// it; members are destroyed in reverse order, so it outlives them. The destructor body runs while
// the fakes still exist. Settings stores and shells are often locals of a test, so their pointers
// are taken back here before the next test could use them.
class ManageTest : public ::testing::Test {
protected:
    ManageTest() { Manage::ResetProgramState(); }
    ~ManageTest() override {
        Manage::ResetProgramState();
        Manage::SetSettingsStore(nullptr);
        Manage::SetShell(nullptr);
    }

    std::string WriteKey(const std::string& name, const testkeys::TinyKey& key = SmallKey()) {
        return testkeys::WriteTinyKey(dir_, name, key);
    }
    // Opening windows this way writes nothing to the log, so what follows in the log comes from
    // the command under test.
    void OpenAll() { windows_.OpenQuietly({std::begin(kEveryList), std::end(kEveryList)}); }
    bool IsOpen(WindowKind kind) { return Manage::IsOpen(kind); }

    Log log_;
    testkeys::TempDir dir_;
    testkeys::CurrentDirectoryGuard cwd_;
    platform::ScriptedDialogs dialogs_;
    recording::FakeFrame frame_{log_};
    recording::FakeWindows windows_{log_};
};

// ---- Refresh and scoring -------------------------------------------------------------------

TEST_F(ManageTest, RefreshAfterScoreVisitsTheOpenWindowsInItsSettledOrder) {
    Manage::OpenKey(WriteKey("oak"));
    OpenAll();
    log_.clear();
    Manage::ScoreAndRefresh(1, Util::srPresent);
    EXPECT_EQ(log_,
              (Log{"History.AddIndic 1", "Frame.MatchCount 2 Taxa Match", "Score.RepaintList",
                   "Active.LoadList", "History.RepaintList", "Diff.LoadList", "Subset.LoadList",
                   "Miss.LoadList", "Match.LoadList", "Mismatch.LoadList"}));
}

// State 0 leaves one taxon, and the Matching Taxa window is created although nobody asked for it.
// There is no Active or Diff entry because those windows are not open; the Score window came up
// with the key.
TEST_F(ManageTest, OneMatchingTaxonBringsUpTheMatchingTaxaWindowOutsideAnOr) {
    Manage::OpenKey(WriteKey("oak"));
    log_.clear();
    Manage::ScoreAndRefresh(0, Util::srPresent);
    EXPECT_EQ(log_, (Log{"Frame.MatchCount 1 Taxon Matches", "Score.RepaintList", "Match.Create",
                         "Match.LoadList"}));

    Manage::ResetKey();
    // The Matching Taxa window from the first half has to go, or it would log a reload and hide
    // whether the Or kept it from being created.
    Manage::CloseAllWindows();
    Manage::ToggleOr();
    log_.clear();
    Manage::ScoreAndRefresh(0, Util::srPresent);
    EXPECT_TRUE(Only(log_, "Match.").empty()) << "no Matching Taxa window during an OR";
}

TEST_F(ManageTest, ADeclinedSizeGuardClosesItsWindowAndTheRefreshGoesOn) {
    Manage::OpenKey(WriteKey("oak"));
    OpenAll();
    // The fake closes itself while it is loading, as a window does when its question is declined.
    // The refresh must therefore stand a window vanishing in the middle of its round and still
    // reach the ones after it.
    windows_.Get(WindowKind::CharDiff)->closeOnLoad = true;
    log_.clear();
    Manage::RefreshAfterScore();
    EXPECT_EQ(Only(log_, "Diff."), (Log{"Diff.LoadList", "Diff.Close"}));
    EXPECT_FALSE(IsOpen(WindowKind::CharDiff));
    EXPECT_EQ(Only(log_, "Mismatch."), Log{"Mismatch.LoadList"});
}

// A state number of -1 stands for no selection and must leave everything alone, the frame
// included. Scoring present and then absent adds a line each time, while clearing a score adds
// none, which gives two lines for three calls.
TEST_F(ManageTest, ScoringAddsToTheHistoryOnlyWhatIsScored) {
    Manage::OpenKey(WriteKey("oak"));
    windows_.OpenQuietly({WindowKind::CharHistory});
    log_.clear();
    Manage::ScoreAndRefresh(-1, Util::srPresent);
    EXPECT_TRUE(log_.empty()) << "no state selected: nothing happens";
    Manage::ScoreAndRefresh(1, Util::srPresent);
    Manage::ScoreAndRefresh(1, Util::srAbsent);
    Manage::ScoreAndRefresh(1, Util::srClear);
    EXPECT_EQ(Only(log_, "History.AddIndic"), (Log{"History.AddIndic 1", "History.AddIndic 1"}));
}

// Score reports a refusal in its return value and stays silent, for callers that word it
// themselves; ScoreAndRefresh shows the message. State 0 was scored before the Or was opened, so
// it is refused, while the unscored state 1 is accepted.
TEST_F(ManageTest, AStateRefusedByAnOpenOrIsAnOutcomeThatScoreAndRefreshSays) {
    ASSERT_TRUE(Manage::TryOpenKey(WriteKey("oak")).opened);
    Manage::ScoreAndRefresh(0, Util::srPresent);
    Manage::ToggleOr();
    windows_.OpenQuietly({WindowKind::CharScore});
    log_.clear();
    EXPECT_EQ(Manage::Score(0, Util::srAbsent), Util::ScoreOutcome::RefusedOrIsOpen);
    EXPECT_TRUE(dialogs_.shown().empty());
    EXPECT_EQ(Only(log_, "Score."), Log{"Score.RepaintList"}) << "refreshed all the same";
    EXPECT_EQ(Manage::Score(1, Util::srPresent), Util::ScoreOutcome::Done);
    // No selection is not a refusal: the answer is Done although nothing was scored.
    EXPECT_EQ(Manage::Score(-1, Util::srPresent), Util::ScoreOutcome::Done) << "no selection";

    Manage::ScoreAndRefresh(0, Util::srAbsent);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs_.shown()[0].text, Manage::kOrScoredStateMessage);
    EXPECT_EQ(Util::ScoreCode(0), Util::scPresent) << "the refused state keeps its score";
}

// Load hands each line to one of two callbacks: blank marks go to the first with the state alone,
// scored ones to the second with the request. An error comes back as a value, so the caller
// decides how to show it.
TEST_F(ManageTest, AHistoryLoadAnswersTheErrorThatEndedItAndShowsNothing) {
    ASSERT_TRUE(Manage::TryOpenKey(WriteKey("oak")).opened);
    std::vector<std::string> calls;
    const auto load = [&calls](const std::string& path) {
        calls.clear();
        return HistoryFile::Load(
            path, [&calls](int state) { calls.push_back("list " + std::to_string(state)); },
            [&calls](int state, Util::TScoreRequest request) {
                calls.push_back((request == Util::srPresent ? "+" : "-") + std::to_string(state));
            });
    };
    testkeys::WriteFile(dir_.file("trail.his"), " 2\n+1\n-x\n+2\n");
    const std::optional<keyformat::FileError> bad = load(dir_.file("trail.his"));
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(bad->fileName(), dir_.file("trail.his"));
    EXPECT_EQ(bad->description(), "Invalid numeric input");
    // The third line is the bad one. The two before it have already been applied and are not taken
    // back, and the fourth is not reached.
    EXPECT_EQ(calls, (std::vector<std::string>{"list 1", "+0"})) << "the lines before it apply";

    EXPECT_TRUE(load(dir_.file("none.his")).has_value());
    EXPECT_TRUE(calls.empty());
    testkeys::WriteFile(dir_.file("good.his"), "-2\n 1\n");
    EXPECT_FALSE(load(dir_.file("good.his")).has_value());
    // A blank mark goes to the list callback, so the state joins the history without being scored.
    EXPECT_EQ(calls, (std::vector<std::string>{"-1", "list 0"}));
    EXPECT_TRUE(dialogs_.shown().empty());
}

// The first toggle finds all windows open but no key and must call none of them. With a key, the
// six windows that list states redraw their Or button, and the taxon, index, image and notes
// windows do not.
TEST_F(ManageTest, OrTogglesRedrawTheSixStateWindowsOnlyWithAKeyOpen) {
    OpenAll();
    Manage::ToggleOr();
    EXPECT_TRUE(log_.empty()) << "no key open";
    Manage::OpenKey(WriteKey("oak"));
    // Opening a key closes the windows bound to one key, such as Differentiating, so they have to
    // be opened again before the toggle is watched.
    OpenAll();
    log_.clear();
    Manage::ToggleOr();
    EXPECT_TRUE(Util::OrMode());
    EXPECT_EQ(log_, (Log{"Score.OrButtonDraw", "Active.OrButtonDraw", "History.OrButtonDraw",
                         "Diff.OrButtonDraw", "Subset.OrButtonDraw", "Miss.OrButtonDraw"}));
    Manage::ScoreAndRefresh(0, Util::srPresent);
    log_.clear();
    Manage::ResetKey();
    EXPECT_FALSE(Util::OrMode());
    // Resetting ends the Or before the lists are repainted, so the button is up to date when the
    // list is drawn. All three taxa match again as no score is left.
    EXPECT_EQ(Only(log_, "Score."), (Log{"Score.OrButtonDraw", "Score.RepaintList"}));
    EXPECT_EQ(frame_.matchingCount, "3 Taxa Match");
}

// No key is open here, so what decides who is called is which windows are open. Loading leaves out
// History; the calls for states and for taxa each reach their own group.
TEST_F(ManageTest, FanOutsReachTheirWindowsInOrder) {
    struct Case {
        const char* name;
        std::function<void()> run;
        Log expected;
    };
    const Case cases[] = {
        {"LoadAllListsSkipsHistory",
         Manage::LoadAllLists,
         {"Score.LoadList", "Active.LoadList", "Diff.LoadList", "Subset.LoadList", "Miss.LoadList",
          "Match.LoadList", "Mismatch.LoadList"}},
        {"ClearAllLists",
         Manage::ClearAllLists,
         {"Score.ClearList", "Active.ClearList", "History.ClearList", "Diff.ClearList",
          "Subset.ClearList", "Miss.ClearList", "Match.ClearList", "Mismatch.ClearList"}},
        {"RepaintCharLists",
         Manage::RepaintCharLists,
         {"Score.RepaintList", "Active.RepaintList", "History.RepaintList", "Diff.RepaintList",
          "Subset.RepaintList", "Miss.RepaintList"}},
        {"RepaintTaxonLists",
         Manage::RepaintTaxonLists,
         {"Match.RepaintList", "Mismatch.RepaintList"}},
        {"CloseAllWindowsClosesEveryNotesWindow",
         Manage::CloseAllWindows,
         {"Score.Close", "Active.Close", "History.Close", "Diff.Close", "Subset.Close",
          "Miss.Close", "Index.Close", "Match.Close", "Mismatch.Close", "Image.Close", "Text.Close",
          "Text.Close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same windows, with exactly two notes windows, whatever the
        // case before left behind.
        Manage::CloseAllWindows();
        OpenAll();
        windows_.OpenQuietly({WindowKind::TextForm});  // a second notes window
        log_.clear();
        c.run();
        EXPECT_EQ(log_, c.expected);
    }
    // Closing all windows is the last case in the table, so its result is what is checked here.
    // Both notes windows must be gone for this to hold.
    for (WindowKind kind : kEveryList) EXPECT_FALSE(IsOpen(kind));
}

// A window that shows something in particular is told what to show before it loads, since its list
// depends on that. A second call reuses the window and brings it forward. Notes windows are the
// exception: each call creates one, so two notes can be read side by side.
TEST_F(ManageTest, OpenersReuseTheirWindowAndNotesAlwaysOpenANewOne) {
    Manage::ShowCharScore();
    Manage::ShowCharScore();
    Manage::ShowCharSubset(2);
    Manage::ShowCharMiss(1, "Fagus sylvatica");
    Manage::ShowImage("Quercus robur", "QURO.JPG");
    Manage::ShowImage("Fagus sylvatica", "FASY.JPG");
    Manage::ShowText("Notes", "QURO.TXT");
    Manage::ShowText("Notes", "FASY.TXT");
    EXPECT_EQ(log_,
              (Log{"Score.Create", "Score.BringForward", "Subset.Create", "Subset.SetGroup 2",
                   "Subset.LoadList", "Subset.BringForward", "Miss.Create",
                   "Miss.SetTaxon 1 Fagus sylvatica", "Miss.LoadList", "Miss.BringForward",
                   "Image.Create", "Image.ShowFile Quercus robur QURO.JPG", "Image.BringForward",
                   "Image.ShowFile Fagus sylvatica FASY.JPG", "Image.BringForward", "Text.Create",
                   "Text.ShowFile Notes QURO.TXT", "Text.Create", "Text.ShowFile Notes FASY.TXT"}));
}

// ---- Opening and closing keys --------------------------------------------------------------

TEST_F(ManageTest, AcceptedKeyRunsTheOpenSequenceInOrder) {
    const std::string startFolder = platform::CurrentDirectory();
    const std::string path = WriteKey("oak");
    const std::string folder = platform::FolderOf(path);
    Manage::OpenKey(path);
    EXPECT_TRUE(Util::KeyOpen());
    EXPECT_EQ(frame_.caption, "KIVO - oak");
    EXPECT_EQ(Manage::OpenKeyPath(), path);
    EXPECT_EQ(Manage::WorkDirectory(), folder);
    EXPECT_EQ(Manage::GetRecentKey(0), path);
    EXPECT_EQ(Util::Folder(), folder);
    EXPECT_EQ(platform::CurrentDirectory(), startFolder) << "the process stays where it was";
    EXPECT_EQ(Only(log_, "Frame."),
              (Log{"Frame.MatchCount ", "Frame.UpdateKeyControls", "Frame.UpdateKeyControls",
                   "Frame.MatchCount 3 Taxa Match", "Frame.TitlePage"}));
    EXPECT_EQ(log_.back(), "Score.Create") << "without an index the Score window comes up";
    EXPECT_TRUE(dialogs_.shown().empty());
}

// The lists open from the last key load for the new one only once its title page is accepted:
// nothing is computed (and no long list asks first) for a key that is then declined.
TEST_F(ManageTest, OpenListsLoadOnceAfterTheTitlePageIsAccepted) {
    const std::string path = WriteKey("oak");
    // The declined pass comes first and leaves no key open, so the second pass starts from the
    // same state with the lists still waiting.
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "declined");
        for (WindowKind kind : kEveryList) {
            if (!IsOpen(kind)) windows_.OpenQuietly({kind});
        }
        log_.clear();
        frame_.titleAnswers = {accepted};
        Manage::OpenKey(path);
        ASSERT_EQ(Util::KeyOpen(), accepted);
        const auto title = std::find(log_.begin(), log_.end(), "Frame.TitlePage");
        ASSERT_NE(title, log_.end());
        // The log is split at the title page: no list may load before it, and after it each list
        // that stays open loads once if the key was accepted and not at all otherwise.
        for (auto entry = log_.begin(); entry != title; ++entry) {
            EXPECT_EQ(entry->find(".LoadList"), std::string::npos) << *entry << " before the title";
        }
        // (Opening closes the windows that belong to one key, such as Differentiating.)
        for (WindowKind kind :
             {WindowKind::CharActive, WindowKind::TaxMatch, WindowKind::TaxMismatch}) {
            const std::string load = std::string(recording::KindName(kind)) + ".LoadList";
            EXPECT_EQ(std::count(title, log_.end(), load), accepted ? 1 : 0) << load;
        }
    }
}

// The contents of the index file play no part; that it exists is enough for the store to keep its
// name and for the Index window to come up in place of Score. A Score window that is already open
// is neither closed nor created again.
TEST_F(ManageTest, AKeyWithAnIndexOpensTheIndexAndAnOpenScoreWindowStays) {
    const std::string path = WriteKey("oak");
    testkeys::WriteFile(dir_.file("oak.ind"), "Leaves\n1-2\n");
    windows_.OpenQuietly({WindowKind::CharScore});
    Manage::OpenKey(path);
    EXPECT_EQ(Util::IndexFileName(), "oak.IND");
    EXPECT_EQ(log_.back(), "Index.Create");
    EXPECT_TRUE(Only(log_, "Score.Create").empty());
}

// What comes up once the title page is accepted: the Index for a key with one, else the Score
// window; a key with one taxon also shows it in Matching Taxa, as a reset does.
TEST_F(ManageTest, TheWindowsThatComeUpAfterTheTitlePage) {
    testkeys::TinyKey oneTaxon;
    oneTaxon.taxa = {"Quercus robur"};
    oneTaxon.states = {"leaves lobed"};
    oneTaxon.rows = {"+"};
    const struct {
        const char* name;
        testkeys::TinyKey key;
        bool index;
        Log created;
    } cases[] = {
        {"noIndex", SmallKey(), false, {"Score.Create"}},
        {"index", SmallKey(), true, {"Index.Create"}},
        {"oneTaxon", oneTaxon, false, {"Match.Create", "Score.Create"}},
        {"oneTaxonWithIndex", oneTaxon, true, {"Match.Create", "Index.Create"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Manage::ResetProgramState();
        Manage::CloseAllWindows();
        const std::string path = WriteKey(c.name, c.key);
        if (c.index) testkeys::WriteFile(dir_.file(std::string(c.name) + ".ind"), "Leaves\n1-1\n");
        log_.clear();
        Manage::OpenKey(path);
        ASSERT_TRUE(Util::KeyOpen());
        const auto title = std::find(log_.begin(), log_.end(), "Frame.TitlePage");
        ASSERT_NE(title, log_.end());
        Log created;
        for (auto entry = title; entry != log_.end(); ++entry) {
            if (entry->find(".Create") != std::string::npos) created.push_back(*entry);
        }
        EXPECT_EQ(created, c.created);
    }
}

// A key that is refused is found out before the open key is closed: the open key, its scores
// and its windows stay as they were.
TEST_F(ManageTest, ARefusedKeyLeavesTheOpenKeyAsItWas) {
    const std::string oak = WriteKey("oak");
    const struct {
        const char* name;
        std::string path;
        bool keptInRecent;
    } cases[] = {
        {"folderMissing", "/no/such/folder/OAK.DES", false},
        {"filesMissing", dir_.file("elm.des"), false},
        {"tooLarge", WriteKey("big", testkeys::UniformKey(10001, 1)), true},
    };
    Manage::OpenKey(oak);
    Manage::ScoreAndRefresh(0, Util::srPresent);
    OpenAll();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Manage::AddRecentKey(c.path);
        Manage::AddRecentKey(oak);
        dialogs_.Clear();
        log_.clear();
        Manage::OpenKey(c.path);
        EXPECT_EQ(dialogs_.shown().size(), 1u) << "the refusal is said";
        EXPECT_TRUE(Util::KeyOpen());
        EXPECT_EQ(Manage::OpenKeyPath(), oak);
        EXPECT_EQ(frame_.caption, "KIVO - oak");
        EXPECT_EQ(Util::KeyName(), "oak");
        EXPECT_EQ(Util::Folder(), platform::FolderOf(oak));
        EXPECT_EQ(Util::ScoreCode(0), Util::scPresent) << "the identification is kept";
        EXPECT_EQ(Util::MatchCount(), 1);
        EXPECT_TRUE(log_.empty()) << log_.front() << ": the windows are left alone";
        for (WindowKind kind : kEveryList) EXPECT_TRUE(IsOpen(kind)) << recording::KindName(kind);
        EXPECT_EQ(Manage::GetRecentKey(1) == c.path, c.keptInRecent);
    }
    EXPECT_EQ(Util::ReadTaxonText(0).find("Quercus robur"), 0u) << "the open key's files read";
}

TEST_F(ManageTest, EveryFailedOpenShowsItsMessageAndLeavesNoKeyOpen) {
    struct Case {
        const char* name;
        std::function<std::string()> prepare;  // returns the path to open
        bool titleAccepted;
        std::vector<platform::ScriptedDialogs::Shown> messages;
        bool listedBefore;  // the path was a recent key before the attempt
        bool keptInRecent;
    };
    const Case cases[] = {
        {"folderMissing",
         [] { return std::string("/no/such/folder/OAK.DES"); },
         true,
         {{MessageKind::Information, "Sorry, the directory \"/no/such/folder/\" does not exist.",
           platform::MessageButtons::Ok}},
         true,
         false},
        {"filesMissing",
         [this] {
             const std::string path = WriteKey("oak");
             ::unlink(dir_.file("oak.tax").c_str());
             ::unlink(dir_.file("oak.dat").c_str());
             return path;
         },
         true,
         {{MessageKind::Information,
           "Sorry, one or more of the KIVO files needed for the oak key could not be found in "
           "the subdirectory " +
               platform::FolderOf(dir_.file("x")) + ".  Not found:  oak.TAX, oak.DAT.",
           platform::MessageButtons::Ok}},
         true,
         false},
        {"tooLarge",
         [this] { return WriteKey("big", testkeys::UniformKey(10001, 1)); },
         true,
         {{MessageKind::Error,
           std::string(Util::kTooLargeMessage) +
               "  (10,001 taxa; this copy of KIVO opens keys of up to 10,000 taxa and 10,000 "
               "states.)",
           platform::MessageButtons::Ok}},
         true,
         true},
        {"titleDeclined", [this] { return WriteKey("oak"); }, false, {}, false, false},
        {"noFileName", [] { return std::string("/keys/"); }, true, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Manage::ResetProgramState();
        dialogs_.Clear();
        const std::string path = c.prepare();
        Manage::AddRecentKey("/other/ASH.DES");
        if (c.listedBefore) Manage::AddRecentKey(path);
        frame_.titleAnswers = {c.titleAccepted};
        Manage::OpenKey(path);
        ASSERT_EQ(dialogs_.shown().size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(dialogs_.shown()[i].kind, c.messages[i].kind);
            EXPECT_EQ(dialogs_.shown()[i].text, c.messages[i].text);
        }
        EXPECT_FALSE(Util::KeyOpen());
        EXPECT_EQ(frame_.caption, "KIVO");
        EXPECT_EQ(Manage::OpenKeyPath(), "");
        EXPECT_EQ(Util::IndexFileName(), "") << "no key names are left behind";
        EXPECT_EQ(Manage::GetRecentKey(0) == path, c.keptInRecent);
        EXPECT_EQ(Manage::GetRecentKey(c.keptInRecent ? 1 : 0), "/other/ASH.DES");

        // The same attempt for a caller that says it itself: nothing shown, the same words.
        Manage::ResetProgramState();
        dialogs_.Clear();
        frame_.titleAnswers = {c.titleAccepted};
        const Manage::KeyOpening opening = Manage::TryOpenKey(c.prepare());
        EXPECT_TRUE(dialogs_.shown().empty());
        EXPECT_FALSE(opening.opened);
        EXPECT_FALSE(Util::KeyOpen());
        EXPECT_EQ(opening.message, c.messages.empty() ? "" : c.messages[0].text);
        if (!c.messages.empty()) {
            EXPECT_EQ(opening.kind, c.messages[0].kind);
        }
    }
}

// Windows whose contents mean nothing without this key are closed: Index, Subset, Miss,
// Differentiating and Image. The general lists stay open and are emptied, and notes stay as they
// are. An open Or is ended first, so the Score window redraws its button before it is cleared.
TEST_F(ManageTest, ClosingAKeyEmptiesTheListsAndClosesTheKeyBoundWindows) {
    Manage::OpenKey(WriteKey("oak"));
    OpenAll();
    Manage::ToggleOr();
    log_.clear();
    Manage::CloseKey();
    EXPECT_FALSE(Util::OrMode());
    EXPECT_EQ(frame_.caption, "KIVO");
    EXPECT_EQ(frame_.matchingCount, "");
    EXPECT_EQ(Only(log_, "Index."), Log{"Index.Close"});
    for (WindowKind kind : {WindowKind::CharIndex, WindowKind::CharSubset, WindowKind::CharMiss,
                            WindowKind::CharDiff, WindowKind::ImageForm}) {
        EXPECT_FALSE(IsOpen(kind)) << recording::KindName(kind);
    }
    for (WindowKind kind : {WindowKind::CharScore, WindowKind::CharActive, WindowKind::CharHistory,
                            WindowKind::TaxMatch, WindowKind::TaxMismatch, WindowKind::TextForm}) {
        EXPECT_TRUE(IsOpen(kind)) << recording::KindName(kind);
    }
    EXPECT_EQ(Only(log_, "Score."), (Log{"Score.OrButtonDraw", "Score.ClearList"}));
}

// AboutKey shows the title page again, and the answers are used up in turn: accepting leaves the
// key open, declining closes it just as it would during opening.
TEST_F(ManageTest, AboutKeyDeclinedClosesTheOpenKey) {
    Manage::OpenKey(WriteKey("oak"));
    frame_.titleAnswers = {true, false};
    Manage::AboutKey();
    EXPECT_TRUE(Util::KeyOpen());
    Manage::AboutKey();
    EXPECT_FALSE(Util::KeyOpen());
}

// ---- Recent keys ---------------------------------------------------------------------------

TEST_F(ManageTest, RecentKeysKeepTheSixMostRecentEachOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> added;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"sameKeyTwice", {"/k/OAK.DES", "/k/OAK.DES"}, {"/k/OAK.DES"}},
        {"abaPutsAFirst", {"/k/A.DES", "/k/B.DES", "/k/A.DES"}, {"/k/A.DES", "/k/B.DES"}},
        {"sevenDropTheFirst",
         {"/k/1.DES", "/k/2.DES", "/k/3.DES", "/k/4.DES", "/k/5.DES", "/k/6.DES", "/k/7.DES"},
         {"/k/7.DES", "/k/6.DES", "/k/5.DES", "/k/4.DES", "/k/3.DES", "/k/2.DES"}},
        {"oldestComesBackFirst",
         {"/k/1.DES", "/k/2.DES", "/k/3.DES", "/k/4.DES", "/k/5.DES", "/k/6.DES", "/k/1.DES"},
         {"/k/1.DES", "/k/6.DES", "/k/5.DES", "/k/4.DES", "/k/3.DES", "/k/2.DES"}},
        {"caseCounts", {"/k/OAK.DES", "/k/oak.des"}, {"/k/oak.des", "/k/OAK.DES"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Manage::ResetProgramState();
        for (const std::string& path : c.added) Manage::AddRecentKey(path);
        std::vector<std::string> held;
        for (int i = 0; i < Manage::kRecentKeyCount; ++i) {
            if (!Manage::GetRecentKey(i).empty()) held.push_back(Manage::GetRecentKey(i));
        }
        EXPECT_EQ(held, c.expected);
    }
}

// Removing a path that is not listed changes nothing. Index 6 is one past the last of the six
// places and answers an empty string, so a menu can ask without checking the range.
TEST_F(ManageTest, RemovingARecentKeyClosesTheGap) {
    for (const char* path : {"/k/C.DES", "/k/B.DES", "/k/A.DES"}) Manage::AddRecentKey(path);
    Manage::RemoveRecentKey("/k/B.DES");
    Manage::RemoveRecentKey("/k/NONE.DES");
    EXPECT_EQ(Manage::GetRecentKey(0), "/k/A.DES");
    EXPECT_EQ(Manage::GetRecentKey(1), "/k/C.DES");
    EXPECT_EQ(Manage::GetRecentKey(2), "");
    EXPECT_EQ(Manage::GetRecentKey(6), "");
}

// A key in the store's current folder is shown by its file name alone and others by the full path.
// The folder is compared when the text is asked for, so the same entry can change its look after
// the folder changes.
TEST_F(ManageTest, RecentKeyDisplayShortensKeysOfTheCurrentFolder) {
    Manage::AddRecentKey("/elsewhere/ASH.DES");
    Manage::AddRecentKey(dir_.file("OAK.DES"));
    ASSERT_TRUE(Util::ChangeToDirectory(dir_.folder()));
    EXPECT_EQ(Manage::RecentKeyDisplay(0), "OAK.DES");
    EXPECT_EQ(Manage::RecentKeyDisplay(1), "/elsewhere/ASH.DES");
    EXPECT_TRUE(dialogs_.shown().empty());
}

// The store stands in a folder that is then removed. Asking for the display text notices it, tells
// the user once and moves to the root; "/OAK.DES" lies in that folder, so it is shown without the
// slash.
TEST_F(ManageTest, ADeletedCurrentFolderIsReportedAndTheRootUsed) {
    testkeys::TempDir doomed;
    Manage::AddRecentKey("/OAK.DES");
    ASSERT_TRUE(Util::ChangeToDirectory(doomed.folder()));
    ASSERT_EQ(::rmdir(doomed.path().c_str()), 0);
    EXPECT_EQ(Manage::RecentKeyDisplay(0), "OAK.DES");
    EXPECT_EQ(dialogs_.texts(),
              std::vector<std::string>{"Current default drive is invalid.  The default directory "
                                       "will be changed to /."});
    EXPECT_EQ(Util::Folder(), "/");
}

// With 102 taxa, all matching since every cell is unknown, and 202 states, the key is just over
// the limits of both questions. Two answers are queued for three questions; the third gets none,
// which stands for a box closed without a choice and must count as No.
TEST_F(ManageTest, SizeGuardsAskWithTheirOwnWordsAndHonourTheAnswer) {
    Manage::OpenKey(WriteKey("big", testkeys::UniformKey(102, 202, '?')));
    ASSERT_TRUE(Util::KeyOpen());
    dialogs_.Clear();
    dialogs_.QueueAnswer(platform::Answer::Yes);
    EXPECT_TRUE(Manage::ConfirmDifferentiating());
    dialogs_.QueueAnswer(platform::Answer::No);
    EXPECT_FALSE(Manage::ConfirmTaxaByMismatch());
    EXPECT_FALSE(Manage::ConfirmDifferentiating());  // a closed box is not a Yes
    ASSERT_EQ(dialogs_.shown().size(), 3u);
    EXPECT_EQ(dialogs_.shown()[0].kind, platform::MessageKind::Information);
    EXPECT_EQ(dialogs_.shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(
        dialogs_.shown()[0].text,
        "If more than about 10 taxa match in a large key, the Differentiating States "
        "function may require some time to complete.  Do you want to continue this operation?");
    EXPECT_EQ(dialogs_.shown()[1].kind, platform::MessageKind::Warning);
    EXPECT_EQ(dialogs_.shown()[1].text,
              "Calculating Mismatched States for large keys can require some time.  Do you want "
              "to continue this operation?");
}

TEST_F(ManageTest, DontAskAgainWithYesSilencesBothGuardsUntilTheModeMenuTurnsThemOn) {
    const std::string iniPath = dir_.file("KIVOWIN.INI");
    IniSettings settings(iniPath);
    Manage::SetSettingsStore(&settings);
    Manage::OpenKey(WriteKey("big", testkeys::UniformKey(102, 202, '?')));
    ASSERT_TRUE(Util::KeyOpen());
    // The tick counts with Yes alone. If No with the tick were remembered too, the user would have
    // switched off the question and could not tell whether the lists would appear from then on.
    const struct {
        const char* name;
        platform::Answer answer;
        bool ticked;
        bool confirmed, asksAfter;
    } cases[] = {{"yes", platform::Answer::Yes, false, true, true},
                 {"noTicked", platform::Answer::No, true, false, true},
                 {"yesTicked", platform::Answer::Yes, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Turning the questions on again keeps the rows apart. The last row leaves them off, and
        // that is the value SaveSettings writes below.
        Manage::SetAskBeforeLongLists(true);
        dialogs_.Clear();
        dialogs_.QueueAnswer(c.answer);
        dialogs_.QueueCheckBox(c.ticked);
        EXPECT_EQ(Manage::ConfirmTaxaByMismatch(), c.confirmed);
        ASSERT_EQ(dialogs_.shown().size(), 1u);
        EXPECT_EQ(dialogs_.shown()[0].text, Manage::kTaxaByMismatchQuestion);
        EXPECT_EQ(dialogs_.shown()[0].checkBox, "Don't ask again");
        EXPECT_EQ(Manage::AskBeforeLongLists(), c.asksAfter);
        dialogs_.Clear();
        // The next score's guards: asked again (and declined by a closed box), or not at all.
        EXPECT_EQ(Manage::ConfirmDifferentiating(), !c.asksAfter);
        EXPECT_EQ(Manage::ConfirmTaxaByMismatch(), !c.asksAfter);
        EXPECT_EQ(dialogs_.shown().size(), c.asksAfter ? 2u : 0u);
    }
    Manage::SaveSettings();
    EXPECT_NE(testkeys::ReadFile(iniPath).find("AskBeforeLongLists=0\n"), std::string::npos);
    // The reset brings back the default, which is to ask, so the value found after loading can
    // have come from nowhere but the file.
    Manage::ResetProgramState();
    ASSERT_TRUE(Manage::AskBeforeLongLists());
    IniSettings again(iniPath);
    Manage::SetSettingsStore(&again);
    Manage::LoadSettings();
    EXPECT_FALSE(Manage::AskBeforeLongLists()) << "kept in the settings file";
    Manage::SetAskBeforeLongLists(true);
    Manage::SaveSettings();
    EXPECT_NE(testkeys::ReadFile(iniPath).find("AskBeforeLongLists=1\n"), std::string::npos);
}

TEST_F(ManageTest, AStateRefusedByTheOpenOrIsReportedAndTheRefreshGoesOn) {
    Manage::OpenKey(WriteKey("oak"));
    Manage::ScoreAndRefresh(0, Util::srPresent);
    Manage::ToggleOr();
    OpenAll();
    log_.clear();
    Manage::ScoreAndRefresh(0, Util::srAbsent);
    EXPECT_EQ(Util::ScoreCode(0), Util::scPresent);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs_.shown()[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(dialogs_.shown()[0].text,
              "You can only select unscored states while performing an \"Or.\"");
    // State 0 keeps its score, so the count is the same as before, yet the frame is told again: a
    // refusal does not cut the refresh short.
    EXPECT_EQ(Only(log_, "Frame."), (Log{"Frame.MatchCount 1 Taxon Matches"}));
}

TEST_F(ManageTest, ToleranceRefreshesTheCountAndTheListsAndNamesItselfInTheCount) {
    Manage::OpenKey(WriteKey("oak"));
    Manage::ScoreAndRefresh(0, Util::srPresent);  // "+--": Quercus alone
    OpenAll();
    log_.clear();
    Manage::SetTolerance(1);
    EXPECT_EQ(Manage::MatchCountText(), "3 Taxa Match (1 error allowed)");
    EXPECT_EQ(Only(log_, "Match."), Log{"Match.LoadList"});
    EXPECT_EQ(Only(log_, "Diff."), Log{"Diff.LoadList"});
    EXPECT_EQ(Only(log_, "Frame."),
              (Log{"Frame.UpdateModeChecks", "Frame.MatchCount 3 Taxa Match (1 error allowed)"}))
        << "the Mode menu shows the new tolerance";
    Manage::SetTolerance(2);
    EXPECT_EQ(Manage::MatchCountText(), "3 Taxa Match (2 errors allowed)");
    Manage::ScoreAndRefresh(1, Util::srAbsent);  // "++-": mismatches 1, 2, 1
    EXPECT_EQ(Manage::MatchCountText(), "3 Taxa Match (2 errors allowed)");
    log_.clear();
    Manage::SetTolerance(0);
    EXPECT_EQ(Manage::MatchCountText(), "0 Taxa Match") << "tolerance 0 says nothing more";
    Manage::SetTolerance(1);
    EXPECT_EQ(Manage::MatchCountText(), "2 Taxa Match (1 error allowed)");
    Manage::ScoreAndRefresh(0, Util::srClear);  // mismatches 1, 1, 0
    Manage::SetTolerance(0);
    EXPECT_EQ(Manage::MatchCountText(), "1 Taxon Matches");
}

// ---- Settings ------------------------------------------------------------------------------

TEST_F(ManageTest, FirstStartWithoutASettingsFileOpensNothingAndSaysNothing) {
    IniSettings settings(dir_.file("config/KIVO/KIVOWIN.INI"));
    Manage::SetSettingsStore(&settings);
    Manage::LoadSettings();
    Manage::ReopenLastKey();
    EXPECT_TRUE(dialogs_.shown().empty());
    EXPECT_EQ(Manage::GetRecentKey(0), "");
    EXPECT_FALSE(Manage::NumberMode());
    EXPECT_FALSE(Manage::CountMode());
    EXPECT_EQ(Manage::NameMode(), Manage::nmScientific);
    EXPECT_FALSE(Util::KeyOpen());
    EXPECT_TRUE(Only(log_, "Frame.TitlePage").empty());
    EXPECT_EQ(Only(log_, "Frame.Update"),
              (Log{"Frame.UpdateModeChecks", "Frame.UpdateRecentMenu"}));
}

// The first store goes out of scope before the file is read back through a second one, so nothing
// but the file carries the values across. Saving also has to create the folders on the way to it.
TEST_F(ManageTest, SettingsSurviveARoundTripThroughTheFile) {
    const std::string iniPath = dir_.file("config/KIVO/KIVOWIN.INI");
    const std::string ash = WriteKey("ash");
    const std::string oak = WriteKey("oak");
    {
        IniSettings settings(iniPath);
        Manage::SetSettingsStore(&settings);
        Manage::OpenKey(ash);
        // The second key replaces the first as the open one and goes to the head of the recent
        // list, so the file should name it under both headings, with the first key at place 1.
        Manage::OpenKey(oak);
        Manage::ToggleNumberMode();
        Manage::SetNameMode(Manage::nmBoth);
        Manage::SetTolerance(3);
        Manage::SaveSettings();
    }
    const std::string text = testkeys::ReadFile(iniPath);
    EXPECT_NE(text.find("[OpenKey]\nFullName=" + oak + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[History]\n0=" + oak + "\n1=" + ash + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("NumberMode=1\nCountMode=0\nNameMode=BothNames\nTolerance=3\n"),
              std::string::npos)
        << text;

    Manage::ResetProgramState();
    IniSettings settings(iniPath);
    Manage::SetSettingsStore(&settings);
    Manage::LoadSettings();
    // Loading just remembers which key to start with. ReopenLastKey opens it, and the tolerance
    // read from the file must outlast that opening.
    EXPECT_EQ(Manage::StartKeyPath(), oak);
    EXPECT_EQ(Manage::GetRecentKey(1), ash);
    EXPECT_TRUE(Manage::NumberMode());
    EXPECT_FALSE(Manage::CountMode());
    EXPECT_EQ(Manage::NameMode(), Manage::nmBoth);
    EXPECT_EQ(Manage::Tolerance(), 3);
    Manage::ReopenLastKey();
    EXPECT_EQ(Manage::OpenKeyPath(), oak);
    EXPECT_EQ(Manage::Tolerance(), 3) << "opening a key keeps the setting";
}

// Every change is written at once (a crash keeps it), but only once the settings have been
// read: before that a write would put the defaults over the user's file.
TEST_F(ManageTest, SettingsAreWrittenWhenTheyChange) {
    const std::string oak = WriteKey("oak");
    recording::MemorySettings settings;
    settings.values = {{"Modes/NameMode", "BothNames"}};
    Manage::SetSettingsStore(&settings);
    Manage::ToggleCountMode();
    EXPECT_EQ(settings.commits, 0) << "nothing written before the settings are read";
    Manage::ToggleCountMode();
    Manage::LoadSettings();
    EXPECT_EQ(settings.commits, 0) << "reading writes nothing";
    const std::string gone = dir_.file("gone/OAK.DES");
    const struct {
        const char* name;
        std::function<void()> change;
        std::map<std::string, std::string> written;
    } cases[] = {
        {"numbers", [] { Manage::ToggleNumberMode(); }, {{"Modes/NumberMode", "1"}}},
        {"counts", [] { Manage::ToggleCountMode(); }, {{"Modes/CountMode", "1"}}},
        {"names",
         [] { Manage::SetNameMode(Manage::nmCommon); },
         {{"Modes/NameMode", "CommonNames"}}},
        {"tolerance", [] { Manage::SetTolerance(2); }, {{"Modes/Tolerance", "2"}}},
        {"unknownsMismatch",
         [] { Manage::SetUnknownsMismatch(true); },
         {{"Modes/UnknownsMismatch", "1"}}},
        {"askBeforeLongLists",
         [] { Manage::SetAskBeforeLongLists(false); },
         {{"Modes/AskBeforeLongLists", "0"}}},
        {"openedKey",
         [&] {
             Manage::AddRecentKey(gone);
             Manage::OpenKey(oak);
         },
         {{"OpenKey/FullName", oak}, {"History/0", oak}, {"History/1", gone}}},
        {"closedKey", [] { Manage::CloseKey(); }, {{"OpenKey/FullName", ""}}},
        {"forgottenKey", [&] { Manage::OpenKey(gone); }, {{"History/0", oak}, {"History/1", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = settings.commits;
        c.change();
        EXPECT_GT(settings.commits, before);
        for (const auto& [setting, value] : c.written) EXPECT_EQ(settings.values[setting], value);
    }
}

// The text has to be a single whole number within the range. Anything else gives 0, and a value
// too large is not cut down to 9: "10" is 0. The empty row leaves the setting out of the store,
// which gives 0 as well.
TEST_F(ManageTest, ToleranceIsReadAsAWholeNumberFromZeroToNine) {
    const struct {
        const char* text;
        int tolerance;
    } cases[] = {{"", 0},   {"0", 0},  {"4", 4},   {"9", 9},
                 {"10", 0}, {"-1", 0}, {"two", 0}, {"3x", 0}};
    for (const auto& c : cases) {
        Manage::ResetProgramState();
        recording::MemorySettings settings;
        if (*c.text != 0) settings.values = {{"Modes/Tolerance", c.text}};
        Manage::SetSettingsStore(&settings);
        Manage::LoadSettings();
        EXPECT_EQ(Manage::Tolerance(), c.tolerance) << c.text;
    }
}

// The key named on the command line replaces the last one; one that cannot be opened says
// why as Open does, and the program goes on with no key open and can open another.
TEST_F(ManageTest, TheStartKeyIsTheOneGivenElseTheLastOne) {
    const std::string last = WriteKey("ash");
    const std::string given = WriteKey("oak");
    struct Case {
        const char* name;
        std::string path;
        std::string opened;
        std::vector<std::string> messages;
    };
    const std::string missingFolder = dir_.folder() + "gone/OAK.DES";
    // With no path given the last key opens. Once a path is given, a failure does not fall back on
    // the last key: the key path stays empty and the message explains why. A path without an
    // extension and a bare folder are told apart from missing files by a message of their own.
    const Case cases[] = {
        {"none given", "", last, {}},
        {"one given", given, given, {}},
        {"missing files",
         dir_.file("elm.des"),
         "",
         {"Sorry, one or more of the KIVO files needed for the elm key could not be found in the "
          "subdirectory " +
          dir_.folder() + ".  Not found:  elm.DES, elm.TAX, elm.CHR, elm.DAT."}},
        {"missing folder",
         missingFolder,
         "",
         {"Sorry, the directory \"" + dir_.folder() + "gone/\" does not exist."}},
        {"no extension", dir_.file("oak"), "", {Manage::NotAKeyMessage(dir_.file("oak"))}},
        {"a folder", dir_.folder(), "", {Manage::NotAKeyMessage(dir_.folder())}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Manage::ResetProgramState();
        recording::MemorySettings settings;
        settings.values = {{"OpenKey/FullName", last}};
        Manage::SetSettingsStore(&settings);
        Manage::LoadSettings();
        dialogs_.Clear();
        Manage::OpenStartKey(c.path);
        EXPECT_EQ(Manage::OpenKeyPath(), c.opened);
        EXPECT_EQ(Util::KeyOpen(), !c.opened.empty());
        EXPECT_EQ(dialogs_.texts(), c.messages);
        Manage::OpenKey(given);  // the program is still usable
        EXPECT_EQ(Manage::OpenKeyPath(), given);
        // The settings object ends with this pass of the loop, so Manage must let go of it first.
        Manage::SetSettingsStore(nullptr);
    }
    EXPECT_EQ(Manage::NotAKeyMessage("/k/oak"),
              "Sorry, \"/k/oak\" does not name a KIVO key: give the path of its title file "
              "(NAME.DES).");
}

// Names of modes are compared with their exact case, and a name that is not known leaves the
// default. A yes or no setting is read as a number: 2 counts as on, while the word "yes" is no
// number and counts as off. Just the working folder that is missing earns a message.
TEST_F(ManageTest, SettingsAreReadAsTheProfileReadsThem) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> values;
        bool numberMode;
        Manage::TNameMode nameMode;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"otherCaseNameModeIgnored",
         {{"Modes/NameMode", "commonnames"}},
         false,
         Manage::nmScientific,
         {}},
        {"commonNames", {{"Modes/NameMode", "CommonNames"}}, false, Manage::nmCommon, {}},
        {"booleanIsAnInteger", {{"Modes/NumberMode", "2"}}, true, Manage::nmScientific, {}},
        {"wordIsNotABoolean", {{"Modes/NumberMode", "yes"}}, false, Manage::nmScientific, {}},
        {"missingWorkDir",
         {{"Directories/WorkDir", "/no/such/dir/"}},
         false,
         Manage::nmScientific,
         {"Sorry, the initial working directory \"/no/such/dir/\" does not exist."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Manage::ResetProgramState();
        dialogs_.Clear();
        recording::MemorySettings settings;
        settings.values = c.values;
        Manage::SetSettingsStore(&settings);
        Manage::LoadSettings();
        EXPECT_EQ(Manage::NumberMode(), c.numberMode);
        EXPECT_EQ(Manage::NameMode(), c.nameMode);
        EXPECT_EQ(dialogs_.texts(), c.messages);
    }
}

// The folder read at the start is used for this run, but what is saved is the folder of a key
// accepted during the run. None was opened, so an empty value replaces the old one.
TEST_F(ManageTest, ARunWithoutAnAcceptedFolderWritesAnEmptyWorkDir) {
    recording::MemorySettings settings;
    settings.values = {{"Directories/WorkDir", dir_.folder()}, {"History/3", "/k/OLD.DES"}};
    Manage::SetSettingsStore(&settings);
    Manage::LoadSettings();
    EXPECT_EQ(Util::Folder(), dir_.folder()) << "the working folder is the store's";
    EXPECT_EQ(Manage::GetRecentKey(0), "/k/OLD.DES") << "gaps in the history are closed";
    Manage::SaveSettings();
    EXPECT_EQ(settings.values.at("Directories/WorkDir"), "");
    EXPECT_EQ(settings.values.at("OpenKey/FullName"), "");
    // The single recent key was stored at place 3 and moved to place 0 on loading. Saving has to
    // remove the old entry too, or the next start would find the key twice.
    EXPECT_EQ(settings.values.at("History/0"), "/k/OLD.DES");
    EXPECT_EQ(settings.values.count("History/3"), 0u);
    EXPECT_EQ(settings.commits, 1);
}

// The rows build on one another. A state of -1 scores nothing and leaves three taxa; state 0
// present leaves taxon 0; state 1 is present in taxon 0, so scoring it absent leaves none. The
// wording changes for exactly one taxon, and the frame must show the same text.
TEST_F(ManageTest, MatchCountTextFollowsTheCount) {
    EXPECT_EQ(Manage::MatchCountText(), "") << "no key open";
    Manage::OpenKey(WriteKey("oak"));
    const struct {
        int state;
        Util::TScoreRequest request;
        const char* expected;
    } cases[] = {{-1, Util::srPresent, "3 Taxa Match"},
                 {0, Util::srPresent, "1 Taxon Matches"},
                 {1, Util::srAbsent, "0 Taxa Match"}};
    for (const auto& c : cases) {
        Manage::ScoreAndRefresh(c.state, c.request);
        EXPECT_EQ(Manage::MatchCountText(), c.expected);
        EXPECT_EQ(frame_.matchingCount, c.expected);
    }
}

// ---- Shell ---------------------------------------------------------------------------------

TEST_F(ManageTest, OpenDocumentHandsOnlyNonBlankTargetsToTheShell) {
    struct RecordingShell : platform::Shell {
        bool Open(const std::string& target) override {
            targets.push_back(target);
            return answer;
        }
        std::vector<std::string> targets;
        bool answer = true;
    } shell;
    Manage::SetShell(&shell);
    EXPECT_FALSE(Manage::OpenDocument(""));
    EXPECT_FALSE(Manage::OpenDocument("  \t "));
    EXPECT_TRUE(Manage::OpenDocument(" https://example.org/ "));
    shell.answer = false;
    EXPECT_FALSE(Manage::OpenDocument("QURO01.GIF"));
    EXPECT_EQ(shell.targets, (std::vector<std::string>{" https://example.org/ ", "QURO01.GIF"}));
}

// The comparison and the description do not depend on scores, so they are repainted after a score
// while Best is loaded again. State 1 is used because it leaves two taxa; with one left the
// Matching Taxa window would come up and add to the log.
TEST_F(ManageTest, TheIdentificationToolWindowsFollowScoringAndTheKey) {
    Manage::OpenKey(WriteKey("oak"));
    Manage::ShowTaxonComparison(0, 2, "Quercus robur / Betula pendula");
    Manage::ShowTaxonDescription(1, "Fagus sylvatica");
    Manage::ShowCharBest();
    EXPECT_EQ(log_.back(), "Best.Create");
    EXPECT_EQ(Only(log_, "Compare."),
              (Log{"Compare.Create", "Compare.SetTaxonPair 0 2 Quercus robur / Betula pendula",
                   "Compare.LoadList", "Compare.BringForward"}));
    EXPECT_EQ(Only(log_, "Describe."),
              (Log{"Describe.Create", "Describe.SetTaxon 1 Fagus sylvatica", "Describe.LoadList",
                   "Describe.BringForward"}));
    log_.clear();
    Manage::ScoreAndRefresh(1, Util::srPresent);
    EXPECT_EQ(log_, (Log{"Frame.MatchCount 2 Taxa Match", "Score.RepaintList", "Best.LoadList",
                         "Compare.RepaintList", "Describe.RepaintList"}));
    log_.clear();
    Manage::ToggleOr();
    EXPECT_EQ(log_, (Log{"Score.OrButtonDraw", "Best.OrButtonDraw", "Compare.OrButtonDraw",
                         "Describe.OrButtonDraw"}));
    // The Or is ended before the key is closed, so that the Best window's log afterwards holds the
    // clearing and no redrawn button.
    Manage::ToggleOr();
    log_.clear();
    Manage::CloseKey();
    EXPECT_FALSE(IsOpen(WindowKind::CharCompare)) << "the views belong to the closed key";
    EXPECT_FALSE(IsOpen(WindowKind::CharDescribe));
    EXPECT_TRUE(IsOpen(WindowKind::CharBest)) << "Best stays, as Active does";
    EXPECT_EQ(Only(log_, "Best."), Log{"Best.ClearList"});
}

}  // namespace

TEST_F(ManageTest, AHistoryLoadReplaysMeasuresInFileOrder) {
    ASSERT_TRUE(Manage::TryOpenKey(WriteKey("oak")).opened);
    testkeys::WriteFile(dir_.file("trail.his"), "+1\n=2 3-4\n=1\n-2\n");
    std::vector<std::string> calls;
    HistoryFile::Replay replay;
    replay.addIndic = [&calls](int s) { calls.push_back("list " + std::to_string(s)); };
    replay.score = [&calls](int s, Util::TScoreRequest r) {
        calls.push_back((r == Util::srPresent ? "+" : "-") + std::to_string(s));
    };
    replay.listMeasure = [&calls](int c) { calls.push_back("list measure " + std::to_string(c)); };
    replay.measure = [&calls](int c, const MeasureAnswer::Answer& a) {
        calls.push_back("measure " + std::to_string(c) + " " + MeasureAnswer::Text(a));
    };
    EXPECT_FALSE(HistoryFile::Load(dir_.file("trail.his"), replay, 2).has_value());
    EXPECT_EQ(calls, (std::vector<std::string>{"+0", "measure 1 3-4", "list measure 0", "-1"}));
}
