#include <gtest/gtest.h>

#include "tests/support/TestKeys.h"
#include "tests/tools/KivokeyRun.h"

namespace {

// A key "oak" of 2 taxa and 5 states with the given index file.
class IndexCommandTest : public ::testing::Test {
protected:
    std::string Key(const std::string& index) {
        testkeys::WriteTinyKey(dir_, "oak", testkeys::UniformKey(2, 5));
        if (!index.empty()) testkeys::WriteFile(dir_.file("oak.ind"), index);
        return dir_.file("oak.des");
    }
    testkeys::TempDir dir_;
    testkeys::CurrentDirectoryGuard cwd_;
};

const std::string kIndex =
    "2 20 3\r\nLeaves\r\n2\r\n  Shape|LEAF\r\n-2 1 2 4 9\r\nNone\r\n0 0\r\n"
    "Bark \xE9\r\n0\r\n";

TEST_F(IndexCommandTest, PrintsGroupsButtonsRangesAndPicturesAsKivoWinReadsThem) {
    const std::string key = Key(kIndex);
    KivokeyRun json = RunKivokey({"index", key, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out,
              "{\"key\": \"oak\", \"states\": 5, \"column_width\": 20, \"gap\": 3, \"groups\": ["
              "{\"caption\": \"Leaves\", \"buttons\": ["
              "{\"text\": \"Shape\", \"picture\": \"LEAF\", \"ranges\": [[1, 2], [4, 5]]}, "
              "{\"text\": \"None\", \"picture\": null, \"ranges\": []}]}, "
              "{\"caption\": \"Bark \xC3\xA9\", \"buttons\": []}], "
              "\"problems\": [\"line 5: the range 4 to 9 reaches beyond the states 1 to 5 of the "
              "key\"]}\n");

    KivokeyRun text = RunKivokey({"index", key});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out,
              "column width 20, gap 3 (units of 6 pixels)\nLeaves\n  Shape [LEAF]: 1-2, 4-5\n"
              "  None: no states\nBark \xE9\nproblem: line 5: the range 4 to 9 reaches beyond the "
              "states 1 to 5 of the key\n");
}

TEST_F(IndexCommandTest, KeyWithoutAnIndexAndBadArgumentsAreRefused) {
    const std::string key = Key("");
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"index", key}, "kivokey index: the key oak has no index file\n"},
        {{"index"}, "kivokey index: a KEY is needed\n"},
        {{"index", key, "more"}, "kivokey index: unexpected argument more\n"},
    };
    for (const auto& c : cases) {
        KivokeyRun run = RunKivokey(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
