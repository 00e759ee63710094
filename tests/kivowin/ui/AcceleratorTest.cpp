/*
 * Sends Alt+letter keys to the list box of a state window and checks which window's buttons
 * answer. Score and Active windows are open side by side in one main form, and setActiveSubWindow
 * decides whose turn it is. The results are read from the shared scores in Util, so a press that
 * lands in the wrong window shows up as a changed score.
 */
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include "kivowin/ui/FCActive.h"
#include "kivowin/ui/FCScore.h"
#include "kivowin/ui/FMain.h"
#include "tests/kivowin/ui/UiFixture.h"

namespace {

// The buttons' accelerators act in the active child window only, although every state window
// has the same ones.
class AcceleratorTest : public UiTest {};

TEST_F(AcceleratorTest, AltLetterPressesTheButtonOfTheActiveWindow) {
    testkeys::TinyKey key;
    key.taxa = {"A", "B"};
    key.states = {"s1", "s2"};
    key.rows = {"+-", "++"};
    OpenKey(key);
    TMainForm main;
    main.resize(900, 700);
    main.show();
    // Keyboard focus needs an active top-level window, so the test stops here if it never becomes
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    Manage::ShowCharScore();
    Manage::ShowCharActive();
    auto* score = dynamic_cast<TCharScore*>(Manage::Window(Manage::WindowKind::CharScore));
    auto* active = dynamic_cast<TCharActive*>(Manage::Window(Manage::WindowKind::CharActive));
    ASSERT_TRUE(score && active);
    main.mdiArea()->setActiveSubWindow(score);
    score->KivoListBox->setFocus();
    score->KivoListBox->SelectPosition(1);
    QTest::keyClick(score->KivoListBox, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(Util::ScoreCode(1), Util::scPresent);
    QTest::keyClick(score->KivoListBox, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(Util::ScoreCode(1), Util::scAbsent);
    QTest::keyClick(score->KivoListBox, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(Util::ScoreCode(1), Util::scNone) << "Clear, not the Characters menu";
    QTest::keyClick(score->KivoListBox, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(Util::OrMode());
    EXPECT_EQ(active->OrButton->text(), "End &Or");

    // In the other window its own buttons answer; the Score window's do not.
    main.mdiArea()->setActiveSubWindow(active);
    active->KivoListBox->setFocus();
    active->KivoListBox->SelectPosition(-1);
    // Only the Score window has a selection now; if its button answered, state 0 would be scored.
    score->KivoListBox->SelectPosition(0);
    QTest::keyClick(active->KivoListBox, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(Util::ScoreCode(0), Util::scNone);
    Manage::CloseAllWindows();
    FlushClosedWindows();
}

}  // namespace
