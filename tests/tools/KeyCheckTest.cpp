#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "keyformat/NumericValue.h"
#include "keyformat/TextFile.h"
#include "platform/JpegHeader.h"
#include "tests/support/JpegTestFiles.h"
#include "tests/support/TestKeys.h"
#include "tests/tools/KivokeyRun.h"

using testkeys::TempDir;
using testkeys::TinyKey;

namespace {

// Three taxa separated from each other, every state separating something.
TinyKey CleanKey() {
    TinyKey key;
    key.taxa = {"Abies alba/silver fir", "Picea abies/spruce", "Pinus sylvestris/pine"};
    key.states = {"Needles flat", "Cones hanging", "Bark scaly"};
    key.rows = {"+--", "-+-", "--+"};
    return key;
}

std::vector<std::string> Kinds(const std::string& output) {
    std::vector<std::string> kinds;
    std::size_t at = 0;
    while ((at = output.find("\"kind\": \"", at)) != std::string::npos) {
        at += 9;
        kinds.push_back(output.substr(at, output.find('"', at) - at));
    }
    return kinds;
}

}  // namespace

class KeyCheckTest : public ::testing::Test {
protected:
    KivokeyRun Check(const TinyKey& key, void (*spoil)(const TempDir&) = nullptr) {
        testkeys::WriteTinyKey(dir_, "oak", key);
        if (spoil) spoil(dir_);
        return RunKivokey({"check", dir_.file("oak.des"), "--json"});
    }
    TempDir dir_;
    testkeys::CurrentDirectoryGuard cwd_;
};

TEST_F(KeyCheckTest, ACleanKeyHasNoProblems) {
    KivokeyRun run = Check(CleanKey());
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "{\"problem_count\": 0, \"problems\": []}\n");
}

TEST_F(KeyCheckTest, FindsEachKindOfProblem) {
    const struct {
        const char* name;
        void (*edit)(TinyKey&);
        void (*spoil)(const TempDir&);
        std::vector<std::string> kinds;
        const char* detail;
    } cases[] = {
        {"odd code byte",
         [](TinyKey& k) { k.rows[0][1] = 'x'; },
         nullptr,
         {"code"},
         "state 1 (Needles flat), taxon 2 (Picea abies): code byte \"x\" is not one of + - * ? and "
         "reads as unknown"},
        {"state no taxon has",
         [](TinyKey& k) {
             k.states.push_back("Leaves red");
             k.rows.push_back("-?-");
         },
         nullptr,
         {"separates-nothing"},
         "state 4 (Leaves red): no taxon has it"},
        {"state every taxon has",
         [](TinyKey& k) {
             k.states.push_back("Woody");
             k.rows.push_back("+*+");
         },
         nullptr,
         {"separates-nothing"},
         "state 4 (Woody): every taxon may have it"},
        {"pair not separated",
         [](TinyKey& k) {
             k.rows = {"++-", "--+", "+*-"};
         },
         nullptr,
         {"pair"},
         "taxon 1 (Abies alba) and taxon 2 (Picea abies): no state separates them"},
        {"text fills its record",
         [](TinyKey& k) { k.states[2] = std::string(80, 'B'); },
         nullptr,
         {"text"},
         "fills its whole 80-character record"},
        {"notes missing",
         [](TinyKey& k) { k.taxa[0] += ">ABAL.TXT"; },
         nullptr,
         {"notes"},
         "taxon 1 (Abies alba): notes file \"ABAL.TXT\" is missing"},
        {"notes outside the folder",
         [](TinyKey& k) { k.taxa[0] += ">../etc/passwd"; },
         nullptr,
         {"notes"},
         "is not in the key's folder"},
        {"picture missing",
         [](TinyKey& k) { k.taxa[1] += "|piab"; },
         nullptr,
         {"picture"},
         "neither PIAB.JPG nor piab01.GIF exists"},
        {"notes through a link that leads out",
         [](TinyKey& k) { k.taxa[0] += ">LINK.TXT"; },
         [](const TempDir& d) {
             ASSERT_EQ(::symlink("/etc/passwd", d.file("LINK.TXT").c_str()), 0);
         },
         {"notes"},
         "notes file \"LINK.TXT\" is not in the key's folder"},
        {"picture through a link that leads out",
         [](TinyKey& k) { k.taxa[1] += "|piab"; },
         [](const TempDir& d) {
             ASSERT_EQ(::symlink("/etc", d.file("pics").c_str()), 0);
             ASSERT_EQ(::symlink("pics/passwd", d.file("PIAB.JPG").c_str()), 0);
         },
         {"picture"},
         "picture \"piab\" is not in the key's folder"},
        {"short data file",
         [](TinyKey&) {},
         [](const TempDir& d) {
             testkeys::WriteFile(d.file("oak.dat"),
                                 testkeys::ReadFile(d.file("oak.dat")).substr(0, 80));
         },
         {"size"},
         "oak.dat holds 2 records; 3 states of 3 taxa need 3"},
        {"partial record",
         [](TinyKey&) {},
         [](const TempDir& d) {
             testkeys::WriteFile(d.file("oak.chr"), testkeys::ReadFile(d.file("oak.chr")) + "tail");
         },
         {"size"},
         "ends with a partial record of 4 bytes"},
        {"index problems",
         [](TinyKey&) {},
         [](const TempDir& d) {
             testkeys::WriteFile(d.file("oak.ind"), "1 20 2\nAll\n1\nFar|GONE\n2 9\n");
         },
         {"index", "picture", "index"},
         "the range 2 to 9 reaches beyond the states 1 to 3"},
        {"states in no index button",
         [](TinyKey&) {},
         [](const TempDir& d) {
             testkeys::WriteFile(d.file("oak.ind"), "1 20 2\nAll\n1\nNear\n1 2\n");
         },
         {"index"},
         "oak.ind: state 3 (Bark scaly) is in no index button"},
        {"index button with no states",
         [](TinyKey&) {},
         [](const TempDir& d) {
             testkeys::WriteFile(d.file("oak.ind"), "1 20 2\nAll\n2\nNone yet\n0 0\nEvery\n1 3\n");
         },
         {"index"},
         "oak.ind: index button \"All:  None yet\" lists no states"},
        {"duplicate taxon name",
         [](TinyKey& k) { k.taxa[2] = "abies alba/other fir"; },
         nullptr,
         {"duplicate"},
         "taxon 3 (abies alba) has the name of taxon 1"},
        {"duplicate state text",
         [](TinyKey& k) { k.states[2] = "NEEDLES FLAT"; },
         nullptr,
         {"duplicate"},
         "state 3 (NEEDLES FLAT) has the text of state 1"},
        {"state with no known cell",
         [](TinyKey& k) {
             k.states.push_back("Leaves red");
             k.rows.push_back("???");
         },
         nullptr,
         {"unknown", "separates-nothing"},
         "state 4 (Leaves red): no taxon's cell is known"},
        {"taxon with no known cell",
         [](TinyKey& k) {
             k.rows = {"+-?", "-+?", "-+?"};
         },
         nullptr,
         {"unknown", "pair", "pair"},
         "taxon 3 (Pinus sylvestris): no cell of it is known"},
    };
    for (const auto& c : cases) {
        TempDir keys;
        TinyKey key = CleanKey();
        c.edit(key);
        testkeys::WriteTinyKey(keys, "oak", key);
        if (c.spoil) c.spoil(keys);
        KivokeyRun run = RunKivokey({"check", keys.file("oak.des"), "--json"});
        EXPECT_EQ(run.status, 1) << c.name << run.err;
        EXPECT_EQ(Kinds(run.out), c.kinds) << c.name << "\n" << run.out;
        KivokeyRun text = RunKivokey({"check", keys.file("oak.des")});
        EXPECT_NE(text.out.find(c.detail), std::string::npos) << c.name << "\n" << text.out;
    }
}

TEST_F(KeyCheckTest, TextReportNamesTaxaAndStatesAndCountsProblems) {
    TinyKey key = CleanKey();
    key.rows = {"+-+", "-+-", "---"};
    testkeys::WriteTinyKey(dir_, "oak", key);
    KivokeyRun run = RunKivokey({"check", dir_.file("oak.des")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "separates-nothing: state 3 (Bark scaly): no taxon has it\n"
              "pair: taxon 1 (Abies alba) and taxon 3 (Pinus sylvestris): no state separates them\n"
              "2 problems found\n");
}

TEST_F(KeyCheckTest, SampleKeyIsClean) {
    KivokeyRun run = RunKivokey({"check", std::string(KIVO_SAMPLES_DIR) + "/TREES.DES"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
}

// Notes and pictures on disk that KivoWin would refuse: each is reported with its taxon, or its
// index button, and its file; the good ones are not. A named pipe does not stall the check.
TEST_F(KeyCheckTest, ReportsTheNotesAndPicturesKivoWinRefuses) {
    TinyKey key = CleanKey();
    key.taxa = {"Abies alba|abal>ABAL.TXT", "Picea abies|piab>PIAB.TXT",
                "Pinus sylvestris|pisy>PISY.TXT"};
    testkeys::WriteTinyKey(dir_, "oak", key);
    testkeys::WriteFile(dir_.file("oak.ind"),
                        "1 20 2\nAll\n2\nNeedles|needles\n1 2\nBark|bark\n3 3\n");
    const std::string good = EncodeTestJpeg(320, 240);
    testkeys::WriteFile(dir_.file("ABAL.TXT"), "Silver fir.");
    ASSERT_EQ(::mkdir(dir_.file("PIAB.TXT").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(dir_.file("PISY.TXT").c_str(), 0644), 0);
    testkeys::WriteFile(dir_.file("ABAL.JPG"), good);
    testkeys::WriteFile(dir_.file("PIAB.JPG"), OnePixelPng());
    testkeys::WriteFile(dir_.file("PISY.JPG"), good.substr(0, good.size() - 40));
    testkeys::WriteFile(dir_.file("NEEDLES.JPG"), WithFrameSize(good, 12000, 11000));
    const int big = ::open(dir_.file("BARK.JPG").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(big, 0);
    ASSERT_EQ(::ftruncate(big, jpeg::kMaxFileBytes + 1), 0);
    ::close(big);

    KivokeyRun run = RunKivokey({"check", dir_.file("oak.des")});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out,
              "picture: index button \"All:  Needles\": picture NEEDLES.JPG has 12000 x 11000 "
              "pixels, more than the 120 million KivoWin shows\n"
              "picture: index button \"All:  Bark\": picture BARK.JPG is larger than the 256 MB "
              "KivoWin reads\n"
              "notes: taxon 2 (Picea abies): notes file \"PIAB.TXT\" is a directory\n"
              "picture: taxon 2 (Picea abies): picture PIAB.JPG is not a JPEG picture\n"
              "notes: taxon 3 (Pinus sylvestris): notes file \"PISY.TXT\" is not a regular file\n"
              "picture: taxon 3 (Pinus sylvestris): picture PISY.JPG is cut short\n"
              "6 problems found\n");

    // A notes file one byte over the cap is refused as KivoWin refuses it; at the cap it is not.
    for (const long long size :
         {keyformat::kMaxNotesFileBytes, keyformat::kMaxNotesFileBytes + 1}) {
        const int notes = ::open(dir_.file("ABAL.TXT").c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(notes, 0);
        ASSERT_EQ(::ftruncate(notes, size), 0);
        ::close(notes);
        const bool over = size > keyformat::kMaxNotesFileBytes;
        KivokeyRun json = RunKivokey({"check", dir_.file("oak.des"), "--json"});
        EXPECT_EQ(json.out.find("\"taxon 1 (Abies alba): notes file \\\"ABAL.TXT\\\" is larger "
                                "than the 4 MB KivoWin reads\""),
                  over ? json.out.find("\"taxon 1") : std::string::npos)
            << json.out;
        EXPECT_EQ(Kinds(json.out).size(), over ? 7u : 6u) << json.out;
    }
}

// A title file that KivoEdit and the exports refuse makes check and info refuse it too: they
// judge it as those readers do.
TEST_F(KeyCheckTest, TitleFileTheEditorRefusesIsAProblemAndInfoSaysSo) {
    const struct {
        const char* name;
        long long bytes;
        bool refused;
    } cases[] = {{"at the cap", keyformat::kMaxTitleFileBytes, false},
                 {"a byte over", keyformat::kMaxTitleFileBytes + 1, true},
                 {"40 MB", 40LL * 1024 * 1024, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testkeys::WriteTinyKey(dir_, "oak", CleanKey());
        ASSERT_EQ(::truncate(dir_.file("oak.des").c_str(), c.bytes), 0);
        const KivokeyRun check = RunKivokey({"check", dir_.file("oak.des")});
        const KivokeyRun info = RunKivokey({"info", dir_.file("oak.des")});
        ASSERT_EQ(info.status, 0) << info.err;
        if (c.refused) {
            EXPECT_EQ(check.status, 1);
            EXPECT_EQ(check.out,
                      "size: oak.des: File too large; KivoEdit and the exports refuse it (a "
                      "title file holds at most 256 KB)\n1 problems found\n");
            EXPECT_NE(info.out.find("KivoEdit (at most 10000): refuses it (oak.des: File too "
                                    "large)\n"),
                      std::string::npos)
                << info.out;
            EXPECT_NE(RunKivokey({"info", dir_.file("oak.des"), "--json"})
                          .out.find("\"kivoedit_admits\": false"),
                      std::string::npos);
        } else {
            EXPECT_EQ(check.out, "no problems found\n");
            EXPECT_NE(info.out.find("KivoEdit (at most 10000): opens it\n"), std::string::npos)
                << info.out;
        }
    }
}

// Taxa 1 and 3 share every state; a numeric character whose ranges are apart separates them,
// one whose ranges overlap or are unknown does not.
TEST_F(KeyCheckTest, ANumericCharacterSeparatesTaxaWhoseRangesAreApart) {
    struct Case {
        std::vector<std::string> lengths;
        bool separated;
    };
    const std::vector<Case> cases = {
        {{"1-2", "3-4", "3-5"}, true},
        {{"1-3", "3-4", "2-5"}, false},
        {{"1-2", "3-4", ""}, false},
    };
    const std::string pair =
        "pair: taxon 1 (Abies alba) and taxon 3 (Pinus sylvestris): no state or numeric "
        "character separates them\n";
    for (const Case& c : cases) {
        TinyKey key = CleanKey();
        key.rows = {"+-+", "-+-", "-+-"};
        key.numeric = {{"Needle length", "cm", keyformat::NumericKind::Real, c.lengths}};
        testkeys::WriteTinyKey(dir_, "oak", key);
        KivokeyRun run = RunKivokey({"check", dir_.file("oak.des")});
        EXPECT_EQ(run.status, c.separated ? 0 : 1) << c.lengths[0] << run.out;
        EXPECT_EQ(run.out.find(pair) != std::string::npos, !c.separated) << run.out;
    }
}
