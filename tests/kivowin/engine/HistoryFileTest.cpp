/*
 * Checks the text form of an identification's history: a mark, then a state number counted from 1,
 * one per line. The first test parses strings and compares a compact description of the result;
 * the second formats real scores, writes them to disk and reads them back.
 */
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
