// A key whose states are reordered in the editor opens in KivoWin with every Index button
// listing the same states as before: the editor's document saves the key, and KivoWin's key
// store and index reader open it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "keyformat/IndexFile.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeySession.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "kivowin/engine/Util.h"
#include "platform/Files.h"
#include "tests/support/TestKeys.h"

namespace {

using ButtonStates = std::vector<std::vector<std::string>>;  // state texts, sorted, per button

// Opens the key folder/TREES as KivoWin does and reads what each Index button lists.
ButtonStates OpenedInKivoWin(const std::string& folder) {
    testkeys::CurrentDirectoryGuard directory;
    Util::SetKeyName("TREES");
    EXPECT_TRUE(Util::ChangeToDirectory(folder));
    EXPECT_EQ(Util::CheckKeyFiles(folder).missing, 0u);
    EXPECT_EQ(Util::OpenKeyFiles(), Util::OpenResult::Opened);
    EXPECT_FALSE(Util::IndexFileName().empty());
    const keyformat::IndexDefinition index = Util::ReadKeyFile(
        Util::IndexFileName(),
        [](const std::string& path) { return keyformat::ReadIndexFile(path, Util::StateCount()); });
    EXPECT_TRUE(index.problems.empty());
    ButtonStates listed;
    for (const keyformat::IndexEntry& entry : index.entries) {
        std::vector<std::string> texts;
        for (const keyformat::IndexRange& range : entry.ranges) {
            for (int s = range.first; s <= range.last; ++s) texts.push_back(Util::ReadStateText(s));
        }
        std::sort(texts.begin(), texts.end());
        listed.push_back(std::move(texts));
    }
    Util::CloseKeyFiles();
    Util::ClearKeyNames();
    return listed;
}

TEST(EditedIndex, ReorderedStatesOpenInKivoWinWithEveryButtonListingTheSameStates) {
    const std::string samples = std::string(KIVO_SAMPLES_DIR) + "/";
    const ButtonStates before = OpenedInKivoWin(samples);
    ASSERT_EQ(before.size(), 24u);

    kivoedit::KeySession session;
    ASSERT_TRUE(session.Open(platform::ResolveCase(samples + "TREES.DES")).KeyOpened());
    kivoedit::KeyDocument& document = session.Document();
    ASSERT_TRUE(document.IndexFile().HasIndex());
    const int states = document.StateCount();
    // Drags across the list, a block turned round, and a new state that joins no button.
    document.MoveItem(kivoedit::KeySide::States, 0, states - 1);
    document.MoveItem(kivoedit::KeySide::States, 60, 2);
    for (int s = 0; s < 20; ++s) document.MoveItem(kivoedit::KeySide::States, 30, 49 - s);
    document.InsertItem(kivoedit::KeySide::States, 40);
    document.SetItemText(kivoedit::KeySide::States, 40, "Fruit: a winged nut");
    ASSERT_TRUE(document.IndexFile().index().LimitProblems().empty());
    EXPECT_EQ(document.IndexFile().index().StatesInNoButton(), std::vector<int>{40});

    testkeys::TempDir dir;
    ASSERT_EQ(session.SaveAs(dir.folder() + "TREES.des").status,
              kivoedit::SaveOutcome::Status::Saved);
    EXPECT_EQ(OpenedInKivoWin(dir.folder()), before);
}

}  // namespace
