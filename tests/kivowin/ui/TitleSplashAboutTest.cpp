/*
 * Covers the title page, the splash window and the about box. The layout tests call
 * LayoutTitleLines directly with a panel height of 431, the reading test runs ReadTitleLines on
 * files it writes, and the form tests open a key and check the resulting labels in TKeyTitle. A
 * modal page blocks in exec or in the menu action's trigger, so its answer is armed with
 * AnswerNextDialog beforehand.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "kivowin/ui/FAbout.h"
#include "kivowin/ui/FSplash.h"
#include "kivowin/ui/FTitle.h"
#include "tests/kivowin/ui/MainFormFixture.h"

namespace {

std::vector<std::string> Lines(int n) {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.push_back("line " + std::to_string(i + 1));
    return lines;
}

// The step is 18 while the lines fit, otherwise the height divided by the count, and the block is
// centred with halves rounded down. Five lines start at (431 - 90) / 2 = 170. 23 lines take 414
// and still fit, while 24 would need 432. Thirty lines get 431 / 30 = 14, take 420 and start at 5.
TEST(TitleLayoutTest, LinesAreSpacedToFitAndCentred) {
    const struct {
        const char* name;
        int lines;
        int firstTop;
        int step;
    } cases[] = {{"fiveLines", 5, 170, 18},
                 {"twentyThreeKeepTheStep", 23, 8, 18},
                 {"thirtyLinesSqueeze", 30, 5, 14},
                 {"oneLine", 1, 206, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TitleLine> laid = LayoutTitleLines(Lines(c.lines), 431);
        ASSERT_EQ(laid.size(), static_cast<std::size_t>(c.lines));
        EXPECT_EQ(laid.front().top, c.firstTop);
        if (c.lines > 1) {
            EXPECT_EQ(laid[1].top - laid[0].top, c.step);
        }
    }
    EXPECT_TRUE(LayoutTitleLines({}, 431).empty());
}

// Outer spaces go first, so a mark behind them still counts as leading: a lower-case (c) becomes
// the single byte A9, and one code 3 is dropped. Later occurrences stay. A blank line still yields
// an entry, with empty text.
TEST(TitleLayoutTest, LinesLoseOuterSpacesAndShowTheCopyrightSign) {
    const struct {
        const char* name;
        std::string line;
        std::string shown;
    } cases[] = {
        {"outerSpacesAndSign", "   (c) 2026 KIVO (c)  ", "\xA9 2026 KIVO (c)"},
        {"capitalCStays", "  (C) 2026 KIVO", "(C) 2026 KIVO"},
        {"codeThreeAfterSpaces", "  \x03Trees of Europe ", "Trees of Europe"},
        {"codeThreeOnlyFirst", "\x03\x03X", "\x03X"},
        {"blankLine", "     ", ""},
        {"innerSpacesStay", " a  b ", "a  b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayoutTitleLines({c.line}, 431).front().text, c.shown);
    }
}

// The title page reads no more lines than its panel can show, and a file over the cap gives
// none, with the error box.
TEST_F(MainFormTest, TheTitleIsReadOnlyAsFarAsThePageShowsIt) {
    const std::size_t shown = TitleLinesShown(431);
    ASSERT_EQ(shown, 421u);
    const struct {
        const char* name;
        std::string bytes;
        std::size_t most;
        std::size_t lines;
        bool error;
    } cases[] = {
        {"fewer lines than shown", "a\r\nb\r\n\r\nc", shown, 4, false},
        {"one-byte lines up to the cap", std::string(keyformat::kMaxTitleFileBytes, '\n'), shown,
         shown, false},
        {"every line when asked", std::string(1000, '\r'), static_cast<std::size_t>(-1), 1000,
         false},
        {"over the cap", std::string(keyformat::kMaxTitleFileBytes + 1, '\n'), shown, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir_.file("title.des");
        testkeys::WriteFile(path, c.bytes);
        dialogs_.Clear();
        const std::vector<std::string> lines = ReadTitleLines(path, c.most);
        EXPECT_EQ(lines.size(), c.lines);
        const std::vector<std::string> all = keyformat::SplitLines(c.bytes);
        if (!c.error) {
            // Limited reading must give the first lines of the full split; this form of std::equal
            // compares just lines.size() elements.
            EXPECT_TRUE(std::equal(lines.begin(), lines.end(), all.begin()));
        }
        ASSERT_EQ(dialogs_.shown().size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(dialogs_.shown().front().text, path + ": File too large");
        }
    }
}

TEST_F(MainFormTest, TitlePageShowsTheKeysLinesAndAnswersOkOnly) {
    std::vector<std::string> title = Lines(4);
    title.push_back("  (c) The KIVO developers ");
    const std::string path = WriteKey("oak", title);
    OpenThroughMenu(path);

    TKeyTitle page(form_.get());
    EXPECT_EQ(page.windowTitle(), "oak KEY");
    ASSERT_EQ(page.lineLabels().size(), 5u);
    // Five lines start at 170, as in the layout test, with the next 18 lower. The labels are 20
    // high, so neighbours overlap by two pixels.
    EXPECT_EQ(page.lineLabels()[0]->geometry(), QRect(4, 170, 706, 20));
    EXPECT_EQ(page.lineLabels()[1]->y(), 188);
    EXPECT_EQ(page.lineLabels()[4]->text(), QString::fromUtf8("\u00A9 The KIVO developers"));
    EXPECT_EQ(page.lineLabels()[4]->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(page.okButton()->isDefault());

    AnswerNextDialog([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtn3"), Qt::LeftButton);
    });
    EXPECT_EQ(page.exec(), QDialog::Accepted);
    // Escape dismisses the page as OK does; only the close box declines the key.
    AnswerNextDialog([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(page.exec(), QDialog::Accepted);
    AnswerNextDialog([](QDialog& dialog) { dialog.close(); });
    EXPECT_NE(page.exec(), QDialog::Accepted);
}

TEST_F(MainFormTest, EscapeOnTheTitlePageOfANewKeyKeepsTheKeyOpen) {
    // The title page opens inside trigger(), so both its answer and the file choice are queued
    // before it.
    AnswerNextDialog([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    dialogs_.QueueOpenFile(WriteKey("oak"));
    form_->action("Openkey1")->trigger();
    EXPECT_EQ(form_->windowTitle(), "KIVO - oak");
    EXPECT_TRUE(Util::KeyOpen());
}

TEST_F(MainFormTest, AboutKeyDeclinedClosesTheKey) {
    OpenThroughMenu(WriteKey("oak"));
    // Accepting leaves the key open, so it is the later close that shuts it.
    AnswerNextDialog([](QDialog& dialog) { dialog.accept(); });
    form_->action("Aboutkey1")->trigger();
    EXPECT_EQ(form_->windowTitle(), "KIVO - oak");
    AnswerNextDialog([](QDialog& dialog) { dialog.close(); });
    form_->action("Aboutkey1")->trigger();
    EXPECT_EQ(form_->windowTitle(), "KIVO");
    EXPECT_FALSE(form_->action("Aboutkey1")->isEnabled());
}

TEST_F(MainFormTest, AnEmptyTitleFileGivesNoLines) {
    OpenThroughMenu(WriteKey("oak", {}));
    TKeyTitle page(form_.get());
    EXPECT_TRUE(page.lineLabels().empty());
    EXPECT_EQ(page.windowTitle(), "oak KEY");
}

TEST_F(MainFormTest, AnUnreadableTitleFileIsReportedAndThePageStillShows) {
    const std::string path = WriteKey("oak");
    OpenThroughMenu(path);
    // The title file is replaced by a directory once the key is open, so that reading fails
    // although the name exists. mkdir needs the name free, hence unlink before it.
    ASSERT_EQ(::unlink(dir_.file("oak.des").c_str()), 0);
    ASSERT_EQ(::mkdir(dir_.file("oak.des").c_str(), 0700), 0);
    // Drops earlier messages, so the one expected below comes from the constructor, which reads
    // the title without exec.
    dialogs_.Clear();
    TKeyTitle page(form_.get());
    EXPECT_TRUE(page.lineLabels().empty());
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.shown()[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(dialogs_.shown()[0].text, "oak.des: Is a directory");
    ::rmdir(dir_.file("oak.des").c_str());
}

TEST(SplashTest, EndsOnItsTimerOrAClick) {
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "click" : "timer");
        // The splash destroys itself after closing, so it is made with new and watched through a
        // QPointer, which turns null on destruction.
        QPointer<TSplashScreen> splash = new TSplashScreen;
        QSignalSpy closed(splash.data(), &TSplashScreen::Closed);
        splash->show();
        EXPECT_TRUE(splash->isVisible());
        EXPECT_EQ(closed.count(), 0);
        EXPECT_EQ(splash->timer()->interval(), 1750);
        EXPECT_TRUE(splash->timer()->isActive());
        if (click) {
            QTest::mouseClick(splash.data(), Qt::LeftButton, {}, QPoint(200, 20));
        } else {
            // Calls the timeout handler directly instead of waiting 1750 ms.
            splash->Timer1Timer();
        }
        EXPECT_EQ(closed.count(), 1) << "the start goes on when the splash says it closed";
        ASSERT_FALSE(splash.isNull()) << "destroyed only by the event loop";
        EXPECT_FALSE(splash->isVisible());
        // No event loop runs here, so the pending deferred delete has to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(splash.isNull()) << "the closed splash window is destroyed";
    }
}

TEST_F(MainFormTest, AboutBoxSitsOverTheClientAreaAndClosesWithOk) {
    SetClientSize(1000, 700);
    TAboutBox about(form_.get());
    EXPECT_EQ(about.size(), QSize(488, 325));
    const QPoint origin = form_->clientArea()->mapToGlobal(QPoint(0, 0));
    // Across the full width, x = 256. Vertically the box is centred in the height less 45, (700 -
    // 45 - 325) / 2 = 165, then moved down by 45 + 35, so y = 245.
    EXPECT_EQ(about.pos() - origin, QPoint((1000 - 488) / 2, (700 - 45 - 325) / 2 + 45 + 35));
    AnswerNextDialog([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
}

}  // namespace
