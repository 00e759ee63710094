#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "keyformat/TextFile.h"
#include "tests/support/TestKeys.h"
#include "tests/tools/KivokeyRun.h"

using testkeys::ReadFile;
using testkeys::TempDir;

namespace {
std::string Sample(const std::string& file) {
    return std::string(KIVO_SAMPLES_DIR) + "/" + file;
}

// Runs node over a generated script and returns what it printed.
std::string NodeLengths(const std::string& script) {
    std::string command =
        "node -e 'const fs=require(\"fs\"); eval(fs.readFileSync(process.argv[1], \"latin1\") + "
        "\";console.log(chars.length, items.length)\")' '" +
        script + "' 2>&1";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        ::pclose(pipe);
    }
    return output;
}
}  // namespace

class EditorCommandsTest : public ::testing::Test {
protected:
    TempDir dir_;
    testkeys::CurrentDirectoryGuard cwd_;
};

TEST_F(EditorCommandsTest, ResaveOfTheSampleKeyGivesTheSameBytes) {
    KivokeyRun run = RunKivokey({"resave", Sample("TREES.DES"), dir_.file("copy.des")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, dir_.file("copy.des") + "\n");
    for (const char* ext : {"DES", "TAX", "CHR", "DAT", "IND"}) {
        std::string lower = ext;
        for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
        EXPECT_EQ(ReadFile(dir_.file("copy." + lower)),
                  ReadFile(Sample(std::string("TREES.") + ext)))
            << ext;
    }
}

TEST_F(EditorCommandsTest, ResaveWritesTheEditorsLayoutAndKeepsOddBytes) {
    testkeys::TinyKey key = testkeys::UniformKey(2, 2);
    key.longNames = false;
    key.rows = {"+#", "- "};
    testkeys::WriteTinyKey(dir_, "old", key);
    KivokeyRun run = RunKivokey({"resave", dir_.file("old.des"), dir_.file("new.key.des")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(testkeys::FileSize(dir_.file("new.tax")), 3 * 80);  // long names and the marker
    EXPECT_EQ(ReadFile(dir_.file("new.dat")).substr(0, 2), "+#");
    EXPECT_EQ(ReadFile(dir_.file("new.dat")).substr(40, 2), "- ");

    KivokeyRun refused = RunKivokey({"resave", dir_.file("none.des"), dir_.file("x.des")});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.rfind("kivokey: ", 0), 0u);
    EXPECT_EQ(RunKivokey({"resave", dir_.file("old.des")}).status, 2);
}

TEST_F(EditorCommandsTest, ResaveRefusesATitleOverTheCapAndWritesNothing) {
    const struct {
        const char* name;
        long long bytes;
        int status;
    } cases[] = {{"at the cap", keyformat::kMaxTitleFileBytes, 0},
                 {"a byte over", keyformat::kMaxTitleFileBytes + 1, 2},
                 {"70 MB", 70LL * 1024 * 1024, 2}};
    for (const auto& c : cases) {
        testkeys::TempDir keys;
        testkeys::WriteTinyKey(keys, "old", testkeys::UniformKey(2, 2));
        testkeys::WriteFile(keys.file("old.des"),
                            std::string(static_cast<std::size_t>(c.bytes), '\n'));
        KivokeyRun run = RunKivokey({"resave", keys.file("old.des"), keys.file("new.des")});
        EXPECT_EQ(run.status, c.status) << c.name << run.err;
        EXPECT_EQ(testkeys::FileSize(keys.file("new.des")) >= 0, c.status == 0) << c.name;
        if (c.status != 0) {
            EXPECT_NE(run.err.find("File too large"), std::string::npos) << c.name << run.err;
        }
    }
}

// An index file the editor cannot edit (over the limits here) goes to the new name unchanged.
TEST_F(EditorCommandsTest, ResaveCarriesAnIndexItCannotEditAsItIs) {
    testkeys::WriteTinyKey(dir_, "old", testkeys::UniformKey(2, 8));
    const std::string index = "1 20 2\nG\n1\nB\n-7 1 1 2 2 3 3 4 4 5 5 6 6 7 7\n";
    testkeys::WriteFile(dir_.file("old.ind"), index);
    KivokeyRun run = RunKivokey({"resave", dir_.file("old.des"), dir_.file("new.des")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(dir_.file("new.ind")), index);
}

TEST_F(EditorCommandsTest, SliksExportWritesAScriptThatParses) {
    KivokeyRun run =
        RunKivokey({"sliks", Sample("TREES.DES"), "--out", dir_.path(), "--date", "7 Mar 2026"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, dir_.file("TREES.js") + "\n" + dir_.file("TREES.html") + "\n");
    EXPECT_EQ(NodeLengths(dir_.file("TREES.js")),
              "136 39\n");  // a heading entry, then one per state and taxon
    EXPECT_NE(ReadFile(dir_.file("TREES.html")).find("7 Mar 2026"), std::string::npos);
    EXPECT_NE(ReadFile(dir_.file("TREES.js")).find("7 Mar 2026"), std::string::npos);
}

TEST_F(EditorCommandsTest, SliksMakesTheOutFolderAndRefusesAFileInItsPlace) {
    const std::string out = dir_.file("new/sliks");
    KivokeyRun run = RunKivokey({"sliks", Sample("TREES.DES"), "--out", out});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, out + "/TREES.js\n" + out + "/TREES.html\n");
    EXPECT_TRUE(std::filesystem::exists(out + "/TREES.js"));
    testkeys::WriteFile(dir_.file("plain"), "x");
    run = RunKivokey({"sliks", Sample("TREES.DES"), "--out", dir_.file("plain")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kivokey: " + dir_.file("plain") + ": Not a directory\n");
}

TEST_F(EditorCommandsTest, SliksRefusesABadDateAndWritesBesideTheKeyByDefault) {
    EXPECT_EQ(RunKivokey({"sliks", Sample("TREES.DES"), "--date", "March 7"}).status, 2);
    testkeys::WriteTinyKey(dir_, "fir", testkeys::UniformKey(2, 3));
    KivokeyRun run = RunKivokey({"sliks", dir_.file("fir.des")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir_.file("fir.js")));
    EXPECT_EQ(NodeLengths(dir_.file("fir.js")), "4 3\n");
}

TEST_F(EditorCommandsTest, WebWritesTheSampleKeyWithItsPicturesAndNotes) {
    const std::string out = dir_.file("web");
    KivokeyRun run = RunKivokey({"web", Sample("TREES.DES"), "--out", out});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, out + "/index.html\n");
    const std::string data = ReadFile(out + "/key-data.js");
    EXPECT_NE(data.find("\"name\": \"TREES\""), std::string::npos);
    EXPECT_NE(data.find("files/QURO01.GIF"), std::string::npos);
    EXPECT_EQ(ReadFile(out + "/files/ABAL.JPG"), ReadFile(Sample("ABAL.JPG")));
    EXPECT_EQ(ReadFile(out + "/files/ABAL.TXT"), ReadFile(Sample("ABAL.TXT")));
}

TEST_F(EditorCommandsTest, WebRefusesAFolderOfOtherFilesAndNamesWhatItLeftOut) {
    testkeys::TinyKey key = testkeys::UniformKey(2, 1);
    key.taxa = {"Abies alba>ABAL.TXT", "Picea abies|PIAB"};
    testkeys::WriteTinyKey(dir_, "fir", key);
    const std::string out = dir_.file("web");
    std::filesystem::create_directory(out);
    testkeys::WriteFile(out + "/notes.txt", "the author's");
    KivokeyRun run = RunKivokey({"web", dir_.file("fir.des"), "--out", out});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kivokey web: " + out +
                           " holds files that the web export did not write: notes.txt; nothing "
                           "was written. Choose another folder, or give --replace to replace the "
                           "web key there (its files/ is emptied, other files stay)\n");
    EXPECT_FALSE(std::filesystem::exists(out + "/index.html"));
    run = RunKivokey({"web", dir_.file("fir.des"), "--out", out, "--replace"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "kivokey web: Abies alba: notes file \"ABAL.TXT\" is missing; left out\n"
              "kivokey web: Picea abies: picture PIAB.JPG is missing; left out\n");
    EXPECT_EQ(ReadFile(out + "/notes.txt"), "the author's");
    EXPECT_TRUE(std::filesystem::exists(out + "/index.html"));
    // A folder of many files: the first twenty are named, the others counted.
    const std::string crowded = dir_.file("crowded");
    std::filesystem::create_directory(crowded);
    for (int n = 10; n < 35; ++n) testkeys::WriteFile(crowded + "/f" + std::to_string(n), "");
    run = RunKivokey({"web", dir_.file("fir.des"), "--out", crowded});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(" f29 and 5 more; nothing was written."), std::string::npos) << run.err;
}

TEST_F(EditorCommandsTest, WebNeedsAKeyAndAFolder) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {"NoFolder", {"web", Sample("TREES.DES")}, "KEY --out DIR is needed"},
        {"NoKey", {"web", "--out", dir_.path()}, "KEY --out DIR is needed"},
        {"OutWithoutFolder", {"web", Sample("TREES.DES"), "--out"}, "unexpected argument --out"},
        {"TwoKeys",
         {"web", Sample("TREES.DES"), Sample("TREES.DES"), "--out", dir_.path()},
         "unexpected argument"},
        {"MissingKey", {"web", dir_.file("none.des"), "--out", dir_.path()}, "none"},
    };
    for (const auto& c : cases) {
        KivokeyRun run = RunKivokey(c.args);
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir_.file("index.html")));
}
