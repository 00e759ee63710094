#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "platform/Files.h"
#include "tests/kivowin/ui/MainFormFixture.h"

namespace {

using Manage::WindowKind;
using platform::MessageKind;

// What the main window shows of the key's state, gathered so that a test can write it as one
// value. It is filled by position, so a new field has to be added in the same place in ControlsOf
// and in the expected values.
struct KeyControls {
    QString caption;
    bool countVisible;
    QString countText;
    bool indexEnabled;
    QString aboutKeyText;
    bool aboutKeyEnabled;
};

// isVisibleTo asks whether the label would show if the window did, so the answer does not depend
// on the window itself being visible. The index counts as enabled when both its menu item and its
// button are.
KeyControls ControlsOf(TMainForm& form) {
    return {form.windowTitle(),
            form.matchingCount()->isVisibleTo(&form),
            form.matchingCount()->text(),
            form.action("Index1")->isEnabled() && form.button("IndexButton")->isEnabled(),
            form.action("Aboutkey1")->text(),
            form.action("Aboutkey1")->isEnabled()};
}

// Compares field by field, so that a failure names the control that is wrong.
void ExpectControls(TMainForm& form, const KeyControls& expected) {
    const KeyControls shown = ControlsOf(form);
    EXPECT_EQ(shown.caption, expected.caption);
    EXPECT_EQ(shown.countVisible, expected.countVisible);
    EXPECT_EQ(shown.countText, expected.countText);
    EXPECT_EQ(shown.indexEnabled, expected.indexEnabled);
    EXPECT_EQ(shown.aboutKeyText, expected.aboutKeyText);
    EXPECT_EQ(shown.aboutKeyEnabled, expected.aboutKeyEnabled);
}

// Expected before the first key is opened, after a key is closed and after an open that failed.
const KeyControls kNoKey{"KIVO", false, "", false, "About the &key", false};

namespace {

// Takes the place of the desktop when a page is to be opened: it keeps the target and returns the
// value of opens, which a test sets to false to play a browser that cannot be started.
struct RecordingShell : platform::Shell {
    bool Open(const std::string& target) override {
        targets.push_back(target);
        return opens;
    }
    std::vector<std::string> targets;
    bool opens = true;
};

}  // namespace

TEST_F(MainFormTest, CaptionsAndEnablingFollowTheThreeKeyStates) {
    ExpectControls(*form_, kNoKey);

    // This key has no .ind file, so the Index command stays disabled while the rest follows the
    // key.
    OpenThroughMenu(WriteKey("oak"));
    ExpectControls(*form_, {"KIVO - oak", true, "3 Taxa Match", false, "About the oak &key", true});

    const std::string ash = WriteKey("ash");
    // Written before the key is opened; this file is the one thing that sets ash apart from oak,
    // and it turns the Index command on.
    testkeys::WriteFile(dir_.file("ash.ind"), "Leaves\n1-2\n");
    OpenThroughMenu(ash);
    ExpectControls(*form_, {"KIVO - ash", true, "3 Taxa Match", true, "About the ash &key", true});

    form_->action("Close1")->trigger();
    ExpectControls(*form_, kNoKey);
    // Unlike Index and About the key, these commands stay enabled when no key is open.
    for (const char* name : {"Score1", "Matching1", "Reset1", "Openkey1", "Differentiating1"}) {
        EXPECT_TRUE(form_->action(name)->isEnabled()) << name;
    }
}

TEST_F(MainFormTest, MatchingCountShowsTheMatchesAfterEveryScore) {
    OpenThroughMenu(WriteKey("oak"));
    // The scores build on one another, so the order of the cases matters. Bark smooth is ++-,
    // which leaves two taxa; leaves lobed is +--, which leaves the first. Scoring the bark absent
    // then contradicts that taxon and leaves none, and clearing this score brings it back.
    const struct {
        int state;
        Util::TScoreRequest request;
        const char* text;
    } cases[] = {{1, Util::srPresent, "2 Taxa Match"},
                 {0, Util::srPresent, "1 Taxon Matches"},
                 {1, Util::srAbsent, "0 Taxa Match"},
                 {1, Util::srClear, "1 Taxon Matches"}};
    for (const auto& c : cases) {
        Manage::ScoreAndRefresh(c.state, c.request);
        EXPECT_EQ(form_->matchingCount()->text(), c.text);
    }
    // Leaves lobed is still scored here; the reset takes it away and the three taxa match again.
    form_->button("ResetButton")->click();
    EXPECT_EQ(form_->matchingCount()->text(), "3 Taxa Match");
}

TEST_F(MainFormTest, EveryFailedOpenShowsItsMessageThroughTheOpenCommand) {
    struct Case {
        const char* name;
        std::function<std::string()> prepare;
        bool acceptTitle;
        MessageKind kind;
        std::string message;  // empty: no message
    };
    const Case cases[] = {
        {"folderMissing", [] { return std::string("/no/such/folder/OAK.DES"); }, true,
         MessageKind::Information, "Sorry, the directory \"/no/such/folder/\" does not exist."},
        {"filesMissing",
         [this] {
             const std::string path = WriteKey("oak");
             ::unlink(dir_.file("oak.chr").c_str());
             return path;
         },
         true, MessageKind::Information,
         "Sorry, one or more of the KIVO files needed for the oak key could not be found in the "
         "subdirectory " +
             dir_.folder() + ".  Not found:  oak.CHR."},
        {"tooLarge",
         [this] { return testkeys::WriteTinyKey(dir_, "big", testkeys::UniformKey(3, 10001)); },
         true, MessageKind::Error,
         "The KIVO key you wish to access is too large for this copy of KIVO.  The key cannot be "
         "opened.  (10,001 character states; this copy of KIVO opens keys of up to 10,000 taxa "
         "and 10,000 states.)"},
        {"titleDeclined", [this] { return WriteKey("ash"); }, false, MessageKind::Information, ""},
        {"emptyTaxonFile",
         [this] {
             const std::string path = WriteKey("elm");
             testkeys::WriteFile(dir_.file("elm.tax"), "");
             return path;
         },
         true, MessageKind::Error, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.Clear();
        const std::string path = c.prepare();
        OpenThroughMenu(path, c.acceptTitle);
        ExpectControls(*form_, kNoKey);
        EXPECT_EQ(Manage::GetRecentKey(0) == path, false);
        if (std::string(c.name) == "emptyTaxonFile") {
            // A file error of the store reaches the error box; the program goes on.
            ASSERT_EQ(dialogs_.shown().size(), 1u);
            EXPECT_EQ(dialogs_.shown()[0].kind, MessageKind::Error);
            EXPECT_NE(dialogs_.shown()[0].text.find("elm.tax"), std::string::npos)
                << dialogs_.shown()[0].text;
        } else if (c.message.empty()) {
            EXPECT_TRUE(dialogs_.shown().empty());
        } else {
            ASSERT_EQ(dialogs_.shown().size(), 1u);
            EXPECT_EQ(dialogs_.shown()[0].kind, c.kind);
            EXPECT_EQ(dialogs_.shown()[0].text, c.message);
        }
    }
    EXPECT_EQ(dialogs_.fileRequests().back().title, "Open Key");
    EXPECT_EQ(dialogs_.fileRequests().back().filter, "KIVO keys (*.des)");
}

TEST_F(MainFormTest, CancellingTheOpenDialogChangesNothing) {
    OpenThroughMenu(WriteKey("oak"));
    // An empty optional stands for a dialog that the user cancelled.
    dialogs_.QueueOpenFile(std::nullopt);
    form_->action("Openkey1")->trigger();
    EXPECT_EQ(form_->windowTitle(), "KIVO - oak");
}

// The captions of the recent-key items that are shown, in menu order.
QStringList RecentItems(TMainForm& form) {
    // The items are brought up to date when the menu is about to open. The signal is sent by hand
    // because no menu is opened here, and without it the captions would be out of date.
    emit form.keyMenu()->aboutToShow();
    QStringList shown;
    for (int i = 0; i < Manage::kRecentKeyCount; ++i) {
        QAction* item = form.action(QString("KeyHistory%1").arg(i));
        if (item->isVisible()) shown << item->text();
    }
    return shown;
}

TEST_F(MainFormTest, RecentKeyMenuHidesTheOpenKeyAndNumbersFromOne) {
    const std::string a = WriteKey("a");
    const std::string b = WriteKey("b");
    OpenThroughMenu(a);
    OpenThroughMenu(b);
    OpenThroughMenu(a);
    EXPECT_EQ(RecentItems(*form_), QStringList{"&1  b.des"}) << "A open and first, B second";
    EXPECT_TRUE(form_->action("KeyHistoryLine")->isVisible());

    form_->action("Close1")->trigger();
    // With no key open nothing is hidden, so the key opened last comes back at number 1.
    EXPECT_EQ(RecentItems(*form_), (QStringList{"&1  a.des", "&2  b.des"}));

    // The order is now g, f, e, d, c, a, b. Six are kept, so b falls out; g is open and hidden,
    // which leaves five items.
    for (const char* name : {"c", "d", "e", "f", "g"}) OpenThroughMenu(WriteKey(name));
    EXPECT_EQ(RecentItems(*form_),
              (QStringList{"&1  f.des", "&2  e.des", "&3  d.des", "&4  c.des", "&5  a.des"}))
        << "seven keys keep six, the open one hidden";
    // The open key keeps its place at index 0 and is just made invisible, so the indexes of the
    // others do not shift.
    EXPECT_FALSE(form_->action("KeyHistory0")->isVisible());

    // A recent key needs no file dialog but still shows its title page. The answer has to be
    // arranged first, because the trigger does not return while that page is open.
    AnswerNextDialog([](QDialog& title) { title.accept(); });
    form_->action("KeyHistory2")->trigger();  // the item of index 2 shows the number 2
    EXPECT_EQ(form_->windowTitle(), "KIVO - e");
}

TEST_F(MainFormTest, RecentKeysOfAnotherFolderShowTheirWholePath) {
    testkeys::TempDir other;
    testkeys::TinyKey key = testkeys::UniformKey(2, 2);
    const std::string elsewhere = testkeys::WriteTinyKey(other, "pine", key);
    OpenThroughMenu(elsewhere);
    // Opening oak moves the current key to another folder than that of pine, so the bare file name
    // would no longer tell where pine is.
    OpenThroughMenu(WriteKey("oak"));
    EXPECT_EQ(RecentItems(*form_), QStringList{"&1  " + QString::fromStdString(elsewhere)});
}

TEST_F(MainFormTest, ModeItemsCarryTheirCheckMarks) {
    QAction* both = form_->action("Bothnames1");
    both->trigger();
    // Chosen twice on purpose: a checkable action flips its own mark when triggered, so choosing
    // the mode already in force could clear it.
    both->trigger();
    EXPECT_TRUE(both->isChecked());
    EXPECT_FALSE(form_->action("Scientificonly1")->isChecked());
    EXPECT_FALSE(form_->action("Commononly1")->isChecked());
    EXPECT_EQ(Manage::NameMode(), Manage::nmBoth);

    // Here, unlike in the name modes, the second choice has to switch the mode off again.
    form_->action("Counttoggle1")->trigger();
    EXPECT_TRUE(Manage::CountMode());
    EXPECT_TRUE(form_->action("Counttoggle1")->isChecked());
    form_->action("Counttoggle1")->trigger();
    EXPECT_FALSE(form_->action("Counttoggle1")->isChecked());

    const struct {
        const char* name;
        QKeySequence shortcut;
    } shortcuts[] = {{"Index1", Qt::Key_F2},
                     {"Score1", Qt::Key_F3},
                     {"Matching1", Qt::Key_F4},
                     {"Scorestates1", Qt::Key_F5},
                     {"Scorewithactive1", Qt::Key_F6},
                     {"Scorewithhistory1", Qt::Key_F7},
                     {"Counttoggle1", Qt::Key_F8},
                     {"Numbertoggle1", Qt::Key_F9},
                     {"Scientificonly1", Qt::Key_F11},
                     {"Commononly1", Qt::Key_F12},
                     {"Help2", Qt::Key_F1}};
    for (const auto& s : shortcuts)
        EXPECT_EQ(form_->action(s.name)->shortcut(), s.shortcut) << s.name;
}

TEST_F(MainFormTest, AskBeforeLongListsFollowsTheSettingAndTurnsTheQuestionsBackOn) {
    QAction* ask = form_->action("AskBeforeLongLists1");
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(ask->isCheckable());
    EXPECT_TRUE(ask->isChecked()) << "asking is the default";
    // The setting is changed without the window and read in again. The check mark has to follow
    // although the menu was not used.
    settings_.values = {{"Modes/AskBeforeLongLists", "0"}};
    Manage::LoadSettings();
    EXPECT_FALSE(ask->isChecked());
    // The item was unchecked, so this one choice has to change the mode, the mark and, after
    // saving, the stored value.
    ask->trigger();
    EXPECT_TRUE(Manage::AskBeforeLongLists());
    EXPECT_TRUE(ask->isChecked());
    Manage::SaveSettings();
    EXPECT_EQ(settings_.values.at("Modes/AskBeforeLongLists"), "1");
}

TEST_F(MainFormTest, SettingsAreLoadedWhenTheWindowIsFirstShown) {
    // The fixture's window has already been shown and has read its settings, so a new one is made
    // after the stored values are in place.
    form_.reset();
    settings_.values = {{"Modes/CountMode", "1"}, {"Modes/NameMode", "CommonNames"}};
    form_ = std::make_unique<TMainForm>();
    // Construction alone must not read the settings; the mark appears with show().
    EXPECT_FALSE(form_->action("Counttoggle1")->isChecked());
    form_->show();
    EXPECT_TRUE(form_->action("Counttoggle1")->isChecked());
    EXPECT_TRUE(form_->action("Commononly1")->isChecked());
    EXPECT_FALSE(form_->action("Scientificonly1")->isChecked());
    form_->close();
    // Exactly one commit: destroying the first window with reset() wrote nothing, closing this one
    // did.
    EXPECT_EQ(settings_.commits, 1) << "closing the window writes the settings";
    EXPECT_EQ(settings_.values.at("Modes/NameMode"), "CommonNames");
}

// Help opens the user guide at KivoWin's chapter; the apology only without the help files.
TEST_F(MainFormTest, HelpOpensTheGuideAtItsKivoWinChapter) {
    testkeys::TempDir dir;
    testkeys::WriteFile(dir.file("index.html"), "<html></html>");
    form_->HelpPage = QString::fromStdString(dir.file("index.html"));
    RecordingShell shell;
    Manage::SetShell(&shell);
    form_->action("Help2")->trigger();
    Manage::SetShell(nullptr);
    ASSERT_EQ(shell.targets.size(), 1u);
    EXPECT_EQ(shell.targets[0], QUrl::fromLocalFile(form_->HelpPage).toString().toStdString() +
                                    "#identifying-a-plant-step-by-step");
    EXPECT_TRUE(dialogs_.texts().empty());

    // No browser could be started for it: said as for the Web pages.
    shell.opens = false;
    Manage::SetShell(&shell);
    form_->action("Help2")->trigger();
    Manage::SetShell(nullptr);
    ASSERT_EQ(dialogs_.texts().size(), 1u);
    EXPECT_EQ(dialogs_.texts()[0], "The page " + shell.targets[0] +
                                       " could not be opened: no web browser could be started.");
    dialogs_.Clear();

    form_->HelpPage = QString::fromStdString(dir.file("gone.html"));
    form_->action("Help2")->trigger();
    EXPECT_EQ(dialogs_.texts(),
              std::vector<std::string>{"Apologies!  I have not yet completed the help files."});
    EXPECT_EQ(dialogs_.shown()[0].kind, MessageKind::Information);
}

// ---- Desktop arrangements --------------------------------------------------------------------

TEST_F(MainFormTest, DesktopArrangementsPlaceTheWindowsFromTheLayoutValues) {
    SetClientSize(1000, 700);
    // The rectangles below are written for this one size, so the test stops here if the window
    // could not reach it.
    ASSERT_EQ(form_->clientArea()->size(), QSize(1000, 700));
    const LayoutValues& v = form_->layout();
    ASSERT_EQ(v.leftWidth, 333);
    ASSERT_EQ(v.rightWidth, 663);
    ASSERT_EQ(v.fullHeight, 651);
    ASSERT_EQ(v.upperHeight, 325);
    ASSERT_EQ(v.lowerHeight, 326);

    struct Case {
        const char* name;
        const char* item;
        WindowKind lower;
        bool split;
    };
    const Case cases[] = {{"F5", "Scorestates1", WindowKind::CharScore, false},
                          {"F6", "Scorewithactive1", WindowKind::CharActive, true},
                          {"F7", "Scorewithhistory1", WindowKind::CharHistory, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Manage::CloseAllWindows();
        if (c.split) {
            // For F6 the Active window is the lower one, so the arrangement meets it already open
            // and minimized and has to restore it. For F7 it is a window that the arrangement does
            // not place.
            Manage::ShowCharActive();
            SubWindow(WindowKind::CharActive)->showMinimized();
        }
        form_->action(c.item)->trigger();
        EXPECT_EQ(SubWindow(WindowKind::TaxMatch)->geometry(), QRect(0, 0, 333, 651));
        if (c.split) {
            // The two heights, 325 and 326, add up to the full height of 651, and the lower window
            // starts where the upper one ends. The right column starts at 333, the width of the
            // Match window.
            EXPECT_EQ(SubWindow(WindowKind::CharScore)->geometry(), QRect(333, 0, 663, 325));
            EXPECT_EQ(SubWindow(c.lower)->geometry(), QRect(333, 325, 663, 326));
            EXPECT_FALSE(SubWindow(c.lower)->isMinimized());
        } else {
            EXPECT_EQ(SubWindow(WindowKind::CharScore)->geometry(), QRect(333, 0, 663, 651));
        }
        EXPECT_EQ(form_->mdiArea()->activeSubWindow(), SubWindow(WindowKind::CharScore))
            << "the Score window ends on top";
    }
}

TEST_F(MainFormTest, ClosingAChildWindowUnregistersIt) {
    form_->button("ScoreButton")->click();
    ASSERT_TRUE(Manage::IsOpen(WindowKind::CharScore));
    SubWindow(WindowKind::CharScore)->close();
    EXPECT_FALSE(Manage::IsOpen(WindowKind::CharScore));
    form_->button("MatchButton")->click();
    // Close all windows asks first; No keeps them.
    dialogs_.QueueAnswer(platform::Answer::No);
    form_->action("Closeallwindows1")->trigger();
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].kind, platform::MessageKind::Confirmation);
    EXPECT_EQ(dialogs_.shown()[0].text, "Close all windows?  The scores stay as they are.");
    EXPECT_EQ(dialogs_.shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_TRUE(Manage::IsOpen(WindowKind::TaxMatch));
    dialogs_.QueueAnswer(platform::Answer::Yes);
    form_->action("Closeallwindows1")->trigger();
    EXPECT_FALSE(Manage::IsOpen(WindowKind::TaxMatch));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form_->mdiArea()->subWindowList().isEmpty());
}

}  // namespace

namespace {

// "Desktop colours": the older program's colours by default, the desktop's (light or dark)
// when chosen, kept in the settings.
TEST_F(MainFormTest, DesktopColoursTakeTheDesktopPaletteForTheFrame) {
    QAction* item = form_->action("DesktopColours1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Desktop colours");
    auto* bar = form_->findChild<QWidget*>("TopPanel");
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(0, 128, 0)) << "green by default";
    EXPECT_EQ(form_->mdiArea()->background().color(), QColor(0, 0, 128));
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Dark, QColor(10, 10, 10));
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark);
    item->trigger();
    EXPECT_TRUE(Manage::DesktopColours());
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(40, 40, 40));
    EXPECT_EQ(form_->matchingCount()->palette().color(QPalette::Window), QColor(20, 20, 20));
    EXPECT_EQ(form_->matchingCount()->palette().color(QPalette::WindowText), QColor(230, 230, 230))
        << "the count keeps the desktop's contrast";
    EXPECT_EQ(form_->mdiArea()->background().color(), QColor(10, 10, 10));
    EXPECT_EQ(settings_.values.at("Modes/DesktopColours"), "1");
    item->trigger();
    QApplication::setPalette(before);
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(form_->matchingCount()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(MainFormTest, DesktopMenuListsTheOpenWindowsWithTheActiveOneChecked) {
    form_->button("MatchButton")->click();
    form_->button("ScoreButton")->click();
    QMenu* desktop = form_->findChild<QMenu*>("Desktop1");
    emit desktop->aboutToShow();
    QStringList listed;
    QString checked;
    // Six items and the line before "Close all windows", then the windows.
    for (QAction* item : desktop->actions().mid(7)) {
        if (item->isSeparator()) continue;
        listed << item->text();
        if (item->isChecked()) checked = item->text();
    }
    EXPECT_EQ(listed, (QStringList{"&1 Match", "&2 Score"}));
    EXPECT_EQ(checked, "&2 Score");
}

TEST_F(MainFormTest, CtrlTabAndCtrlF6StepThroughTheChildWindows) {
    form_->button("MatchButton")->click();
    form_->button("ScoreButton")->click();
    form_->button("ActiveButton")->click();
    form_->activateWindow();
    // Keyboard focus follows the active window, and activation comes from the window system some
    // time later; keys sent before that could miss the child windows.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    ASSERT_EQ(form_->mdiArea()->activeSubWindow(), SubWindow(WindowKind::CharActive));
    // The windows stand in the order Match, Score, Active, with Active on top. The first step
    // forward wraps round to Match and the second reaches Score; the two steps back go to Match
    // and wrap round to Active. Qt reports Shift with Tab as a key of its own, Backtab.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        WindowKind active;
    } steps[] = {{Qt::Key_Tab, Qt::ControlModifier, WindowKind::TaxMatch},
                 {Qt::Key_F6, Qt::ControlModifier, WindowKind::CharScore},
                 {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, WindowKind::TaxMatch},
                 {Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier, WindowKind::CharActive}};
    for (const auto& step : steps) {
        // Asked again at each step, because the focus moves with the active window. With no focus
        // widget the key goes to the main window.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
        QTest::keyClick(focus, step.key, step.modifiers);
        EXPECT_EQ(form_->mdiArea()->activeSubWindow(), SubWindow(step.active))
            << QKeySequence(step.key | step.modifiers).toString().toStdString();
    }
}

// The Web items open the addresses of the settings file; with none they are disabled, and a
// browser that cannot be started is said.
TEST_F(MainFormTest, WebItemsOpenTheAddressesOfTheSettingsFile) {
    QMenu* web = form_->findChild<QMenu*>("Web1");
    // The addresses are looked up when the menu is about to open, so the signal is sent again
    // after they change.
    emit web->aboutToShow();
    EXPECT_FALSE(form_->action("WebKeyLibrary1")->isEnabled());
    EXPECT_FALSE(form_->action("WebHomePage1")->isEnabled());

    settings_.values["Web/KeyLibrary"] = "https://keys.example/flora/";
    // The blanks around the address have to be gone when it reaches the shell.
    settings_.values["Web/HomePage"] = " https://publisher.example/ ";
    emit web->aboutToShow();
    ASSERT_TRUE(form_->action("WebKeyLibrary1")->isEnabled());
    RecordingShell shell;
    Manage::SetShell(&shell);
    form_->action("WebKeyLibrary1")->trigger();
    form_->action("WebHomePage1")->trigger();
    EXPECT_EQ(shell.targets, (std::vector<std::string>{"https://keys.example/flora/",
                                                       "https://publisher.example/"}));
    EXPECT_TRUE(dialogs_.texts().empty());

    // From here on the shell reports failure, and the message has to name the address that was
    // asked for.
    shell.opens = false;
    form_->action("WebHomePage1")->trigger();
    Manage::SetShell(nullptr);
    EXPECT_EQ(dialogs_.texts(),
              std::vector<std::string>{"The page https://publisher.example/ could not be "
                                       "opened: no web browser could be started."});
}

// Points the desktop's documents folder at a folder of the test for its lifetime.
class DocumentsFolderGuard {
public:
    // On Linux the desktop reads its documents folder from user-dirs.dirs in the folder that
    // XDG_CONFIG_HOME names. The old value is kept before the body changes the variable, and the
    // folder is created so that the entry names one that exists.
    explicit DocumentsFolderGuard(const testkeys::TempDir& dir)
        : old_(qgetenv("XDG_CONFIG_HOME")), folder_(dir.file("Papers")) {
        mkdir(folder_.c_str(), 0755);
        testkeys::WriteFile(dir.file("user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"" + folder_ + "\"\n");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.folder()));
    }
    ~DocumentsFolderGuard() { qputenv("XDG_CONFIG_HOME", old_); }
    const std::string& folder() const { return folder_; }

private:
    QByteArray old_;
    std::string folder_;
};

TEST_F(MainFormTest, OpenDialogStartsInTheDocumentsFolderUntilAKeyFolderIsKnown) {
    // Declared before the first Open command, so that the folder is in place when the starting
    // folder is looked up.
    const DocumentsFolderGuard documents(dir_);
    dialogs_.QueueOpenFile(std::nullopt);
    form_->action("Openkey1")->trigger();
    ASSERT_FALSE(dialogs_.fileRequests().empty());
    // No key has been opened yet, so there is no key folder to start from.
    EXPECT_EQ(dialogs_.fileRequests().back().initialPath, documents.folder());

    OpenThroughMenu(WriteKey("oak"));
    dialogs_.QueueOpenFile(std::nullopt);
    form_->action("Openkey1")->trigger();
    EXPECT_EQ(dialogs_.fileRequests().back().initialPath, Util::Folder());
    EXPECT_EQ(Util::Folder(), dir_.folder()) << "the open key's folder";
    // Papers lies inside the folder of the key, so this makes sure that the check above told the
    // two apart.
    EXPECT_NE(Util::Folder(), documents.folder());
}

}  // namespace

namespace {

TEST_F(MainFormTest, NewWindowsOpenWhereTheyCoverTheLeastOfTheOpenOnes) {
    const auto openThree = [this] {
        Manage::ShowCharScore();
        Manage::ShowCharActive();
        Manage::ShowCharHistory();
        std::vector<QRect> places;
        for (WindowKind kind :
             {WindowKind::CharScore, WindowKind::CharActive, WindowKind::CharHistory})
            places.push_back(SubWindow(kind)->geometry());
        return places;
    };
    SetClientSize(1000, 700);
    const QSize area = form_->mdiArea()->viewport()->size();
    std::vector<QRect> places = openThree();
    const QSize size = places[0].size();
    const QPoint farCorner(area.width() - size.width(), area.height() - size.height());
    EXPECT_EQ(places[0].topLeft(), QPoint(0, 0));
    EXPECT_EQ(places[1].topLeft(), farCorner) << "the second as far from the first as it can";
    EXPECT_EQ(places[2].topLeft(), QPoint(farCorner.x(), 0)) << "the third in the next corner";

    Manage::CloseAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openThree(), places) << "the frame keeps no place of the windows it closed";
    Manage::CloseAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form_.reset();
    form_ = std::make_unique<TMainForm>();
    RegisterProbeWindows();  // the new main window registered its own windows
    form_->show();
    SetClientSize(1000, 700);
    EXPECT_EQ(openThree(), places) << "nor does a new main window";
}

}  // namespace

// The Measurements window's command and button are there for a key with numeric characters;
// a damaged numeric file opens the key as its yes/no key, with a warning naming file and line.
TEST_F(MainFormTest, MeasurementsFollowTheKeysNumericFile) {
    const std::string oak = WriteKey("oak");
    const auto measurable = [this] {
        const bool item = form_->action("Measurements1")->isEnabled();
        EXPECT_EQ(form_->button("MeasureButton")->isEnabled(), item);
        return item;
    };
    OpenThroughMenu(oak);
    EXPECT_FALSE(measurable()) << "no numeric file";
    testkeys::WriteFile(
        dir_.file("oak.num"),
        testkeys::NumericFileBytes(
            {{"Leaf length", "mm", keyformat::NumericKind::Real, {"1-2", "3", ""}}}, 3));
    OpenThroughMenu(oak);
    EXPECT_TRUE(measurable());
    EXPECT_EQ(Util::NumericCount(), 1);

    testkeys::WriteFile(dir_.file("oak.num"),
                        "KIVO numeric characters 1\r\ncharacters\t1\ttaxa\t3\r\n"
                        "Leaf length\tmm\treal\r\n1-2\r\n6-4\r\n3\r\n");
    dialogs_.Clear();
    OpenThroughMenu(oak);
    EXPECT_TRUE(Util::KeyOpen()) << "the yes/no key opens";
    EXPECT_EQ(Util::NumericCount(), 0);
    EXPECT_FALSE(measurable());
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].kind, platform::MessageKind::Warning);
    EXPECT_NE(dialogs_.shown()[0].text.find("oak.num"), std::string::npos)
        << dialogs_.shown()[0].text;
    EXPECT_NE(dialogs_.shown()[0].text.find("line 5"), std::string::npos)
        << dialogs_.shown()[0].text;
}
