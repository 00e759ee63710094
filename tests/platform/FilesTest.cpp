#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/Files.h"
#include "tests/support/TestKeys.h"

using testkeys::TempDir;
using testkeys::WriteFile;

TEST(FilesTest, NamesResolveInTheirFolderWhateverTheirCase) {
    TempDir dir;
    WriteFile(dir.file("oak.des"), "x");
    WriteFile(dir.file("Fir.TAX"), "x");
    EXPECT_EQ(platform::ResolveCase(dir.file("OAK.DES")), dir.file("oak.des"));
    EXPECT_EQ(platform::ResolveCase(dir.file("fir.tax")), dir.file("Fir.TAX"));
    EXPECT_EQ(platform::ResolveCase(dir.file("oak.des")), dir.file("oak.des"));
    EXPECT_EQ(platform::ResolveCase(dir.file("elm.des")), dir.file("elm.des"));
    EXPECT_TRUE(platform::FileExists(dir.file("OAK.DES")));
    EXPECT_FALSE(platform::FileExists(dir.file("OAK.DAT")));
    EXPECT_FALSE(platform::FileExists(""));
}

TEST(FilesTest, ExactNameWinsAndSeveralMatchesResolveToTheFirstInByteOrder) {
    TempDir dir;
    WriteFile(dir.file("oak.des"), "lower");
    WriteFile(dir.file("OAK.des"), "mixed");
    EXPECT_EQ(platform::ResolveCase(dir.file("oak.des")), dir.file("oak.des"));
    EXPECT_EQ(platform::ResolveCase(dir.file("Oak.Des")), dir.file("OAK.des"));
}

TEST(FilesTest, BareNamesResolveInTheCurrentDirectory) {
    TempDir dir;
    testkeys::CurrentDirectoryGuard restore;
    WriteFile(dir.file("oak.chr"), "x");
    ASSERT_TRUE(platform::SetCurrentDirectory(dir.path()));
    EXPECT_EQ(platform::ResolveCase("OAK.CHR"), "oak.chr");
    EXPECT_TRUE(platform::FileExists("OAK.CHR"));
    EXPECT_EQ(platform::CurrentDirectory(), std::filesystem::canonical(dir.path()).string());
}

TEST(FilesTest, ReplacingAFileNeverLeavesATwin) {
    TempDir dir;
    WriteFile(dir.file("OAK.TAX"), "old");
    WriteFile(dir.file("new.tmp"), "new");
    std::string target = platform::PathForWriting(dir.file("oak.tax"));
    EXPECT_EQ(target, dir.file("OAK.TAX"));
    ASSERT_TRUE(platform::ReplaceFile(dir.file("new.tmp"), target));
    EXPECT_EQ(testkeys::ReadFile(dir.file("OAK.TAX")), "new");
    EXPECT_FALSE(std::filesystem::exists(dir.file("oak.tax")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.tmp")));

    // A twin that is already there goes when the file is replaced under the name asked for.
    WriteFile(dir.file("oak.chr"), "a");
    WriteFile(dir.file("OAK.CHR"), "b");
    WriteFile(dir.file("next.tmp"), "c");
    ASSERT_TRUE(platform::ReplaceFile(dir.file("next.tmp"), dir.file("oak.chr")));
    EXPECT_EQ(testkeys::ReadFile(dir.file("oak.chr")), "c");
    EXPECT_FALSE(std::filesystem::exists(dir.file("OAK.CHR")));
}

TEST(FilesTest, CurrentDirectoryIsEmptyOnceItHasBeenDeleted) {
    testkeys::CurrentDirectoryGuard restore;
    std::string gone;
    {
        TempDir dir;
        gone = dir.path();
        ASSERT_TRUE(platform::SetCurrentDirectory(gone));
    }
    EXPECT_EQ(platform::CurrentDirectory(), "");
    EXPECT_FALSE(platform::SetCurrentDirectory(gone));
}

TEST(FilesTest, FolderAndNameSplitAtTheLastSlash) {
    EXPECT_EQ(platform::FolderOf("/keys/oak.des"), "/keys/");
    EXPECT_EQ(platform::NameOf("/keys/oak.des"), "oak.des");
    EXPECT_EQ(platform::FolderOf("oak.des"), "");
    EXPECT_EQ(platform::NameOf("/keys/"), "");
}
