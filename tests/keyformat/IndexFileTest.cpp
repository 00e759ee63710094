/*
 * Feeds index texts to the parser and checks the definition that comes out: groups, one flat list
 * of entries, and the problems found on the way. Most tests go through Parse, which splits a
 * string into lines; others write real files for ReadIndexFile, or hand ParseIndexLines a source
 * that counts requests. Two kinds of trouble are kept apart throughout. A grammar fault ends the
 * parse with complete false, while a passed limit leaves complete true and adds a problem. Files
 * that cannot be read at all throw FileError instead.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "keyformat/FileError.h"
#include "keyformat/IndexFile.h"
#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "tests/support/TestKeys.h"

using namespace keyformat;

namespace {
// The state count bounds the ranges: a state number above it is clipped or dropped, as the limits
// test shows with the same value of 20.
IndexDefinition Parse(const std::string& text, int states = 20) {
    return ParseIndex(SplitLines(text), states);
}
// Turns the ranges into pairs, which gtest can compare and print without help from IndexRange.
std::vector<std::pair<int, int>> Ranges(const IndexEntry& e) {
    std::vector<std::pair<int, int>> r;
    for (const IndexRange& range : e.ranges) r.emplace_back(range.first, range.last);
    return r;
}
}  // namespace

TEST(IndexFileTest, ReadsGroupsButtonsCaptionsImagesAndRanges) {
    // The header announces three groups, a column width of 20 and a gap of 2. Each group then
    // gives its caption, its button count and two lines a button: text, with an optional image
    // after the bar, and ranges.
    IndexDefinition index = Parse(
        "3 20 2\n"
        "Leaves\n2\n  Shape|LEAF\n-2 1 3 10 12\nMargin\n5 5\n"
        "Cones\n1\nNone here\n0 0\n"
        "Bark\n0\n");
    EXPECT_TRUE(index.complete);
    EXPECT_TRUE(index.problems.empty());
    // A unit is six pixels: 20 gives 120 and the gap of 2 gives 12.
    EXPECT_EQ(index.columnWidthPixels(), 120);
    EXPECT_EQ(index.gapPixels(), 12);
    ASSERT_EQ(index.groups.size(), 3u);
    ASSERT_EQ(index.entries.size(), 3u);
    EXPECT_EQ(index.mostButtonsInAGroup(), 2);
    const IndexEntry& shape = index.entries[0];
    EXPECT_EQ(shape.buttonText, "Shape");
    // The caption joins the group's name and the button text without its leading spaces, which is
    // why the entry must know its group.
    EXPECT_EQ(index.CaptionOf(shape), "Leaves:  Shape");
    EXPECT_TRUE(shape.hasImage);
    EXPECT_EQ(shape.image, "LEAF");
    // A leading -2 announces two pairs. The file counts states from 1 and the ranges count from 0,
    // so 1 3 and 10 12 become 0 to 2 and 9 to 11.
    EXPECT_EQ(Ranges(shape), (std::vector<std::pair<int, int>>{{0, 2}, {9, 11}}));
    EXPECT_EQ(Ranges(index.entries[1]), (std::vector<std::pair<int, int>>{{4, 4}}));
    EXPECT_FALSE(index.entries[1].hasImage);
    EXPECT_TRUE(index.entries[2].ranges.empty());
    EXPECT_EQ(index.CaptionOf(index.entries[2]), "Cones:  None here");
    // Entries run on across groups, so the third entry overall is the first one of group 1.
    EXPECT_EQ(index.entries[2].group, 1);
    EXPECT_TRUE(index.groups[2].entries.empty());
}

TEST(IndexFileTest, GrammarFaultsKeepWhatCameBeforeAndSayWhere) {
    const struct {
        const char* name;
        const char* text;
        std::size_t entries;
        const char* problem;
    } cases[] = {
        {"empty file", "", 0, "the file ends where"},
        {"header not a number", "two 20 2\n", 0, "line 1"},
        {"header too short", "1 20\n", 0, "line 1"},
        {"button count not a number", "1 20 2\nLeaves\nmany\n", 0, "line 3"},
        {"range not a number", "1 20 2\nLeaves\n2\nShape\n1 3\nMargin\n4 x\n", 1, "line 7"},
        {"range missing its last state", "1 20 2\nLeaves\n1\nShape\n4\n", 0, "line 5"},
        {"fewer pairs than announced", "1 20 2\nLeaves\n1\nShape\n-2 1 3 5\n", 0, "line 5"},
        {"file ends inside a group", "2 20 2\nLeaves\n1\nShape\n1 2\nCones\n", 1,
         "the file ends where"},
        {"number too large", "1 20 2\nLeaves\n1\nShape\n1 99999999999\n", 0, "line 5"},
    };
    for (const auto& c : cases) {
        IndexDefinition index = Parse(c.text);
        EXPECT_FALSE(index.complete) << c.name;
        EXPECT_EQ(index.entries.size(), c.entries) << c.name;
        // The parse stops at the first fault, so one fault gives one message and no follow-on
        // errors.
        ASSERT_EQ(index.problems.size(), 1u) << c.name;
        // rfind with position 0 matches only at the start, so the message has to open with the
        // place of the fault.
        EXPECT_EQ(index.problems[0].rfind(c.problem, 0), 0u) << c.name << ": " << index.problems[0];
    }
}

TEST(IndexFileTest, LimitsKeepWhatFitsAndSayOnceWhatWasLeftOut) {
    // 150 and 52 buttons make 202, one more than the 201 kept. The second group therefore ends
    // with 51, and a single message covers the loss.
    std::string many = "2 20 2\nA\n150\n";
    for (int i = 0; i < 150; ++i) many += "b" + std::to_string(i) + "\n1 1\n";
    many += "B\n52\n";
    for (int i = 0; i < 52; ++i) many += "c" + std::to_string(i) + "\n2 2\n";
    IndexDefinition index = Parse(many);
    EXPECT_TRUE(index.complete);
    EXPECT_EQ(index.entries.size(), 201u);
    EXPECT_EQ(index.groups[1].entries.size(), 51u);
    ASSERT_EQ(index.problems.size(), 1u);
    EXPECT_NE(index.problems[0].find("201"), std::string::npos);

    // Seven pairs are announced and six kept; the extra pair costs a problem, not the button.
    IndexDefinition ranges = Parse("1 20 2\nA\n1\nSeven\n-7 1 1 2 2 3 3 4 4 5 5 6 6 7 7\n");
    ASSERT_EQ(ranges.entries.size(), 1u);
    EXPECT_EQ(ranges.entries[0].ranges.size(), 6u);
    EXPECT_EQ(ranges.problems.size(), 1u);

    IndexDefinition beyond = Parse("1 20 2\nA\n1\nFar\n-2 18 25 30 40\n", 20);
    ASSERT_EQ(beyond.entries.size(), 1u);
    // Of 20 states, 18 to 25 is clipped to 18 to 20, stored as 17 to 19, while 30 to 40 lies
    // wholly outside and is dropped. Each gives its own problem.
    EXPECT_EQ(Ranges(beyond.entries[0]), (std::vector<std::pair<int, int>>{{17, 19}}));
    EXPECT_EQ(beyond.problems.size(), 2u);
}

TEST(IndexFileTest, ReadIndexFileReportsUnreadableFilesAsFileErrors) {
    testkeys::TempDir dir;
    EXPECT_THROW(ReadIndexFile(dir.file("none.ind"), 10), FileError);
    EXPECT_THROW(ReadIndexFile(dir.path(), 10), FileError);
    EXPECT_THROW(ReadIndexFile("/dev/zero", 10), FileError);
    // Carriage returns before the line feeds must not end up in the numbers or texts.
    testkeys::WriteFile(dir.file("ok.ind"), "1 10 1\r\nG\r\n1\r\nB\r\n1 2\r\n");
    EXPECT_EQ(ReadIndexFile(dir.file("ok.ind"), 10).entries.size(), 1u);
}

// A column width of a billion units overflowed the window's pixel sizes, and a file of many
// empty groups made a window wider than any window can be.
TEST(IndexFileTest, HugeColumnWidthOrGroupCountNoLongerOverflowsTheWindowSize) {
    const struct {
        const char* name;
        std::string text;
        // Expected sizes follow from the cap of 1000 units at six pixels each, hence 6000; the
        // width of 4 in the second case stays below it and gives 24.
        int columnPixels, gapPixels;
        std::size_t groups;
        const char* problem;
    } cases[] = {
        {"huge width", "1 999999999 1\nG\n1\nA\n1 1\n", 6000, 6, 1,
         "line 1: a column width or gap over 1000 units; 1000 is used"},
        {"huge gap", "1 4 2147483647\nG\n0\n", 24, 6000, 1,
         "line 1: a column width or gap over 1000 units; 1000 is used"},
        {"many empty groups",
         "300000 1 1\n" +
             [] {
                 // A group without buttons takes just two lines, a caption and a zero.
                 std::string groups;
                 for (int g = 0; g < 300000; ++g) groups += "G\n0\n";
                 return groups;
             }(),
         6, 6, 201, "line 1: 300000 groups; only the first 201 are shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IndexDefinition index = Parse(c.text);
        EXPECT_EQ(index.columnWidthPixels(), c.columnPixels);
        EXPECT_EQ(index.gapPixels(), c.gapPixels);
        EXPECT_EQ(index.groups.size(), c.groups);
        // Fatal, because the next line reads the first problem.
        ASSERT_FALSE(index.problems.empty());
        EXPECT_EQ(index.problems[0], c.problem);
    }
}

// Reading a device or a pipe reported whatever error an earlier call had left in errno, such as
// "No such file or directory" for a notes file that is a link to /dev/zero.
TEST(IndexFileTest, IndexFilesAreReadUpToTheCapAndRefusedBeyondIt) {
    testkeys::TempDir dir;
    const std::string head = "1 20 2\nAll\n1\nNear\n1 2\n";
    const struct {
        const char* name;
        long long bytes;
        long long lineLength;  // of the lines that fill the file up after the one button
        bool refused;
    } cases[] = {
        {"at the cap, one-byte lines", keyformat::kMaxIndexFileBytes, 0, false},
        {"at the cap, one long line", keyformat::kMaxIndexFileBytes, -1, false},
        {"a byte over the cap", keyformat::kMaxIndexFileBytes + 1, 0, true},
        {"62 MB", 62LL * 1024 * 1024, 0, true},
    };
    for (const auto& c : cases) {
        std::string text = head;
        const std::size_t size = static_cast<std::size_t>(c.bytes);
        // One line of filler brings the file to the exact size; the 1 taken off leaves room for
        // its line feed.
        if (c.lineLength < 0) text += std::string(size - text.size() - 1, '#') + "\n";
        while (c.lineLength >= 0 && text.size() < size) text += "\n";
        const std::string path = dir.file("k.ind");
        testkeys::WriteFile(path, text);
        // Both outcomes are checked: reading through is wrong for a refused case, and throwing is
        // wrong for the others.
        try {
            const keyformat::IndexDefinition index = ReadIndexFile(path, 2);
            EXPECT_FALSE(c.refused) << c.name;
            // The one button lies in the head, so the filler after it must change nothing.
            EXPECT_EQ(index.entries.size(), 1u) << c.name;
        } catch (const FileError& error) {
            EXPECT_TRUE(c.refused) << c.name;
            EXPECT_EQ(error.description(), std::strerror(EFBIG)) << c.name;
        }
    }
}

TEST(IndexFileTest, ReadTextFileOfADeviceOrPipeSaysItIsNotARegularFile) {
    testkeys::TempDir dir;
    // No writer ever opens this pipe, so a reader that opened it in blocking mode would hang here.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0644), 0);
    for (const std::string& path : {std::string("/dev/zero"), dir.file("pipe")}) {
        SCOPED_TRACE(path);
        // A stale error is planted so that a description taken from leftover errno would show up
        // as the wrong text.
        errno = ENOENT;
        try {
            ReadTextFile(path);
            // Not fatal, so the remaining path is still tried.
            ADD_FAILURE() << "read";
        } catch (const FileError& error) {
            EXPECT_EQ(error.description(), keyformat::kNotARegularFile);
        }
    }
    errno = ENOENT;
    try {
        ReadTextFile(dir.path());
        ADD_FAILURE() << "read";
    } catch (const FileError& error) {
        // A directory keeps the system's own message, unlike the device and the pipe.
        EXPECT_EQ(error.description(), std::strerror(EISDIR));
    }
}

// The reader stops at the grammar's last line: what follows it (notes, or anything else up
// to the cap) is never asked for, so it costs nothing to read.
TEST(IndexFileTest, NoLineAfterTheGrammarsLastIsAskedFor) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int asked;   // lines the parser takes
        bool tried;  // whether it then asked for one more (and found the end)
    } cases[] = {
        {"notes after the index", {"1 20 2", "G", "1", "B", "1 2", "notes", "more"}, 5, false},
        {"exactly the grammar", {"1 20 2", "G", "1", "B", "1 2"}, 5, false},
        {"no groups, then text", {"0 20 2", "anything"}, 1, false},
        {"cut short", {"1 20 2", "G", "2", "B", "1 2"}, 5, true},
        {"a fault stops it", {"1 20 2", "G", "x", "B", "1 2"}, 3, false},
        {"buttons over the limit are still read through",
         [] {
             std::vector<std::string> lines = {"1 20 2", "G", "202"};
             for (int b = 0; b < 202; ++b) lines.insert(lines.end(), {"B", "1 1"});
             lines.push_back("trailing");
             return lines;
         }(),
         3 + 2 * 202, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // next counts lines handed over and calls counts requests; they part only when the parser
        // asks again after the last line.
        std::size_t next = 0;
        int calls = 0;
        const keyformat::IndexLineSource source = [&](std::string& line) {
            ++calls;
            // Returning false tells the parser that the lines have ended.
            if (next >= c.lines.size()) return false;
            line = c.lines[next++];
            return true;
        };
        const keyformat::IndexDefinition index = keyformat::ParseIndexLines(source, 5);
        EXPECT_EQ(static_cast<int>(next), c.asked);
        // The "cut short" index promises two buttons and holds one: five lines are handed over,
        // and a sixth call finds the end. The 202 buttons need 3 + 404 = 407 lines, because those
        // over the limit are still consumed.
        EXPECT_EQ(calls, c.asked + (c.tried ? 1 : 0));
        EXPECT_EQ(index.linesRead, c.asked);
        // The same definition as from all the lines at once.
        const keyformat::IndexDefinition whole = ParseIndex(c.lines, 5);
        EXPECT_EQ(index.entries.size(), whole.entries.size());
        EXPECT_EQ(index.problems, whole.problems);
        EXPECT_EQ(index.complete, whole.complete);
    }
}
