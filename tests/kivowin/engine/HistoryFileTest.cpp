#include <map>

#include "keyformat/FileError.h"
#include "kivowin/engine/HistoryFile.h"
#include "tests/kivowin/engine/EngineFixture.h"

using HistoryFile::Mark;

namespace {
// Turns the parsed lines into one string, so a table row can state marks, 0-based states and the
// error line together. Parsing "+1" and then "-two" gives "+0;error@2".
std::string Describe(const HistoryFile::Contents& c) {
    std::string out;
    for (const auto& line : c.lines) {
        out += line.mark == Mark::List ? ' ' : line.mark == Mark::Present ? '+' : '-';
        out += std::to_string(line.state) + ";";
    }
    if (c.failed) out += "error@" + std::to_string(c.errorLine);
    return out;
}
}  // namespace

// Five states are allowed, so 5 is the last number accepted. A number out of range or an unknown
// mark skips its line, while text that is no number ends the reading and keeps the lines before
// it.
TEST(HistoryFileTest, LinesGiveMarksAndStatesAndBadNumbersStopTheReading) {
    const struct {
        const char* name;
        std::string text;
        const char* parsed;  // mark and 0-based state per applied line
    } cases[] = {
        {"three marks", "+1\r\n-  2\r\n 5 trailing words\r\n", "+0;-1; 4;"},
        {"last state kept, one above and zero skipped", " 5\n 6\n 0\n", " 4;"},
        {"negative skipped", "+-3\n+2\n", "+1;"},
        {"other marks skipped", "x3\n*2\n+1\n", "+0;"},
        {"empty lines skipped", "\n\n+2\n\n", "+1;"},
        {"not a number stops", "+1\n-two\n+3\n", "+0;error@2"},
        {"mark without number stops", "+1\n+\n", "+0;error@2"},
        {"huge number stops", "+99999999999999999999\n", "error@1"},
        {"number glued to text stops", " 3abc\n", "error@1"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "error@1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Describe(HistoryFile::Parse(c.text, 5)), c.parsed) << c.name;
    }
    EXPECT_EQ(HistoryFile::Parse("-two", 5).error, "Invalid numeric input");
}

TEST_F(EngineTest, HistorySavesTheFormItLoads) {
    Open(testkeys::UniformKey(3, 6, '?'));
    id_.SelectState(4, Util::srPresent);
    id_.SelectState(1, Util::srAbsent);
    id_.BeginOr();
    id_.SelectState(2, Util::srPresent);
    id_.EndOr();
    // State 0 is unscored and state 2 was scored inside an Or group; both are written with a blank
    // mark, so the group itself does not come back on loading.
    const std::string text = HistoryFile::Format(id_, {4, 1, 0, 2});
    EXPECT_EQ(text, "+5\r\n-2\r\n 1\r\n 3\r\n");
    HistoryFile::Write(dir_.file("trail.his"), text);
    HistoryFile::Write(dir_.file("trail.his"), text);  // replacing works too
    // The name is given in upper case while the file was written in lower case; the reading has to
    // find it all the same.
    HistoryFile::Contents back = HistoryFile::Read(dir_.file("TRAIL.HIS"), 6);
    EXPECT_EQ(Describe(back), "+4;-1; 0; 2;");
    EXPECT_THROW(HistoryFile::Read(dir_.path(), 6), keyformat::FileError);
    EXPECT_THROW(HistoryFile::Write(dir_.file("no/such/folder.his"), text), keyformat::FileError);
}

namespace {
// A line as "+0;", and a measure line as "=1:4.5;" (or "=1:;" when it only lists).
std::string DescribeAll(const HistoryFile::Contents& c) {
    std::string out;
    for (const auto& line : c.lines) {
        if (line.mark != Mark::Measure) {
            out += line.mark == Mark::List ? ' ' : line.mark == Mark::Present ? '+' : '-';
            out += std::to_string(line.state) + ";";
            continue;
        }
        out += "=" + std::to_string(line.state) + ":" +
               (line.answer ? MeasureAnswer::Text(*line.answer) : "") + ";";
    }
    if (c.failed) out += "error@" + std::to_string(c.errorLine);
    return out;
}
}  // namespace

TEST(HistoryFileTest, MeasureLinesGiveTheCharacterAndItsAnswer) {
    const struct {
        const char* name;
        const char* text;
        const char* parsed;  // with 5 states and 3 numeric characters
    } cases[] = {
        {"value and range", "=1 4.5\r\n=3 4-6\r\n", "=0:4.5;=2:4-6;"},
        {"listed without an answer", "=2\n=2   \n", "=1:;=1:;"},
        {"decimal comma and words after", "=1 4,5 Leaf length mm\n", "=0:4.5;"},
        {"mixed with states, in file order", "+2\n=1 3\n-4\n", "+1;=0:3;-3;"},
        {"numbers outside the characters skipped", "=0 1\n=4 1\n+1\n", "+0;"},
        {"unreadable answer stops", "=1 4\n=2 long\n+1\n", "=0:4;error@2"},
        {"reversed range stops", "=1 6-4\n", "error@1"},
        {"measure mark without number stops", "=\n", "error@1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeAll(HistoryFile::Parse(c.text, 5, 3)), c.parsed) << c.name;
}

// Both ways between the readers: a file with measures read as a key without numeric characters
// reads (the state lines only, measure lines skipped like any other mark), and a file of states
// alone reads the same with or without numeric characters.
TEST(HistoryFileTest, FilesWithAndWithoutMeasuresReadBothWays) {
    const std::string withMeasures = "+2\r\n=1 4.5\r\n 3\r\n=2\r\n-1\r\n=5 1-2\r\n";
    EXPECT_EQ(DescribeAll(HistoryFile::Parse(withMeasures, 5)), "+1; 2;-0;")
        << "a reader without numeric characters";
    EXPECT_EQ(DescribeAll(HistoryFile::Parse(withMeasures, 5, 2)), "+1;=0:4.5; 2;=1:;-0;");
    const std::string statesOnly = "+2\r\n 3\r\n-1\r\nx9\r\n";
    EXPECT_EQ(DescribeAll(HistoryFile::Parse(statesOnly, 5, 4)),
              DescribeAll(HistoryFile::Parse(statesOnly, 5)));
}

TEST_F(EngineTest, HistoryWithMeasuresSavesTheFormItLoadsByteForByte) {
    Open(testkeys::UniformKey(3, 6, '?'));
    id_.SelectState(4, Util::srPresent);
    id_.SelectState(1, Util::srAbsent);
    const std::vector<HistoryFile::Entry> entries = {{false, 4}, {true, 1},  {false, 1},
                                                     {true, 0},  {false, 2}, {true, 2}};
    const HistoryFile::AnswerOf answers =
        [](int character) -> std::optional<MeasureAnswer::Answer> {
        if (character == 1) return MeasureAnswer::Answer{4.5, 4.5};
        if (character == 2) return MeasureAnswer::Answer{0.1, 12};
        return std::nullopt;
    };
    const std::string text = HistoryFile::Format(id_, entries, answers);
    EXPECT_EQ(text, "+5\r\n=2 4.5\r\n-2\r\n=1\r\n 3\r\n=3 0.1-12\r\n");
    EXPECT_EQ(HistoryFile::Format(id_, {{false, 4}, {false, 1}}, answers),
              HistoryFile::Format(id_, {4, 1}))
        << "a list without measures is written as before";

    // Saved, read back and saved again from what was read: the same bytes.
    HistoryFile::Write(dir_.file("trail.his"), text);
    const HistoryFile::Contents back = HistoryFile::Read(dir_.file("trail.his"), 6, 3);
    ASSERT_FALSE(back.failed);
    std::vector<HistoryFile::Entry> readEntries;
    std::map<int, MeasureAnswer::Answer> readAnswers;
    for (const auto& line : back.lines) {
        readEntries.push_back({line.mark == Mark::Measure, line.state});
        if (line.answer) readAnswers[line.state] = *line.answer;
    }
    EXPECT_EQ(readEntries, entries);
    EXPECT_EQ(HistoryFile::Format(id_, readEntries,
                                  [&readAnswers](int c) -> std::optional<MeasureAnswer::Answer> {
                                      auto found = readAnswers.find(c);
                                      if (found == readAnswers.end()) return std::nullopt;
                                      return found->second;
                                  }),
              text);
}
