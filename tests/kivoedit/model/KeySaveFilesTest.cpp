#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>

#include "keyformat/FileError.h"
#include "kivoedit/model/FileReplacement.h"
#include "kivoedit/model/KeySaveFiles.h"
#include "tests/support/TestKeys.h"

namespace {

using keyformat::KeyContent;
using testkeys::ReadFile;
using testkeys::TempDir;

std::string Spaces(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

keyformat::KeyContent Document(std::vector<std::string> taxa, std::vector<std::string> states,
                               const std::vector<std::string>* rows,
                               std::vector<std::string> title = {}) {
    keyformat::KeyContent key;
    key.titleLines = std::move(title);
    key.taxa = std::move(taxa);
    key.states = std::move(states);
    key.cell = [rows](int s, int t) {
        const std::string& row = (*rows)[static_cast<std::size_t>(s)];
        return static_cast<std::size_t>(t) < row.size() ? row[static_cast<std::size_t>(t)] : ' ';
    };
    return key;
}

TEST(KeyFileBytes, ThreeTaxaTwoStatesByteForByte) {
    const std::string longText(90, 'x');
    const std::vector<std::string> rows = {"+-*", "? #"};
    keyformat::KeyContent key =
        Document({"Abies", "Quercus robur/oak|QURO>QURO.TXT", longText},
                 {"Leaves opposite", "Bark 2\" thick"}, &rows, {"Oaks", "", "  (c) 2001"});
    kivoedit::KeyFileBytes bytes = kivoedit::BuildKeyFiles(key);

    EXPECT_EQ(bytes.title, "Oaks\r\n\r\n  (c) 2001\r\n");
    EXPECT_EQ(bytes.taxon, "Abies" + Spaces(75) + "Quercus robur/oak|QURO>QURO.TXT" + Spaces(49) +
                               std::string(80, 'x') + std::string(80, '$'));
    EXPECT_EQ(bytes.state, "Leaves opposite" + Spaces(65) + "Bark 2\" thick" + Spaces(67));
    EXPECT_EQ(bytes.data, "+-*" + Spaces(37) + "? #" + Spaces(37));
}

TEST(KeyFileBytes, NewBlankKeyOfThreeTaxaAndTwoStates) {
    const std::vector<std::string> rows = {"???", "???"};
    kivoedit::KeyFileBytes bytes = kivoedit::BuildKeyFiles(Document({"", "", ""}, {"", ""}, &rows));
    EXPECT_EQ(bytes.title, "");
    EXPECT_EQ(bytes.taxon, Spaces(240) + std::string(80, '$'));
    EXPECT_EQ(bytes.state, Spaces(160));
    EXPECT_EQ(bytes.data, Repeat("???" + Spaces(37), 2));
}

// Each state owns (taxa - 1) div 40 + 1 records; a taxon past the last one leaves a space.
TEST(KeyFileBytes, RecordsPerStateAtFortyAndFortyOneTaxa) {
    struct Case {
        int taxa;
        std::string expectedState0;  // the records of state 0
    };
    std::string forty;
    for (int t = 0; t < 40; ++t) forty += t % 2 ? '-' : '+';
    const Case cases[] = {
        {40, forty},
        {41, forty + "*" + Spaces(39)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taxa);
        std::vector<std::string> rows(5);
        for (std::string& row : rows) row = forty + "*";
        rows[4] = std::string(static_cast<std::size_t>(c.taxa), '?');
        keyformat::KeyContent key =
            Document(std::vector<std::string>(static_cast<std::size_t>(c.taxa), "T"),
                     {"a", "b", "c", "d", "e"}, &rows);
        std::string data = kivoedit::BuildKeyFiles(key).data;
        const std::size_t perState = c.expectedState0.size();
        ASSERT_EQ(data.size(), 5 * perState);
        EXPECT_EQ(data.substr(0, perState), c.expectedState0);
        EXPECT_EQ(data.substr(3 * perState, perState), c.expectedState0);
        EXPECT_EQ(data.substr(4 * perState, static_cast<std::size_t>(c.taxa)),
                  std::string(static_cast<std::size_t>(c.taxa), '?'));
    }
}

TEST(SaveNames, FolderWithOrWithoutSeparator) {
    for (const std::string folder : {"/keys", "/keys/"}) {
        kivoedit::KeySaveNames names = kivoedit::SaveNames(folder, "oak");
        EXPECT_EQ(names.title, "/keys/oak.des");
        EXPECT_EQ(names.taxon, "/keys/oak.tax");
        EXPECT_EQ(names.state, "/keys/oak.chr");
        EXPECT_EQ(names.data, "/keys/oak.dat");
    }
    EXPECT_EQ(kivoedit::SaveNames("", "oak").data, "oak.dat");
}

// Every entry of a folder with its bytes, hidden ones included.
std::map<std::string, std::string> Snapshot(const TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        files[entry.path().filename().string()] = ReadFile(entry.path().string());
    }
    return files;
}

std::vector<std::string> Names(const std::map<std::string, std::string>& files) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    return names;
}

// The file set of `key` as the key `baseName` in `folder`, replaced together.
void ReplaceKeyFiles(const std::string& folder, const std::string& baseName,
                     const keyformat::KeyContent& key,
                     kivoedit::SaveFileSystem& fileSystem = kivoedit::SaveFileSystem::Real()) {
    kivoedit::ReplaceFilesTogether(
        kivoedit::KeyFilesToSave(kivoedit::SaveNames(folder, baseName), key), fileSystem);
}

class KeyFileSetTest : public ::testing::Test {
protected:
    TempDir dir;
    std::vector<std::string> rows = {"+-?", "*+-"};
    keyformat::KeyContent key = Document({"Abies alba", "Abies grandis", "Picea abies"},
                                         {"Needles flat", "Cones erect"}, &rows, {"Conifers"});
};

TEST_F(KeyFileSetTest, ReplacesTheMainFilesAndLeavesTheRestAlone) {
    testkeys::WriteTinyKey(dir, "oak", testkeys::UniformKey(50, 7));
    testkeys::WriteFile(dir.file("oak.ind"), "1 20 2\n");
    testkeys::WriteFile(dir.file("notes.txt"), "keep me");

    ReplaceKeyFiles(dir.path(), "oak", key);

    kivoedit::KeyFileBytes expected = kivoedit::BuildKeyFiles(key);
    auto files = Snapshot(dir);
    EXPECT_EQ(Names(files), (std::vector<std::string>{"notes.txt", "oak.chr", "oak.dat", "oak.des",
                                                      "oak.ind", "oak.tax"}));
    EXPECT_EQ(files["oak.des"], expected.title);
    EXPECT_EQ(files["oak.tax"], expected.taxon);
    EXPECT_EQ(files["oak.chr"], expected.state);
    EXPECT_EQ(files["oak.dat"], expected.data);
    EXPECT_EQ(files["oak.ind"], "1 20 2\n");
    EXPECT_EQ(files["notes.txt"], "keep me");
}

TEST_F(KeyFileSetTest, ReplacesExistingFilesInTheirOwnCaseWithTheirPermissions) {
    for (const char* name : {"OAK.DES", "OAK.TAX", "Oak.Chr", "OAK.DAT"}) {
        testkeys::WriteFile(dir.file(name), "old");
        ::chmod(dir.file(name).c_str(), 0640);
    }
    ReplaceKeyFiles(dir.folder(), "oak", key);

    auto files = Snapshot(dir);
    EXPECT_EQ(Names(files), (std::vector<std::string>{"OAK.DAT", "OAK.DES", "OAK.TAX", "Oak.Chr"}));
    EXPECT_EQ(files["OAK.TAX"], kivoedit::BuildKeyFiles(key).taxon);
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("OAK.DAT").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(KeyFileSetTest, ReadOnlyFileIsRefusedAndNothingChanges) {
    testkeys::WriteTinyKey(dir, "oak", testkeys::UniformKey(3, 2));
    ::chmod(dir.file("oak.chr").c_str(), 0444);
    auto before = Snapshot(dir);
    try {
        ReplaceKeyFiles(dir.path(), "oak", key);
        FAIL() << "a read-only state file was replaced";
    } catch (const keyformat::FileError& error) {
        EXPECT_EQ(error.fileName(), dir.file("oak.chr"));
    }
    EXPECT_EQ(Snapshot(dir), before);
}

// A file system that fails one chosen operation, as a full disk or a lost drive would.
class FaultyFileSystem : public kivoedit::SaveFileSystem {
public:
    int failCreate = 0;  // the n-th CreateNew fails (from 1; 0: never)
    int failSync = 0;
    int failReplace = 0;
    int failRemove = 0;
    long long diskSpace = -1;  // bytes that fit before the disk is full; -1: no limit
    bool noHardLinks = false;

    int CreateNew(const std::string& path) override {
        if (++creates == failCreate) return Fail(EACCES);
        return SaveFileSystem::CreateNew(path);
    }
    long Write(int fd, const char* data, std::size_t size) override {
        if (diskSpace >= 0) {
            if (written >= diskSpace) return Fail(ENOSPC);
            size = std::min<std::size_t>(size, static_cast<std::size_t>(diskSpace - written));
        }
        long wrote = SaveFileSystem::Write(fd, data, size);
        if (wrote > 0) written += wrote;
        return wrote;
    }
    int Sync(int fd) override {
        if (++syncs == failSync) return Fail(EIO);
        return SaveFileSystem::Sync(fd);
    }
    int Link(const std::string& existing, const std::string& newPath) override {
        if (noHardLinks) return Fail(EPERM);
        return SaveFileSystem::Link(existing, newPath);
    }
    bool Replace(const std::string& source, const std::string& target) override {
        if (++replaces == failReplace) return Fail(EIO) == 0;
        return SaveFileSystem::Replace(source, target);
    }
    void Remove(const std::string& path) override {
        if (++removes == failRemove) return;  // the file stays, as on a read-only folder
        SaveFileSystem::Remove(path);
    }

private:
    static int Fail(int error) {
        errno = error;
        return -1;
    }
    int creates = 0, syncs = 0, replaces = 0, removes = 0;
    long long written = 0;
};

struct Fault {
    const char* name;
    const char* failingFile;  // the name the error reports
    void (*arrange)(FaultyFileSystem&, const kivoedit::KeyFileBytes&);
};

const Fault kFaults[] = {
    {"CreatingTheTitleFile", "oak.des", [](FaultyFileSystem& fs, auto&) { fs.failCreate = 1; }},
    {"CreatingTheDataFile", "oak.dat", [](FaultyFileSystem& fs, auto&) { fs.failCreate = 4; }},
    {"DiskFullInTheTitleFile", "oak.des", [](FaultyFileSystem& fs, auto&) { fs.diskSpace = 3; }},
    {"DiskFullPartWayThroughTheDataFile", "oak.dat",
     [](FaultyFileSystem& fs, const kivoedit::KeyFileBytes& b) {
         fs.diskSpace =
             static_cast<long long>(b.title.size() + b.taxon.size() + b.state.size() + 50);
     }},
    {"FlushingTheStateFile", "oak.chr", [](FaultyFileSystem& fs, auto&) { fs.failSync = 3; }},
    {"RenamingTheTitleFile", "oak.des", [](FaultyFileSystem& fs, auto&) { fs.failReplace = 1; }},
    {"RenamingTheDataFileAfterThreeWereReplaced", "oak.dat",
     [](FaultyFileSystem& fs, auto&) { fs.failReplace = 4; }},
    {"RenamingWithoutHardLinks", "oak.chr",
     [](FaultyFileSystem& fs, auto&) {
         fs.noHardLinks = true;
         fs.failReplace = 3;
     }},
};

// Saves `key` over a key "oak" with an index file through a file system that fails as
// `fault` arranges: the error names the failing file and every file is as it was.
void ExpectFailedSaveChangesNothing(const keyformat::KeyContent& key, const Fault& fault) {
    SCOPED_TRACE(fault.name);
    TempDir folder;
    testkeys::WriteTinyKey(folder, "oak", testkeys::UniformKey(45, 3, '-'));
    testkeys::WriteFile(folder.file("oak.ind"), "index");
    const auto before = Snapshot(folder);
    FaultyFileSystem fs;
    fault.arrange(fs, kivoedit::BuildKeyFiles(key));
    try {
        ReplaceKeyFiles(folder.path(), "oak", key, fs);
        ADD_FAILURE() << "the save reported success";
    } catch (const keyformat::FileError& error) {
        EXPECT_EQ(error.fileName(), folder.file(fault.failingFile));
        EXPECT_FALSE(error.description().empty());
    }
    EXPECT_EQ(Snapshot(folder), before);
}

TEST_F(KeyFileSetTest, InterruptedSaveLeavesTheOldKeyExactlyAsItWas) {
    for (const Fault& fault : kFaults) ExpectFailedSaveChangesNothing(key, fault);
}

// A key with an index saves five files together: the index replaces the old one in its own
// case, and a failure at any of the five leaves all of them as they were.
TEST_F(KeyFileSetTest, IndexIsSavedWithTheOtherFourOrNotAtAll) {
    key.index = std::string("1 20 2\r\nCones\r\n1\r\nShape\r\n1 2\r\n");
    testkeys::WriteTinyKey(dir, "oak", testkeys::UniformKey(45, 3, '-'));
    testkeys::WriteFile(dir.file("OAK.IND"), "old index");
    ReplaceKeyFiles(dir.path(), "oak", key);
    auto files = Snapshot(dir);
    EXPECT_EQ(Names(files),
              (std::vector<std::string>{"OAK.IND", "oak.chr", "oak.dat", "oak.des", "oak.tax"}));
    EXPECT_EQ(files["OAK.IND"], *key.index);

    const Fault faults[] = {
        {"CreatingTheIndexFile", "oak.ind", [](FaultyFileSystem& fs, auto&) { fs.failCreate = 5; }},
        {"FlushingTheIndexFile", "oak.ind", [](FaultyFileSystem& fs, auto&) { fs.failSync = 5; }},
        {"RenamingTheIndexFileAfterFourWereReplaced", "oak.ind",
         [](FaultyFileSystem& fs, auto&) { fs.failReplace = 5; }},
        {"RenamingTheDataFileBeforeTheIndex", "oak.dat",
         [](FaultyFileSystem& fs, auto&) { fs.failReplace = 4; }},
    };
    for (const Fault& fault : faults) ExpectFailedSaveChangesNothing(key, fault);
}

// A key without an index saved over another key's files removes that key's index with the
// writes, and a failed save puts everything back, the index file too.
TEST_F(KeyFileSetTest, IndexOfTheKeySavedOverIsRemovedOrNotAtAll) {
    key.removeIndex = true;
    testkeys::WriteTinyKey(dir, "oak", testkeys::UniformKey(45, 3, '-'));
    testkeys::WriteFile(dir.file("Oak.Ind"), "the other key's index");
    ReplaceKeyFiles(dir.path(), "oak", key);
    EXPECT_EQ(Names(Snapshot(dir)),
              (std::vector<std::string>{"oak.chr", "oak.dat", "oak.des", "oak.tax"}));
    ReplaceKeyFiles(dir.path(), "oak", key);  // nothing to remove: no error
    for (const Fault& fault : kFaults) ExpectFailedSaveChangesNothing(key, fault);
    const Fault removing = {"RemovingTheIndexFile", "oak.ind",
                            [](FaultyFileSystem& fs, auto&) { fs.failRemove = 1; }};
    ExpectFailedSaveChangesNothing(key, removing);
}

TEST_F(KeyFileSetTest, KeyWithoutAnIndexGetsNone) {
    ReplaceKeyFiles(dir.path(), "fir", key);
    EXPECT_EQ(Names(Snapshot(dir)),
              (std::vector<std::string>{"fir.chr", "fir.dat", "fir.des", "fir.tax"}));
}

TEST_F(KeyFileSetTest, InterruptedFirstSaveLeavesNoFiles) {
    testkeys::WriteFile(dir.file("other.txt"), "x");
    FaultyFileSystem fs;
    fs.failReplace = 3;
    EXPECT_THROW(ReplaceKeyFiles(dir.path(), "fir", key, fs), keyformat::FileError);
    EXPECT_EQ(Names(Snapshot(dir)), std::vector<std::string>{"other.txt"});
}

TEST_F(KeyFileSetTest, MissingFolderIsReportedWithTheFileName) {
    try {
        ReplaceKeyFiles(dir.file("gone"), "oak", key);
        FAIL() << "saving into a missing folder succeeded";
    } catch (const keyformat::FileError& error) {
        EXPECT_EQ(error.fileName(), dir.file("gone/oak.des"));
    }
}

}  // namespace
