#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "kivoedit/model/KeyDocumentFiles.h"
#include "kivoedit/model/KeySession.h"
#include "kivoedit/model/SliksExport.h"
#include "tests/support/TestKeys.h"

namespace {

using kivoedit::CalendarDate;
using kivoedit::SliksSource;
using testkeys::TempDir;

const CalendarDate kDate{2026, 12, 22};
const std::string kIndent(14, ' ');

std::string Lines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// A key held in vectors, rows of code bytes per state.
struct VectorKey {
    std::vector<std::string> title, states, taxa, rows;
    SliksSource Source(const std::string& name = "oak") const {
        SliksSource source;
        source.keyName = name;
        source.titleLines = title;
        source.stateCount = static_cast<int>(states.size());
        source.taxonCount = static_cast<int>(taxa.size());
        source.stateText = [this](int s) { return states[static_cast<std::size_t>(s)]; };
        source.taxonText = [this](int t) { return taxa[static_cast<std::size_t>(t)]; };
        source.cell = [this](int s, int t) {
            return rows[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)];
        };
        return source;
    }
};

const VectorKey kSmallKey{
    {"Oaks & acorns", "", "Key to members of Quercus in Velmora", "Keys and notes",
     " Key with a leading space", "  \t ", "Key to members of Abies", "Drawn by \"Ann\" 5\\6",
     "Key to members of <Abies & Picea> in Velmora", "Key in Velmora to members of Abies"},
    {"Leaves lobed", "Acorn 2\" long"},
    {"Quercus robur/English oak", "Quercus <b>alba</b>", "Q. x"},
    {"+-*", " -+"},
};

TEST(SliksScript, SmallKeyLineByLine) {
    EXPECT_EQ(kivoedit::BuildSliksScript(kSmallKey.Source(), kDate),
              Lines({
                  "binary = 1",
                  "",
                  "var dataset = \"<center><h1>Oaks &amp; acorns</h1>\\",
                  "<h2><br>Key to members of <i>Quercus</i> in Velmora</h2>\\",
                  "<h2><br>Keys and notes</h2>\\",
                  " Key with a leading space<br>\\",
                  "<h2><br>Key to members of Abies</h2>\\",
                  "Drawn by \\\"Ann\\\" 5\\\\6<br>\\",
                  "<h2><br>Key to members of <i>&lt;Abies &amp; Picea&gt;</i> in Velmora</h2>\\",
                  "<h2><br>Key in Velmora to members of Abies</h2>\\",
                  "Converted to SLIKS 22 Dec 2026 by Vardel's KIVO Edit<br>\\",
                  "</center>\"",
                  "",
                  "var chars = [ [\"Latin Name\"],",
                  kIndent + "[\"Leaves lobed\", \"Yes\", \"No\"],",
                  kIndent + "[\"Acorn 2\\\" long\", \"Yes\", \"No\"] ]",
                  "",
                  "var items = [ [\"\"],",
                  kIndent + "[\"Quercus robur/English oak\", \"1\", \"?\", \"\"],",
                  kIndent + "[\"Quercus &lt;b&gt;alba&lt;/b&gt;\", \"2\", \"2\", \"\"],",
                  kIndent + "[\"Q. x\", \"?\", \"1\", \"\"] ]",
                  "",
              }));
}

TEST(SliksScript, EmptyTitleNoStatesNoTaxaStillCloseEverything) {
    const VectorKey empty{{}, {}, {}, {}};
    EXPECT_EQ(kivoedit::BuildSliksScript(empty.Source(), {2001, 1, 5}),
              Lines({
                  "binary = 1",
                  "",
                  "var dataset = \"<center><h1></h1>\\",
                  "Converted to SLIKS 5 Jan 2001 by Vardel's KIVO Edit<br>\\",
                  "</center>\"",
                  "",
                  "var chars = [ [\"Latin Name\"] ]",
                  "",
                  "var items = [ [\"\"] ]",
                  "",
              }));
}

TEST(SliksPage, LineByLineWithTheSettingsInPlace) {
    std::vector<std::string> lines;
    std::istringstream page(kivoedit::BuildSliksPage("oak", kDate));
    for (std::string line; std::getline(page, line);) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 17u);
    const std::vector<std::pair<int, std::string>> fixed = {
        {0, "<html>"},
        {1, "   <!---"},
        {6, "      This file was generated on 22 Dec 2026 by KIVO2SLIKS, written by"},
        {9, "   --->"},
        {10, "   <head>"},
        {11, "      <title>SLIKS key for oak</title>"},
        {12, "      <script language=JavaScript src=\"SLIKS-mainscript.js\"></script>"},
        {13, "      <script language=JavaScript src=\"oak.js\"></script>"},
        {14, "   </head>"},
        {15, "   <script language=JavaScript>top.initialize()</script>"},
        {16, "</html>"},
    };
    for (const auto& [index, text] : fixed) EXPECT_EQ(lines[static_cast<std::size_t>(index)], text);
    // The comment lines are settings; their indentation is not.
    const std::vector<std::pair<int, int>> settings = {{2, 6}, {3, 9}, {4, 9},
                                                       {5, 6}, {7, 9}, {8, 9}};
    for (const auto& [index, indent] : settings) {
        const std::string& line = lines[static_cast<std::size_t>(index)];
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find_first_not_of(' '), static_cast<std::size_t>(indent));
        EXPECT_EQ(line.find("-->"), std::string::npos);
    }
    EXPECT_NE(lines[4].find("SLIKS"), std::string::npos);
}

TEST(SliksPage, KeyNameIsEscapedForTheTitleAndTheAddress) {
    const std::string page = kivoedit::BuildSliksPage("o&k <1> \"2\" #3?%", kDate);
    EXPECT_NE(page.find("<title>SLIKS key for o&amp;k &lt;1&gt; \"2\" #3?%</title>"),
              std::string::npos);
    EXPECT_NE(page.find("src=\"o&amp;k &lt;1&gt; &quot;2&quot; %233%3F%25.js\"></script>"),
              std::string::npos);
}

TEST(SliksEscaping, ScriptStringsAndHtml) {
    const std::pair<std::string, std::string> script[] = {
        {"plain text", "plain text"},
        {"2\" long", "2\\\" long"},
        {"a\\b\\", "a\\\\b\\\\"},
        {"</script>", "<\\/script>"},
        {"a<b</", "a<b<\\/"},
        {"line\r\nbreak\ttab", "line\\r\\nbreak\\ttab"},
        {std::string("\x01\x1f\x7f\xe9", 4), "\\x01\\x1F\x7f\xe9"},
    };
    for (const auto& [text, escaped] : script) EXPECT_EQ(kivoedit::EscapeForScript(text), escaped);
    const std::pair<std::string, std::string> html[] = {
        {"Tom & Jerry", "Tom &amp; Jerry"},
        {"<i>x</i>", "&lt;i&gt;x&lt;/i&gt;"},
        {"&amp;", "&amp;amp;"},
        {"\"quoted\" 'and' /", "\"quoted\" 'and' /"},
    };
    for (const auto& [text, escaped] : html) EXPECT_EQ(kivoedit::EscapeHtml(text), escaped);
}

TEST(SliksDate, DayWithoutLeadingZeroEnglishMonthFourDigitYear) {
    const std::pair<CalendarDate, std::string> cases[] = {
        {{2026, 12, 22}, "22 Dec 2026"},
        {{2001, 1, 5}, "5 Jan 2001"},
        {{1999, 5, 31}, "31 May 1999"},
        {{987, 9, 1}, "1 Sep 0987"},
    };
    for (const auto& [date, text] : cases) EXPECT_EQ(kivoedit::SliksDateText(date), text);
}

// ---- The generated script parses and holds what it should, as node reads it -------------

std::string Hex(const std::string& bytes) {
    std::string out;
    char code[3];
    for (unsigned char c : bytes) {
        std::snprintf(code, sizeof code, "%02x", c);
        out += code;
    }
    return out;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.push_back("");
    return parts;
}

const char kChecker[] = R"(
const fs = require("fs"), vm = require("vm");
const context = {};
vm.createContext(context);
vm.runInContext(fs.readFileSync(process.argv[2], "latin1"), context);
const hex = s => Buffer.from(s, "latin1").toString("hex");
const c = context;
console.log([c.binary, c.chars.length, c.items.length].join(","));
console.log(c.chars.map(row => row.length).join(","));
console.log(c.items.map(row => row.length).join(","));
console.log(hex(c.dataset));
console.log(c.chars.slice(1).map(row => hex(row[0])).join(","));
console.log(c.items.slice(1).map(row => hex(row[0])).join(","));
)";

std::vector<std::string> RunNode(const std::string& checker, const std::string& script) {
    std::string command = std::string(KIVO_NODE_PROGRAM) + " " + checker + " " + script + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    if (pipe != nullptr) {
        EXPECT_EQ(::pclose(pipe), 0) << output;
    }
    return Split(output, '\n');
}

TEST(SliksScript, EveryScriptParsesWithTheRightArrays) {
    if (std::string(KIVO_NODE_PROGRAM).empty()) GTEST_SKIP() << "node is not installed";
    const struct {
        const char* name;
        VectorKey key;
    } cases[] = {
        {"SmallKey", kSmallKey},
        {"HostileTexts",
         {{"Back\\slash at the end\\", "Key to members of </script><script>x()</script> in Velmora",
           "tab\there \x01 and \"quotes\""},
          {"quote \" and \\", "</script>",
           "a\x1f"
           "b\xe9"},
          {"\\", "\"", "line\rbreak", "&amp; <i>"},
          {"+-*?", "----", "++++"}}},
        {"EmptyTitle", {{}, {"s"}, {"t"}, {"+"}}},
        {"NoStates", {{"Title"}, {}, {"t1", "t2"}, {}}},
        {"NoTaxa", {{"Title"}, {"s1", "s2"}, {}, {"", ""}}},
        {"Nothing", {{}, {}, {}, {}}},
    };
    TempDir dir;
    testkeys::WriteFile(dir.file("check.js"), kChecker);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(std::string(c.name) + ".js");
        testkeys::WriteFile(path, kivoedit::BuildSliksScript(c.key.Source(), kDate));
        std::vector<std::string> out = RunNode(dir.file("check.js"), path);
        ASSERT_GE(out.size(), 6u);
        const std::size_t states = c.key.states.size(), taxa = c.key.taxa.size();
        EXPECT_EQ(out[0], "1," + std::to_string(states + 1) + "," + std::to_string(taxa + 1));
        std::string charLengths = "1";
        for (std::size_t i = 0; i < states; ++i) charLengths += ",3";
        EXPECT_EQ(out[1], charLengths);
        std::string itemLengths = std::to_string(1);
        for (std::size_t t = 0; t < taxa; ++t) itemLengths += "," + std::to_string(states + 2);
        EXPECT_EQ(out[2], itemLengths);
        const std::string first = c.key.title.empty() ? "" : c.key.title.front();
        EXPECT_EQ(out[3].rfind(Hex("<center><h1>" + kivoedit::EscapeHtml(first) + "</h1>"), 0), 0u);
        std::vector<std::string> stateNames, taxonNames;
        for (const std::string& s : c.key.states)
            stateNames.push_back(Hex(kivoedit::EscapeHtml(s)));
        for (const std::string& t : c.key.taxa) taxonNames.push_back(Hex(kivoedit::EscapeHtml(t)));
        EXPECT_EQ(states ? Split(out[4], ',') : std::vector<std::string>{}, stateNames);
        EXPECT_EQ(taxa ? Split(out[5], ',') : std::vector<std::string>{}, taxonNames);
    }
}

// ---- Of a key opened in a session, as the editor converts one ---------------------------

class SliksSessionExport : public ::testing::Test {
protected:
    TempDir dir;
    testkeys::TinyKey tiny = [] {
        testkeys::TinyKey key;
        key.taxa = {"  Abies concolor/white fir  ", "Picea"};
        key.states = {"Needles flat"};
        key.rows = {"+*"};
        key.title = {"Conifers", "Key to members of Pinaceae in Velmora"};
        return key;
    }();
};

TEST_F(SliksSessionExport, WritesTheScriptAndThePageOfTheOpenKey) {
    testkeys::WriteTinyKey(dir, "oak.big", tiny);
    testkeys::WriteFile(dir.file("OAK.BIG.JS"), "old script");
    kivoedit::KeySession session;
    const kivoedit::OpenOutcome opened = session.Open(dir.file("oak.big.des"));
    ASSERT_TRUE(opened.KeyOpened());
    // A folder with its "/" gets a doubled one.
    kivoedit::WriteSliksFiles(dir.folder(),
                              kivoedit::SliksSourceOf(session.Document(), opened.keyName), kDate);

    const std::string script = testkeys::ReadFile(dir.file("OAK.BIG.JS"));
    EXPECT_NE(script.find("<h2><br>Key to members of <i>Pinaceae</i> in Velmora</h2>\\\r\n"),
              std::string::npos);
    EXPECT_NE(script.find("\r\n" + kIndent + "[\"Abies concolor/white fir\", \"1\", \"\"],\r\n" +
                          kIndent + "[\"Picea\", \"?\", \"\"] ]\r\n"),
              std::string::npos);
    EXPECT_EQ(testkeys::ReadFile(dir.file("oak.big.html")),
              kivoedit::BuildSliksPage("oak.big", kDate));
    EXPECT_FALSE(std::filesystem::exists(dir.file("oak.big.js")));  // no twin of OAK.BIG.JS
}

}  // namespace
