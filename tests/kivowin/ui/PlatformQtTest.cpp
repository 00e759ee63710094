#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include "keyformat/FileError.h"
#include "platform/Busy.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/QtBusy.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtShell.h"
#include "tests/kivowin/ui/MainFormFixture.h"

namespace {

using platform::Answer;
using platform::MessageButtons;
using platform::MessageKind;

// Copy of what a box displayed, taken while it was open, so that the checks can run after it has
// ended.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Shows one box through the Qt dialogs and answers it with `press` (a button, or Escape).
Answer ShowAndAnswer(MessageKind kind, const std::string& text, MessageButtons buttons,
                     std::optional<QMessageBox::StandardButton> press, BoxSeen& seen) {
    // Message does not return until the box is answered, so the handler has to be armed first; it
    // fills the caller's seen while Message is still running.
    AnswerNextDialog([&seen, press](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        seen = {box.windowTitle(), box.text(), box.icon(), box.standardButtons()};
        if (press) {
            box.button(*press)->click();
        } else {
            QTest::keyClick(&box, Qt::Key_Escape);
        }
    });
    platform::QtDialogs dialogs;
    return dialogs.Message(kind, text, buttons);
}

TEST(QtDialogsTest, MessageBoxesShowTheirKindTextAndButtons) {
    using B = QMessageBox;
    const struct {
        const char* name;
        MessageKind kind;
        MessageButtons buttons;
        // Empty means Escape. The expected answer is then Cancel if offered, otherwise No, or Ok
        // when that is the sole button.
        std::optional<QMessageBox::StandardButton> press;
        QString title;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons shown;
        Answer answer;
    } cases[] = {
        {"information", MessageKind::Information, MessageButtons::Ok, B::Ok, "Information",
         B::Information, B::Ok, Answer::Ok},
        {"warningYes", MessageKind::Warning, MessageButtons::YesNo, B::Yes, "Warning", B::Warning,
         B::Yes | B::No, Answer::Yes},
        {"errorClosed", MessageKind::Error, MessageButtons::Ok, std::nullopt, "Error", B::Critical,
         B::Ok, Answer::Ok},
        {"confirmNo", MessageKind::Confirmation, MessageButtons::YesNoCancel, B::No, "Confirm",
         B::Question, B::Yes | B::No | B::Cancel, Answer::No},
        {"confirmEscape", MessageKind::Confirmation, MessageButtons::YesNoCancel, std::nullopt,
         "Confirm", B::Question, B::Yes | B::No | B::Cancel, Answer::Cancel},
        {"yesNoEscape", MessageKind::Confirmation, MessageButtons::YesNo, std::nullopt, "Confirm",
         B::Question, B::Yes | B::No, Answer::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoxSeen seen;
        EXPECT_EQ(ShowAndAnswer(c.kind, "Sorry,  two spaces.", c.buttons, c.press, seen), c.answer);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.text, "Sorry,  two spaces.");
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, c.shown);
    }
}

// Message takes texts in two encodings. The first case is not valid UTF-8, so it must be read as
// Windows-1252; in the second, the pair C3 A9 is valid UTF-8 and must become one accented letter,
// not two characters.
TEST(QtDialogsTest, KeyTextsAndFileNamesAreBothShownRight) {
    const struct {
        const char* name;
        std::string bytes;
        QString shown;
    } cases[] = {
        {"windows1252Sign", "\xA9 KIVO \xE9t\xE9", QString::fromUtf8("\u00A9 KIVO \u00E9t\u00E9")},
        {"utf8Path", "Sorry, the directory \"/cl\xC3\xA9s/\" does not exist.",
         QString::fromUtf8("Sorry, the directory \"/cl\u00E9s/\" does not exist.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoxSeen seen;
        ShowAndAnswer(MessageKind::Information, c.bytes, MessageButtons::Ok, QMessageBox::Ok, seen);
        EXPECT_EQ(seen.text, c.shown);
    }
}

TEST(QtShellTest, TargetsBecomeUrlsWithoutACommandLine) {
    // Targets without a recognised scheme become file URLs under the current directory, so the
    // expected values are built from it. A space turns into %20, while ; and : stay.
    const std::string cwd = QDir::currentPath().toStdString();
    const struct {
        const char* name;
        std::string target;
        std::string url;
    } cases[] = {
        {"webAddress", "https://example.org/keys/", "https://example.org/keys/"},
        {"fileBesideTheKey", "QURO01.GIF", "file://" + cwd + "/QURO01.GIF"},
        {"shellCharactersStayAName", "a;rm -rf x.gif", "file://" + cwd + "/a;rm%20-rf%20x.gif"},
        {"unknownSchemeIsAFile", "javascript:alert(1)", "file://" + cwd + "/javascript:alert(1)"},
        {"blank", "   ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::ShellUrl(c.target), c.url);
    }
}

// A started opener is not yet an opened page: the failure is the opener's ending with one (or
// its not starting at all), and the opener is given the URL as its one argument.
TEST(QtShellTest, AnOpenerThatEndsWithAFailureIsReported) {
    testkeys::TempDir dir;
    const std::string seen = dir.file("argument");
    const std::string recorder = dir.file("opener");
    testkeys::WriteFile(recorder, "#!/bin/sh\nprintf '%s' \"$1\" > " + seen + "\nexit 0\n");
    ::chmod(recorder.c_str(), 0755);
    const struct {
        const char* name;
        std::string opener;
        bool failed;
    } cases[] = {
        {"opened", recorder, false},
        {"openerFails", "/bin/false", true},
        {"noSuchOpener", dir.file("no-such-opener"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::QtShell shell(QString::fromStdString(c.opener));
        bool failed = false;
        shell.OpenOrReport("https://example.org/keys/", [&failed] { failed = true; });
        // Until the opener has ended (the report comes with its end).
        const QDeadlineTimer deadline(10000);
        auto running = [&shell] {
            for (const QProcess* p : shell.findChildren<QProcess*>())
                if (p->state() != QProcess::NotRunning) return true;
            return false;
        };
        while (running() && !deadline.hasExpired()) QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(failed, c.failed);
    }
    EXPECT_EQ(testkeys::ReadFile(seen), "https://example.org/keys/");
}

TEST(QtBusyTest, TheHourglassShowsWhileAGuardLives) {
    platform::QtBusyIndicator busy;
    platform::SetBusyIndicator(&busy);
    try {
        platform::BusyGuard guard;
        // overrideCursor returns null while no override is set, so this must hold before the shape
        // is read.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Leaving by an exception shows that the guard's destructor puts the cursor back during
        // unwinding too.
        throw std::runtime_error("failure");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "restored on the way out";
    // The indicator is a local object, so its registration is cleared before it goes out of scope.
    platform::SetBusyIndicator(nullptr);
}

// Throws from its handler for User events alone; other events take the normal QObject path.
class ThrowingObject : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw keyformat::FileError("TREES.DAT", "Input/output error");
        }
        return QObject::event(event);
    }
};

TEST(KivoApplicationTest, AFileErrorReachingTheEventLoopIsShownAndTheProgramGoesOn) {
    platform::ScriptedDialogs dialogs;
    ThrowingObject object;
    QEvent event(QEvent::User);
    // If the application did not catch the exception during delivery, it would come out of this
    // call and fail the test. False means the event counts as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.shown()[0].text, "TREES.DAT: Input/output error");
    QEvent other(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &other));
    EXPECT_EQ(dialogs.shown().size(), 2u) << "still running, still reporting";
}

}  // namespace
