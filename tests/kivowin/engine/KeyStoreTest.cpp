#include <sys/stat.h>
#include <unistd.h>

#include "keyformat/FileError.h"
#include "keyformat/IndexFile.h"
#include "keyformat/Text.h"
#include "platform/Files.h"
#include "tests/kivowin/engine/EngineFixture.h"

#include <filesystem>
#include <functional>

using namespace Util;
using testkeys::TinyKey;
using testkeys::UniformKey;

// The folder keeps its closing slash and the extension its dot, so the three parts joined give the
// path back. When the path cannot be split, all three parts are empty and none is half filled.
TEST(KeyPathTest, SplitsAtTheLastDotAndTheLastSlash) {
    const struct {
        const char* path;
        const char* folder;
        const char* name;
        const char* extension;
        bool splittable;
    } cases[] = {
        {"/keys/oak.des", "/keys/", "oak", ".des", true},
        {"/oak.des", "/", "oak", ".des", true},
        {"/keys/oak.old.des", "/keys/", "oak.old", ".des", true},
        {"/keys/OAK.TAX", "/keys/", "OAK", ".TAX", true},
        {"", "", "", "", false},
        {"oak.des", "", "", "", false},      // no folder
        {"/keys/oak", "", "", "", false},    // no extension
        {"/keys.d/oak", "", "", "", false},  // the only "." is in the folder
    };
    for (const auto& c : cases) {
        KeyPath p = SplitKeyPath(c.path);
        EXPECT_EQ(p.folder, c.folder) << c.path;
        EXPECT_EQ(p.name, c.name) << c.path;
        EXPECT_EQ(p.extension, c.extension) << c.path;
        EXPECT_EQ(p.splittable, c.splittable) << c.path;
    }
}

// The limit applies to the name with its extension. 96 characters plus ".DES" make exactly 100; 97
// plus ".DAT" make 101 and lose the last letter; a name of 100 leaves no room for an extension at
// all.
TEST(KeyPathTest, KeyNameAndFileNamesAreCutToOneHundredCharacters) {
    KeyStore key_;
    key_.SetKeyName(std::string(96, 'k'));
    EXPECT_EQ(key_.TitleFileName(), std::string(96, 'k') + ".DES");
    key_.SetKeyName(std::string(97, 'k'));
    EXPECT_EQ(key_.KeyName().size(), 97u);
    EXPECT_EQ(key_.DataFileName(), std::string(97, 'k') + ".DA");
    key_.SetKeyName(std::string(120, 'k'));
    EXPECT_EQ(key_.KeyName(), std::string(100, 'k'));
    EXPECT_EQ(key_.IndexFileName(), std::string(100, 'k'));
    key_.ClearKeyNames();
    EXPECT_EQ(key_.TaxonFileName(), "");
}

// The missing files come back both as bits and as text, and the text lists them in the order
// title, taxon, state, data, whichever are there. An empty file counts as found, and so does one
// whose name differs in case, as the third row shows.
TEST_F(EngineTest, MissingFilesMessageListsThemWithTheExactSpacing) {
    const struct {
        std::vector<const char*> present;
        unsigned missing;
        const char* tail;
    } cases[] = {
        {{"OAK.TAX", "OAK.CHR"}, mfTitle | mfData, ".  Not found:  OAK.DES, OAK.DAT."},
        {{"OAK.DES", "OAK.CHR"}, mfTaxon | mfData, ".  Not found:  OAK.TAX, OAK.DAT."},
        {{"oak.des", "oak.tax", "oak.dat"}, mfState, ".  Not found:  OAK.CHR."},
        {{},
         mfTitle | mfTaxon | mfState | mfData,
         ".  Not found:  OAK.DES, OAK.TAX, OAK.CHR, OAK.DAT."},
    };
    for (const auto& c : cases) {
        // Each case gets a folder of its own, because a file left by the row before would count as
        // found.
        testkeys::TempDir keys;
        for (const char* name : c.present) testkeys::WriteFile(keys.file(name), "");
        key_.SetKeyName("OAK");
        ASSERT_TRUE(key_.ChangeToDirectory(keys.folder()));
        KeyFileCheck check = key_.CheckKeyFiles(keys.folder());
        EXPECT_EQ(check.missing, c.missing);
        EXPECT_EQ(check.message,
                  "Sorry, one or more of the KIVO files needed for the OAK key could "
                  "not be found in the subdirectory " +
                      keys.folder() + c.tail);
    }
}

// A folder that is missing, an empty path and a plain file are all refused, and Folder must still
// give the last accepted one. The root stays a single "/" and gets no second slash.
TEST_F(EngineTest, ChangeToDirectoryFailsForAMissingFolderAndLeavesTheCurrentOne) {
    ASSERT_TRUE(key_.ChangeToDirectory(dir_.folder()));
    EXPECT_EQ(key_.Folder(), dir_.folder());
    EXPECT_FALSE(key_.ChangeToDirectory(dir_.file("nowhere/")));
    EXPECT_FALSE(key_.ChangeToDirectory(""));
    testkeys::WriteFile(dir_.file("plain"), "");
    EXPECT_FALSE(key_.ChangeToDirectory(dir_.file("plain")));
    EXPECT_EQ(key_.Folder(), dir_.folder());
    EXPECT_EQ(DirectoryMissingMessage("/keys/"), "Sorry, the directory \"/keys/\" does not exist.");
    EXPECT_TRUE(key_.ChangeToDirectory("/"));
    EXPECT_EQ(key_.Folder(), "/");
}

// The store keeps its own current folder. Relative paths, file lookups and opening a key go by
// that folder, so a window that changes the process's directory, or depends on it, is not
// disturbed by a key being opened.
TEST_F(EngineTest, FoldersAreTakenFromTheStoreNeverFromTheProcess) {
    const std::string processFolder = platform::CurrentDirectory();
    EXPECT_EQ(key_.Folder(), processFolder == "/" ? "/" : processFolder + "/")
        << "a new store starts in the process's folder";
    ::mkdir(dir_.file("sub").c_str(), 0755);
    ASSERT_TRUE(key_.ChangeToDirectory(dir_.folder()));
    ASSERT_TRUE(key_.ChangeToDirectory("sub"));  // relative to the store's folder
    EXPECT_EQ(key_.Folder(), dir_.file("sub/"));
    // Dots are resolved before the folder is stored: from "sub/", the path "../sub/./" gives
    // "sub/" again and does not grow.
    ASSERT_TRUE(key_.ChangeToDirectory("../sub/./"));
    EXPECT_EQ(key_.Folder(), dir_.file("sub/"));

    testkeys::TempDir keys;
    testkeys::WriteTinyKey(keys, "oak", UniformKey(2, 2));
    testkeys::WriteFile(keys.file("oak.ind"), "");
    ASSERT_EQ(OpenPath(keys.file("OAK.DES")), OpenResult::Opened);
    EXPECT_EQ(platform::CurrentDirectory(), processFolder) << "opening a key changes no folder";
    EXPECT_EQ(key_.Folder(), keys.folder());
    // The name was given as OAK, but PathOf answers with the spelling found on disk. The next two
    // lines show a relative path with no such file, which is just joined to the folder, and an
    // absolute path, which is left as it is.
    EXPECT_EQ(key_.PathOf(key_.IndexFileName()), keys.file("oak.ind"));
    EXPECT_EQ(key_.PathOf("NOTES/X.TXT"), keys.file("NOTES/X.TXT"));
    EXPECT_EQ(key_.PathOf("/elsewhere/x"), "/elsewhere/x");
    EXPECT_EQ(key_.ReadTaxonText(1), "Taxon 2");
}

TEST_F(EngineTest, ADeletedFolderStillLetsAKeyFolderBeChosen) {
    std::string gone;
    {
        // The inner scope ends the life of the temporary folder while the store still stands in
        // it. Folder goes on naming the folder that is gone until another is chosen.
        testkeys::TempDir doomed;
        gone = doomed.folder();
        ASSERT_TRUE(key_.ChangeToDirectory(doomed.folder()));
    }
    EXPECT_EQ(key_.Folder(), gone);
    EXPECT_FALSE(key_.ChangeToDirectory("sub"));
    EXPECT_TRUE(key_.ChangeToDirectory("tmp/"));  // from the root, as after an invalid drive
    EXPECT_EQ(key_.Folder(), "/tmp/");
    EXPECT_TRUE(key_.ChangeToDirectory(dir_.folder()));
    EXPECT_EQ(key_.Folder(), dir_.folder());
}

// The path says OAK.DES and the files are lower case, so each of the four has to be found
// regardless of case. Leading blanks of a name are kept, and reading one past the last state is an
// error, not an empty text.
TEST_F(EngineTest, OpensKeysWithAnyCaseOfFileNames) {
    TinyKey key = UniformKey(3, 2);
    key.taxa = {"Abies alba/silver fir", "  Picea", "Pinus"};
    testkeys::WriteTinyKey(dir_, "oak", key);  // lower-case files, as the editor writes them
    ASSERT_EQ(OpenPath(dir_.file("OAK.DES")), OpenResult::Opened);
    EXPECT_EQ(key_.TaxonCount(), 3);
    EXPECT_EQ(key_.StateCount(), 2);
    EXPECT_TRUE(key_.LongNames());
    EXPECT_EQ(key_.RecordsPerState(), 1);
    EXPECT_EQ(key_.IndexFileName(), "");
    EXPECT_EQ(key_.ReadTaxonText(0), "Abies alba/silver fir");
    EXPECT_EQ(key_.ReadTaxonText(1), "  Picea");
    EXPECT_EQ(key_.ReadStateText(1), "State 2");
    EXPECT_THROW(key_.ReadStateText(2), keyformat::FileError);
}

TEST_F(EngineTest, IndexFileNameStaysOnlyWhenTheFileExists) {
    testkeys::WriteTinyKey(dir_, "oak", UniformKey(2, 2));
    testkeys::WriteFile(dir_.file("Oak.Ind"), "0 10 1\n");
    ASSERT_EQ(OpenPath(dir_.file("oak.des")), OpenResult::Opened);
    // The name is put together from the key name and a fixed extension, so it matches neither the
    // case of "Oak.Ind" nor that of the path. Opening it therefore has to go through PathOf, as
    // the next line does.
    EXPECT_EQ(key_.IndexFileName(), "oak.IND");  // KeyName as given, upper-case extension
    EXPECT_TRUE(platform::FileExists(key_.PathOf(key_.IndexFileName())));
}

TEST_F(EngineTest, CapacityAdmits10000AndRefuses10001BeforeAnyTableIsTouched) {
    Open(UniformKey(4, 3, '-'));
    id_.SelectState(0, srPresent);
    ASSERT_EQ(id_.MatchCount(), 0);
    Close();

    const struct {
        int taxa, states;
        OpenResult result;
    } cases[] = {{1201, 1201, OpenResult::Opened},  // over the old limit
                 {10000, 3, OpenResult::Opened},      {3, 10000, OpenResult::Opened},
                 {10001, 3, OpenResult::TooLarge},    {3, 10001, OpenResult::TooLarge},
                 {10001, 10001, OpenResult::TooLarge}};
    for (const auto& c : cases) {
        testkeys::TempDir keys;
        std::string path = testkeys::WriteLargeKey(keys, "big", c.taxa, c.states, '\0');
        EXPECT_EQ(OpenPath(path), c.result) << c.taxa << " x " << c.states;
        if (c.result == OpenResult::TooLarge) {
            // The engine still holds the last key's scores, and the files are closed.
            EXPECT_EQ(id_.ScoreCode(0), scPresent);
            EXPECT_EQ(id_.MatchCount(), 0);
            EXPECT_EQ(id_.MismatchCount(0), 1);
            EXPECT_THROW(key_.ReadTaxonText(0), keyformat::FileError);
            EXPECT_THROW(key_.GetCell(0, 0), keyformat::FileError);
        }
        Close();
    }
    EXPECT_EQ(kTooLargeMessage, std::string("The KIVO key you wish to access is too large for this "
                                            "copy of KIVO.  The key cannot be opened."));
}

// The largest key: its cells are read in whole and score like any other key's.
TEST_F(EngineTest, TheLargestKeyOpensAndScoresItsLastCells) {
    testkeys::TempDir keys;
    const std::string path = testkeys::WriteLargeKey(keys, "big", MaxItems, MaxItems, '-');
    testkeys::PatchCell(keys.file("big.dat"), MaxItems, MaxItems - 1, MaxItems - 1, '+');
    ASSERT_EQ(OpenPath(path), OpenResult::Opened);
    id_.ResetScores();
    EXPECT_EQ(key_.TaxonCount(), MaxItems);
    EXPECT_EQ(key_.StateCount(), MaxItems);
    id_.SelectState(MaxItems - 1, srPresent);
    EXPECT_EQ(id_.MatchCount(), 1);
    EXPECT_TRUE(id_.Matching(MaxItems - 1));
    EXPECT_EQ(id_.MismatchCount(0), 1);
    id_.SelectState(0, srAbsent);
    EXPECT_EQ(id_.MatchCount(), 1);
    EXPECT_EQ(id_.StateMatchCount(MaxItems - 1), 1);
}

// Each row opens a key, then cuts one of its files underneath it. Scores, names and cells must
// come out as before, which means that what the counts need has been taken in by the time the
// opening ends.
TEST_F(EngineTest, KeyFilesCutShortUnderAnOpenKeyScoreAsBefore) {
    // Two taxa; state 1 is present in taxon 1 only. Data files padded far beyond what the counts
    // use were once mapped, and a cut then ended the program at the next read.
    TinyKey key = UniformKey(2, 2);
    key.rows = {"+-", "++"};
    const long long padded = 65LL * 1024 * 1024;
    const struct {
        const char* file;
        long long size;  // -1: as written
        long long cutTo;
    } cases[] = {{"oak.dat", padded, 0},
                 {"oak.dat", padded, 40},
                 {"oak.dat", -1, 0},
                 {"oak.tax", -1, 0},
                 {"oak.chr", -1, 0}};
    for (const auto& c : cases) {
        testkeys::TempDir keys;
        const std::string path = testkeys::WriteTinyKey(keys, "oak", key);
        const std::string file = keys.file(c.file);
        // Padding must come before the opening and the cut after it; the other way round the store
        // would just see a short file. A size of -1 leaves the file as it was written.
        if (c.size >= 0) {
            ASSERT_EQ(::truncate(file.c_str(), c.size), 0);
        }
        ASSERT_EQ(OpenPath(path), OpenResult::Opened) << c.file;
        ASSERT_EQ(::truncate(file.c_str(), c.cutTo), 0);
        id_.SelectState(0, srPresent);
        // State 0 reads "+-", so scoring it present keeps taxon 0 alone.
        EXPECT_EQ(id_.MatchCount(), 1) << c.file << " cut to " << c.cutTo;
        EXPECT_EQ(key_.ReadTaxonText(1).empty(), false) << c.file;
        EXPECT_EQ(key_.ReadStateText(1).empty(), false) << c.file;
        EXPECT_EQ(key_.GetCell(1, 1), keyformat::ccPresent) << c.file;
        Close();
    }
}

// The file grows to 1 GiB, but three taxa and two states need two records. Row 1 is "-+*", so
// taxon 2 reads as both, and state 2, though inside the padded file, is out of reach.
TEST_F(EngineTest, ADataFileLongerThanTheCountsNeedIsReadOnlyAsFarAsTheyGo) {
    TinyKey key = UniformKey(3, 2);
    key.rows = {"+-?", "-+*"};
    testkeys::WriteTinyKey(dir_, "oak", key);
    ASSERT_EQ(::truncate(dir_.file("oak.dat").c_str(), 1LL << 30), 0);  // sparse
    ASSERT_EQ(OpenPath(dir_.file("oak.des")), OpenResult::Opened);
    EXPECT_EQ(key_.GetCell(1, 2), keyformat::ccBoth);
    // The records the counts need are two; nothing beyond them was read in.
    EXPECT_THROW(key_.GetCell(2, 0), keyformat::FileError);
}

TEST(TooLargeMessageTest, NamesTheSizesOverTheLimitAndTheLimit) {
    const struct {
        int taxa, states;
        const char* sizes;
    } cases[] = {{12, 10001, "10,001 character states"},
                 {10001, 3, "10,001 taxa"},
                 {25000, 1000000, "25,000 taxa and 1,000,000 character states"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TooLargeMessage(c.taxa, c.states),
                  std::string(kTooLargeMessage) + "  (" + c.sizes +
                      "; this copy of KIVO opens keys of up to 10,000 taxa and 10,000 states.)");
    }
}

// In each case something of the right name exists, so the check for missing files passes and the
// failure comes from the opening itself. OpenPath would otherwise throw a runtime_error, which the
// handler below does not catch.
TEST_F(EngineTest, BrokenFilesRaiseFileErrorsWithTheNameAndLeaveNothingOpen) {
    const struct {
        const char* name;
        const char* file;  // the file that is broken
        const char* what;  // "empty", "directory"
        const char* description;
    } cases[] = {
        {"empty taxon file", "oak.tax", "empty", keyformat::kReadPastEnd},
        {"data file is a directory", "oak.dat", "directory", "Is a directory"},
        {"state file is a directory", "oak.chr", "directory", "Is a directory"},
    };
    for (const auto& c : cases) {
        testkeys::TempDir keys;
        testkeys::WriteTinyKey(keys, "oak", UniformKey(2, 2));
        std::string broken = keys.file(c.file);
        ::unlink(broken.c_str());
        if (std::string(c.what) == "empty")
            testkeys::WriteFile(broken, "");
        else
            ::mkdir(broken.c_str(), 0755);
        try {
            OpenPath(keys.file("oak.des"));
            ADD_FAILURE() << c.name;
        } catch (const keyformat::FileError& error) {
            // The error carries the bare name as spelled on disk, without the folder.
            EXPECT_EQ(error.fileName(), c.file) << c.name;
            EXPECT_EQ(error.description(), c.description) << c.name;
        }
        // The taxon file may have been opened before the state or data file failed, so a failed
        // opening has to let go of what it already had.
        EXPECT_THROW(key_.ReadTaxonText(0), keyformat::FileError) << c.name;
        Close();
    }
}

TEST_F(EngineTest, UnreadableFileIsAFileError) {
    testkeys::WriteTinyKey(dir_, "oak", UniformKey(2, 2));
    ::chmod(dir_.file("oak.chr").c_str(), 0);
    // The superuser may read a file whatever its permission bits say, so the refusal shows up just
    // when the test runs without root rights.
    const testkeys::WithoutRootRights unprivileged(dir_);
    try {
        OpenPath(dir_.file("oak.des"));
        FAIL();
    } catch (const keyformat::FileError& error) {
        EXPECT_EQ(error.description(), "Permission denied");
    }
}

// An empty state file is a valid key with no states, whereas an empty taxon file is an error, as
// the table of broken files has it.
TEST_F(EngineTest, ZeroLengthStateFileIsAKeyWithNoStates) {
    testkeys::WriteTinyKey(dir_, "oak", UniformKey(2, 0));
    ASSERT_EQ(OpenPath(dir_.file("oak.des")), OpenResult::Opened);
    EXPECT_EQ(key_.StateCount(), 0);
}

// Both lengths are too short to hold a taxon, and the key opens with none. Scoring must then cope
// with empty tables: state 0 can still be selected and no taxon matches.
TEST_F(EngineTest, LongNameFileTooShortForATaxonIsAKeyWithNoTaxa) {
    for (const std::string& bytes : {std::string(40, '$'), std::string(120, '$')}) {
        testkeys::WriteTinyKey(dir_, "oak", UniformKey(2, 2));
        testkeys::WriteFile(dir_.file("oak.tax"), bytes);
        ASSERT_EQ(OpenPath(dir_.file("oak.des")), OpenResult::Opened);
        EXPECT_EQ(key_.TaxonCount(), 0) << bytes.size();
        // The taxon file was replaced after the key was written, so Open cannot be used here;
        // these lines repeat what it does after the opening.
        id_.ResetScores();
        key_.SetKeyOpen(true);
        id_.SelectState(0, srPresent);
        EXPECT_EQ(id_.MatchCount(), 0);
        EXPECT_EQ(id_.StateMatchCount(1), 0);
        Close();
    }
}

// The data file holds 40 taxa to a record, so 80 taxa need two records per state. Taxon 45 of
// state 3 is in record 3 * 2 + 1 = 7 at byte 45 - 40 = 5. A code that is none of the known ones,
// here a blank and a "#", reads as unknown.
TEST_F(EngineTest, CellsComeThroughTheOneRecordCache) {
    TinyKey key = UniformKey(80, 4, '?');
    key.rows[3][45] = '+';
    key.rows[3][0] = '-';
    key.rows[3][39] = '*';
    key.rows[3][40] = ' ';
    key.rows[3][41] = '#';
    Open(key);
    EXPECT_EQ(key_.RecordsPerState(), 2);
    // The tests below count from this value, so reads made while opening do not matter.
    const long long before = key_.DataRecordReads();
    EXPECT_EQ(key_.GetCell(3, 0), ccAbsent);
    EXPECT_EQ(key_.GetCell(3, 39), ccBoth);
    EXPECT_EQ(key_.DataRecordReads(), before + 1);  // taxa 0 and 39 share a record
    EXPECT_EQ(key_.GetCell(3, 45), ccPresent);      // byte 5 of record 7
    EXPECT_EQ(key_.GetCell(3, 40), ccUnknown);
    EXPECT_EQ(key_.GetCell(3, 41), ccUnknown);
    EXPECT_EQ(key_.DataRecordReads(), before + 2);
    EXPECT_EQ(key_.GetCell(2, 45), ccUnknown);
    EXPECT_EQ(key_.DataRecordReads(), before + 3);
    // Without the reset the same cell would come from the cached record and the count would stay.
    // A cache kept across keys could answer with the last key's cells.
    key_.ResetCellCache();
    EXPECT_EQ(key_.GetCell(2, 45), ccUnknown);
    EXPECT_EQ(key_.DataRecordReads(), before + 4);
}

// With 41 taxa the last one is the first cell of the second data record and the last record of the
// taxon file, so a wrong record length would show in either.
TEST_F(EngineTest, ShortNameTaxonFilesReadFortyByteRecords) {
    TinyKey key = UniformKey(41, 1, '+');
    key.longNames = false;
    key.taxa[40] = "Zelkova serrata";
    Open(key);
    EXPECT_FALSE(key_.LongNames());
    EXPECT_EQ(key_.TaxonCount(), 41);
    EXPECT_EQ(key_.ReadTaxonText(40), "Zelkova serrata");
    EXPECT_EQ(key_.GetCell(0, 40), ccPresent);
}

// The index the Index window read stays with the key for the Subset windows, and goes with it:
// a closed key or another key opened never answers the last key's entries.
TEST_F(EngineTest, TheKeptIndexBelongsToTheOpenKeyOnly) {
    testkeys::WriteTinyKey(dir_, "elm", UniformKey(2, 6));
    const auto keep = [this] {
        key_.KeepIndex(keyformat::ParseIndex(
            keyformat::SplitLines("1 20 1\nLeaf\n2\nSize\n1 2\nShape\n3 6\n"), 6));
    };
    struct Case {
        const char* name;
        std::function<void()> after;
        bool kept;
    } cases[] = {
        {"nothing", [] {}, true},
        {"files closed", [this] { key_.CloseKeyFiles(); }, false},
        {"another key opened",
         [this] { ASSERT_EQ(OpenPath(dir_.file("elm.des")), OpenResult::Opened); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(UniformKey(3, 6));
        keep();
        // The second key is opened without closing the first, so opening alone has to drop the
        // index. An assertion that fails inside the lambda ends just the lambda.
        c.after();
        const keyformat::IndexEntry* shape = key_.IndexEntry(1);
        // Entry 1 is Shape, as entries count from 0. Once the index is gone the entry is null and
        // the caption empty, the same answers as for a number out of range, so callers have one
        // case to handle.
        ASSERT_EQ(shape != nullptr, c.kept);
        EXPECT_EQ(key_.IndexCaption(1), c.kept ? "Leaf:  Shape" : "");
        if (c.kept) {
            EXPECT_EQ(key_.IndexEntry(2), nullptr);
            EXPECT_EQ(key_.IndexCaption(-1), "");
        }
    }
}

// The counts come from the cells as bit sets: across a word of 64 taxa and a record of 40, with
// every code and a tolerance, each count equals the one read cell by cell.
TEST_F(EngineTest, StateMatchCountsFromTheBitSetsEqualThoseReadCellByCell) {
    const char codes[] = {'+', '-', '*', '?', ' ', 'x'};
    for (const int taxa : {1, 63, 64, 65, 130}) {
        TinyKey key = UniformKey(taxa, 9);
        for (int s = 0; s < 9; ++s)
            for (int t = 0; t < taxa; ++t) key.rows[s][t] = codes[(s * 7 + t * 3 + t / 5) % 6];
        Open(key);
        id_.SelectState(0, srPresent);
        id_.SelectState(1, srAbsent);
        for (const int tolerance : {0, 1}) {
            id_.SetTolerance(tolerance);
            for (int s = 2; s < 9; ++s) {
                int expected = 0;
                for (int t = 0; t < taxa; ++t)
                    expected += id_.MismatchCount(t) <= tolerance && key_.GetCell(s, t) != ccAbsent;
                EXPECT_EQ(id_.StateMatchCount(s), expected)
                    << taxa << " taxa, state " << s << ", tolerance " << tolerance;
            }
        }
        Close();
    }
}
