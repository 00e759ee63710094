#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "kivowin/engine/Util.h"
#include "kivowin/ui/ChildWindows.h"
#include "kivowin/ui/IdentificationTools.h"
#include "kivowin/ui/ListForm.h"
#include "tests/kivowin/ui/MainFormFixture.h"

namespace {

// The menu items and the button of the identification tools, with their captions, shortcuts
// and the menus that hold them.
TEST_F(MainFormTest, IdentificationToolsHaveTheirItemsShortcutsAndButton) {
    const struct {
        const char* name;
        const char* menu;
        const char* caption;
        // Empty where an item has no shortcut, so one given by mistake would fail the comparison.
        QKeySequence shortcut;
    } items[] = {{"Best1", "Characters1", "&Best", QKeySequence("Ctrl+B")},
                 {"Findstate1", "Characters1", "&Find state...", QKeySequence("Ctrl+Shift+F")},
                 {"Compare1", "Taxa1", "&Compare...", {}},
                 {"Describe1", "Taxa1", "&Describe", {}},
                 {"Tolerance1", "Mode1", "&Tolerance...", {}}};
    for (const auto& item : items) {
        QAction* action = form_->action(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), item.caption) << item.name;
        EXPECT_EQ(action->shortcut(), item.shortcut) << item.name;
        auto* menu = form_->findChild<QMenu*>(item.menu);
        ASSERT_NE(menu, nullptr) << item.menu;
        EXPECT_TRUE(menu->actions().contains(action)) << item.name << " in " << item.menu;
    }
    QPushButton* best = form_->button("BestButton");
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->text(), "Best");

    OpenThroughMenu(WriteKey("oak"));
    ASSERT_TRUE(Util::KeyOpen());
    EXPECT_FALSE(Manage::IsOpen(Manage::WindowKind::CharBest));
    best->click();
    EXPECT_TRUE(Manage::IsOpen(Manage::WindowKind::CharBest)) << "the button opens Best";
    // Closed in between, so that the last check speaks for the menu item and not for the window
    // the button opened.
    Manage::Window(Manage::WindowKind::CharBest)->CloseWindow();
    form_->action("Best1")->trigger();
    EXPECT_TRUE(Manage::IsOpen(Manage::WindowKind::CharBest)) << "and so does the menu item";
}

TEST_F(MainFormTest, ToleranceFromTheModeMenuShowsInTheCountAndSurvivesARestart) {
    OpenThroughMenu(WriteKey("oak"));
    Manage::ScoreAndRefresh(0, Util::srPresent);  // "+--": Quercus alone
    EXPECT_EQ(form_->matchingCount()->text(), "1 Taxon Matches");
    int shownValue = -1;
    idtools::SetDialogHook([&shownValue](QDialog& dialog) {
        auto& ask = dynamic_cast<QInputDialog&>(dialog);
        shownValue = ask.intValue();
        EXPECT_EQ(ask.intMaximum(), 9);
        ask.setIntValue(2);
        return int(QDialog::Accepted);
    });
    form_->action("Tolerance1")->trigger();
    idtools::SetDialogHook(nullptr);
    EXPECT_EQ(shownValue, 0) << "the dialog starts at the present setting";
    EXPECT_EQ(form_->matchingCount()->text(), "3 Taxa Match (2 errors allowed)");

    EXPECT_EQ(form_->action("Tolerance1")->text(), "&Tolerance (2)...")
        << "the Mode menu shows the tolerance in force";

    form_->close();  // writes the settings
    form_.reset();
    Util::SetTolerance(0);  // a new run starts at the default until the settings are read
    form_ = std::make_unique<TMainForm>();
    form_->show();
    EXPECT_EQ(Manage::Tolerance(), 2);
    EXPECT_EQ(settings_.values.at("Modes/Tolerance"), "2");
}

// The keys go to the active window's list again after a command's dialog has closed or after
// Reset, wherever the focus was left.
TEST_F(MainFormTest, TheActiveListHasTheKeysAgainAfterADialogOrAReset) {
    RegisterChildWindows(form_.get());
    OpenThroughMenu(WriteKey("oak"));
    form_->button("ScoreButton")->click();
    auto* score = dynamic_cast<TListForm*>(Manage::Window(Manage::WindowKind::CharScore));
    ASSERT_NE(score, nullptr);
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    const struct {
        const char* name;
        std::function<void()> command;
    } cases[] = {
        {"resetButton", [this] { form_->button("ResetButton")->click(); }},
        {"resetItem", [this] { form_->action("Reset1")->trigger(); }},
        {"toleranceDialog",
         [this] {
             idtools::SetDialogHook([](QDialog&) { return int(QDialog::Rejected); });
             form_->action("Tolerance1")->trigger();
             idtools::SetDialogHook(nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form_->menuBar()->setFocus();  // as a menu or a closed dialog leaves it
        ASSERT_FALSE(score->KivoListBox->hasFocus());
        c.command();
        EXPECT_TRUE(score->KivoListBox->hasFocus());
    }
}

// "Unknown counts as a mismatch": a checked item of the Mode menu, shown in the count and
// kept in the settings.
TEST_F(MainFormTest, UnknownsAsMismatchesFromTheModeMenu) {
    OpenThroughMenu(WriteKey("oak"));
    QAction* item = form_->action("UnknownsMismatch1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Unknown counts as a mismatch");
    EXPECT_TRUE(form_->findChild<QMenu*>("Mode1")->actions().contains(item));
    EXPECT_FALSE(item->isChecked()) << "off by default";
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(Manage::UnknownsMismatch());
    EXPECT_EQ(form_->matchingCount()->text(), "3 Taxa Match (unknown = mismatch)");
    EXPECT_EQ(settings_.values.at("Modes/UnknownsMismatch"), "1") << "written at once";
    Manage::SetTolerance(1);
    EXPECT_EQ(form_->matchingCount()->text(), "3 Taxa Match (1 error allowed, unknown = mismatch)");
    Manage::SetTolerance(0);
    item->trigger();
    EXPECT_FALSE(Manage::UnknownsMismatch());
    EXPECT_EQ(settings_.values.at("Modes/UnknownsMismatch"), "0");
}

}  // namespace
