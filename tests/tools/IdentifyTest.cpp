#include <gtest/gtest.h>

#include "tests/support/TestKeys.h"
#include "tests/tools/KivokeyRun.h"

using testkeys::TempDir;

namespace {

// Four taxa: state 1 separates {1,2} from {3,4}; state 2 is present in taxon 3 only; state 3
// is absent in 1 and 2, unknown in 3, present in 4.
testkeys::TinyKey FourTaxa() {
    testkeys::TinyKey key = testkeys::UniformKey(4, 3);
    key.rows = {"++--", "--+-", "--?+"};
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

}  // namespace

class IdentifyTest : public ::testing::Test {
protected:
    std::string Key() { return testkeys::WriteTinyKey(dir_, "oak", FourTaxa()); }
    TempDir dir_;
    testkeys::CurrentDirectoryGuard cwd_;
};

TEST_F(IdentifyTest, OrGroupScriptPrintsTheEngineAfterEveryOperation) {
    KivokeyRun run =
        RunKivokey({"identify", Key()}, "or\npresent 1\nabsent 3\nor\npresent 1\nclear 3\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> expected = {
        R"({"op": "or", "match_count": 4, "matching": [1, 2, 3, 4], "mismatches": [0, 0, 0, 0], "or_mode": true, "scores": {}, "history": [], "messages": [], "best": [[1, 2, 2], [2, 1, 3], [3, 2, 3]], "best_characters": []})",
        R"({"op": "present 1", "match_count": 2, "matching": [1, 2], "mismatches": [0, 0, 0, 0], "or_mode": true, "scores": {"1": 3}, "history": [1], "messages": [], "best": [], "best_characters": []})",
        R"({"op": "absent 3", "match_count": 3, "matching": [1, 2, 3], "mismatches": [0, 0, 0, 0], "or_mode": true, "scores": {"1": 3, "3": 4}, "history": [1, 3], "messages": [], "best": [[2, 1, 2]], "best_characters": []})",
        R"({"op": "or", "match_count": 3, "matching": [1, 2, 3], "mismatches": [0, 0, 0, 1], "or_mode": false, "scores": {"1": 3, "3": 4}, "history": [1, 3], "messages": [], "best": [[2, 1, 2]], "best_characters": []})",
        R"({"op": "present 1", "match_count": 3, "matching": [1, 2, 3], "mismatches": [0, 0, 0, 1], "or_mode": false, "scores": {"1": 3, "3": 4}, "history": [1, 3], "messages": [], "best": [[2, 1, 2]], "best_characters": []})",
        R"({"op": "clear 3", "match_count": 4, "matching": [1, 2, 3, 4], "mismatches": [0, 0, 0, 0], "or_mode": false, "scores": {}, "history": [1, 3], "messages": [], "best": [[1, 2, 2], [2, 1, 3], [3, 2, 3]], "best_characters": []})",
        R"({"differentiating": [2, 1, 3], "taxa_by_mismatch": [1, 2, 3, 4]})",
    };
    EXPECT_EQ(Lines(run.out), expected);
}

TEST_F(IdentifyTest, MessagesNoSelectionResetAndDeleteBehaveAsTheWindowsDo) {
    KivokeyRun run = RunKivokey(
        {"identify", Key()}, "present 1\nor\nabsent 1\npresent 0\nor\nreset\ndelete 1\ncycle 9\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_NE(
        lines[2].find(
            R"("messages": ["You can only select unscored states while performing an \"Or.\""])"),
        std::string::npos)
        << lines[2];
    EXPECT_NE(lines[3].find(R"("scores": {"1": 1})"), std::string::npos) << lines[3];
    // Reset keeps the history entries, all unscored; Delete removes one.
    EXPECT_NE(lines[5].find(R"("match_count": 4, "matching": [1, 2, 3, 4])"), std::string::npos)
        << lines[5];
    EXPECT_NE(lines[5].find(R"("scores": {}, "history": [1])"), std::string::npos) << lines[5];
    EXPECT_NE(lines[6].find(R"("history": [])"), std::string::npos) << lines[6];
    EXPECT_NE(lines[7].find(R"("scores": {})"), std::string::npos) << lines[7];  // no state 9
}

TEST_F(IdentifyTest, HistoryReplayGoesThroughTheCoordinationLineByLine) {
    testkeys::WriteFile(dir_.file("walk.his"), "-2\r\n 3\r\n+1\r\nx1\r\n 4\r\n+two\r\n-3\r\n");
    testkeys::WriteFile(dir_.file("script.txt"), "present 3\nhistory walk.his\n");
    KivokeyRun run = RunKivokey({"identify", Key(), dir_.file("script.txt")});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(
        lines[1],
        R"({"op": "history walk.his", "match_count": 0, "matching": [], "mismatches": [1, 1, 2, 1], "or_mode": false, "scores": {"1": 1, "2": 2, "3": 1}, "history": [3, 2, 1], "messages": [")" +
            dir_.file("walk.his") +
            R"(: Invalid numeric input"], "best": [], "best_characters": []})");
}

TEST_F(IdentifyTest, ScriptFaultsAndUnopenableKeysExitWithTwo) {
    KivokeyRun bad = RunKivokey({"identify", Key()}, "present 1\n\npresent one\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "kivokey identify: line 3 is not an operation: present one\n");
    KivokeyRun missing = RunKivokey({"identify", dir_.file("none.des")}, "");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("Not found:  none.DES"), std::string::npos) << missing.err;
    const std::string key = Key();
    testkeys::WriteFile(dir_.file("oak.dat"), "");
    KivokeyRun shortData = RunKivokey({"identify", key}, "present 1\n");
    // The request fails on the data file: the error box's text is collected and nothing is
    // scored; the derived lists then meet the same file error, which ends the run.
    EXPECT_NE(
        shortData.out.find(
            R"("scores": {}, "history": [], "messages": ["oak.dat: The file is shorter than the key needs: it is cut short, or it is not a KIVO key file"], "best": [], "best_characters": []})"),
        std::string::npos)
        << shortData.out;
    EXPECT_EQ(shortData.status, 2);
    EXPECT_EQ(shortData.err,
              "kivokey: oak.dat: The file is shorter than the key needs: it is cut short, or it is "
              "not a KIVO key file\n");
}

TEST_F(IdentifyTest, CompareAndDescribePrintTheTaxonViewsWithNumbersFromOne) {
    const std::string key = Key();
    KivokeyRun compare = RunKivokey({"compare", key, "2", "4"});
    ASSERT_EQ(compare.status, 0) << compare.err;
    EXPECT_EQ(
        compare.out,
        R"({"taxa": [2, 4], "differing": [[1, "State 1", "+", "-"], [3, "State 3", "-", "+"]], "one_unknown": []})"
        "\n");
    KivokeyRun named = RunKivokey({"compare", key, "taxon 2", "TAXON 4"});
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.out, compare.out) << "a taxon's name in any letter case names it";
    KivokeyRun plain = RunKivokey({"describe", key, "3"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out,
              R"({"taxon": 3, "groups": [{"heading": "", "states": [[2, "State 2", "+"]]}]})"
              "\n");
    // With an index file the states come under its headings.
    testkeys::WriteFile(dir_.file("oak.ind"), "1 20 2\nAll\n2\nFirst\n1 1\nOthers\n2 3\n");
    KivokeyRun headed = RunKivokey({"describe", key, "4"});
    ASSERT_EQ(headed.status, 0) << headed.err;
    EXPECT_EQ(
        headed.out,
        R"({"taxon": 4, "groups": [{"heading": "All:  Others", "states": [[3, "State 3", "+"]]}]})"
        "\n");
}

TEST_F(IdentifyTest, CompareAndDescribeRefuseTaxaTheKeyDoesNotHave) {
    const std::string key = Key();
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"compare", key, "1", "5"},
         "kivokey compare: the key has no taxon 5 (1 to 4, or a taxon's name)\n"},
        {{"compare", key, "0", "1"},
         "kivokey compare: the key has no taxon 0 (1 to 4, or a taxon's name)\n"},
        {{"compare", key, "1"},
         "kivokey compare: KEY and two taxa (numbers or names) are needed\n"},
        {{"describe", key, "x"},
         "kivokey describe: the key has no taxon x (1 to 4, or a taxon's name)\n"},
        {{"describe", key}, "kivokey describe: KEY and a taxon (number or name) are needed\n"},
    };
    for (const auto& c : cases) {
        KivokeyRun run = RunKivokey(c.args);
        EXPECT_EQ(run.status, 2) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    testkeys::TinyKey twins = FourTaxa();
    twins.taxa[3] = "Taxon 2/Twin";
    const std::string twinKey = testkeys::WriteTinyKey(dir_, "twins", twins);
    KivokeyRun several = RunKivokey({"describe", twinKey, "Taxon 2"});
    EXPECT_EQ(several.status, 2);
    EXPECT_EQ(several.err,
              "kivokey describe: several taxa are named Taxon 2 (2, 4); give the number\n");
    KivokeyRun common = RunKivokey({"describe", twinKey, "twin"});
    EXPECT_EQ(common.status, 0) << common.err;
    EXPECT_NE(common.out.find(R"("taxon": 4)"), std::string::npos) << "by its common name";
    KivokeyRun missing = RunKivokey({"describe", dir_.file("none.des"), "1"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("Not found:"), std::string::npos) << missing.err;
}

TEST_F(IdentifyTest, ToleranceLetsTaxaWithThatManyMismatchesMatchAndFeedsBest) {
    KivokeyRun run =
        RunKivokey({"identify", Key()}, "present 2\ntolerance 1\nabsent 3\ntolerance 0\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> expected = {
        R"({"op": "present 2", "match_count": 1, "matching": [3], "mismatches": [1, 1, 0, 1], "or_mode": false, "scores": {"2": 1}, "history": [2], "messages": [], "best": [], "best_characters": []})",
        R"({"op": "tolerance 1", "match_count": 4, "matching": [1, 2, 3, 4], "mismatches": [1, 1, 0, 1], "or_mode": false, "scores": {"2": 1}, "history": [2], "messages": [], "best": [[1, 3, 2], [3, 2, 3]], "best_characters": []})",
        R"({"op": "absent 3", "match_count": 3, "matching": [1, 2, 3], "mismatches": [1, 1, 0, 2], "or_mode": false, "scores": {"2": 1, "3": 2}, "history": [2, 3], "messages": [], "best": [[1, 3, 1]], "best_characters": []})",
        R"({"op": "tolerance 0", "match_count": 1, "matching": [3], "mismatches": [1, 1, 0, 2], "or_mode": false, "scores": {"2": 1, "3": 2}, "history": [2, 3], "messages": [], "best": [], "best_characters": []})",
        R"({"differentiating": [], "taxa_by_mismatch": [3, 1, 2, 4]})",
    };
    EXPECT_EQ(Lines(run.out), expected);
    const struct {
        const char* line;
        const char* err;
    } refusals[] = {
        {"tolerance 10", "line 1: tolerance must be 0 to 9"},
        {"tolerance -1", "line 1: tolerance must be 0 to 9"},
        {"tolerance", "line 1 is not an operation: tolerance"},
        {"tolerance 1 2", "line 1 is not an operation: tolerance 1 2"},
        {"tolerance one", "line 1 is not an operation: tolerance one"},
    };
    for (const auto& c : refusals) {
        KivokeyRun refused = RunKivokey({"identify", Key()}, std::string(c.line) + "\n");
        EXPECT_EQ(refused.status, 2) << c.line;
        EXPECT_EQ(refused.err, std::string("kivokey identify: ") + c.err + "\n");
    }
    KivokeyRun beyond = RunKivokey({"identify", Key()}, "present 4\nabsent 9\n");
    EXPECT_EQ(beyond.status, 0) << beyond.err;
    EXPECT_NE(
        beyond.out.find(
            R"x("scores": {}, "history": [], "messages": ["the key has no state 4 (1 to 3)"])x"),
        std::string::npos)
        << beyond.out;
    EXPECT_NE(beyond.out.find(R"x("messages": ["the key has no state 9 (1 to 3)"])x"),
              std::string::npos)
        << beyond.out;
}

TEST_F(IdentifyTest, BestCharactersRankTheIndexButtonsByTheTaxaExpectedLeft) {
    const std::string key = Key();
    testkeys::WriteFile(dir_.file("oak.ind"), "2 20 2\nOne\n2\nA\n1 2\nB\n2 3\nTwo\n1\nAll\n1 3\n");
    KivokeyRun run = RunKivokey({"identify", key}, "clear 1\npresent 1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    // B: taxa 1 and 2 have neither state and share 1/2 each: E = (2 + 2 x 2) / 4. A: taxon 4
    // shares: E = (2.5 x 2 + 1.5 x 1) / 4. All: one state each: E = (2 x 2 + 1 + 2) / 4.
    EXPECT_NE(lines[0].find(R"("best_characters": [[2, 1.5], [1, 1.625], [3, 1.75]]})"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find(R"("best_characters": []})"), std::string::npos)
        << "state 1 present answers A and All; taxa 1 and 2 lack both states of B: " << lines[1];
}

namespace {

TEST_F(IdentifyTest, UnknownsMismatchMakesAnUnknownCellOfAScoredStateAMismatch) {
    // s3 is "--?+": present, it leaves taxa 3 (unknown) and 4; with unknowns as mismatches, 4.
    KivokeyRun run =
        RunKivokey({"identify", Key()}, "present 3\nunknowns-mismatch on\nunknowns-mismatch off\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    const char* const expected[] = {
        R"("match_count": 2, "matching": [3, 4], "mismatches": [1, 1, 0, 0])",
        R"("match_count": 1, "matching": [4], "mismatches": [1, 1, 1, 0])",
        R"("match_count": 2, "matching": [3, 4], "mismatches": [1, 1, 0, 0])",
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
    for (const char* bad :
         {"unknowns-mismatch", "unknowns-mismatch yes", "unknowns-mismatch on 1"}) {
        KivokeyRun refused = RunKivokey({"identify", Key()}, std::string(bad) + "\n");
        EXPECT_EQ(refused.status, 2) << bad;
    }
}

}  // namespace
