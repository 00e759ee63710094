// KivoEdit in German, and in English with no catalogue: the menus, the pages and a message;
// in every language, buttons that show their whole captions and menus whose accelerators do
// not clash.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

#include "kivoedit/ui/FKivoEditMain.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Translate.h"
#include "platform/qt/LanguageMenu.h"
#include "platform/qt/QtText.h"
#include "tests/support/MenuAccelerators.h"
#include "translations/Translations.h"

namespace {

class KivoEditLanguageTest : public ::testing::Test {
protected:
    ~KivoEditLanguageTest() override {
        window_.reset();
        translations::RemoveTranslations();
        platform::SetTranslator(nullptr);
    }

    // The window made after the language is installed, as at the program's start.
    void StartIn(const std::string& language) {
        window_.reset();
        platform::InstallLanguage(language);
        window_ = std::make_unique<TfrmKivoEditMain>();
    }

    QStringList MenuTitles() const {
        QStringList titles;
        for (QAction* menu : window_->menuBar()->actions()) titles << menu->text();
        return titles;
    }

    QStringList PageTitles() const {
        auto* pages = window_->findChild<QTabWidget*>();
        QStringList titles;
        for (int i = 0; pages != nullptr && i < pages->count(); ++i) titles << pages->tabText(i);
        return titles;
    }

    QString ActionText(const char* name) const {
        auto* action = window_->menuBar()->findChild<QAction*>(name);
        return action != nullptr ? action->text() : QString();
    }

    // The message of Edit > Move to with no key open, in Windows-1252.
    std::string MoveToMessage() {
        dialogs_.Clear();
        window_->menuBar()->findChild<QAction*>("EditMoveTo")->trigger();
        return dialogs_.texts().empty() ? std::string() : dialogs_.texts().back();
    }

    platform::ScriptedDialogs dialogs_;
    std::unique_ptr<TfrmKivoEditMain> window_;
};

TEST_F(KivoEditLanguageTest, GermanShowsTranslatedMenusPagesAndMessages) {
    StartIn("de");
    EXPECT_EQ(MenuTitles(), (QStringList{"&Datei", "&Bearbeiten", "Daten&eingabe", "&SLIKS",
                                         "&Werkzeuge", "&Hilfe"}));
    EXPECT_EQ(PageTitles(), (QStringList{"Titel", "Taxa", "Merkmalsausprägungen", "Daten",
                                         "Numerische Merkmale", "Index"}));
    EXPECT_EQ(ActionText("MenuOpenkey"), "Ö&ffnen");
    EXPECT_EQ(ActionText("MenuBycharacterstate"), "Nach &Merkmalsausprägung");
    EXPECT_EQ(ActionText("MenuCheckKey"), "Schlüssel &prüfen");
    EXPECT_EQ(window_->windowTitle(), "KIVO Edit");
    EXPECT_EQ(MoveToMessage(),
              platform::FromQString(
                  QString::fromUtf8("Wählen Sie ein Taxon auf der Seite Taxa oder eine "
                                    "Merkmalsausprägung auf der Seite Merkmalsausprägungen, um es "
                                    "an eine andere Nummer zu verschieben."))
                  .value());
}

// English is the program's own text: with no catalogue, as with English chosen, every text
// reads as it always did.
TEST_F(KivoEditLanguageTest, EnglishWithNoCatalogueIsTheProgramsOwnText) {
    for (const char* language : {"en", "C"}) {
        SCOPED_TRACE(language);
        StartIn(language);
        EXPECT_EQ(MenuTitles(),
                  (QStringList{"&File", "&Edit", "&Data entry", "&SLIKS", "&Tools", "&Help"}));
        EXPECT_EQ(PageTitles(), (QStringList{"Title", "Taxa", "Character states", "Data",
                                             "Numeric characters", "Index"}));
        EXPECT_EQ(ActionText("MenuOpenkey"), "&Open");
        EXPECT_EQ(ActionText("MenuBycharacterstate"), "By &character state");
        EXPECT_EQ(MoveToMessage(),
                  "Select a taxon on the Taxa page, or a character state on the Character "
                  "states page, to move it to another number.");
    }
}

// The letters that choose the menus of the bar are different in every language, and no menu
// of a translation has more items sharing a letter than the English menu has.
TEST_F(KivoEditLanguageTest, MenuAcceleratorsClashNoMoreThanInEnglish) {
    StartIn("en");
    std::map<QString, int> english;
    for (QAction* title : window_->menuBar()->actions())
        english[title->menu()->objectName()] = SharedAccelerators(title->menu()->actions());
    for (const char* language : {"de", "fr", "es", "pt_BR", "en"}) {
        SCOPED_TRACE(language);
        StartIn(language);
        const QList<QAction*> titles = window_->menuBar()->actions();
        EXPECT_EQ(SharedAccelerators(titles), 0) << MenuTitles().join(' ').toStdString();
        for (QAction* title : titles) {
            QStringList items;
            for (const QAction* item : title->menu()->actions()) items << item->text();
            EXPECT_LE(SharedAccelerators(title->menu()->actions()),
                      english[title->menu()->objectName()])
                << items.join(" | ").toStdString();
        }
    }
}

// Whether a button shows its caption whole: a tool button is as wide as its style asks for its
// text, a push button's caption fits where its style draws it.
bool ShowsWholeCaption(const QAbstractButton& button) {
    if (qobject_cast<const QToolButton*>(&button) != nullptr)
        return button.width() >= button.sizeHint().width();
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return button.fontMetrics().horizontalAdvance(QString(button.text()).remove('&')) <=
           room.width();
}

TEST_F(KivoEditLanguageTest, ButtonsShowTheirWholeCaptionsInEveryLanguage) {
    for (const char* language : {"de", "fr", "es", "pt_BR", "en"}) {
        SCOPED_TRACE(language);
        StartIn(language);
        window_->show();
        auto* pages = window_->findChild<QTabWidget*>();
        ASSERT_NE(pages, nullptr);
        for (int page = 0; page < pages->count(); ++page) {
            // A layout gives its buttons the width they ask for; a button of fixed width must
            // be wide enough itself.
            QWidget* shown = pages->widget(page);
            for (const QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
                const bool fixed = button->minimumWidth() == button->maximumWidth();
                if (button->text().isEmpty() || !button->isVisibleTo(shown) || !fixed) continue;
                EXPECT_TRUE(ShowsWholeCaption(*button))
                    << pages->tabText(page).toStdString() << ": " << button->text().toStdString()
                    << " in " << button->width();
            }
        }
    }
}

}  // namespace
