#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

#include "kivoedit/model/SaveFileSystem.h"
#include "kivoedit/ui/KeyTree.h"
#include "tests/kivoedit/ui/EditorFixture.h"

namespace {

using platform::Answer;
using testkeys::FileSize;
using testkeys::ReadFile;

const std::string kCouldNotOpenTail =
    "' could not be opened.  Please check that the four main files (.des, .tax, .chr, and .dat) "
    "are present in the same folder.";

std::string SliksCompleted(const std::string& name, const std::string& folder) {
    return "Conversion to SLIKS completed.  The converted SLIKS key consists of two files: an HTML "
           "file \"" +
           name + ".html\" and a javascript file \"" + name +
           ".js\".\n\nThese files "
           "are located in " +
           folder +
           ".\n\nThe page runs in a web browser together with the SLIKS "
           "program's main script, \"SLIKS-mainscript.js\", which is not part of KIVO: copy it "
           "from "
           "SLIKS into the same folder before you open " +
           name + ".html.";
}

testkeys::TinyKey Oaks() {
    testkeys::TinyKey key;
    key.title = {"Oaks", "", "Key to members of Quercus in Velmora"};
    key.taxa = {"Quercus robur/pedunculate oak", "Quercus petraea", "Quercus cerris"};
    key.states = {"Leaves lobed", "Acorn stalked"};
    key.rows = {"++-", "+-?"};
    return key;
}

class DocumentTest : public EditorFixture {};

TEST_F(DocumentTest, NewThreeByTwoSavedAsFirGivesTheExactFiles) {
    EXPECT_FALSE(window().pages().taxa->EditButton->isEnabled());  // no key yet
    EXPECT_FALSE(window().pages().data->SpeedButtonChrEdit->isEnabled());
    NewKey(3, 2);
    EXPECT_TRUE(window().pages().taxa->EditButton->isEnabled());
    EXPECT_TRUE(window().pages().data->SpeedButtonChrEdit->isEnabled());
    ASSERT_TRUE(window().KeyIsOpen());
    EXPECT_EQ(window().windowTitle(), "KIVO Edit - Untitled");
    EXPECT_TRUE(window().Modified());
    EXPECT_FALSE(window().pages().control->isHidden());

    dialogs.QueueSaveFile(dir.file("fir.des"));
    window().DoFileCommand(fcSave);
    EXPECT_EQ(window().windowTitle(), "KIVO Edit - fir");
    EXPECT_FALSE(window().Modified());
    EXPECT_EQ(FileSize(dir.file("fir.des")), 0);
    EXPECT_EQ(ReadFile(dir.file("fir.tax")), std::string(240, ' ') + std::string(80, '$'));
    EXPECT_EQ(ReadFile(dir.file("fir.chr")), std::string(160, ' '));
    const std::string record = "???" + std::string(37, ' ');
    EXPECT_EQ(ReadFile(dir.file("fir.dat")), record + record);
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].title, "Save As");
    EXPECT_EQ(dialogs.fileRequests()[0].initialPath, "");
}

TEST_F(DocumentTest, UnchangedKeySavesBackByteForByte) {
    testkeys::TinyKey key = Oaks();
    key.taxa[1] =
        "Quercus petr\xE6"
        "a \x81 \"sessile\"";   // every byte survives the window
    key.rows = {"++ ", "+#?"};  // and so do odd code bytes
    const std::string path = testkeys::WriteTinyKey(dir, "oak", key);
    std::string before;
    for (const char* ext : {".des", ".tax", ".chr", ".dat"})
        before += ReadFile(dir.file("oak") + ext);
    OpenKey(path);
    window().DoFileCommand(fcSave);
    std::string after;
    for (const char* ext : {".des", ".tax", ".chr", ".dat"})
        after += ReadFile(dir.file("oak") + ext);
    EXPECT_EQ(after, before);
}

TEST_F(DocumentTest, OpenedKeyFillsThePagesAndSavesUnderItsBaseName) {
    OpenTinyKey(Oaks(), "oak.old");
    ASSERT_TRUE(window().KeyIsOpen());
    EXPECT_EQ(window().windowTitle(), "KIVO Edit - oak");
    EXPECT_FALSE(window().Modified());
    EXPECT_EQ(window().pages().title->Memo->toPlainText(),
              "Oaks\n\nKey to members of Quercus in Velmora\n");
    EXPECT_EQ(ItemTexts(window().pages().taxa->Tree),
              (std::vector<QString>{"Quercus robur/pedunculate oak", "Quercus petraea",
                                    "Quercus cerris"}));
    EXPECT_EQ(ItemData(window().pages().states->Tree), (std::vector<int>{0, 1}));
    EXPECT_EQ(GridColumn(1), "++-");
    EXPECT_EQ(GridColumn(2), "+-?");
    EXPECT_EQ(window().pages().data->GridCell(0, 1), "Quercus petraea");

    window().DoFileCommand(fcSave);
    EXPECT_EQ(ReadFile(dir.file("oak.des")),
              "Oaks\r\n\r\nKey to members of Quercus in Velmora\r\n");
    EXPECT_EQ(FileSize(dir.file("oak.tax")), 4 * 80);
    EXPECT_EQ(ReadFile(dir.file("oak.dat")).substr(0, 3), "++-");
    EXPECT_EQ(ReadFile(dir.file("oak.dat")).substr(40, 3), "+-?");
}

struct QueryCase {
    const char* name;
    Answer answer;
    bool keyStaysOpen;
    bool savedFirst;
    bool fileDialogAsked;
};

class OpenAgainTest : public EditorFixture, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(OpenAgainTest, ModifiedKeyAsksToSaveBeforeOpening) {
    const QueryCase& c = GetParam();
    const std::string path = OpenTinyKey(Oaks());
    window().pages().title->Memo->appendPlainText("A new line");
    ASSERT_TRUE(window().Modified());
    dialogs.Clear();

    dialogs.QueueAnswer(c.answer);
    dialogs.QueueOpenFile(std::nullopt);  // the file dialog, if reached, is cancelled
    window().DoFileCommand(fcOpen);

    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown()[0].text, "Save changes to the oak key?");
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Confirmation);
    EXPECT_EQ(window().KeyIsOpen(), c.keyStaysOpen);
    EXPECT_EQ(!dialogs.fileRequests().empty(), c.fileDialogAsked);
    const bool saved = ReadFile(dir.file("oak.des")).find("A new line") != std::string::npos;
    EXPECT_EQ(saved, c.savedFirst);
    if (c.keyStaysOpen) {
        EXPECT_TRUE(window().Modified());
    } else {
        EXPECT_EQ(window().windowTitle(), "KIVO Edit");
        EXPECT_TRUE(window().pages().control->isHidden());
        EXPECT_EQ(window().pages().taxa->Tree->topLevelItemCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, OpenAgainTest,
                         ::testing::Values(QueryCase{"Cancel", Answer::Cancel, true, false, false},
                                           QueryCase{"No", Answer::No, false, false, true},
                                           QueryCase{"Yes", Answer::Yes, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, CancelledSaveAsStopsThePendingCommand) {
    NewKey(2, 2);
    dialogs.Clear();
    dialogs.QueueAnswer(Answer::Yes);
    dialogs.QueueSaveFile(std::nullopt);
    dialogs.QueueOpenFile(dir.file("never.des"));
    window().DoFileCommand(fcOpen);
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].title, "Save As");
    EXPECT_TRUE(window().KeyIsOpen());
    EXPECT_EQ(window().KeyPath(), "$$$UnnamedKey$$$");
    EXPECT_TRUE(window().Modified());
    EXPECT_EQ(window().windowTitle(), "KIVO Edit - Untitled");

    // Exit is stopped the same way.
    dialogs.QueueAnswer(Answer::Yes);
    dialogs.QueueSaveFile(std::nullopt);
    window().show();
    window().DoFileCommand(fcExit);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().KeyIsOpen());
}

TEST_F(DocumentTest, ClosingTheWindowWithUnsavedChanges) {
    const std::string path = OpenTinyKey(Oaks());
    const std::string before = ReadFile(dir.file("oak.des"));
    window().pages().title->Memo->appendPlainText("unsaved");
    window().show();

    dialogs.QueueAnswer(Answer::Cancel);
    EXPECT_FALSE(window().close());
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().KeyIsOpen());

    dialogs.QueueAnswer(Answer::No);
    EXPECT_TRUE(window().close());
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(window().KeyIsOpen());
    EXPECT_EQ(ReadFile(dir.file("oak.des")), before);
    EXPECT_EQ(dialogs.shown().size(), 2u);

    // With no key open the window closes without a question.
    dialogs.Clear();
    window().show();
    EXPECT_TRUE(window().close());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(DocumentTest, ShortDataFileLeavesNoHalfLoadedKey) {
    const std::string path = testkeys::WriteTinyKey(dir, "oak", Oaks());
    testkeys::WriteFile(dir.file("oak.dat"), std::string(40, '+'));  // the second state is gone
    OpenKey(path);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Error);
    EXPECT_NE(dialogs.shown()[0].text.find("oak.dat"), std::string::npos);
    EXPECT_FALSE(window().KeyIsOpen());
    EXPECT_EQ(window().windowTitle(), "KIVO Edit");
    EXPECT_TRUE(window().pages().control->isHidden());
    EXPECT_EQ(window().pages().taxa->Tree->topLevelItemCount(), 0);
    EXPECT_TRUE(window().pages().title->Memo->toPlainText().isEmpty());
    EXPECT_FALSE(window().Modified());
    EXPECT_EQ(window().pages().data->GridRowCount(), 1);
}

// The command line's KEY: opened as Open opens the file chosen, and a key that cannot be
// opened is reported in the same words, the window left without a key and still usable.
TEST_F(DocumentTest, TheKeyGivenAtStartOpensAsOpenDoes) {
    const std::string path = testkeys::WriteTinyKey(dir, "oak", Oaks());
    dialogs.QueueOpenFile(dir.file("elm.des"));
    window().DoFileCommand(fcOpen);
    const std::vector<std::string> byOpen = dialogs.texts();
    ASSERT_FALSE(byOpen.empty());
    dialogs.Clear();
    window().OpenKeyFile(dir.file("elm.des"));
    EXPECT_EQ(dialogs.texts(), byOpen);
    EXPECT_FALSE(window().KeyIsOpen());
    EXPECT_TRUE(window().pages().control->isHidden());
    EXPECT_TRUE(dialogs.fileRequests().empty()) << "no file dialog for a key given";

    testkeys::WriteTinyKey(dir, "ash", Oaks());
    testkeys::WriteFile(dir.file("ash.dat"), std::string(40, '+'));  // the second state is gone
    dialogs.Clear();
    window().OpenKeyFile(dir.file("ash.des"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_NE(dialogs.shown()[0].text.find("ash.dat"), std::string::npos);
    EXPECT_FALSE(window().KeyIsOpen());

    dialogs.Clear();
    window().OpenKeyFile(path);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(window().KeyIsOpen());
    EXPECT_EQ(window().KeyPath(), path);
    EXPECT_EQ(window().windowTitle(), "KIVO Edit - oak");
    EXPECT_EQ(Items(window().pages().taxa->Tree).size(), 3u);
}

struct BadKeyCase {
    const char* name;
    std::function<void(testkeys::TempDir&)> spoil;
    std::string says;  // a part of the one box the open shows
};

class BadKeyTest : public EditorFixture, public ::testing::WithParamInterface<BadKeyCase> {};

TEST_P(BadKeyTest, KeyThatCannotBeOpenedLeavesTheWindowWithoutAKey) {
    const std::string path = testkeys::WriteTinyKey(dir, "oak", Oaks());
    GetParam().spoil(dir);
    OpenKey(path);
    // One box: the reason when there is one (files missing, too large), never a second about
    // missing files after it.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_NE(dialogs.shown()[0].text.find(GetParam().says), std::string::npos)
        << dialogs.shown()[0].text;
    EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Error);
    EXPECT_FALSE(window().KeyIsOpen());
    EXPECT_TRUE(window().pages().control->isHidden());
    EXPECT_EQ(window().windowTitle(), "KIVO Edit");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BadKeyTest,
    ::testing::Values(
        BadKeyCase{"MissingStateFile",
                   [](testkeys::TempDir& d) { std::remove(d.file("oak.chr").c_str()); },
                   "Not found:  "},
        BadKeyCase{"EmptyTaxonFile",
                   [](testkeys::TempDir& d) { testkeys::WriteFile(d.file("oak.tax"), ""); },
                   "KIVO key 'oak" + kCouldNotOpenTail},
        BadKeyCase{"MoreThan10000Taxa",
                   [](testkeys::TempDir& d) {
                       testkeys::WriteTinyKey(d, "oak", testkeys::UniformKey(10001, 1));
                   },
                   "is too large for this copy of KIVO"}),
    [](const auto& info) { return std::string(info.param.name); });

// Renaming the new files over the old ones fails, as on a full or read-only disk.
class FailingReplace : public kivoedit::SaveFileSystem {
public:
    bool Replace(const std::string&, const std::string&) override {
        errno = EROFS;
        return false;
    }
};

TEST_F(DocumentTest, FailedSaveLeavesTheKeyOnDiskAndStaysModified) {
    OpenTinyKey(Oaks());
    const std::string before = ReadFile(dir.file("oak.des")) + ReadFile(dir.file("oak.tax")) +
                               ReadFile(dir.file("oak.dat"));
    FailingReplace failing;
    window().SetSaveFileSystem(&failing);
    window().pages().title->Memo->appendPlainText("changed");
    dialogs.Clear();
    window().DoFileCommand(fcSave);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Error);
    EXPECT_NE(dialogs.shown()[0].text.find("The key was not saved"), std::string::npos);
    EXPECT_TRUE(window().Modified());
    EXPECT_EQ(ReadFile(dir.file("oak.des")) + ReadFile(dir.file("oak.tax")) +
                  ReadFile(dir.file("oak.dat")),
              before);

    // Closing then asks again, and a failing save keeps the key open.
    dialogs.Clear();
    dialogs.QueueAnswer(Answer::Yes);
    EXPECT_FALSE(window().DoFileCommand(fcClose));
    EXPECT_TRUE(window().KeyIsOpen());
    window().SetSaveFileSystem(nullptr);
}

TEST_F(DocumentTest, KeySavedElsewhereSinceItWasOpenedAsksBeforeItIsOverwritten) {
    const struct {
        const char* name;
        bool otherSave;  // another editor saves the key after this one opened it
        std::vector<Answer> answers;
        std::optional<std::string> saveAs;  // the name chosen in the Save As dialog
        const char* oakTitle;               // the first title line of oak on disk afterwards
        bool asked, modified;
    } cases[] = {
        {"nobody else saved: saved without a question",
         false,
         {},
         std::nullopt,
         "Mine",
         false,
         false},
        {"Yes overwrites the other save", true, {Answer::Yes}, std::nullopt, "Mine", true, false},
        {"No saves under another name", true, {Answer::No}, "elm.des", "Theirs", true, false},
        {"No, then Save As cancelled", true, {Answer::No}, std::nullopt, "Theirs", true, true},
        {"Cancel leaves both alone", true, {Answer::Cancel}, std::nullopt, "Theirs", true, true},
    };
    for (const auto& c : cases) {
        testkeys::TempDir keys;
        OpenKey(testkeys::WriteTinyKey(keys, "oak", Oaks()));
        if (c.otherSave) {
            testkeys::TinyKey theirs;
            theirs.title = {"Theirs"};
            theirs.taxa = {"Quercus ilex"};
            theirs.states = {"Leaves evergreen"};
            theirs.rows = {" "};
            testkeys::WriteTinyKey(keys, "oak", theirs);
        }
        window().pages().title->Memo->setPlainText("Mine");
        dialogs.Clear();
        for (Answer answer : c.answers) dialogs.QueueAnswer(answer);
        if (c.saveAs)
            dialogs.QueueSaveFile(keys.file(*c.saveAs));
        else if (c.otherSave && c.answers[0] == Answer::No)
            dialogs.QueueSaveFile(std::nullopt);
        window().DoFileCommand(fcSave);

        ASSERT_EQ(dialogs.shown().size(), c.asked ? 1u : 0u) << c.name;
        if (c.asked) {
            EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Warning);
            EXPECT_EQ(dialogs.shown()[0].buttons, platform::MessageButtons::YesNoCancel);
            EXPECT_EQ(dialogs.shown()[0].text,
                      "The key oak has changed on disk since it was opened.\n\nDo you want to "
                      "overwrite it?  Yes overwrites the key on disk, No saves this key under "
                      "another name, Cancel leaves it unsaved.");
        }
        EXPECT_EQ(ReadFile(keys.file("oak.des")), std::string(c.oakTitle) + "\r\n") << c.name;
        if (c.saveAs) {
            EXPECT_EQ(ReadFile(keys.file("elm.des")), "Mine\r\n") << c.name;
        }
        EXPECT_EQ(window().Modified(), c.modified) << c.name;

        // Saved once here, the key is saved again without a question.
        if (!c.modified) {
            window().pages().title->Memo->setPlainText("Mine again");
            dialogs.Clear();
            window().DoFileCommand(fcSave);
            EXPECT_TRUE(dialogs.shown().empty()) << c.name;
        }
        if (window().Modified()) dialogs.QueueAnswer(Answer::No);
        window().DoFileCommand(fcClose);
    }
}

TEST_F(DocumentTest, FailedSaveAsKeepsTheFormerName) {
    NewKey(1, 1);
    FailingReplace failing;
    window().SetSaveFileSystem(&failing);
    dialogs.QueueSaveFile(dir.file("fir.des"));
    window().DoFileCommand(fcSaveAs);
    EXPECT_EQ(window().KeyPath(), "$$$UnnamedKey$$$");
    EXPECT_EQ(window().windowTitle(), "KIVO Edit - Untitled");
    EXPECT_TRUE(window().Modified());
    window().SetSaveFileSystem(nullptr);
}

TEST_F(DocumentTest, SaveAndSaveAsWithNoKeyDoNothing) {
    window().DoFileCommand(fcSave);
    window().DoFileCommand(fcSaveAs);
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_TRUE(dialogs.shown().empty());
}

// The open key is converted as it stands in the editor, once saved: the same files as the
// conversion of the saved key from disk. Declining to save converts nothing.
TEST_F(DocumentTest, SliksConversionOfTheOpenKeyAsksToSaveItFirst) {
    OpenTinyKey(Oaks());
    window().Document().SetItemText(kivoedit::KeySide::Taxa, 0, "Quercus cerris/Turkey oak");
    dialogs.Clear();
    dialogs.QueueAnswer(platform::Answer::No);
    window().action("MenuConvertSliks")->trigger();
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"The oak key has changes that are not saved.  "
                                       "Save it before converting it to SLIKS?"});
    EXPECT_EQ(FileSize(dir.file("oak.js")), -1);
    EXPECT_TRUE(window().Modified());

    dialogs.Clear();
    dialogs.QueueAnswer(platform::Answer::Yes);
    window().action("MenuConvertSliks")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, SliksCompleted("oak", dir.folder()));
    EXPECT_FALSE(window().Modified());
    EXPECT_TRUE(dialogs.fileRequests().empty());
    const std::string fromEditor = ReadFile(dir.file("oak.js"));
    EXPECT_NE(fromEditor.find("Turkey oak"), std::string::npos);

    window().DoFileCommand(fcClose);
    dialogs.QueueOpenFile(dir.file("oak.des"));
    window().action("MenuConvertSliks")->trigger();
    EXPECT_EQ(ReadFile(dir.file("oak.js")), fromEditor);
}

TEST_F(DocumentTest, SliksConversionAfterAFailedOne) {
    dialogs.QueueOpenFile(dir.file("missing.des"));
    window().action("MenuConvertSliks")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1u);  // the engine's own: which files are missing
    EXPECT_NE(dialogs.shown()[0].text.find("Not found:  "), std::string::npos);
    EXPECT_FALSE(window().KeyIsOpen());
    dialogs.Clear();
    window().DoFileCommand(fcSave);
    EXPECT_TRUE(dialogs.fileRequests().empty());

    const std::string path = testkeys::WriteTinyKey(dir, "oak.big", Oaks());
    dialogs.QueueOpenFile(path);
    window().action("MenuConvertSliks")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, SliksCompleted("oak.big", dir.folder()));
    EXPECT_GT(FileSize(dir.file("oak.big.js")), 0);
    EXPECT_GT(FileSize(dir.file("oak.big.html")), 0);
    EXPECT_FALSE(window().KeyIsOpen());
}

TEST_F(DocumentTest, HelpOpensTheConfiguredHelpPage) {
    QString opened;
    window().SetHelpFileOpener([&opened](const QString& path) { opened = path; });
    window().action("MenuSubHelp")->trigger();
    EXPECT_TRUE(opened.endsWith("/help/index.html")) << opened.toStdString();
}

}  // namespace

// File/Export web key writes the open key, once saved, into the folder of the chosen page.
TEST_F(DocumentTest, WebKeyExportOfTheOpenKeyAsksToSaveItFirst) {
    OpenTinyKey(Oaks());
    window().Document().SetItemText(kivoedit::KeySide::Taxa, 0, "Quercus cerris/Turkey oak");
    dialogs.Clear();
    dialogs.QueueAnswer(platform::Answer::No);
    window().action("MenuExportWebKey")->trigger();
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_TRUE(window().Modified());

    dialogs.Clear();
    dialogs.QueueAnswer(platform::Answer::Yes);
    dialogs.QueueSaveFile(dir.file("site/index.html"));
    window().action("MenuExportWebKey")->trigger();
    EXPECT_FALSE(window().Modified());
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].initialPath, dir.folder() + "oak-web/index.html");
    EXPECT_EQ(dialogs.shown().back().text,
              "The web key was written to " + dir.folder() +
                  "site/.  Open its index.html in a web browser, or copy "
                  "the folder to a phone or a web site.");
    EXPECT_NE(ReadFile(dir.file("site/key-data.js")).find("Turkey oak"), std::string::npos);
    EXPECT_GT(FileSize(dir.file("site/index.html")), 100);

    dialogs.Clear();
    dialogs.QueueSaveFile(std::nullopt);  // cancelled: nothing more
    window().action("MenuExportWebKey")->trigger();
    EXPECT_TRUE(dialogs.shown().empty());
}

// With no key open, the export asks for a key's title file first; a refused key writes nothing.
TEST_F(DocumentTest, WebKeyExportOfAKeyChosenOnDisk) {
    OpenTinyKey(Oaks());
    window().DoFileCommand(fcClose);
    dialogs.Clear();
    dialogs.QueueOpenFile(dir.file("missing.des"));
    window().action("MenuExportWebKey")->trigger();
    EXPECT_EQ(dialogs.fileRequests().size(), 1u);  // the open dialog only
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Error);

    dialogs.Clear();
    dialogs.QueueOpenFile(dir.file("oak.des"));
    dialogs.QueueSaveFile(dir.file("out/index.html"));
    window().action("MenuExportWebKey")->trigger();
    ASSERT_EQ(dialogs.fileRequests().size(), 2u);
    EXPECT_EQ(dialogs.fileRequests()[1].initialPath, dir.folder() + "oak-web/index.html");
    EXPECT_GT(FileSize(dir.file("out/key-data.js")), 100);
    EXPECT_FALSE(window().KeyIsOpen());
}

// A folder of other files is written only once the author agrees to replace the web key there;
// what the export left out is named in its message.
TEST_F(DocumentTest, WebKeyExportAsksBeforeReplacingAFolderOfOtherFiles) {
    OpenTinyKey(Oaks());
    window().Document().SetItemText(kivoedit::KeySide::Taxa, 0, "Quercus cerris>QUCE.TXT");
    window().DoFileCommand(fcSave);
    std::filesystem::create_directory(dir.file("site"));
    testkeys::WriteFile(dir.file("site/mine.txt"), "the author's");
    for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
        dialogs.Clear();
        dialogs.QueueSaveFile(dir.file("site/index.html"));
        dialogs.QueueAnswer(answer);
        window().action("MenuExportWebKey")->trigger();
        ASSERT_GE(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].kind, platform::MessageKind::Confirmation);
        EXPECT_EQ(dialogs.shown()[0].text,
                  "The folder " + dir.folder() +
                      "site/ holds files that the web export did not write:\n\nmine.txt\n\n"
                      "Replace the web key there?  Its page, scripts and the folder files/ are "
                      "replaced whole (files/ is emptied); the other files are left alone.");
        EXPECT_EQ(std::filesystem::exists(dir.file("site/index.html")),
                  answer == platform::Answer::Yes);
    }
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].kind, platform::MessageKind::Warning);
    EXPECT_EQ(dialogs.shown()[1].text,
              "The web key was written to " + dir.folder() +
                  "site/.  Open its index.html in a web browser, or copy the folder to a phone "
                  "or a web site.\n\nLeft out of it:\nQuercus cerris: notes file \"QUCE.TXT\" is "
                  "missing; left out\n");
    EXPECT_EQ(ReadFile(dir.file("site/mine.txt")), "the author's");
}

// A new key is exported under the name Save As gives it before the export.
TEST_F(DocumentTest, WebKeyExportOfANewKeyUsesTheNameItIsSavedUnder) {
    NewKey(2, 3);
    window().Document().SetItemText(kivoedit::KeySide::Taxa, 0, "Quercus robur");
    dialogs.Clear();
    dialogs.QueueAnswer(platform::Answer::Yes);
    dialogs.QueueSaveFile(dir.file("fresh.des"));
    dialogs.QueueSaveFile(dir.file("site/index.html"));
    window().action("MenuExportWebKey")->trigger();
    EXPECT_FALSE(window().Modified());
    ASSERT_EQ(dialogs.fileRequests().size(), 2u);
    EXPECT_EQ(dialogs.fileRequests()[1].initialPath, dir.folder() + "fresh-web/index.html");
    EXPECT_NE(ReadFile(dir.file("site/key-data.js")).find("Quercus robur"), std::string::npos);
    EXPECT_EQ(dialogs.shown().back().kind, platform::MessageKind::Information);
}
