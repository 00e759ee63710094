#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "kivoedit/model/KeyIndexFile.h"
#include "tests/support/TestKeys.h"

namespace {

using kivoedit::KeyIndexFile;
using Status = kivoedit::KeyIndexFile::Status;

const std::string kGood = "1 20 2\r\nCones\r\n1\r\nShape\r\n-2 1 2 4 4\r\n";
const std::string kBroken = "1 20 2\r\nCones\r\nmany\r\n";
const std::string kBeyond = "1 20 2\nCones\n1\nShape\n3 12\n";

// What opening the index file of a key of 10 states gives, and what a save and a Save As
// write to the index file of the key they save.
TEST(KeyIndexFile, WhatIsOpenedAndWhatEachSaveWrites) {
    const struct {
        const char* name;
        std::optional<std::string> onDisk;  // oak.ind's bytes; a folder of that name when ""
        Status status;
        std::string messageStart;
        std::optional<std::string> saved;
        std::optional<std::string> savedAs;
    } cases[] = {
        {"NoIndexFile", std::nullopt, Status::None, "", std::nullopt, std::nullopt},
        {"EditableIndexIsWrittenBackAsItWas", kGood, Status::Editable, "", kGood, kGood},
        {"RangeBeyondTheStatesIsReported", kBeyond, Status::Editable,
         "The index file OAK.IND names states beyond the last state of the key.", kBeyond, kBeyond},
        {"BrokenIndexIsKeptAndCarriedToTheNewName", kBroken, Status::Unreadable,
         "The index file OAK.IND cannot be edited here: it breaks the index format or its "
         "limits. It is kept as it is and is not rewritten when the key is saved.\nline 3: ",
         std::nullopt, kBroken},
        {"IndexThatCannotBeReadIsLeftAlone", std::string(), Status::Unreadable,
         "The index file OAK.IND could not be read (", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testkeys::TempDir dir;
        if (c.onDisk && c.onDisk->empty())
            ASSERT_EQ(::mkdir(dir.file("OAK.IND").c_str(), 0755), 0);
        else if (c.onDisk)
            testkeys::WriteFile(dir.file("OAK.IND"), *c.onDisk);

        const KeyIndexFile file = KeyIndexFile::Load(dir.file("oak.ind"), 10);
        EXPECT_EQ(file.status(), c.status);
        EXPECT_EQ(file.HasIndex(), c.status == Status::Editable);
        EXPECT_EQ(file.OpenMessage().substr(0, c.messageStart.size()), c.messageStart);
        EXPECT_EQ(file.OpenMessage().empty(), c.messageStart.empty()) << file.OpenMessage();
        EXPECT_EQ(file.BytesToSave(false), c.saved);
        EXPECT_EQ(file.BytesToSave(true), c.savedAs);
    }
}

TEST(KeyIndexFile, RangeBeyondTheStatesIsCutOnceTheStatesChange) {
    testkeys::TempDir dir;
    testkeys::WriteFile(dir.file("oak.ind"), kBeyond);
    KeyIndexFile file = KeyIndexFile::Load(dir.file("oak.ind"), 10);
    ASSERT_TRUE(file.HasIndex());
    file.index().InsertStates(0, 1);
    EXPECT_EQ(file.BytesToSave(false), std::string("1 20 2\nCones\n1\nShape\n4 11\n"));
}

TEST(KeyIndexFile, IndexMadeInTheEditorIsSavedUnderEitherName) {
    kivoedit::CharacterIndex index;
    index.SetStateCount(3);
    index.groups.push_back({});
    index.groups[0].caption = "All";
    const KeyIndexFile file = KeyIndexFile::Made(index);
    EXPECT_TRUE(file.HasIndex());
    EXPECT_EQ(file.BytesToSave(false), std::string("1 22 2\r\nAll\r\n0\r\n"));
    EXPECT_EQ(file.BytesToSave(true), file.BytesToSave(false));
}

}  // namespace
