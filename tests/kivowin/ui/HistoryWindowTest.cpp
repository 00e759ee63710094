/*
 * Drives the History window: the order of its list, its text file and the folder in which its
 * dialogs start. States are scored through Manage::ScoreAndRefresh and the list is read back from
 * the window's list box. Answers to file dialogs are queued before the button is clicked, because
 * the click runs the whole load or save. State numbers in Score and in the files start at 1, while
 * list indexes and ScoreCode start at 0, so "+6" is index 5.
 */
#include <QPushButton>

#include "kivowin/engine/Manage.h"
#include "kivowin/ui/FCHist.h"
#include "platform/Files.h"
#include "tests/kivowin/ui/UiFixture.h"

namespace {

std::vector<int> Listed(const TCharHistory& history) {
    std::vector<int> indexes;
    for (int p = 0; p < history.KivoListBox->Count(); ++p)
        indexes.push_back(history.KivoListBox->Item(p)->Index);
    return indexes;
}

// Eight states over three taxa; every state is held by some taxon so that no score is refused.
class HistoryWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        testkeys::TinyKey key;
        key.taxa = {"A", "B", "C"};
        key.states = {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8"};
        key.rows = {"+++", "++-", "+-+", "+??", "??+", "???", "+++", "?+?"};
        OpenKey(key);
    }
    static void Score(int number, Util::TScoreRequest request) {
        Manage::ScoreAndRefresh(number - 1, request);
    }
    // Returns the text between the second character of each line and the first 's', where the
    // state name starts, with a bar after each. This works only while every state name in the key
    // begins with 's'.
    static std::string Marks(const TCharHistory& history) {
        std::string marks;
        for (int p = 0; p < history.KivoListBox->Count(); ++p) {
            const std::string line = history.KivoListBox->LineAt(p);
            marks += line.substr(2, line.find('s') - 2) + "|";
        }
        return marks;
    }
};

TEST_F(HistoryWindowTest, KeepsTheOrderOfFirstScoring) {
    Score(7, Util::srPresent);
    Score(2, Util::srPresent);
    Score(5, Util::srAbsent);
    auto& history = *Make<TCharHistory>();
    // These three were scored in the order 6, 1, 4 before the window existed, so it lists them by
    // index. States scored while it is open go to the end.
    EXPECT_EQ(Listed(history), (std::vector<int>{1, 4, 6}));
    Score(3, Util::srPresent);
    EXPECT_EQ(Listed(history), (std::vector<int>{1, 4, 6, 2}));
    Score(5, Util::srClear);
    EXPECT_EQ(Listed(history), (std::vector<int>{1, 4, 6, 2}));
    EXPECT_EQ(Marks(history), "+| |+|+|") << "a cleared state stays, shown unscored";
    Score(5, Util::srPresent);
    EXPECT_EQ(Listed(history), (std::vector<int>{1, 4, 6, 2})) << "scoring again moves nothing";

    history.KivoListBox->SelectPosition(0);
    history.DeleteButton->click();
    EXPECT_EQ(Listed(history), (std::vector<int>{4, 6, 2}));
    EXPECT_EQ(Util::ScoreCode(1), Util::scPresent) << "deleting keeps the score";
    Score(2, Util::srAbsent);
    // State 1 was deleted from the list, so scoring it again adds it at the end instead of at its
    // old place.
    EXPECT_EQ(Listed(history), (std::vector<int>{4, 6, 2, 1}));
    history.KivoListBox->SelectPosition(-1);
    // With nothing selected, Delete removes nothing.
    history.DeleteButton->click();
    EXPECT_EQ(Listed(history).size(), 4u);
}

TEST_F(HistoryWindowTest, LoadAppliesEachMarkAndSkipsWhatItCannotUse) {
    auto& history = *Make<TCharHistory>();
    // " 8" lists state 7 unscored; text after the number and spaces before it are ignored. "+9"
    // and "+0" lie outside 1 to 8, "x3" has no known mark and one line is blank, so all four are
    // skipped. The final "-1" rescores state 0 but leaves it in its place.
    testkeys::WriteFile(dir_.file("RUN.HIS"),
                        " 8\r\n+1 Leaves\r\n-  2\r\n+9\r\n+0\r\nx3\r\n\r\n+3\r\n-1\r\n");
    // The name differs in case from the file written above and must still find it.
    dialogs_.QueueOpenFile(dir_.file("run.his"));
    history.LoadButton->click();
    EXPECT_TRUE(dialogs_.shown().empty());
    EXPECT_EQ(Listed(history), (std::vector<int>{7, 0, 1, 2}));
    EXPECT_EQ(Util::ScoreCode(7), Util::scNone);
    EXPECT_EQ(Util::ScoreCode(0), Util::scAbsent) << "the later line rescores it";
    EXPECT_EQ(Util::ScoreCode(1), Util::scAbsent);
    EXPECT_EQ(Util::ScoreCode(2), Util::scPresent);
    ASSERT_EQ(dialogs_.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs_.fileRequests()[0].title, "Load History List");

    dialogs_.QueueOpenFile(std::nullopt);
    history.LoadButton->click();
    EXPECT_EQ(Listed(history).size(), 4u) << "cancelling loads nothing";
}

TEST_F(HistoryWindowTest, LoadDuringAnOrGroupAndABadNumber) {
    auto& history = *Make<TCharHistory>();
    Score(1, Util::srPresent);
    Manage::ToggleOr();
    // "+4" and "-5" join the open group. "+1" is already scored, so it brings up the Or message,
    // but loading goes on. "+6x" is not a number: it gives the error and ends the load, so "+7" is
    // never reached.
    testkeys::WriteFile(dir_.file("OR.HIS"), "+4\n-5\n+1\n+6x\n+7\n");
    dialogs_.QueueOpenFile(dir_.file("OR.HIS"));
    history.LoadButton->click();
    EXPECT_EQ(Util::ScoreCode(3), Util::scOrPresent);
    EXPECT_EQ(Util::ScoreCode(4), Util::scOrAbsent);
    EXPECT_EQ(Util::ScoreCode(6), Util::scNone) << "the bad line stops the loading";
    ASSERT_EQ(dialogs_.shown().size(), 2u);
    EXPECT_EQ(dialogs_.shown()[0].text, Manage::kOrScoredStateMessage);
    EXPECT_EQ(dialogs_.shown()[1].kind, platform::MessageKind::Error);
    EXPECT_NE(dialogs_.shown()[1].text.find("Invalid numeric input"), std::string::npos);
    EXPECT_EQ(Listed(history), (std::vector<int>{0, 3, 4}));
}

TEST_F(HistoryWindowTest, SaveWritesWhatLoadReads) {
    auto& history = *Make<TCharHistory>();
    Score(6, Util::srPresent);
    Score(2, Util::srAbsent);
    Score(4, Util::srPresent);
    Score(4, Util::srClear);
    testkeys::WriteFile(dir_.file("Saved.his"), "old");
    dialogs_.QueueSaveFile(dir_.file("SAVED.HIS"));
    history.SaveButton->click();
    EXPECT_TRUE(dialogs_.shown().empty());
    // The lines follow the list order, not the state numbers, and the cleared state 4 is kept with
    // a blank mark. The text is in the existing Saved.his although the dialog answered SAVED.HIS.
    EXPECT_EQ(testkeys::ReadFile(dir_.file("Saved.his")), "+6\r\n-2\r\n 4\r\n");
    EXPECT_FALSE(platform::FileExists(dir_.file("SAVED.HIS.kivo-new")));
    ASSERT_EQ(dialogs_.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs_.fileRequests()[0].title, "Save History List");

    // Drops the scores, so that those checked after the load can only come from the file.
    Manage::ResetKey();
    auto& again = *Make<TCharHistory>();
    EXPECT_TRUE(Listed(again).empty());
    dialogs_.QueueOpenFile(dir_.file("Saved.his"));
    again.LoadButton->click();
    EXPECT_EQ(Listed(again), Listed(history));
    EXPECT_EQ(Util::ScoreCode(5), Util::scPresent);
    EXPECT_EQ(Util::ScoreCode(1), Util::scAbsent);
    EXPECT_EQ(Util::ScoreCode(3), Util::scNone);

    // The folder does not exist, so the save fails and must show exactly one error.
    dialogs_.QueueSaveFile(dir_.file("nofolder/X.HIS"));
    again.SaveButton->click();
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].kind, platform::MessageKind::Error);
}

// Load and Save start in the open key's folder, wherever the program was started from.
TEST_F(HistoryWindowTest, LoadAndSaveStartInTheKeysFolder) {
    auto& history = *Make<TCharHistory>();
    const std::string folder = platform::FolderOf(dir_.file("oak.des"));
    ASSERT_FALSE(folder.empty());
    // Both dialogs are cancelled, as only the path each one was asked to start in matters here.
    dialogs_.QueueOpenFile(std::nullopt);
    history.LoadButton->click();
    dialogs_.QueueSaveFile(std::nullopt);
    history.SaveButton->click();
    ASSERT_EQ(dialogs_.fileRequests().size(), 2u);
    for (const auto& request : dialogs_.fileRequests()) {
        SCOPED_TRACE(request.title);
        EXPECT_EQ(request.initialPath, folder);
    }
}

}  // namespace
