#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keyformat/IndexFile.h"
#include "keyformat/Text.h"
#include "kivoedit/model/IndexCommands.h"
#include "kivoedit/model/KeyCommands.h"
#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/model/KeySession.h"
#include "platform/Files.h"
#include "tests/support/TestKeys.h"

namespace {

using kivoedit::CharacterIndex;
using kivoedit::KeyDocument;
using kivoedit::KeySide;

// The index as text: each button "caption=1-3,5" (1-based), buttons separated by spaces; "none"
// for a key without an index.
std::string Dump(const KeyDocument& document) {
    if (!document.IndexFile().HasIndex()) return "none";
    std::string out;
    for (const auto& group : document.IndexFile().index().groups) {
        for (const auto& button : group.buttons) {
            out += (out.empty() ? "" : " ") + button.text + "=";
            for (std::size_t r = 0; r < button.ranges.size(); ++r) {
                const auto& range = button.ranges[r];
                out += (r ? "," : "") + std::to_string(range.first + 1);
                if (range.last != range.first) out += "-" + std::to_string(range.last + 1);
            }
        }
    }
    return out;
}

// A key of 3 taxa and 8 states a..h with an index of two buttons: P lists b-d, Q lists f-g.
void Fill(KeyDocument& document) {
    document.ResetEmpty(3, 8);
    for (int s = 0; s < 8; ++s) document.ApplyItemText(KeySide::States, s, std::string(1, 'a' + s));
    CharacterIndex index;
    index.groups.push_back({});
    index.groups[0].caption = "G";
    index.groups[0].buttons.resize(2);
    index.groups[0].buttons[0].text = "P";
    index.groups[0].buttons[0].ranges = {{1, 3}};
    index.groups[0].buttons[1].text = "Q";
    index.groups[0].buttons[1].ranges = {{5, 6}};
    kivoedit::ChangeIndex(document, "New Index", index);
    document.MarkSaved();
}

TEST(KeyDocumentIndex, StateEditsMoveTheRangesInTheSameUndoStep) {
    const struct {
        const char* name;
        std::function<void(KeyDocument&)> edit;
        std::string after;
    } cases[] = {
        {"InsertBeforeAButton", [](auto& d) { d.InsertItem(KeySide::States, 0); }, "P=3-5 Q=7-8"},
        {"InsertInsideAButton", [](auto& d) { d.InsertItem(KeySide::States, 2); }, "P=2,4-5 Q=7-8"},
        {"DeleteAButtonsState", [](auto& d) { d.DeleteItem(KeySide::States, 3); }, "P=2-3 Q=5-6"},
        {"MoveAStateOutOfAButton", [](auto& d) { d.MoveItem(KeySide::States, 2, 7); },
         "P=2-3,8 Q=5-6"},
        {"MoveAStateBetweenTheStatesOfAButton", [](auto& d) { d.MoveItem(KeySide::States, 0, 5); },
         "P=1-3 Q=5,7"},
        {"InsertAndDeleteAsOneGroup",
         [](auto& d) {
             auto group = std::make_unique<kivoedit::CommandGroup>("Paste States");
             group->Add(std::make_unique<kivoedit::InsertItemsCommand>(
                 KeySide::States, 8, std::vector<kivoedit::KeyItem>(2)));
             group->Add(std::make_unique<kivoedit::RemoveItemsCommand>(KeySide::States, 1, 1));
             d.Do(std::move(group));
         },
         "P=2-3 Q=5-6"},
        {"TaxonEditsLeaveTheIndex",
         [](auto& d) {
             d.InsertItem(KeySide::Taxa, 0);
             d.MoveItem(KeySide::Taxa, 0, 3);
             d.DeleteItem(KeySide::Taxa, 1);
         },
         "P=2-4 Q=6-7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyDocument document;
        Fill(document);
        const std::size_t steps = document.StepCount();
        c.edit(document);
        EXPECT_EQ(Dump(document), c.after);
        EXPECT_EQ(document.IndexFile().index().StateCount(), document.StateCount());
        // Undo gives back the index as it was (a deleted state back in its button), redo again.
        for (std::size_t step = steps; step < document.StepCount(); ++step) document.Undo();
        EXPECT_EQ(Dump(document), "P=2-4 Q=6-7");
        EXPECT_FALSE(document.Modified());
        while (document.CanRedo()) document.Redo();
        EXPECT_EQ(Dump(document), c.after);
    }
}

TEST(KeyDocumentIndex, IndexChangesAreUndoStepsThatMarkTheKeyModified) {
    KeyDocument document;
    document.ResetEmpty(2, 4);
    document.MarkSaved();
    CharacterIndex index;
    index.groups.push_back({});
    index.groups[0].caption = "G";
    kivoedit::ChangeIndex(document, "New Index", index);
    EXPECT_TRUE(document.Modified());
    EXPECT_EQ(document.UndoName(), "New Index");
    const std::size_t steps = document.StepCount();
    kivoedit::ChangeIndex(document, "Rename Group", index);  // nothing changes: no step
    EXPECT_EQ(document.StepCount(), steps);

    index.groups[0].buttons.push_back({});
    index.groups[0].buttons[0].text = "B";
    index.groups[0].buttons[0].ranges = {{0, 1}};
    kivoedit::ChangeIndex(document, "Add Button", index);
    EXPECT_EQ(Dump(document), "B=1-2");
    document.Undo();
    EXPECT_EQ(Dump(document), "");
    document.Undo();
    EXPECT_EQ(Dump(document), "none");
    EXPECT_FALSE(document.Modified());
    document.Redo();
    document.Redo();
    EXPECT_EQ(Dump(document), "B=1-2");
}

class KeyDocumentIndexFiles : public ::testing::Test {
protected:
    // Writes the key "oak" of 2 taxa and 6 states with `index` as its index file (none when
    // empty) and opens it in the session.
    void Open(const std::string& index) {
        testkeys::WriteTinyKey(dir, "oak", testkeys::UniformKey(2, 6));
        if (!index.empty()) testkeys::WriteFile(dir.file("OAK.IND"), index);
        ASSERT_TRUE(session.Open(dir.file("oak.des")).KeyOpened());
    }
    // Saves the key as `name` in its folder, as it stands.
    void SaveAs(const std::string& name) {
        kivoedit::SaveConsent asItStands;
        asItStands.checkLimits = false;
        ASSERT_EQ(session.SaveAs(dir.file(name + ".des"), asItStands).status,
                  kivoedit::SaveOutcome::Status::Saved);
    }
    testkeys::TempDir dir;
    kivoedit::KeySession session;
    KeyDocument& document = session.Document();
};

const std::string kIndex = "1 20 2\r\nG\r\n1\r\nB|PIC\r\n-2 1 2 5 6\r\n";

TEST_F(KeyDocumentIndexFiles, SaveWritesTheFollowedIndexAndSaveAsCarriesIt) {
    Open(kIndex);
    ASSERT_TRUE(document.IndexFile().HasIndex());
    EXPECT_FALSE(document.Modified());
    SaveAs("oak");
    EXPECT_EQ(testkeys::ReadFile(dir.file("OAK.IND")), kIndex);  // untouched: byte for byte

    document.MoveItem(KeySide::States, 0, 5);
    SaveAs("oak");
    EXPECT_EQ(testkeys::ReadFile(dir.file("OAK.IND")),
              "1 20 2\r\nG\r\n1\r\nB|PIC\r\n-2 1 1 4 6\r\n");
    SaveAs("fir");
    EXPECT_EQ(testkeys::ReadFile(dir.file("fir.ind")), testkeys::ReadFile(dir.file("OAK.IND")));
}

TEST_F(KeyDocumentIndexFiles, KeyWithoutAnIndexGetsNoneAndAnUnreadableOneIsKept) {
    Open("");
    EXPECT_EQ(document.IndexFile().status(), kivoedit::KeyIndexFile::Status::None);
    SaveAs("fir");
    EXPECT_FALSE(platform::FileExists(dir.file("fir.ind")));

    // Saved over another key, it takes none of that key's index.
    testkeys::WriteFile(dir.file("ELM.IND"), kIndex);
    SaveAs("elm");
    EXPECT_FALSE(platform::FileExists(dir.file("elm.ind")));

    const std::string broken = "1 20 2\nG\n1\nB\n-7 1 1 2 2 3 3 4 4 5 5 6 6 1 1\n";
    Open(broken);
    EXPECT_EQ(document.IndexFile().status(), kivoedit::KeyIndexFile::Status::Unreadable);
    EXPECT_FALSE(document.IndexFile().OpenMessage().empty());
    document.MoveItem(KeySide::States, 0, 5);  // nothing to follow
    SaveAs("oak");
    EXPECT_EQ(testkeys::ReadFile(dir.file("OAK.IND")), broken);
    SaveAs("elm");
    EXPECT_EQ(testkeys::ReadFile(dir.file("elm.ind")), broken);
}

}  // namespace
