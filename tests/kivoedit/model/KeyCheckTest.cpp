#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "keyformat/IndexFile.h"
#include "keyformat/TextFile.h"
#include "kivoedit/model/KeyCheck.h"
#include "platform/JpegHeader.h"
#include "tests/support/JpegTestFiles.h"
#include "tests/support/TestKeys.h"

namespace {

using kivoedit::KeyProblem;

int CountKind(const std::vector<KeyProblem>& problems, const std::string& kind) {
    int count = 0;
    for (const KeyProblem& p : problems) count += p.kind == kind;
    return count;
}

kivoedit::KeyCheckSubject UnknownKey(int taxa) {
    kivoedit::KeyCheckSubject key;
    for (int t = 0; t < taxa; ++t) key.taxonTexts.push_back("Taxon " + std::to_string(t + 1));
    key.stateTexts = {"Leaves red"};
    key.readableStates = 1;
    key.cellByte = [](int, int) { return '?'; };
    return key;
}

// Two taxa that the one state separates; the first names `companion` after its name.
kivoedit::KeyCheckSubject SeparatedKey(const std::string& companion, const std::string& folder) {
    kivoedit::KeyCheckSubject key;
    key.taxonTexts = {"Abies alba" + companion, "Picea abies"};
    key.stateTexts = {"Needles flat"};
    key.readableStates = 1;
    key.cellByte = [](int taxon, int) { return taxon == 0 ? '+' : '-'; };
    key.folder = folder;
    return key;
}

std::vector<KeyProblem> CompanionProblems(const kivoedit::KeyCheckSubject& key) {
    std::vector<KeyProblem> problems, companions;
    kivoedit::CheckKey(key, problems);
    for (const KeyProblem& p : problems)
        if (p.kind == "notes" || p.kind == "picture") companions.push_back(p);
    return companions;
}

using MakeFile = std::function<void(const std::string& path)>;

MakeFile Bytes(const std::string& bytes) {
    return [bytes](const std::string& path) { testkeys::WriteFile(path, bytes); };
}

// A file of `size` bytes that takes no room: its length alone is what is judged.
MakeFile Sized(long long size) {
    return [size](const std::string& path) {
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
        ::close(fd);
    };
}

void Directory(const std::string& path) {
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
}

void NamedPipe(const std::string& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
}

}  // namespace

// A new key, every cell unknown, has every pair of taxa unseparated: the list names the first
// ten thousand and counts the rest in one line, so the list stays readable and small.
TEST(KeyCheckModelTest, UnseparatedPairsBeyondTheListAreCounted) {
    std::vector<KeyProblem> problems;
    kivoedit::CheckKey(UnknownKey(150), problems);  // 150 * 149 / 2 = 11175 pairs
    EXPECT_EQ(CountKind(problems, "pair"), 10001);
    EXPECT_EQ(problems.back().message, "1175 more pairs of taxa that no state separates");
    EXPECT_EQ(problems.back().taxon, -1);
    EXPECT_EQ(CountKind(problems, "unknown"), 151);  // the state and every taxon
}

// Notes and pictures are looked for in the subject's folder, not the current directory, and a
// problem carries the taxon or state it is about, for the list to go to.
TEST(KeyCheckModelTest, CompanionFilesAreFoundInTheKeysFolder) {
    testkeys::TempDir dir;
    testkeys::WriteFile(dir.file("ABAL.TXT"), "notes");
    kivoedit::KeyCheckSubject key;
    key.taxonTexts = {"Abies alba>ABAL.TXT", "Picea abies>PIAB.TXT"};
    key.stateTexts = {"Needles flat"};
    key.readableStates = 1;
    key.cellByte = [](int taxon, int) { return taxon == 0 ? '+' : '-'; };
    key.folder = dir.file("");
    std::vector<KeyProblem> problems;
    kivoedit::CheckKey(key, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, "notes");
    EXPECT_EQ(problems[0].message, "taxon 2 (Picea abies): notes file \"PIAB.TXT\" is missing");
    EXPECT_EQ(problems[0].taxon, 1);
}

// Notes and pictures that KivoWin would refuse to show are reported with the taxon and the file;
// those it shows are not. A named pipe must not stall the check.
TEST(KeyCheckModelTest, CompanionFilesThatKivoWinRefusesAreReported) {
    struct Case {
        std::string name, companion, file;
        MakeFile make;
        std::string fault;  // after the file's name; "" when there is nothing to report
    };
    const std::string notes = "taxon 1 (Abies alba): notes file \"ABAL.TXT\" ";
    const std::string picture = "taxon 1 (Abies alba): picture ABAL.JPG ";
    std::vector<Case> cases = {
        {"notes", ">ABAL.TXT", "ABAL.TXT", Bytes("Silver fir."), ""},
        {"notes at the cap", ">ABAL.TXT", "ABAL.TXT", Sized(keyformat::kMaxNotesFileBytes), ""},
        {"notes over the cap", ">ABAL.TXT", "ABAL.TXT", Sized(keyformat::kMaxNotesFileBytes + 1),
         notes + "is larger than the 4 MB KivoWin reads"},
        {"notes a directory", ">ABAL.TXT", "ABAL.TXT", Directory, notes + "is a directory"},
        {"notes a named pipe", ">ABAL.TXT", "ABAL.TXT", NamedPipe, notes + "is not a regular file"},
        {"notes found in another letter case", ">abal.txt", "ABAL.TXT", Directory,
         "taxon 1 (Abies alba): notes file \"abal.txt\" is a directory"},
        {"picture a directory", "|abal", "ABAL.JPG", Directory, picture + "is a directory"},
        {"picture a named pipe", "|abal", "ABAL.JPG", NamedPipe, picture + "is not a regular file"},
        {"picture at the file cap, not a JPEG", "|abal", "ABAL.JPG", Sized(jpeg::kMaxFileBytes),
         picture + "is not a JPEG picture"},
        {"picture over the file cap", "|abal", "ABAL.JPG", Sized(jpeg::kMaxFileBytes + 1),
         picture + "is larger than the 256 MB KivoWin reads"},
        {"a GIF series is left to the program that shows it", "|abal", "abal01.GIF",
         Bytes("GIF89a"), ""},
    };
    for (const PictureCase& c : PictureCases()) {
        cases.push_back({std::string("picture: ") + c.name, "|abal", "ABAL.JPG", Bytes(c.bytes),
                         c.fault.empty() ? "" : picture + c.fault});
    }
    for (const Case& c : cases) {
        testkeys::TempDir dir;
        c.make(dir.file(c.file));
        const std::vector<KeyProblem> problems =
            CompanionProblems(SeparatedKey(c.companion, dir.file("")));
        if (c.fault.empty()) {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << problems.front().message;
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_EQ(problems[0].message, c.fault) << c.name;
        EXPECT_EQ(problems[0].kind, c.companion[0] == '>' ? "notes" : "picture") << c.name;
        EXPECT_EQ(problems[0].taxon, 0) << c.name;
    }
}

// An index button's picture is judged as a taxon's, and its problem names the button's group
// and place in it, for the editor to choose the button.
TEST(KeyCheckModelTest, AnIndexButtonsPictureIsJudgedAndPlaced) {
    testkeys::TempDir dir;
    testkeys::WriteFile(dir.file("LEAF.JPG"), EncodeTestJpeg(16, 16));
    testkeys::WriteFile(dir.file("BARK.JPG"), OnePixelPng());
    const keyformat::IndexDefinition index =
        keyformat::ParseIndex({"2 20 2", "Crown", "1", "Leaf|leaf", "1 1", "Trunk", "2", "Girth",
                               "1 1", "Bark|bark", "1 1"},
                              1);
    ASSERT_TRUE(index.problems.empty());
    kivoedit::KeyCheckSubject key = SeparatedKey("", dir.file(""));
    key.index = &index;
    key.indexFileName = "fir.ind";
    const std::vector<KeyProblem> problems = CompanionProblems(key);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].message,
              "index button \"Trunk:  Bark\": picture BARK.JPG is not a JPEG picture");
    EXPECT_EQ(problems[0].taxon, -1);
    EXPECT_EQ(problems[0].indexGroup, 1);
    EXPECT_EQ(problems[0].indexButton, 1);
}

// The picture window shows REFERENCE.JPG and then REFERENCE01.JPG, REFERENCE02.JPG, ... while
// they are there: each is judged, and a series alone is no missing picture.
TEST(KeyCheckModelTest, EveryPictureOfANumberedSeriesIsJudged) {
    const std::string good = EncodeTestJpeg(64, 48);
    const std::string cut = good.substr(0, good.size() - 2);
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::string> messages;
    } cases[] = {
        {"picture and series, all good",
         {{"ABAL.JPG", good}, {"ABAL01.JPG", good}, {"abal02.jpg", good}},
         {}},
        {"a series alone is shown", {{"ABAL01.JPG", good}}, {}},
        {"the picture and the second of the series are bad",
         {{"ABAL.JPG", OnePixelPng()}, {"ABAL01.JPG", good}, {"ABAL02.JPG", cut}},
         {"taxon 1 (Abies alba): picture ABAL.JPG is not a JPEG picture",
          "taxon 1 (Abies alba): picture ABAL02.JPG is cut short"}},
        {"the series ends at the first gap",
         {{"ABAL.JPG", good}, {"ABAL01.JPG", good}, {"ABAL03.JPG", cut}},
         {}},
        {"a series alone, its first bad",
         {{"ABAL01.JPG", cut}},
         {"taxon 1 (Abies alba): picture ABAL01.JPG is cut short"}},
        {"none at all",
         {{"ABAL03.JPG", good}},
         {"taxon 1 (Abies alba): neither ABAL.JPG nor abal01.GIF exists"}},
    };
    for (const auto& c : cases) {
        testkeys::TempDir dir;
        for (const auto& [file, bytes] : c.files) testkeys::WriteFile(dir.file(file), bytes);
        std::vector<std::string> messages;
        for (const KeyProblem& p : CompanionProblems(SeparatedKey("|abal", dir.file(""))))
            messages.push_back(p.message);
        EXPECT_EQ(messages, c.messages) << c.name;
    }
}

namespace {

keyformat::NumericValue NumericValueOf(const std::string& text) {
    return keyformat::ParseNumericValue(text, keyformat::NumericKind::Real).value.value();
}

struct NumericPairCase {
    const char* name;
    const char* first;
    const char* second;
    bool separated;
};

const NumericPairCase kNumericPairs[] = {
    {"RangesApart", "1-3", "4-5", true},
    {"PointsApart", "10", "9.99", true},
    {"RangesTouching", "1-3", "3-5", false},
    {"AnExtremeReachesOver", "1-3(-6)", "5", false},
    {"ALowExtremeReachesUnder", "(0.5-)1-3", "0.7", false},
    {"TheFullRangeSpansAGap", "2/8", "5", false},
    {"UnknownSeparatesNothing", "", "5", false},
    {"InapplicableSeparatesNothing", "-", "5", false},
};

class KeyCheckNumericPairs : public ::testing::TestWithParam<NumericPairCase> {};

// Two taxa that no state separates are separated by a numeric character whose full ranges for
// them do not overlap.
TEST_P(KeyCheckNumericPairs, AreSeparatedWhenTheFullRangesDoNotOverlap) {
    const NumericPairCase& c = GetParam();
    kivoedit::KeyCheckSubject key = UnknownKey(2);
    keyformat::NumericData numeric;
    numeric.characters = {{"Leaf length", "mm", keyformat::NumericKind::Real}};
    numeric.values = {{NumericValueOf(c.first), NumericValueOf(c.second)}};
    key.numeric = &numeric;
    std::vector<KeyProblem> problems;
    kivoedit::CheckKey(key, problems);
    EXPECT_EQ(CountKind(problems, "pair"), c.separated ? 0 : 1);
    if (!c.separated) {
        EXPECT_EQ(problems.back().message,
                  "taxon 1 (Taxon 1) and taxon 2 (Taxon 2): no state or numeric character "
                  "separates them");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyCheckNumericPairs, ::testing::ValuesIn(kNumericPairs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A numeric character that no taxon has a value for is reported, placed at that character;
// one known value anywhere is enough, inapplicable is none.
TEST(KeyCheckModelTest, ANumericCharacterWithNoValueKnownIsReported) {
    kivoedit::KeyCheckSubject key = UnknownKey(3);
    keyformat::NumericData numeric;
    numeric.characters = {{"Leaf length", "mm", keyformat::NumericKind::Real},
                          {"Stamens", "", keyformat::NumericKind::Integer}};
    numeric.values = {
        {NumericValueOf(""), NumericValueOf("4"), NumericValueOf("")},
        {NumericValueOf(""), NumericValueOf("-"), NumericValueOf("")},
    };
    key.numeric = &numeric;
    std::vector<KeyProblem> problems;
    kivoedit::CheckKey(key, problems);
    std::vector<std::string> numericProblems;
    for (const KeyProblem& p : problems) {
        if (p.numeric >= 0) numericProblems.push_back(std::to_string(p.numeric) + " " + p.message);
    }
    EXPECT_EQ(numericProblems, std::vector<std::string>{
                                   "1 numeric character 2 (Stamens): no taxon's value is known"});
}
