// Bad companion files of a key, one row each: notes, pictures, history lists and index files,
// each through the window that reads it (index files through kivokey check as well). After every
// row a good key still opens.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "kivowin/engine/Manage.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/FCHist.h"
#include "kivowin/ui/FCIndex.h"
#include "kivowin/ui/FImage.h"
#include "kivowin/ui/FTMatch.h"
#include "kivowin/ui/KivoList.h"
#include "kivowin/ui/KivoListModel.h"
#include "platform/ScriptedDialogs.h"
#include "tests/badinput/Programs.h"
#include "tests/support/JpegTestFiles.h"
#include "tests/support/TestKeys.h"
#include "tools/kivokey/Commands.h"

namespace {

using testkeys::TempDir;

template <class Form>
Form* Find(Manage::WindowKind kind) {
    return dynamic_cast<Form*>(Manage::Window(kind));
}

std::string Filled(std::string text, const std::string& dir) {
    for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
    return text;
}
std::vector<std::string> Filled(const std::vector<std::string>& texts, const std::string& dir) {
    std::vector<std::string> out;
    for (const std::string& text : texts) out.push_back(Filled(text, dir));
    return out;
}

// A real JPEG whose frame header claims width x height.
std::string JpegClaiming(int width, int height) {
    return WithFrameSize(EncodeTestJpeg(16, 16), width, height);
}

std::string Png() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

testkeys::TinyKey KeyWithTaxon(const std::string& firstTaxon) {
    testkeys::TinyKey key;
    key.taxa = {firstTaxon, "Picea abies", "Larix decidua"};
    key.states = {"Needles", "Cones erect", "Deciduous"};
    key.rows = {"+++", "+--", "--+"};
    return key;
}

class BadCompanionTest : public ::testing::Test {
protected:
    void TearDown() override {
        badinput::CloseKeyInKivoWin();
        // After each row a good key still opens, with no message.
        TempDir good;
        platform::ScriptedDialogs dialogs;
        EXPECT_TRUE(badinput::OpenKeyInKivoWin(
            testkeys::WriteTinyKey(good, "GOOD", KeyWithTaxon("Abies"))));
        EXPECT_EQ(Util::TaxonCount(), 3);
        EXPECT_TRUE(dialogs.texts().empty());
        badinput::CloseKeyInKivoWin();
    }
    testkeys::CurrentDirectoryGuard cwd_;
};

// ---- Notes --------------------------------------------------------------------------------

struct NotesRow {
    const char* name;
    const char* fault;
    std::string reference;
    std::function<void(const std::string& dir)> make;  // makes what the reference names
    std::vector<std::string> messages;
};

TEST_F(BadCompanionTest, NotesReferencesThatNameNoReadableFileOpenNoWindow) {
    const auto parentFile = [](const std::string& dir) {
        testkeys::WriteFile(dir + "/../outside.txt", "outside the key");
    };
    const std::vector<NotesRow> rows = {
        {"Absolute",
         "an absolute path",
         "/etc/hostname",
         nullptr,
         {"Sorry, the notes file \"/etc/hostname\" is not in the key's folder."}},
        {"ClimbsOut",
         "climbs out of the key's folder with \"..\"",
         "../outside.txt",
         parentFile,
         {"Sorry, the notes file \"../outside.txt\" is not in the key's folder."}},
        {"ClimbsOutLater",
         "climbs out after a step down",
         "sub/../../outside.txt",
         [&](const std::string& dir) {
             parentFile(dir);
             ::mkdir((dir + "/sub").c_str(), 0755);
         },
         {"Sorry, the notes file \"sub/../../outside.txt\" is not in the key's folder."}},
        {"Directory",
         "names a directory",
         "notes",
         [](const std::string& dir) { ::mkdir((dir + "/notes").c_str(), 0755); },
         {"{dir}/notes: Is a directory"}},
        {"LinkToDevice",
         "is a link to /dev/zero",
         "zero.txt",
         [](const std::string& dir) { ::symlink("/dev/zero", (dir + "/zero.txt").c_str()); },
         {"Sorry, the notes file \"zero.txt\" is not in the key's folder."}},
        {"Fifo",
         "is a named pipe that nobody writes",
         "pipe.txt",
         [](const std::string& dir) { ::mkfifo((dir + "/pipe.txt").c_str(), 0644); },
         {"{dir}/pipe.txt: Is not a regular file"}},
        {"OverFourMegabytes",
         "is a file of 5 MB",
         "big.txt",
         [](const std::string& dir) {
             testkeys::WriteFile(dir + "/big.txt", "");
             ASSERT_EQ(::truncate((dir + "/big.txt").c_str(), 5 * 1024 * 1024), 0);
         },
         {"{dir}/big.txt: File too large"}},
    };
    for (const NotesRow& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ": a notes reference that " + row.fault);
        TempDir parent;
        const std::string dir = parent.path() + "/key";
        ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
        testkeys::WriteTinyKey(parent, "key/K", KeyWithTaxon("Abies alba>" + row.reference));
        if (row.make) row.make(dir);
        platform::ScriptedDialogs dialogs;
        ASSERT_TRUE(badinput::OpenKeyInKivoWin(dir + "/K.des"));
        Manage::ShowMatchingTaxa();
        auto* match = Find<TTaxMatch>(Manage::WindowKind::TaxMatch);
        ASSERT_NE(match, nullptr);
        const QRect first = match->KivoListBox->visualRect(match->KivoListBox->Model()->index(0));
        QTest::mouseClick(match->KivoListBox->viewport(), Qt::LeftButton, {}, first.center());
        ASSERT_TRUE(match->NotesButton->isEnabled())
            << match->KivoListBox->Count() << " " << first.x() << "," << first.y() << " "
            << first.width() << " visible " << match->isVisible();
        match->NotesButton->click();
        EXPECT_EQ(dialogs.texts(), Filled(row.messages, dir));
        EXPECT_EQ(Manage::Window(Manage::WindowKind::TextForm), nullptr) << "no notes window";
        badinput::CloseKeyInKivoWin();
    }
}

// ---- Pictures -----------------------------------------------------------------------------

TEST_F(BadCompanionTest, PicturesThatAreNoUsableJpegAreRefusedWithTheReason) {
    const std::string jpeg = EncodeTestJpeg(40, 30);
    const struct {
        const char* name;
        const char* fault;
        std::string bytes;
        std::string message;
    } rows[] = {
        {"PngNamedJpg", "is a PNG picture", Png(),
         "{dir}/PIC.JPG: Not a JPEG file: starts with 0x89 0x50"},
        {"Truncated", "is cut off in the middle", jpeg.substr(0, jpeg.size() / 2),
         "{dir}/PIC.JPG: Premature end of JPEG file"},
        {"ZeroBytes", "is empty", "", "{dir}/PIC.JPG: The file is empty"},
        {"Claims30000Square", "has a header of 30000 x 30000 pixels", JpegClaiming(30000, 30000),
         "{dir}/PIC.JPG: The picture of 30000 x 30000 pixels is larger than this program shows"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ": a .JPG that " + row.fault);
        TempDir dir;
        const std::string path = testkeys::WriteTinyKey(dir, "K", KeyWithTaxon("Abies alba|pic"));
        testkeys::WriteFile(dir.file("PIC.JPG"), row.bytes);
        platform::ScriptedDialogs dialogs;
        ASSERT_TRUE(badinput::OpenKeyInKivoWin(path));
        Manage::ShowImage("Abies alba", "pic");
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{Filled(row.message, dir.path())});
        if (auto* image = Find<TImageForm>(Manage::WindowKind::ImageForm)) {
            EXPECT_TRUE(image->PictureSize().isEmpty()) << "no picture shown";
        }
        badinput::CloseKeyInKivoWin();
    }
}

// ---- History lists ------------------------------------------------------------------------

TEST_F(BadCompanionTest, HistoryListsStopAtABadNumberAndKeepWhatCameBefore) {
    const struct {
        const char* name;
        const char* fault;
        std::string bytes;
        std::string scores;  // the score of each state afterwards: . + -
        std::vector<std::string> messages;
    } rows[] = {
        {"BadNumber",
         "a number with a letter in it",
         "+1\r\n-2x\r\n+3\r\n",
         "+..",
         {"{dir}/K.HIS: Invalid numeric input"}},
        {"HugeNumber",
         "a number beyond any integer",
         "-2\r\n+99999999999999999999\r\n",
         ".-.",
         {"{dir}/K.HIS: Invalid numeric input"}},
        {"NegativeNumber", "a negative state number, skipped", "+-2\r\n-3\r\n", "..-", {}},
        {"EmptyLine", "an empty line between two, skipped", "+1\r\n\r\n-3\r\n", "+.-", {}},
        {"Binary",
         "binary bytes",
         std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16),
         "...",
         {"{dir}/K.HIS: Invalid numeric input"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ": a history file with " + row.fault);
        TempDir dir;
        const std::string path = testkeys::WriteTinyKey(dir, "K", KeyWithTaxon("Abies alba"));
        testkeys::WriteFile(dir.file("K.HIS"), row.bytes);
        platform::ScriptedDialogs dialogs;
        ASSERT_TRUE(badinput::OpenKeyInKivoWin(path));
        Manage::ShowCharHistory();
        auto* history = Find<TCharHistory>(Manage::WindowKind::CharHistory);
        ASSERT_NE(history, nullptr);
        dialogs.QueueOpenFile(dir.file("K.HIS"));
        history->LoadButton->click();
        std::string scores;
        for (int s = 0; s < Util::StateCount(); ++s) {
            const auto code = Util::ScoreCode(s);
            scores += code == Util::scPresent ? '+' : code == Util::scAbsent ? '-' : '.';
        }
        EXPECT_EQ(scores, row.scores);
        EXPECT_EQ(dialogs.texts(), Filled(row.messages, dir.path()));
        badinput::CloseKeyInKivoWin();
    }
}

// ---- Index files --------------------------------------------------------------------------

std::string Buttons(int count) {
    std::string text;
    for (int b = 0; b < count; ++b) text += "B\n1 1\n";
    return text;
}

TEST_F(BadCompanionTest, IndexFilesWithAFaultShowWhatTheyDefineAndSayWhatIsWrong) {
    const std::string head =
        "The index file K.IND is not entirely usable; the window shows what it defines:\n";
    const std::string rest = "; the rest of the file is not used";
    const struct {
        const char* name;
        const char* fault;
        std::string text;
        int buttons;  // buttons the window shows
        std::string problems;
    } rows[] = {
        {"ShortHead", "a first line of two numbers", "1 20\nG\n1\nA\n1 1\n", 0,
         "line 1: the number of groups, the column width and the gap expected" + rest},
        {"WordsInHead", "words where the first line's numbers go", "one 20 2\n", 0,
         "line 1: the number of groups, the column width and the gap expected" + rest},
        {"EndsBeforeCaption", "no line for a group's caption", "2 20 2\nG\n1\nA\n1 1\n", 1,
         "the file ends where the caption of group 2 should follow" + rest},
        {"ButtonCountNotANumber", "a button count that is a word", "1 20 2\nG\nmany\n", 0,
         "line 3: the number of buttons of group 1 expected" + rest},
        {"EndsInsideButton", "a button without its states line", "1 20 2\nG\n2\nA\n1 1\nB\n", 1,
         "the file ends where the states of a button should follow" + rest},
        {"RangeWithoutEnd", "a range of one number", "1 20 2\nG\n2\nA\n1 1\nB\n2\n", 1,
         "line 7: the last state of a range expected" + rest},
        {"TooFewPairs", "fewer pairs than the count says", "1 20 2\nG\n1\nA\n-2 1 1 2\n", 0,
         "line 5: 2 pairs of state numbers expected" + rest},
        {"NumberTooLarge", "a state number beyond any integer", "1 20 2\nG\n1\nA\n1 99999999999\n",
         0, "line 5: the states of a button expected" + rest},
        {"RangeBeyondStates", "a range past the key's last state", "1 20 2\nG\n1\nA\n2 9\n", 1,
         "line 5: the range 2 to 9 reaches beyond the states 1 to 3 of the key"},
        {"SevenRanges", "a button of 7 ranges", "1 20 2\nG\n1\nA\n-7 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n",
         1, "line 5: a button has 7 ranges; only the first 6 are used"},
        {"Buttons202", "202 buttons", "2 20 2\nG\n101\n" + Buttons(101) + "H\n101\n" + Buttons(101),
         201, "more than 201 buttons; only the first 201 are shown"},
        {"HugeColumnWidth", "a column width of a billion units", "1 999999999 2\nG\n1\nA\n1 1\n", 1,
         "line 1: a column width or gap over 1000 units; 1000 is used"},
        // As many groups as fit in an index file of the largest size read (256 KB).
        {"ManyEmptyGroups", "50000 groups without buttons",
         "50000 20 2\n" +
             [] {
                 std::string groups;
                 for (int g = 0; g < 50000; ++g) groups += "G\n0\n";
                 return groups;
             }(),
         0, "line 1: 50000 groups; only the first 201 are shown"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ": an index file with " + row.fault);
        TempDir dir;
        const std::string path = testkeys::WriteTinyKey(dir, "K", KeyWithTaxon("Abies alba"));
        testkeys::WriteFile(dir.file("K.IND"), row.text);
        platform::ScriptedDialogs dialogs;
        ASSERT_TRUE(badinput::OpenKeyInKivoWin(path));  // the index window opens with the key
        auto* index = Find<TCharIndex>(Manage::WindowKind::CharIndex);
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(index->Buttons().size(), static_cast<std::size_t>(row.buttons));
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{head + row.problems});
        EXPECT_LT(index->width(), 16777215);
        badinput::CloseKeyInKivoWin();

        // kivokey check names the same problems, one line each (besides the states the
        // shortened index leaves in no button).
        std::istringstream in;
        std::ostringstream out, err;
        kivokey::Run({"check", path}, {in, out, err});
        std::vector<std::string> lines;
        std::istringstream report(out.str());
        for (std::string line; std::getline(report, line);) {
            const bool uncovered = line.find(" in no index button") != std::string::npos;
            if (line.rfind("index: ", 0) == 0 && !uncovered) lines.push_back(line);
        }
        EXPECT_EQ(lines, std::vector<std::string>{"index: K.IND: " + row.problems}) << err.str();
    }
}

}  // namespace
