#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "kivowin/ui/IdentificationTools.h"
#include "tests/kivowin/ui/MainFormFixture.h"

namespace {

// The menu items and the button of the identification tools, with their captions, shortcuts
// and the menus that hold them.
TEST_F(MainFormTest, IdentificationToolsHaveTheirItemsShortcutsAndButton) {
    const struct {
        const char* name;
        const char* menu;
        const char* caption;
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

    form_->close();  // writes the settings
    form_.reset();
    Util::SetTolerance(0);  // a new run starts at the default until the settings are read
    form_ = std::make_unique<TMainForm>();
    form_->show();
    EXPECT_EQ(Manage::Tolerance(), 2);
    EXPECT_EQ(settings_.values.at("Modes/Tolerance"), "2");
}

}  // namespace
