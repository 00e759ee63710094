#include <gtest/gtest.h>

#include "tests/support/TestKeys.h"
#include "tests/tools/KivokeyRun.h"
#include "tools/keygen/KeyGenerator.h"

using testkeys::TempDir;

class KivokeyTest : public ::testing::Test {
protected:
    TempDir dir_;
    testkeys::CurrentDirectoryGuard cwd_;
};

TEST_F(KivokeyTest, InfoTellsCountsLayoutIndexAndLimits) {
    const struct {
        int taxa, states;
        bool longNames, index;
        const char* json;
    } cases[] = {
        {3, 2, true, false,
         R"({"key": "k", "taxa": 3, "states": 2, "taxon_layout": "long-name", "records_per_state": 1, "index": false, "kivowin_admits": true, "kivoedit_admits": true})"},
        {41, 5, false, true,
         R"({"key": "k", "taxa": 41, "states": 5, "taxon_layout": "short-name", "records_per_state": 2, "index": true, "kivowin_admits": true, "kivoedit_admits": true})"},
        {1201, 2, true, false,
         R"({"key": "k", "taxa": 1201, "states": 2, "taxon_layout": "long-name", "records_per_state": 31, "index": false, "kivowin_admits": true, "kivoedit_admits": true})"},
        {5, 2001, true, false,
         R"({"key": "k", "taxa": 5, "states": 2001, "taxon_layout": "long-name", "records_per_state": 1, "index": false, "kivowin_admits": true, "kivoedit_admits": true})"},
        {10000, 2, true, false,
         R"({"key": "k", "taxa": 10000, "states": 2, "taxon_layout": "long-name", "records_per_state": 250, "index": false, "kivowin_admits": true, "kivoedit_admits": true})"},
        {2, 10000, true, false,
         R"({"key": "k", "taxa": 2, "states": 10000, "taxon_layout": "long-name", "records_per_state": 1, "index": false, "kivowin_admits": true, "kivoedit_admits": true})"},
        {10001, 2, true, false,
         R"({"key": "k", "taxa": 10001, "states": 2, "taxon_layout": "long-name", "records_per_state": 251, "index": false, "kivowin_admits": false, "kivoedit_admits": false})"},
        {5, 10001, true, false,
         R"({"key": "k", "taxa": 5, "states": 10001, "taxon_layout": "long-name", "records_per_state": 1, "index": false, "kivowin_admits": false, "kivoedit_admits": false})"},
    };
    for (const auto& c : cases) {
        TempDir keys;
        keygen::KeySpec spec;
        spec.taxa = c.taxa;
        spec.states = c.states;
        spec.longNames = c.longNames;
        spec.withIndex = c.index;
        keygen::GenerateKey(keys.path(), "k", spec);
        KivokeyRun run = RunKivokey({"info", keys.file("k.TAX"), "--json"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string(c.json) + "\n");
    }
}

TEST_F(KivokeyTest, InfoInTextNamesTheIndexFile) {
    keygen::KeySpec spec;
    spec.withIndex = true;
    keygen::GenerateKey(dir_.path(), "oak", spec);
    KivokeyRun run = RunKivokey({"info", dir_.file("oak.des")});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("index file: oak.IND\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("KivoWin (at most 10000): opens it\n"), std::string::npos) << run.out;
}

TEST_F(KivokeyTest, UsageAndFileErrorsExitWithTwoAndOneLine) {
    const struct {
        std::vector<std::string> args;
        const char* errorStart;
    } cases[] = {
        {{}, "usage: kivokey"},
        {{"frobnicate"}, "kivokey: unknown command frobnicate"},
        {{"info"}, "kivokey info: a KEY is needed"},
        {{"info", "/nowhere/oak.des"},
         "kivokey: Sorry, the directory \"/nowhere/\" does not exist."},
        {{"check", "/tmp/oak"}, "kivokey: not the path of a key file"},
    };
    for (const auto& c : cases) {
        KivokeyRun run = RunKivokey(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.rfind(c.errorStart, 0), 0u) << run.err;
    }
    testkeys::WriteTinyKey(dir_, "oak", testkeys::UniformKey(2, 2));
    testkeys::WriteFile(dir_.file("oak.tax"), "");
    KivokeyRun run = RunKivokey({"info", dir_.file("oak.des")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "kivokey: oak.tax: The file is shorter than the key needs: it is cut short, or it is "
              "not a KIVO key file\n");
    EXPECT_EQ(RunKivokey({"--help"}).status, 0);
}
