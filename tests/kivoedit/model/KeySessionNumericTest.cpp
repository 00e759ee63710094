#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "keyformat/NumericValue.h"
#include "kivoedit/model/KeySession.h"
#include "kivoedit/model/SaveFileSystem.h"
#include "tests/support/TestKeys.h"

namespace {

using kivoedit::KeySession;
using kivoedit::OpenOutcome;
using kivoedit::SaveOutcome;

const char* const kKeyFiles[] = {"oak.des", "oak.tax", "oak.chr", "oak.dat", "oak.num"};

// Two numeric characters over the three oaks, every form of value among them; written as the
// editor writes it, so that a save of it unchanged gives the same bytes.
const char kNumeric[] =
    "KIVO numeric characters 1\r\n"
    "characters\t2\ttaxa\t3\r\n"
    "Leaf length\tcm\treal\r\n"
    "Acorns per stalk\t\tinteger\r\n"
    "(4-)7-12(-14)\t1-5\r\n"
    "5-7-12\t-\r\n"
    "\t2/4&6\r\n";

std::string Oak(const testkeys::TempDir& dir, const std::string& numeric = kNumeric) {
    const std::string path =
        testkeys::WriteTinyKey(dir, "oak",
                               {{"Quercus robur", "Quercus petraea", "Quercus ilex"},
                                {"leaves lobed", "leaves evergreen"},
                                {"++-", "--+"}});
    if (!numeric.empty()) testkeys::WriteFile(dir.file("oak.num"), numeric);
    return path;
}

std::vector<std::string> Files(const testkeys::TempDir& dir) {
    std::vector<std::string> files;
    for (const char* name : kKeyFiles) {
        files.push_back(
            testkeys::FileSize(dir.file(name)) < 0 ? "(none)" : testkeys::ReadFile(dir.file(name)));
    }
    return files;
}

// Every rename over a target fails, as on a disk that goes away midway.
class FailingReplace : public kivoedit::SaveFileSystem {
public:
    bool Replace(const std::string&, const std::string&) override {
        errno = EIO;
        return false;
    }
};

TEST(KeySessionNumeric, OpensTheNumericCharactersAndSavesThemByteForByte) {
    testkeys::TempDir dir;
    const std::string path = Oak(dir);
    const std::vector<std::string> before = Files(dir);
    KeySession session;
    const OpenOutcome opened = session.Open(path);
    ASSERT_EQ(opened.status, OpenOutcome::Status::Opened);
    EXPECT_EQ(opened.numericWarning, "");
    const kivoedit::KeyDocument& document = session.Document();
    ASSERT_EQ(document.NumericCount(), 2);
    EXPECT_EQ(document.NumericCharacterAt(1).name, "Acorns per stalk");
    EXPECT_EQ(document.NumericCharacterAt(1).kind, keyformat::NumericKind::Integer);
    EXPECT_EQ(document.NumericValueAt(0, 0).Text(), "(4-)7-12(-14)");
    EXPECT_TRUE(document.NumericValueAt(1, 1).IsInapplicable());
    EXPECT_TRUE(document.NumericValueAt(0, 2).IsUnknown());
    EXPECT_EQ(session.Save().status, SaveOutcome::Status::Saved);
    EXPECT_EQ(Files(dir), before);
    // Under a new name too, and back.
    ASSERT_EQ(session.SaveAs(dir.file("pine.des")).status, SaveOutcome::Status::Saved);
    EXPECT_EQ(testkeys::ReadFile(dir.file("pine.num")), kNumeric);
}

TEST(KeySessionNumeric, AKeyWithoutNumericCharactersGetsNoNumericFile) {
    testkeys::TempDir dir;
    KeySession session;
    ASSERT_TRUE(session.Open(Oak(dir, "")).KeyOpened());
    EXPECT_EQ(session.Document().NumericCount(), 0);
    ASSERT_EQ(session.SaveAs(dir.file("pine.des")).status, SaveOutcome::Status::Saved);
    EXPECT_LT(testkeys::FileSize(dir.file("pine.num")), 0);
}

TEST(KeySessionNumeric, ASaveWithoutNumericCharactersRemovesAStaleNumericFile) {
    testkeys::TempDir dir;
    KeySession session;
    ASSERT_TRUE(session.Open(Oak(dir)).KeyOpened());
    session.Document().DeleteNumericCharacter(1);
    session.Document().DeleteNumericCharacter(0);
    ASSERT_EQ(session.Save().status, SaveOutcome::Status::Saved);
    EXPECT_LT(testkeys::FileSize(dir.file("oak.num")), 0);
    // A key saved over another key's files leaves none of that key's numeric characters.
    testkeys::TempDir other;
    Oak(other);
    ASSERT_EQ(session.SaveAs(other.file("oak.des")).status, SaveOutcome::Status::Saved);
    EXPECT_LT(testkeys::FileSize(other.file("oak.num")), 0);
    EXPECT_EQ(KeySession().Open(other.file("oak.des")).numericWarning, "");
}

TEST(KeySessionNumeric, ADamagedNumericFileOpensTheYesNoKeyAndIsLeftAsItIs) {
    testkeys::TempDir dir;
    std::string damaged = kNumeric;
    damaged.replace(damaged.find("5-7-12"), 6, "12-5");
    const std::string path = Oak(dir, damaged);
    KeySession session;
    const OpenOutcome opened = session.Open(path);
    ASSERT_EQ(opened.status, OpenOutcome::Status::Opened);
    EXPECT_NE(opened.numericWarning.find(dir.file("oak.num")), std::string::npos)
        << opened.numericWarning;
    EXPECT_NE(opened.numericWarning.find("line 6"), std::string::npos) << opened.numericWarning;
    EXPECT_EQ(session.Document().NumericCount(), 0);
    EXPECT_EQ(session.Document().TaxonCount(), 3);
    // Saving the yes/no key keeps the numeric file for the author to mend.
    session.Document().SetItemText(kivoedit::KeySide::Taxa, 0, "Quercus pubescens");
    ASSERT_EQ(session.Save().status, SaveOutcome::Status::Saved);
    EXPECT_EQ(testkeys::ReadFile(dir.file("oak.num")), damaged);
    // Numeric characters made in the editor replace it.
    session.Document().InsertNumericCharacter(0, {"Height", "m", keyformat::NumericKind::Real});
    ASSERT_EQ(session.Save().status, SaveOutcome::Status::Saved);
    const OpenOutcome again = KeySession().Open(path);
    EXPECT_EQ(again.numericWarning, "");
}

TEST(KeySessionNumeric, AFailedSaveLeavesTheNumericFileAsItWas) {
    testkeys::TempDir dir;
    KeySession session;
    ASSERT_TRUE(session.Open(Oak(dir)).KeyOpened());
    const std::vector<std::string> before = Files(dir);
    session.Document().SetNumericUnit(0, "mm");
    FailingReplace failing;
    session.SetSaveFileSystem(&failing);
    EXPECT_THROW(session.Save(), keyformat::FileError);
    session.SetSaveFileSystem(nullptr);
    EXPECT_EQ(Files(dir), before);
    EXPECT_TRUE(session.Document().Modified());
}

TEST(KeySessionNumeric, ANumericFileWrittenByAnotherProgramStopsTheSave) {
    testkeys::TempDir dir;
    KeySession session;
    ASSERT_TRUE(session.Open(Oak(dir)).KeyOpened());
    testkeys::WriteFile(dir.file("oak.num"), kNumeric);
    session.Document().SetNumericUnit(0, "mm");
    EXPECT_EQ(session.Save().status, SaveOutcome::Status::ChangedOnDisk);
}

TEST(KeySessionNumeric, ValuesFollowTheTaxaIntoTheSavedFile) {
    testkeys::TempDir dir;
    KeySession session;
    ASSERT_TRUE(session.Open(Oak(dir)).KeyOpened());
    session.Document().MoveItem(kivoedit::KeySide::Taxa, 2, 0);
    session.Document().DeleteItem(kivoedit::KeySide::Taxa, 2);
    ASSERT_EQ(session.Save().status, SaveOutcome::Status::Saved);
    EXPECT_EQ(testkeys::ReadFile(dir.file("oak.num")),
              "KIVO numeric characters 1\r\n"
              "characters\t2\ttaxa\t2\r\n"
              "Leaf length\tcm\treal\r\n"
              "Acorns per stalk\t\tinteger\r\n"
              "\t2/4&6\r\n"
              "(4-)7-12(-14)\t1-5\r\n");
}

}  // namespace
