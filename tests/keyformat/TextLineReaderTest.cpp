#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "tests/support/TestKeys.h"

using keyformat::TextLineReader;
using testkeys::TempDir;
using testkeys::WriteFile;

namespace {

std::vector<std::string> AllLines(TextLineReader& reader) {
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line)) lines.push_back(line);
    return lines;
}

}  // namespace

// Both ways of reading give the lines SplitLines gives for the whole text, breaks that
// straddle the reader's 64 KB buffer among them.
TEST(TextLineReaderTest, GivesTheLinesThatSplitLinesGives) {
    const std::size_t chunk = 64 * 1024;
    const struct {
        const char* name;
        std::string text;
        std::size_t lines;
    } cases[] = {
        {"empty", "", 0},
        {"line feeds", "a\nbc\n\nd\n", 4},
        {"carriage return line feeds", "a\r\nbc\r\n\r\n", 3},
        {"lone carriage returns", "a\rb\r\rc", 4},
        {"no final break", "a\nlast", 2},
        {"only breaks", "\n\r\n\r", 3},
        {"LF CR is two breaks", "a\n\rb", 3},
        {"CR LF across the buffer's end", std::string(chunk - 1, 'x') + "\r\ny\r\n", 2},
        {"CR at the buffer's end, then a line", std::string(chunk - 1, 'x') + "\rz", 2},
        {"a line longer than the buffer", std::string(3 * chunk + 5, 'q') + "\nend", 2},
        {"one-byte lines over several buffers", std::string(2 * chunk + 3, '\n'), 2 * chunk + 3},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("text.des");
        WriteFile(path, c.text);
        const std::vector<std::string> expected = keyformat::SplitLines(c.text);
        ASSERT_EQ(expected.size(), c.lines);
        TextLineReader file(path, 1 << 20);
        EXPECT_EQ(AllLines(file), expected);
        EXPECT_EQ(file.linesRead(), static_cast<long long>(c.lines));
        std::string line;
        EXPECT_FALSE(file.Next(line)) << "a line after the end";
        std::ifstream stream(path, std::ios::binary);
        TextLineReader fromStream(stream, path, 1 << 20);
        EXPECT_EQ(AllLines(fromStream), expected);
    }
}

TEST(TextLineReaderTest, AFileOverTheCapIsRefusedBeforeOrWhileItIsRead) {
    TempDir dir;
    const std::string path = dir.file("title.des");
    const struct {
        const char* name;
        long long bytes;
        bool refused;
    } cases[] = {{"at the cap", 1000, false}, {"one byte over", 1001, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(path, std::string(static_cast<std::size_t>(c.bytes), '\n'));
        try {
            TextLineReader file(path, 1000);
            EXPECT_EQ(AllLines(file).size(), static_cast<std::size_t>(c.bytes));
            EXPECT_FALSE(c.refused);
        } catch (const keyformat::FileError& error) {
            EXPECT_TRUE(c.refused);
            EXPECT_EQ(error.fileName(), path);
            EXPECT_EQ(error.description(), std::strerror(EFBIG));
        }
        // A stream is measured as it is read.
        std::ifstream stream(path, std::ios::binary);
        TextLineReader fromStream(stream, path, 1000);
        if (c.refused) {
            EXPECT_THROW(AllLines(fromStream), keyformat::FileError);
        } else {
            EXPECT_EQ(AllLines(fromStream).size(), static_cast<std::size_t>(c.bytes));
        }
    }
    // A file that grows past the cap after it was opened is refused when the growth is read.
    WriteFile(path, "short\n");
    TextLineReader file(path, 1000);
    {
        std::ofstream grow(path, std::ios::binary | std::ios::app);
        grow << std::string(2000, 'g');
    }
    EXPECT_THROW(AllLines(file), keyformat::FileError);
}

TEST(TextLineReaderTest, WhatIsNotARegularFileIsRefused) {
    TempDir dir;
    const std::string pipe = dir.file("pipe.des");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string path;
        std::string description;
    } cases[] = {
        {"a folder", dir.path(), std::strerror(EISDIR)},
        {"a named pipe", pipe, keyformat::kNotARegularFile},
        {"missing", dir.file("none.des"), std::strerror(ENOENT)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            TextLineReader file(c.path, 1000);
            ADD_FAILURE() << "opened";
        } catch (const keyformat::FileError& error) {
            EXPECT_EQ(error.description(), c.description);
        }
    }
}
