#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "keyformat/FileError.h"
#include "kivoedit/model/KeySession.h"
#include "kivoedit/model/UEngKivoKey.h"
#include "kivoedit/webkey/WebKeyExport.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Win1252.h"
#include "tests/support/TestKeys.h"

namespace {

using kivoedit::WebKeySource;
using testkeys::TempDir;

WebKeySource SmallSource(const std::string& folder = "") {
    WebKeySource key;
    key.keyName = "oak";
    key.titleLines = {"  Oaks (c) 2026  ", "\x03Second line"};
    key.states = {"Leaves lobed", "Acorn 2\" long", "Bark grey"};
    key.taxa = {"Quercus robur/English oak|QURO>QURO.TXT", "Quercus alba", "Q. x|nothing"};
    key.cells = {"+-*", " -+", "?#-"};
    key.folder = folder;
    return key;
}

TEST(WebKeyTitle, LinesAsTheTitlePageShowsThem) {
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"  Oaks  ", "Oaks"},
        {"\x03Heading", "Heading"},
        {"  \x03\x03Twice", "\x03Twice"},
        {"(c) 2001 The Authors (c)", "\xA9 2001 The Authors (c)"},
        {"   ", ""},
        {"\ttab kept\t", "\ttab kept\t"},
    };
    for (const auto& c : cases) EXPECT_EQ(kivoedit::TitlePageLine(c.line), c.shown) << c.line;
}

TEST(WebKeyManifest, NamesTheKeyByItsTitleInUtf8AndEscapesIt) {
    WebKeySource key = SmallSource();
    key.keyName = "caf\xe9";
    key.titleLines = {"   ", "  Caf\xe9 \"keys\" \\ (c) 2026\x01 "};
    const std::string manifest = kivoedit::BuildWebKeyManifest(key);
    EXPECT_NE(manifest.find("\"name\": \"Caf\xc3\xa9 \\\"keys\\\" \\\\ \xc2\xa9 2026\\u0001\",\n"),
              std::string::npos)
        << manifest;
    EXPECT_NE(manifest.find("\"short_name\": \"caf\xc3\xa9\""), std::string::npos) << manifest;
    key.titleLines = {"", " "};
    EXPECT_NE(kivoedit::BuildWebKeyManifest(key).find("\"name\": \"caf\xc3\xa9\""),
              std::string::npos);
}

TEST(WebKeyOfflineList, ANewVersionExactlyWhenANameOrAByteChanges) {
    const std::string data = "data", page = "page", other = "pagf";
    using Files = std::vector<std::pair<std::string, const std::string*>>;
    const std::string base =
        kivoedit::BuildWebKeyOfflineList(Files{{"a.js", &data}, {"index.html", &page}});
    const auto version = [](const std::string& list) {
        return list.substr(list.find("version"), 30);
    };
    EXPECT_NE(base.find("\"files\": [\n  \"a.js\",\n  \"index.html\"\n]"), std::string::npos)
        << base;
    const struct {
        const char* name;
        Files files;
        bool same;
    } cases[] = {
        {"the same files", {{"a.js", &data}, {"index.html", &page}}, true},
        {"a byte changed", {{"a.js", &data}, {"index.html", &other}}, false},
        {"a name changed", {{"b.js", &data}, {"index.html", &page}}, false},
        {"bytes moved between files", {{"a.js", &page}, {"index.html", &data}}, false},
        {"a file more", {{"a.js", &data}, {"index.html", &page}, {"x", &data}}, false},
    };
    for (const auto& c : cases) {
        const std::string list = kivoedit::BuildWebKeyOfflineList(c.files);
        EXPECT_EQ(version(list) == version(base), c.same) << c.name;
    }
}

TEST(WebKeyFingerprint, FollowsEveryTextAndCellButNotTheFolder) {
    const WebKeySource base = SmallSource();
    const std::string fingerprint = kivoedit::WebKeyFingerprint(base);
    EXPECT_EQ(fingerprint.size(), 16u);
    EXPECT_EQ(kivoedit::WebKeyFingerprint(SmallSource("/elsewhere")), fingerprint);
    WebKeySource cell = base;
    cell.cells[1][2] = '-';
    WebKeySource state = base;
    state.states[0] += "!";
    WebKeySource taxon = base;
    taxon.taxa[2] = "Q. y";
    WebKeySource moved = base;  // the same bytes split differently between two texts
    moved.states[0] = "Leaves lobedA";
    moved.states[1] = "corn 2\" long";
    for (const WebKeySource* other : {&cell, &state, &taxon, &moved})
        EXPECT_NE(kivoedit::WebKeyFingerprint(*other), fingerprint);
    // Bytes that read as unknown are one cell value.
    WebKeySource unknown = base;
    unknown.cells[2] = "  -";
    EXPECT_EQ(kivoedit::WebKeyFingerprint(unknown), fingerprint);
}

class WebKeyFiles : public ::testing::Test {
protected:
    void SetUp() override {
        testkeys::WriteFile(key.file("quro.jpg"), "JPEG0");
        testkeys::WriteFile(key.file("QURO01.JPG"), "JPEG1");
        testkeys::WriteFile(key.file("QURO02.jpg"), "JPEG2");
        testkeys::WriteFile(key.file("QURO04.JPG"), "after a gap");
        testkeys::WriteFile(key.file("QURO01.GIF"), "GIF1");
        testkeys::WriteFile(key.file("QURO.TXT"), "Line one\r\nLine \xe9two\r\n");
        testkeys::WriteFile(outside.file("SECRET.JPG"), "secret");
        testkeys::WriteFile(outside.file("secret.txt"), "secret");
    }
    TempDir key;
    TempDir outside;
};

TEST_F(WebKeyFiles, PicturesAndNotesComeFromInsideTheKeyFolderOnly) {
    ASSERT_EQ(::symlink(outside.file("SECRET.JPG").c_str(), key.file("LINK.JPG").c_str()), 0);
    ASSERT_EQ(::symlink(outside.path().c_str(), key.file("out").c_str()), 0);
    ::mkdir(key.file("sub").c_str(), 0700);
    testkeys::WriteFile(key.file("sub/in.txt"), "inside");
    WebKeySource source = SmallSource(key.path());
    source.taxa = {
        "Quercus robur|QURO>quro.txt", "Linked|link>out/secret.txt",
        "Climbing|../" + platform::NameOf(outside.path()) + "/SECRET>" + outside.file("secret.txt"),
        "Sub>sub/IN.TXT"};
    source.cells = {"++++", "----", "****"};
    const kivoedit::WebKeyCompanions found = kivoedit::FindWebKeyCompanions(source);
    ASSERT_EQ(found.taxonPictures.size(), 4u);
    EXPECT_EQ(found.taxonPictures[0],
              (std::vector<std::string>{"quro.jpg", "QURO01.JPG", "QURO02.jpg", "QURO01.GIF"}));
    EXPECT_TRUE(found.taxonPictures[1].empty());
    EXPECT_TRUE(found.taxonPictures[2].empty());
    EXPECT_EQ(found.taxonNotes, (std::vector<int>{0, -1, -1, 1}));
    ASSERT_EQ(found.notes.size(), 2u);
    EXPECT_EQ(found.notes[0].name, "QURO.TXT");
    EXPECT_EQ(found.notes[0].text, "Line one\nLine \xe9two\n");
    EXPECT_EQ(found.notes[1].text, "inside\n");
    for (const kivoedit::WebKeyFile& file : found.files)
        EXPECT_EQ(file.source.find(outside.path()), std::string::npos) << file.source;
}

TEST_F(WebKeyFiles, CopiesGetNamesThatNeedNoEscapingAndNeverClash) {
    testkeys::WriteFile(key.file("a b#?.txt"), "1");
    testkeys::WriteFile(key.file("a_b__.TXT"), "2");
    testkeys::WriteFile(key.file(".hidden"), "3");
    WebKeySource source = SmallSource(key.path());
    source.taxa = {"One>a b#?.txt", "Two>a_b__.TXT", "Three>.hidden", "Again>A B#?.TXT"};
    source.cells = {"????"};
    const kivoedit::WebKeyCompanions found = kivoedit::FindWebKeyCompanions(source);
    ASSERT_EQ(found.files.size(), 3u);
    EXPECT_EQ(found.files[0].name, "a_b__.txt");
    EXPECT_EQ(found.files[1].name, "a_b__-2.TXT");  // "a_b__.txt" is taken, whatever the case
    EXPECT_EQ(found.files[2].name, "_.hidden");
    EXPECT_EQ(found.taxonNotes, (std::vector<int>{0, 1, 2, 0}));  // the same file once
}

std::string Hex(const std::string& bytes) {
    std::string hex;
    char digits[3];
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", c);
        hex += digits;
    }
    return hex;
}

// Runs the data script in node and prints every text as the hex of its UTF-8 bytes.
const char* const kDataChecker = R"(
const fs = require("fs");
const window = {};
new Function("window", fs.readFileSync(process.argv[2], "utf8"))(window);
const d = window.kivoKeyData;
const hex = (s) => Buffer.from(s, "utf8").toString("hex");
// A row's two planes of a bit per taxon; "!" for a plane of another length or a bit set past the taxa.
const unpack = (row) => {
  const bytes = Buffer.from(row, "base64"), n = d.taxa.length, plane = (n + 7) >> 3;
  const bit = (p, t) => (bytes[p * plane + (t >> 3)] >> (t & 7)) & 1;
  let text = bytes.length === 2 * plane ? "" : "!";
  for (let t = 0; t < 8 * plane; t++) {
    if (t < n) text += "?+-*"[bit(0, t) | (bit(1, t) << 1)];
    else if (bit(0, t) || bit(1, t)) text += "!";
  }
  return text;
};
console.log(d.format, d.name, d.fingerprint, d.states.length, d.taxa.length, d.cells.map(unpack).join("|"));
for (const line of d.title) console.log("title " + hex(line));
for (const s of d.states) console.log("state " + hex(s));
for (const [sci, common] of d.taxa) console.log("taxon " + hex(sci) + " " + hex(common));
for (const [t, files] of d.pictures) console.log("pictures " + t + " " + files.join(" "));
for (const [t, file, text] of d.notes) console.log("notes " + t + " " + file + " " + hex(text));
console.log("index " + JSON.stringify(d.index));
)";

std::vector<std::string> RunNode(const std::string& checker, const std::string& script) {
    const std::string command =
        std::string(KIVO_NODE_PROGRAM) + " " + checker + " " + script + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    if (pipe != nullptr) {
        EXPECT_EQ(::pclose(pipe), 0) << output;
    }
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Utf8Hex(const std::string& win1252) {
    return Hex(platform::Win1252ToUtf8(win1252));
}

TEST_F(WebKeyFiles, DataScriptGivesBackEveryTextExactly) {
    if (std::string(KIVO_NODE_PROGRAM).empty()) GTEST_SKIP() << "node is not installed";
    WebKeySource source = SmallSource(key.path());
    // The hostile texts of the SLIKS export's table, and markup that must stay text.
    source.titleLines = {"Key to members of </script><script>x()</script> in Velmora",
                         "tab\there \x01 and \"quotes\" \x80\xe9"};
    source.states = {"quote \" and \\", "</script>",
                     "a\x1f"
                     "b\xe9"};
    source.taxa = {"\\/<img src=x onerror=alert(1) x=|QURO>QURO.TXT", "\"", "line\rbreak/&amp; <i"};
    source.hasIndex = true;
    source.index.groups = {{"Gr\"oup", {0}}};
    keyformat::IndexEntry entry;
    entry.buttonText = "B</script>";
    entry.ranges = {{0, 1}, {2, 2}};
    source.index.entries = {entry};
    const std::string script = key.file("data.js");
    testkeys::WriteFile(script,
                        kivoedit::BuildWebKeyData(source, kivoedit::FindWebKeyCompanions(source)));
    EXPECT_EQ(testkeys::ReadFile(script).find("</script>"), std::string::npos);
    testkeys::WriteFile(key.file("check.js"), kDataChecker);
    const std::vector<std::string> out = RunNode(key.file("check.js"), script);
    std::vector<std::string> want = {
        "2 oak " + kivoedit::WebKeyFingerprint(source) +
            " 3 3 +-*|?-+|?"
            "?-",
        "title " + Utf8Hex("Key to members of </script><script>x()</script> in Velmora"),
        "title " + Utf8Hex("tab\there \x01 and \"quotes\" \x80\xe9"),
    };
    for (const std::string& s : source.states) want.push_back("state " + Utf8Hex(s));
    want.push_back("taxon " + Utf8Hex("\\") + " " + Utf8Hex("<img src=x onerror=alert(1) x="));
    want.push_back("taxon " + Utf8Hex("\"") + " ");
    want.push_back("taxon " + Utf8Hex("line\rbreak") + " " + Utf8Hex("&amp; <i"));
    want.push_back("pictures 0 files/quro.jpg files/QURO01.JPG files/QURO02.jpg files/QURO01.GIF");
    want.push_back("notes 0 files/QURO.TXT " + Utf8Hex("Line one\nLine \xe9two\n"));
    want.push_back("index [[\"Gr\\\"oup\",[[\"B</script>\",\"\",[[0,1],[2,2]]]]]]");
    EXPECT_EQ(out, want);
}

TEST_F(WebKeyFiles, WritesThePageAndCopiesAndLeavesOtherFilesAlone) {
    TempDir web;
    testkeys::WriteFile(web.file("mine.txt"), "kept");
    testkeys::WriteFile(web.file("index.html"), "old page");
    const std::string out = web.file("site/key");  // folders that do not exist yet
    kivoedit::WriteWebKey(out, SmallSource(key.path()));
    // The folder holds files of its own: written only when told to replace the web key there.
    EXPECT_THROW(kivoedit::WriteWebKey(web.path(), SmallSource(key.path())),
                 kivoedit::WebKeyFolderInUse);
    EXPECT_EQ(testkeys::ReadFile(web.file("index.html")), "old page");
    kivoedit::WriteWebKey(web.path(), SmallSource(key.path()), true);
    for (const std::string& folder : {out, web.path()}) {
        for (const char* name :
             {"index.html", "kivo-scoring.js", "kivo-player.js", "kivo-player.css", "key-data.js"})
            EXPECT_GT(testkeys::FileSize(folder + "/" + name), 100) << folder << "/" << name;
        EXPECT_EQ(testkeys::ReadFile(folder + "/files/QURO01.GIF"), "GIF1");
        EXPECT_EQ(testkeys::ReadFile(folder + "/files/QURO.TXT"), "Line one\r\nLine \xe9two\r\n");
    }
    EXPECT_EQ(testkeys::ReadFile(web.file("mine.txt")), "kept");
    EXPECT_NE(testkeys::ReadFile(web.file("index.html")), "old page");
    EXPECT_NE(testkeys::ReadFile(out + "/index.html").find("key-data.js"), std::string::npos);
}

// The export owns its files and files/: a second export into the folder of the first leaves
// nothing of it that the key no longer names.
TEST_F(WebKeyFiles, AnExportReplacesTheEarlierExportWhole) {
    TempDir web;
    WebKeySource first = SmallSource(key.path());
    for (int n = 0; n < 48; ++n) {
        const std::string name = "N" + std::to_string(n) + ".TXT";
        testkeys::WriteFile(key.file(name), "notes " + std::to_string(n));
        first.taxa.push_back("Taxon " + std::to_string(n) + ">" + name);
        for (std::string& row : first.cells) row += '?';
    }
    kivoedit::WriteWebKey(web.path(), first);
    ASSERT_EQ(testkeys::ReadFile(web.file("files/N47.TXT")), "notes 47");
    WebKeySource second = SmallSource(key.path());
    second.taxa[0] = "Quercus robur/English oak";  // no picture and no notes any more
    EXPECT_EQ(kivoedit::WriteWebKey(web.path(), second),
              (std::vector<std::string>{"Q. x: picture NOTHING.JPG is missing; left out"}));
    std::vector<std::string> media;
    for (const auto& entry : std::filesystem::directory_iterator(web.file("files")))
        media.push_back(entry.path().filename().string());
    EXPECT_EQ(media, std::vector<std::string>{});
    EXPECT_EQ(testkeys::ReadFile(web.file(".kivo-web-export")),
              "KIVO web export: the files it wrote\nkey-data.js\nkivo.webmanifest\n"
              "kivo-offline-list.js\nindex.html\nkivo-scoring.js\nkivo-viewer.js\nkivo-texts.js\n"
              "kivo-player.js\n"
              "kivo-player.css\nkivo-offline.js\nkivo-icon-192.png\nkivo-icon-512.png\n");
}

TEST_F(WebKeyFiles, AFolderHoldingWhatNoExportWroteIsRefusedUnlessReplaced) {
    const struct {
        const char* name;
        bool afterAnExport;
        void (*place)(const TempDir& web, const TempDir& elsewhere);
        std::vector<std::string> strangers;
    } cases[] = {
        {"a file of the author's",
         false,
         [](const TempDir& web, const TempDir&) { testkeys::WriteFile(web.file("mine.txt"), "m"); },
         {"mine.txt"}},
        {"an export of an earlier version, without its list",
         false,
         [](const TempDir& web, const TempDir&) {
             testkeys::WriteFile(web.file("index.html"), "old");
             ::mkdir(web.file("files").c_str(), 0755);
             testkeys::WriteFile(web.file("files/OLD.TXT"), "published once");
         },
         {"files/OLD.TXT"}},
        {"a file added to files/ after the export",
         true,
         [](const TempDir& web, const TempDir&) {
             testkeys::WriteFile(web.file("files/extra.jpg"), "x");
             ::mkdir(web.file("files/sub").c_str(), 0755);
             testkeys::WriteFile(web.file("files/sub/deep.txt"), "x");
         },
         {"files/extra.jpg", "files/sub"}},
        {"files/ a link to another folder",
         true,
         [](const TempDir& web, const TempDir& elsewhere) {
             std::filesystem::remove_all(web.file("files"));
             ASSERT_EQ(::symlink(elsewhere.path().c_str(), web.file("files").c_str()), 0);
         },
         {"files"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir web, elsewhere;
        testkeys::WriteFile(elsewhere.file("theirs.txt"), "kept");
        if (c.afterAnExport) kivoedit::WriteWebKey(web.path(), SmallSource(key.path()));
        c.place(web, elsewhere);
        try {
            kivoedit::WriteWebKey(web.path(), SmallSource(key.path()));
            ADD_FAILURE() << "written";
        } catch (const kivoedit::WebKeyFolderInUse& inUse) {
            EXPECT_EQ(inUse.strangers(), c.strangers);
            EXPECT_EQ(inUse.fileName(), web.path());
        }
        kivoedit::WriteWebKey(web.path(), SmallSource(key.path()), true);
        // Replaced: files/ holds the key's companions only, the author's other files stay, and
        // nothing is written through a link.
        std::vector<std::string> media;
        for (const auto& entry : std::filesystem::directory_iterator(web.file("files")))
            media.push_back(entry.path().filename().string());
        std::sort(media.begin(), media.end());
        EXPECT_EQ(media, (std::vector<std::string>{"QURO.TXT", "QURO01.GIF", "QURO01.JPG",
                                                   "QURO02.jpg", "quro.jpg"}));
        EXPECT_FALSE(std::filesystem::is_symlink(web.file("files")));
        EXPECT_EQ(testkeys::ReadFile(elsewhere.file("theirs.txt")), "kept");
        if (std::filesystem::exists(web.file("mine.txt"))) {
            EXPECT_EQ(testkeys::ReadFile(web.file("mine.txt")), "m");
        }
        // Once replaced, the folder is the export's; the author's files in it are kept.
        kivoedit::WriteWebKey(web.path(), SmallSource(key.path()));
    }
}

// The list of an earlier export is the folder's own text: whatever it names, an export removes
// only player files and what is under files/, and it is not read through a link.
TEST_F(WebKeyFiles, AListInTheFolderCannotMakeAnExportRemoveOtherFiles) {
    TempDir web;
    testkeys::WriteFile(web.file("thesis.txt"), "the author's");
    testkeys::WriteFile(web.file("kivo-old.js"), "an earlier player's");
    testkeys::WriteFile(web.file(".kivo-web-export"),
                        "KIVO web export: the files it wrote\nthesis.txt\nkivo-old.js\n");
    try {
        kivoedit::WriteWebKey(web.path(), SmallSource(key.path()));
        ADD_FAILURE() << "written";
    } catch (const kivoedit::WebKeyFolderInUse& inUse) {
        EXPECT_EQ(inUse.strangers(), std::vector<std::string>{"thesis.txt"});
    }
    kivoedit::WriteWebKey(web.path(), SmallSource(key.path()), true);
    EXPECT_EQ(testkeys::ReadFile(web.file("thesis.txt")), "the author's");
    EXPECT_FALSE(std::filesystem::exists(web.file("kivo-old.js")));  // a player file of old

    TempDir linked;
    testkeys::WriteFile(outside.file("list"),
                        "KIVO web export: the files it wrote\nkey-data.js\nfiles/mine.jpg\n");
    ::mkdir(linked.file("files").c_str(), 0755);
    testkeys::WriteFile(linked.file("files/mine.jpg"), "x");
    ASSERT_EQ(::symlink(outside.file("list").c_str(), linked.file(".kivo-web-export").c_str()), 0);
    EXPECT_THROW(kivoedit::WriteWebKey(linked.path(), SmallSource(key.path())),
                 kivoedit::WebKeyFolderInUse);
    EXPECT_EQ(testkeys::ReadFile(linked.file("files/mine.jpg")), "x");
}

TEST_F(WebKeyFiles, NotesAndPicturesLeftOutAreNamedWithTheReason) {
    ::mkdir(key.file("folder.txt").c_str(), 0755);
    WebKeySource source = SmallSource(key.path());
    source.taxa = {"Quercus robur|QURO>QURO.TXT", "Gone|GONE>gone.txt",
                   "Climbing|../x>../" + platform::NameOf(outside.path()) + "/secret.txt",
                   "Odd>folder.txt"};
    source.cells = {"????", "????", "????"};
    source.hasIndex = true;
    keyformat::IndexEntry entry;
    entry.buttonText = "Leaves";
    entry.hasImage = true;
    entry.image = "leaves";
    entry.ranges = {{0, 2}};
    source.index.entries = {entry};
    source.index.groups = {{"Leaf", {0}}};
    EXPECT_EQ(kivoedit::FindWebKeyCompanions(source).leftOut,
              (std::vector<std::string>{
                  "Gone: picture GONE.JPG is missing; left out",
                  "Gone: notes file \"gone.txt\" is missing; left out",
                  "Climbing: picture ../X.JPG is not in the key's folder; left out",
                  "Climbing: notes file \"../" + platform::NameOf(outside.path()) +
                      "/secret.txt\" is not in the key's folder; left out",
                  "Odd: notes file \"folder.txt\" is not a plain file; left out",
                  "index button \"Leaves\": picture LEAVES.JPG is missing; left out"}));
}

TEST_F(WebKeyFiles, AFolderThatCannotBeMadeIsAFileError) {
    testkeys::WriteFile(key.file("plain"), "a file, not a folder");
    EXPECT_THROW(kivoedit::WriteWebKey(key.file("plain"), SmallSource(key.path())),
                 keyformat::FileError);
    EXPECT_THROW(kivoedit::WriteWebKey(key.file("plain/below"), SmallSource(key.path())),
                 keyformat::FileError);
}

TEST(WebKeyData, TheLargestKeyOfKivoWinStaysNearTwoMegabytes) {
    WebKeySource key;
    key.keyName = "big";
    for (int i = 0; i < 1200; ++i) {
        key.states.push_back(std::string(80, static_cast<char>('a' + i % 26)));
        key.taxa.push_back(std::string(40, 'S') + "/" + std::string(39, 'c'));
    }
    key.cells.assign(1200, std::string(1200, '+'));
    const std::string data = kivoedit::BuildWebKeyData(key, kivoedit::FindWebKeyCompanions(key));
    EXPECT_LT(data.size(), 2u * 1024 * 1024);
    EXPECT_GT(data.size(), 1200u * 1200 / 3);  // every cell is in it, two bits each in base64
}

TEST(WebKeyData, ReadsTheKeyAsAKeySessionOpensIt) {
    TempDir dir;
    testkeys::TinyKey tiny;
    tiny.taxa = {"  Abies alba/silver fir  ", "Picea"};
    tiny.states = {"Needles", "Cones hanging"};
    tiny.rows = {"+-", "*x"};
    tiny.title = {"Conifers", "(c) 2026"};
    const std::string path = testkeys::WriteTinyKey(dir, "CONI", tiny);
    testkeys::WriteFile(dir.file("coni.IND"), "1 10 1\nAll\n1\nBoth\n1 2\n");
    platform::ScriptedDialogs dialogs;
    kivoedit::KeySession session;
    const kivoedit::OpenOutcome opened = session.Open(path);
    ASSERT_TRUE(opened.KeyOpened());
    const WebKeySource source = kivoedit::WebKeySourceOf(session.Document(), opened);
    EXPECT_EQ(source.keyName, "CONI");
    EXPECT_EQ(source.folder, dir.path());
    EXPECT_EQ(source.titleLines, tiny.title);
    EXPECT_EQ(source.taxa, (std::vector<std::string>{"Abies alba/silver fir", "Picea"}));
    EXPECT_EQ(source.states, tiny.states);
    EXPECT_EQ(source.cells, tiny.rows);
    ASSERT_TRUE(source.hasIndex);
    ASSERT_EQ(source.index.entries.size(), 1u);
    EXPECT_EQ(source.index.entries[0].ranges.size(), 1u);
    EXPECT_EQ(source.index.entries[0].ranges[0].last, 1);
}

}  // namespace
