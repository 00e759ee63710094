// Bad key files, one row each: which file, what is wrong with it, and what each program shows.
// After every row each program must still open a good key.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "keyformat/TextFile.h"
#include "kivowin/engine/Util.h"
#include "platform/ScriptedDialogs.h"
#include "tests/badinput/Programs.h"
#include "tests/support/TestKeys.h"
#include "tools/keygen/KeyGenerator.h"

namespace {

using testkeys::TempDir;

// What one program must do with the row's key; "{dir}" in a message stands for the key's
// folder (no final "/"), "{name}" for the key name.
struct Expect {
    bool opened;
    int taxa;
    std::vector<std::string> messages;
};

struct KeyRow {
    const char* name;
    const char* file;
    const char* fault;
    std::function<void(const std::string& dir)> spoil;  // applied to the good 3 x 2 key "K"
    Expect kivoWin, kivoEdit, kivokey;
    std::string keyName = "K";
};

const std::string kLongName96(96, 'n');
const std::string kLongName97(97, 'n');

std::string Missing(const std::string& file) {
    return "Sorry, one or more of the KIVO files needed for the K key could not be found in the "
           "subdirectory {dir}/.  Not found:  " +
           file + ".";
}
std::string EditorMissing(const std::string& file) {
    return "Sorry, one or more of the KIVO files needed for the K key could not be found.\n\n"
           "Not found:  {dir}/" +
           file + ".";
}
std::string CouldNotOpen(const std::string& name = "K") {
    return "KIVO key '" + name +
           "' could not be opened.  Please check that the four main files "
           "(.des, .tax, .chr, and .dat) are present in the same folder.";
}
const std::string kTooLarge =
    "The KIVO key you wish to access is too large for this copy of KIVO.  The key cannot be "
    "opened.";
// KivoWin adds the key's sizes over its limit and the limit itself.
std::string TooLargeForKivoWin(const std::string& sizes) {
    return kTooLarge + "  (" + sizes +
           "; this copy of KIVO opens keys of up to 10,000 taxa and 10,000 states.)";
}
// A record file shorter than the key's sizes need.
const std::string kCutShort =
    "The file is shorter than the key needs: it is cut short, or it is not a KIVO key file";

std::string NotLoaded(const std::string& error) {
    return error + "\n\nThe key could not be loaded.";
}

void Put(const std::string& path, const std::string& bytes) {
    testkeys::WriteFile(path, bytes);
}
std::string Get(const std::string& path) {
    return testkeys::ReadFile(path);
}
void Remove(const std::string& path) {
    ASSERT_EQ(::unlink(path.c_str()), 0) << path;
}
void Directory(const std::string& path) {
    Remove(path);
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0) << path;
}
std::string Record(const std::string& text, std::size_t size) {
    std::string record = text.substr(0, size);
    return record + std::string(size - record.size(), ' ');
}
// A generated key of the size over the good one.
void Generated(const std::string& dir, int taxa, int states) {
    keygen::KeySpec spec;
    spec.taxa = taxa;
    spec.states = states;
    keygen::GenerateKey(dir, "K", spec);
}

std::vector<KeyRow> Rows() {
    const std::vector<std::string> none;
    return {
        {"TitleMissing",
         "K.des",
         "does not exist",
         [](const std::string& d) { Remove(d + "/K.des"); },
         {false, -1, {Missing("K.DES")}},
         {false, -1, {EditorMissing("K.des")}},
         {false, -1, {"kivokey: " + Missing("K.DES")}}},
        {"TaxonMissing",
         "K.tax",
         "does not exist",
         [](const std::string& d) { Remove(d + "/K.tax"); },
         {false, -1, {Missing("K.TAX")}},
         {false, -1, {EditorMissing("K.tax")}},
         {false, -1, {"kivokey: " + Missing("K.TAX")}}},
        {"StateMissing",
         "K.chr",
         "does not exist",
         [](const std::string& d) { Remove(d + "/K.chr"); },
         {false, -1, {Missing("K.CHR")}},
         {false, -1, {EditorMissing("K.chr")}},
         {false, -1, {"kivokey: " + Missing("K.CHR")}}},
        {"DataMissing",
         "K.dat",
         "does not exist",
         [](const std::string& d) { Remove(d + "/K.dat"); },
         {false, -1, {Missing("K.DAT")}},
         {false, -1, {EditorMissing("K.dat")}},
         {false, -1, {"kivokey: " + Missing("K.DAT")}}},

        {"TitleEmpty",
         "K.des",
         "is empty: a title page without lines",
         [](const std::string& d) { Put(d + "/K.des", ""); },
         {true, 3, none},
         {true, 3, none},
         {true, -1, none}},
        {"TaxonEmpty",
         "K.tax",
         "is empty: no record to tell the layout by",
         [](const std::string& d) { Put(d + "/K.tax", ""); },
         {false, -1, {"K.tax: " + kCutShort}},
         {false, -1, {CouldNotOpen()}},
         {false, -1, {"kivokey: K.tax: " + kCutShort}}},
        {"StateEmpty",
         "K.chr",
         "is empty: a key without states",
         [](const std::string& d) { Put(d + "/K.chr", ""); },
         {true, 3, none},
         {true, 3, none},
         {true, -1, none}},
        {"DataEmpty",
         "K.dat",
         "is empty: no cell can be read",
         [](const std::string& d) { Put(d + "/K.dat", ""); },
         {true, 3, {"K.dat: " + kCutShort}},
         {false, -1, {NotLoaded("{dir}/K.dat: " + kCutShort)}},
         {true, -1, none}},

        {"TitlePartialLine",
         "K.des",
         "ends inside a line, without a line break",
         [](const std::string& d) { Put(d + "/K.des", "A tiny key\r\nlast line"); },
         {true, 3, none},
         {true, 3, none},
         {true, -1, none}},
        {"TaxonPartialRecord",
         "K.tax",
         "ends with 17 bytes of a record after the end marker",
         [](const std::string& d) { Put(d + "/K.tax", Get(d + "/K.tax") + "Quercus partialis"); },
         {true, 3, none},
         {true, 3, none},
         {true, -1, none}},
        {"StatePartialRecord",
         "K.chr",
         "ends with 9 bytes of a record",
         [](const std::string& d) { Put(d + "/K.chr", Get(d + "/K.chr") + "Leaves so"); },
         {true, 3, none},
         {true, 3, none},
         {true, -1, none}},
        {"DataPartialRecord",
         "K.dat",
         "ends with 3 bytes of a record",
         [](const std::string& d) { Put(d + "/K.dat", Get(d + "/K.dat") + "+-+"); },
         {true, 3, none},
         {true, 3, none},
         {true, -1, none}},
        {"DataOneRecordShort",
         "K.dat",
         "holds one state's record where two are needed",
         [](const std::string& d) { Put(d + "/K.dat", Get(d + "/K.dat").substr(0, 40)); },
         {true, 3, {"K.dat: " + kCutShort}},
         {false, -1, {NotLoaded("{dir}/K.dat: " + kCutShort)}},
         {true, -1, none}},

        // Over the programs' old limits of 1200 and 2000, within today's 10,000.
        {"Taxa2001",
         "K.tax",
         "holds 2001 taxa",
         [](const std::string& d) { Generated(d, 2001, 2); },
         {true, 2001, none},
         {true, 2001, none},
         {true, -1, none}},
        {"States2001",
         "K.chr",
         "holds 2001 states",
         [](const std::string& d) { Generated(d, 3, 2001); },
         {true, 3, none},
         {true, 3, none},
         {true, -1, none}},
        {"Taxa10000",
         "K.tax",
         "holds 10000 taxa",
         [](const std::string& d) { Generated(d, 10000, 2); },
         {true, 10000, none},
         {true, 10000, none},
         {true, -1, none}},
        {"States10000",
         "K.chr",
         "holds 10000 states",
         [](const std::string& d) { Generated(d, 3, 10000); },
         {true, 3, none},
         {true, 3, none},
         {true, -1, none}},
        {"Taxa10001",
         "K.tax",
         "holds 10001 taxa",
         [](const std::string& d) { Generated(d, 10001, 2); },
         {false, -1, {TooLargeForKivoWin("10,001 taxa")}},
         {false, -1, {kTooLarge}},
         {true, -1, none}},
        {"States10001",
         "K.chr",
         "holds 10001 states",
         [](const std::string& d) { Generated(d, 3, 10001); },
         {false, -1, {TooLargeForKivoWin("10,001 character states")}},
         {false, -1, {kTooLarge}},
         {true, -1, none}},

        // Four 40-byte records, the last beginning with "$": read as two 80-byte records, the
        // second taken for the end marker, so one taxon is left.
        {"ShortTaxonLastBeginsWithDollar",
         "K.tax",
         "short-name records, the last text beginning with \"$\"",
         [](const std::string& d) {
             Put(d + "/K.tax", Record("Abies alba", 40) + Record("Acer campestre", 40) +
                                   Record("Betula pendula", 40) + Record("$Dollar tree", 40));
             Put(d + "/K.dat", std::string(40, '+') + std::string(40, '-'));
         },
         {true, 1, none},
         {true, 1, none},
         {true, -1, none}},

        {"TitleIsADirectory",
         "K.des",
         "is a directory",
         [](const std::string& d) { Directory(d + "/K.des"); },
         {true, 3, {"K.des: Is a directory"}},
         {false, -1, {CouldNotOpen()}},
         {true, -1, none}},
        {"TitleAtTheCap",
         "K.des",
         "is 256 KB of one-byte lines, as large as a title file may be",
         [](const std::string& d) {
             Put(d + "/K.des", std::string(keyformat::kMaxTitleFileBytes, '\n'));
         },
         {true, 3, none},
         {true, 3, none},
         {true, -1, none}},
        {"TitleOverTheCap",
         "K.des",
         "is one byte over 256 KB",
         [](const std::string& d) {
             Put(d + "/K.des", std::string(keyformat::kMaxTitleFileBytes + 1, 'A'));
         },
         {true, 3, {"K.des: File too large"}},
         {false, -1, {NotLoaded("{dir}/K.des: File too large")}},
         {true, -1, none}},
        {"TitleIsANamedPipe",
         "K.des",
         "is a named pipe that nobody writes",
         [](const std::string& d) {
             Remove(d + "/K.des");
             ASSERT_EQ(::mkfifo((d + "/K.des").c_str(), 0644), 0);
         },
         {true, 3, {"K.des: Is not a regular file"}},
         {false, -1, {CouldNotOpen()}},
         {true, -1, none}},
        {"TaxonIsADirectory",
         "K.tax",
         "is a directory",
         [](const std::string& d) { Directory(d + "/K.tax"); },
         {false, -1, {"K.tax: Is a directory"}},
         {false, -1, {CouldNotOpen()}},
         {false, -1, {"kivokey: K.tax: Is a directory"}}},
        {"DataIsADirectory",
         "K.dat",
         "is a directory",
         [](const std::string& d) { Directory(d + "/K.dat"); },
         {false, -1, {"K.dat: Is a directory"}},
         {false, -1, {CouldNotOpen()}},
         {false, -1, {"kivokey: K.dat: Is a directory"}}},
        {"DataIsADevice",
         "K.dat",
         "is a link to /dev/zero",
         [](const std::string& d) {
             Remove(d + "/K.dat");
             ASSERT_EQ(::symlink("/dev/zero", (d + "/K.dat").c_str()), 0);
         },
         {false, -1, {"K.dat: Is not a regular file"}},
         {false, -1, {CouldNotOpen()}},
         {false, -1, {"kivokey: K.dat: Is not a regular file"}}},

        // KivoWin keeps a file name to 100 characters: a 97-character name loses the last
        // letters of every extension, and the files are not found.
        {"KeyName97Characters",
         "K.des",
         "a key name of 97 characters",
         nullptr,
         {false,
          -1,
          {"Sorry, one or more of the KIVO files needed for the " + kLongName97 +
           " key could not be found in the subdirectory {dir}/.  Not found:  " + kLongName97 +
           ".DE, " + kLongName97 + ".TA, " + kLongName97 + ".CH, " + kLongName97 + ".DA."}},
         {true, 3, none},
         {false,
          -1,
          {"kivokey: Sorry, one or more of the KIVO files needed for the " + kLongName97 +
           " key could not be found in the subdirectory {dir}/.  Not found:  " + kLongName97 +
           ".DE, " + kLongName97 + ".TA, " + kLongName97 + ".CH, " + kLongName97 + ".DA."}},
         kLongName97},
        {"KeyName96Characters",
         "K.des",
         "a key name of 96 characters, the longest KivoWin takes",
         nullptr,
         {true, 3, none},
         {true, 3, none},
         {true, -1, none},
         kLongName96},

        // Bytes that Windows-1252 leaves undefined, and UTF-8: shown as their code points.
        {"TextsNotWindows1252",
         "K.tax",
         "texts holding undefined bytes and UTF-8",
         [](const std::string& d) {
             Put(d + "/K.tax", Record("Quercus \x81\x8D\x8F\x90\x9D", 80) +
                                   Record("Quercus \xC3\x97 hybrida", 80) +
                                   Record("\xFF\xFE\xFD", 80) + std::string(80, '$'));
             Put(d + "/K.chr", Record("Leaves \xE2\x80\xA8 lobed", 80) + Record("\x7F\x80", 80));
         },
         {true, 3, none},
         {true, 3, none},
         {true, -1, none}},
    };
}

std::string Filled(std::string text, const std::string& dir, const std::string& name) {
    for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
    for (std::size_t at; (at = text.find("{name}")) != std::string::npos;)
        text.replace(at, 6, name);
    return text;
}

void ExpectOutcome(const badinput::Outcome& got, const Expect& want, const std::string& dir,
                   const std::string& name) {
    EXPECT_EQ(got.opened, want.opened);
    if (want.taxa >= 0) {
        EXPECT_EQ(got.taxa, want.taxa);
    }
    std::vector<std::string> messages;
    for (const std::string& m : want.messages) messages.push_back(Filled(m, dir, name));
    EXPECT_EQ(got.messages, messages);
}

void ExpectGoodKeyOpens(const std::function<badinput::Outcome(const std::string&)>& open) {
    TempDir good;
    testkeys::TinyKey key;
    key.taxa = {"Abies alba", "Acer campestre", "Betula pendula"};
    key.states = {"Needles", "Leaves"};
    key.rows = {"+--", "-++"};
    const badinput::Outcome outcome = open(testkeys::WriteTinyKey(good, "GOOD", key));
    EXPECT_TRUE(outcome.opened) << "a good key after the bad one";
    EXPECT_EQ(outcome.taxa, 3);
    EXPECT_TRUE(outcome.messages.empty()) << outcome.messages.front();
}

class BadKeyTest : public ::testing::Test {
protected:
    testkeys::CurrentDirectoryGuard cwd_;
};

TEST_F(BadKeyTest, EachProgramSaysWhatIsWrongAndStillOpensAGoodKey) {
    const std::vector<KeyRow> rows = Rows();
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ": " + row.file + " " + row.fault);
        const struct {
            const char* program;
            const Expect& expect;
            badinput::Outcome (*open)(const std::string&);
        } programs[] = {{"KivoWin", row.kivoWin, badinput::OpenInKivoWin},
                        {"KivoEdit", row.kivoEdit, badinput::OpenInKivoEdit},
                        {"kivokey", row.kivokey, badinput::OpenInKivokey}};
        for (const auto& program : programs) {
            SCOPED_TRACE(program.program);
            TempDir dir;
            testkeys::TinyKey key;
            key.taxa = {"Quercus robur", "Quercus petraea", "Quercus cerris"};
            key.states = {"Leaves lobed", "Acorn stalked"};
            key.rows = {"++-", "+-?"};
            const std::string path = testkeys::WriteTinyKey(dir, row.keyName, key);
            if (row.spoil) row.spoil(dir.path());
            ExpectOutcome(program.open(path), program.expect, dir.path(), row.keyName);
            ExpectGoodKeyOpens(program.open);
        }
    }
    RecordProperty("rows", static_cast<int>(rows.size()));
}

// Bytes that are no Windows-1252 text are shown as their code points and written back as the
// same bytes: an editor save loses nothing of them.
TEST_F(BadKeyTest, TextsNotWindows1252SurviveAnEditorSaveByteForByte) {
    TempDir dir;
    testkeys::TinyKey key;
    key.taxa = {"Quercus \x81\x8D\x8F\x90\x9D", "Quercus \xC3\x97 hybrida", "\xFF\xFE\xFD"};
    key.states = {"Leaves \xE2\x80\xA8 lobed", "\x7F\x80"};
    key.rows = {"++-", "+-?"};
    const std::string path = testkeys::WriteTinyKey(dir, "K", key);
    const std::string taxa = Get(dir.file("K.tax")), states = Get(dir.file("K.chr"));
    struct stat before {
    }, after{};
    ASSERT_EQ(::stat(dir.file("K.tax").c_str(), &before), 0);
    const badinput::Outcome outcome = badinput::OpenAndSaveInKivoEdit(path);
    EXPECT_TRUE(outcome.opened);
    ASSERT_EQ(::stat(dir.file("K.tax").c_str(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino) << "the save wrote a new file";
    EXPECT_TRUE(outcome.messages.empty()) << outcome.messages.front();
    EXPECT_EQ(Get(dir.file("K.tax")), taxa);
    EXPECT_EQ(Get(dir.file("K.chr")), states);
}

// A title file of a million lines made a million labels, all but a few hundred of them on top
// of each other: the title page took minutes and hundreds of megabytes to come up.
TEST_F(BadKeyTest, TitleOfAsManyLinesAsTheCapAllowsShowsOnlyTheLinesThePageCanHold) {
    TempDir dir;
    const std::string path = testkeys::WriteTinyKey(dir, "K", testkeys::UniformKey(3, 2));
    std::string title;
    while (title.size() + 21 <= keyformat::kMaxTitleFileBytes) title += "A line of the title\r\n";
    Put(dir.file("K.des"), title);
    platform::ScriptedDialogs dialogs;
    ASSERT_TRUE(badinput::OpenKeyInKivoWin(path));
    EXPECT_TRUE(dialogs.texts().empty());
    EXPECT_GT(badinput::LastTitlePageLines(), 0);
    EXPECT_LE(badinput::LastTitlePageLines(), 431) << "no more lines than the page has pixels";
    badinput::CloseKeyInKivoWin();
    ExpectGoodKeyOpens(badinput::OpenInKivoWin);
}

// A title file whose lines end with a lone CR showed one line with the CRs inside it, where
// the editor shows the same file as separate lines.
TEST_F(BadKeyTest, TitleWithCarriageReturnLineBreaksShowsOneLabelPerLine) {
    TempDir dir;
    const std::string path = testkeys::WriteTinyKey(dir, "K", testkeys::UniformKey(3, 2));
    Put(dir.file("K.des"), "Trees\rof the parks\r\nand woods\n");
    platform::ScriptedDialogs dialogs;
    ASSERT_TRUE(badinput::OpenKeyInKivoWin(path));
    EXPECT_EQ(badinput::LastTitlePageLines(), 3);
    badinput::CloseKeyInKivoWin();
}

// A key copied over the open one (cp writes the files in place) shortened the data file under
// the open key: the next cell read killed KivoWin with SIGBUS. The open key now reads as it
// was when it was opened.
TEST_F(BadKeyTest, KeyFilesCutShortWhileTheKeyIsOpenNoLongerKillKivoWin) {
    TempDir dir;
    const std::string path = testkeys::WriteTinyKey(dir, "K", testkeys::UniformKey(3, 2));
    platform::ScriptedDialogs dialogs;
    ASSERT_TRUE(badinput::OpenKeyInKivoWin(path));
    ASSERT_EQ(::truncate(dir.file("K.dat").c_str(), 0), 0);
    ASSERT_EQ(::truncate(dir.file("K.chr").c_str(), 0), 0);
    badinput::ScoreInKivoWin(0);
    EXPECT_EQ(Util::ScoreCode(0), Util::scPresent);
    EXPECT_EQ(Util::MatchCount(), 3);
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{});
    badinput::CloseKeyInKivoWin();
    ExpectGoodKeyOpens(badinput::OpenInKivoWin);
}

TEST_F(BadKeyTest, UnreadableFileIsReportedByName) {
    const struct {
        const char* program;
        badinput::Outcome (*open)(const std::string&);
        Expect expect;
    } programs[] = {
        {"KivoWin", badinput::OpenInKivoWin, {false, -1, {"K.chr: Permission denied"}}},
        {"KivoEdit", badinput::OpenInKivoEdit, {false, -1, {CouldNotOpen()}}},
        {"kivokey", badinput::OpenInKivokey, {false, -1, {"kivokey: K.chr: Permission denied"}}},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(program.program);
        TempDir dir;
        const std::string path = testkeys::WriteTinyKey(dir, "K", testkeys::UniformKey(3, 2));
        ASSERT_EQ(::chmod(dir.file("K.chr").c_str(), 0), 0);
        {
            const testkeys::WithoutRootRights unprivileged(dir);
            ExpectOutcome(program.open(path), program.expect, dir.path(), "K");
        }
        ::chmod(dir.file("K.chr").c_str(), 0644);
        ExpectGoodKeyOpens(program.open);
    }
}

}  // namespace
