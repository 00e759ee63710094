#include <gtest/gtest.h>

#include "kivoedit/model/KeyCheck.h"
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
