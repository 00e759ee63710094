#include <gtest/gtest.h>

#include <filesystem>

#include "keyformat/NumericFile.h"
#include "tests/support/TestKeys.h"
#include "tests/tools/KivokeyRun.h"
#include "tools/keygen/KeyGenerator.h"

using testkeys::TempDir;

namespace {

// Four taxa and three states as in the identify tests, with two numeric characters.
testkeys::TinyKey MeasuredTaxa() {
    testkeys::TinyKey key = testkeys::UniformKey(4, 3);
    key.rows = {"++--", "--+-", "--?+"};
    key.numeric = {{"Leaf length", "mm", keyformat::NumericKind::Real, {"1-3", "2-4", "", "5"}},
                   {"Stamens", "", keyformat::NumericKind::Integer, {"5", "5", "6-8", "-"}}};
    return key;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = text.find('\n', start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

class NumericCommandsTest : public ::testing::Test {
protected:
    std::string Key() { return testkeys::WriteTinyKey(dir_, "oak", MeasuredTaxa()); }
    TempDir dir_;
    testkeys::CurrentDirectoryGuard cwd_;
};

}  // namespace

TEST_F(NumericCommandsTest, MeasuresCountAsMismatchesAndBestRanksTheCuts) {
    KivokeyRun run = RunKivokey({"identify", Key()},
                                "measure 1 2-3\nmeasure 2 5\nmeasure 1 1\nunmeasure 2\n"
                                "measure 7 3\nmeasure 2 5.5\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // 2-3 leaves out taxon 4 (5); over taxa 1 to 3 the stamens (5, 5, 6-8) are best cut at 5:
    // P = 2, A = 1, so 2M E = 4 * 2 + 2 * 1 = 10 and E = 10 / 6.
    const std::vector<std::string> expected = {
        R"({"op": "measure 1 2-3", "match_count": 3, "matching": [1, 2, 3], "mismatches": [0, 0, 0, 1], "or_mode": false, "scores": {}, "measures": {"1": [2, 3]}, "history": [], "messages": [], "best": [[1, 2, 1], [2, 1, 2], [3, 1, 3]], "best_characters": [], "best_measures": [[2, 1.666666667, 5]]})",
        R"({"op": "measure 2 5", "match_count": 2, "matching": [1, 2], "mismatches": [0, 0, 1, 1], "or_mode": false, "scores": {}, "measures": {"1": [2, 3], "2": [5, 5]}, "history": [], "messages": [], "best": [], "best_characters": [], "best_measures": []})",
        // A second measure replaces the first: 1 leaves out 2-4 and 5.
        R"({"op": "measure 1 1", "match_count": 1, "matching": [1], "mismatches": [0, 1, 1, 1], "or_mode": false, "scores": {}, "measures": {"1": [1, 1], "2": [5, 5]}, "history": [], "messages": [], "best": [], "best_characters": [], "best_measures": []})",
        R"({"op": "unmeasure 2", "match_count": 2, "matching": [1, 3], "mismatches": [0, 1, 0, 1], "or_mode": false, "scores": {}, "measures": {"1": [1, 1]}, "history": [], "messages": [], "best": [[1, 1, 1], [2, 1, 1], [3, 1, 2]], "best_characters": [], "best_measures": [[2, 1, 5]]})",
        R"x({"op": "measure 7 3", "match_count": 2, "matching": [1, 3], "mismatches": [0, 1, 0, 1], "or_mode": false, "scores": {}, "measures": {"1": [1, 1]}, "history": [], "messages": ["the key has no numeric character 7 (1 to 2)"], "best": [[1, 1, 1], [2, 1, 1], [3, 1, 2]], "best_characters": [], "best_measures": [[2, 1, 5]]})x",
        R"({"op": "measure 2 5.5", "match_count": 2, "matching": [1, 3], "mismatches": [0, 1, 0, 1], "or_mode": false, "scores": {}, "measures": {"1": [1, 1]}, "history": [], "messages": ["numeric character 2 is counted in whole numbers"], "best": [[1, 1, 1], [2, 1, 1], [3, 1, 2]], "best_characters": [], "best_measures": [[2, 1, 5]]})",
        R"({"differentiating": [1, 2, 3], "taxa_by_mismatch": [1, 3, 2, 4]})",
    };
    EXPECT_EQ(Lines(run.out), expected);
}

TEST_F(NumericCommandsTest, BadMeasureLinesEndTheRunWithTheirFault) {
    const std::string key = Key();
    const char* const measureFault =
        "measure needs a numeric character (from 1) and a value or a range with \".\" decimals, "
        "such as measure 2 4.5 or measure 2 4-6";
    const struct {
        const char* script;
        std::string fault;
    } cases[] = {
        {"measure 1 4,5\n", measureFault},
        {"measure 0 3\n", measureFault},
        {"measure 1 6-4\n", measureFault},
        {"measure 1\n", measureFault},
        {"measure 1 2 3\n", measureFault},
        {"measure 1 (1-)2\n", measureFault},
        {"unmeasure\n", "unmeasure needs a numeric character (from 1)"},
        {"unmeasure 1 2\n", "unmeasure needs a numeric character (from 1)"},
    };
    for (const auto& c : cases) {
        KivokeyRun run = RunKivokey({"identify", key}, c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_EQ(run.err, "kivokey identify: line 1: " + c.fault + "\n") << c.script;
    }
}

TEST_F(NumericCommandsTest, InfoDescribeAndCompareTellTheNumericCharacters) {
    const std::string key = Key();
    KivokeyRun json = RunKivokey({"info", key, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(
        json.out,
        R"({"key": "oak", "taxa": 4, "states": 3, "taxon_layout": "long-name", "records_per_state": 1, "index": false, "kivowin_admits": true, "kivoedit_admits": true, "numeric": [{"name": "Leaf length", "unit": "mm", "kind": "real"}, {"name": "Stamens", "unit": "", "kind": "integer"}]})"
        "\n");
    KivokeyRun text = RunKivokey({"info", key});
    EXPECT_NE(text.out.find("index file: none\nnumeric characters: 2\nKivoWin"), std::string::npos)
        << text.out;

    KivokeyRun describe = RunKivokey({"describe", key, "4"});
    ASSERT_EQ(describe.status, 0) << describe.err;
    EXPECT_EQ(
        describe.out,
        R"({"taxon": 4, "groups": [{"heading": "", "states": [[3, "State 3", "+"]]}], "numeric": [[1, "Leaf length", "5", "mm"]]})"
        "\n")
        << "an inapplicable value is not described";
    KivokeyRun compare = RunKivokey({"compare", key, "1", "3"});
    ASSERT_EQ(compare.status, 0) << compare.err;
    EXPECT_EQ(
        compare.out,
        R"({"taxa": [1, 3], "differing": [[1, "State 1", "+", "-"], [2, "State 2", "-", "+"]], "one_unknown": [[3, "State 3", "-", "?"]], "numeric_differing": [[2, "Stamens", "5", "6-8", ""]], "numeric_one_known": [[1, "Leaf length", "1-3", "", "mm"]]})"
        "\n");
}

TEST_F(NumericCommandsTest, ADamagedNumericFileLeavesTheYesNoKeyAndSaysWhy) {
    const std::string key = Key();
    std::string bytes = testkeys::ReadFile(dir_.file("oak.num"));
    bytes.replace(bytes.find("\treal"), 5, "\tfloat");
    testkeys::WriteFile(dir_.file("oak.num"), bytes);
    const std::string problem =
        "The numeric characters of this key could not be read, so the key opens with its "
        "character states only.  (oak.num, line 3: the kind \"float\" is neither integer nor "
        "real.)";
    KivokeyRun identify = RunKivokey({"identify", key}, "present 1\n");
    ASSERT_EQ(identify.status, 0) << identify.err;
    EXPECT_EQ(identify.err, "kivokey: " + problem + "\n");
    EXPECT_EQ(
        Lines(identify.out)[0],
        R"({"op": "present 1", "match_count": 2, "matching": [1, 2], "mismatches": [0, 0, 1, 1], "or_mode": false, "scores": {"1": 1}, "history": [1], "messages": [], "best": [], "best_characters": []})")
        << "the lines of a key without numeric characters";
    KivokeyRun info = RunKivokey({"info", key});
    EXPECT_NE(info.out.find("numeric file: " + problem + "\n"), std::string::npos) << info.out;
    KivokeyRun json = RunKivokey({"info", key, "--json"});
    EXPECT_NE(json.out.find(R"("numeric_problem": ")"), std::string::npos) << json.out;
    EXPECT_EQ(json.out.find(R"("numeric": [)"), std::string::npos) << json.out;
}

TEST_F(NumericCommandsTest, TheKeyGeneratorWritesNumericCharactersOnlyWhenAsked) {
    keygen::KeySpec spec;
    spec.taxa = 30;
    spec.states = 12;
    keygen::GenerateKey(dir_.path(), "plain", spec);
    spec.numeric = 7;
    keygen::GenerateKey(dir_.path(), "measured", spec);
    EXPECT_FALSE(std::filesystem::exists(dir_.file("plain.num")));
    for (const char* ext : {".des", ".tax", ".chr", ".dat"}) {
        EXPECT_EQ(testkeys::ReadFile(dir_.file(std::string("plain") + ext)),
                  testkeys::ReadFile(dir_.file(std::string("measured") + ext)))
            << "the numeric characters leave the other files as they were: " << ext;
    }
    const keyformat::NumericData data = keyformat::ReadNumericFile(dir_.file("measured.num"), 30);
    ASSERT_EQ(data.characters.size(), 7U);
    EXPECT_EQ(data.characters[0].kind, keyformat::NumericKind::Integer);
    EXPECT_EQ(data.characters[1].kind, keyformat::NumericKind::Real);
    int known = 0, unknown = 0, inapplicable = 0;
    for (const auto& column : data.values) {
        for (const keyformat::NumericValue& value : column) {
            known += value.IsKnown();
            unknown += value.IsUnknown();
            inapplicable += value.IsInapplicable();
        }
    }
    EXPECT_GT(known, 150);
    EXPECT_GT(unknown, 0);
    EXPECT_GT(inapplicable, 0);
    EXPECT_EQ(keyformat::BuildNumericFile(data, 30), testkeys::ReadFile(dir_.file("measured.num")));
}

TEST_F(NumericCommandsTest, CheckReportsADamagedNumericFile) {
    const std::string key = Key();
    EXPECT_EQ(("\n" + RunKivokey({"check", key}).out).find("\nnumeric: "), std::string::npos)
        << "a sound numeric file is no problem";
    testkeys::WriteFile(dir_.file("oak.num"), "KIVO numeric characters 1\n");
    KivokeyRun check = RunKivokey({"check", key});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("numeric: The numeric characters of this key could not be read, so "
                             "the key opens with its character states only.  (oak.num, line 1: "
                             "the file ends before its counts.)\n"),
              std::string::npos)
        << check.out;
}

TEST_F(NumericCommandsTest, AHistoryFileReplaysItsMeasures) {
    const std::string key = Key();
    testkeys::WriteFile(dir_.file("run.his"), "=1 2-3\r\n+1\r\n=2\r\n=9 4\r\n");
    KivokeyRun run = RunKivokey({"identify", key}, "history " + dir_.file("run.his") + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // 2-3 leaves out taxon 4, state 1 present taxon 3; "=2" lists a character without an
    // answer and "=9" names none the key has: both change nothing.
    EXPECT_NE(Lines(run.out)[0].find(
                  R"("match_count": 2, "matching": [1, 2], "mismatches": [0, 0, 1, 2], )"
                  R"("or_mode": false, "scores": {"1": 1}, "measures": {"1": [2, 3]}, )"
                  R"("history": [1], "messages": [])"),
              std::string::npos)
        << run.out;
}
