// KivoWin in German, and in English with no catalogue: the menus, the matching count and a
// message of the engine; in every language, buttons that show their whole captions and menus
// whose accelerators do not clash.
#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <map>

#include "kivowin/ui/ChildWindows.h"
#include "kivowin/ui/JpegDecoder.h"
#include "platform/Translate.h"
#include "platform/qt/LanguageMenu.h"
#include "platform/qt/QtText.h"
#include "tests/kivowin/ui/MainFormFixture.h"
#include "tests/support/JpegTestFiles.h"
#include "tests/support/MenuAccelerators.h"
#include "translations/Translations.h"

namespace {

class KivoWinLanguageTest : public MainFormTest {
protected:
    ~KivoWinLanguageTest() override {
        form_.reset();
        translations::RemoveTranslations();
        platform::SetTranslator(nullptr);
    }

    // The main window made again after the language is installed, as at a program's start;
    // with the real child windows or probes in their place.
    void StartIn(const std::string& language, bool realWindows = false) {
        platform::InstallLanguage(language);
        form_.reset();  // the program's one frame: the old one leaves before the new one comes
        form_ = std::make_unique<TMainForm>();
        if (realWindows)
            RegisterChildWindows(form_.get());
        else
            RegisterProbeWindows();
        form_->show();
    }

    QStringList MenuTitles() const {
        QStringList titles;
        for (QAction* menu : form_->menuBar()->actions()) titles << menu->text();
        return titles;
    }

    // The message shown for a start with a path that names no key, in Windows-1252.
    std::string NotAKeyMessage() {
        dialogs_.Clear();
        Manage::OpenStartKey("no-key-here");
        return dialogs_.texts().empty() ? std::string() : dialogs_.texts().back();
    }
};

std::string Win1252(const char* utf8) {
    return platform::FromQString(QString::fromUtf8(utf8)).value();
}

// The picture window's refusals: today's English with no catalogue, German with the German one.
TEST(KivoWinPictureLanguageTest, ThePicturesRefusalsAreInTheUsersLanguage) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* english;
        const char* german;
    };
    const std::vector<Case> cases = {
        {"empty", "", "The file is empty", "Die Datei ist leer"},
        {"not a JPEG", "\x89PNG\r\n\x1a\n", "Not a JPEG file: starts with 0x89 0x50",
         "Keine JPEG-Datei: beginnt mit 0x89 0x50"},
        {"cut short", EncodeTestJpeg(64, 64).substr(0, 400), "Premature end of JPEG file",
         "Die JPEG-Datei endet vorzeitig"},
        {"too many pixels", WithFrameSize(EncodeTestJpeg(64, 64), 30000, 30000),
         "The picture of 30000 x 30000 pixels is larger than this program shows",
         "Das Bild mit 30000 x 30000 Pixeln ist größer, als dieses Programm zeigt"},
    };
    const auto refusal = [](const std::string& bytes) {
        return jpeg::DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                QSize(800, 600))
            .error;
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.bytes), c.english) << c.name;
    platform::InstallLanguage("de");
    for (const Case& c : cases) EXPECT_EQ(refusal(c.bytes), Win1252(c.german)) << c.name;
    translations::RemoveTranslations();
    platform::SetTranslator(nullptr);
}

TEST_F(KivoWinLanguageTest, GermanShowsTranslatedMenusCountsAndMessages) {
    StartIn("de");
    EXPECT_EQ(MenuTitles(), (QStringList{"&Schlüssel", "&Merkmale", "&Taxa", "&Arbeitsfläche",
                                         "Mo&dus", "&Web", "&Hilfe"}));
    EXPECT_EQ(form_->action("Openkey1")->text(), "Ö&ffnen");
    EXPECT_EQ(form_->action("Tolerance1")->text(), "&Toleranz...");
    EXPECT_EQ(form_->button("ScoreButton")->text(), "Bewerten");
    EXPECT_EQ(NotAKeyMessage(), Win1252("„no-key-here“ ist leider kein KIVO-Schlüssel: Geben Sie "
                                        "den Pfad seiner Titeldatei (NAME.DES) an."));

    OpenThroughMenu(WriteKey("oak"));
    EXPECT_EQ(form_->matchingCount()->text(), "3 Taxa passen");
    Manage::ScoreAndRefresh(0, Util::srPresent);
    Manage::ScoreAndRefresh(1, Util::srPresent);
    EXPECT_EQ(form_->matchingCount()->text(), "1 Taxon passt");
    EXPECT_EQ(form_->action("Aboutkey1")->text(), "Über den &Schlüssel oak");
}

// English is the programs' own text: with no catalogue, as with English chosen, every text
// reads as it always did.
TEST_F(KivoWinLanguageTest, EnglishWithNoCatalogueIsTheProgramsOwnText) {
    for (const char* language : {"en", "C"}) {
        SCOPED_TRACE(language);
        StartIn(language);
        EXPECT_EQ(MenuTitles(), (QStringList{"&Key", "&Characters", "&Taxa", "&Desktop", "&Mode",
                                             "&Web", "&Help"}));
        EXPECT_EQ(form_->action("Openkey1")->text(), "&Open");
        EXPECT_EQ(form_->button("ScoreButton")->text(), "Score");
        EXPECT_EQ(NotAKeyMessage(),
                  "Sorry, \"no-key-here\" does not name a KIVO key: give the path "
                  "of its title file (NAME.DES).");
        OpenThroughMenu(WriteKey("oak"));
        EXPECT_EQ(form_->matchingCount()->text(), "3 Taxa Match");
        Manage::ScoreAndRefresh(0, Util::srPresent);
        Manage::ScoreAndRefresh(1, Util::srPresent);
        EXPECT_EQ(form_->matchingCount()->text(), "1 Taxon Matches");
        form_->action("Close1")->trigger();
    }
}

const char* const kLanguages[] = {"de", "fr", "es", "pt_BR", "en"};

// Where a button's style draws its caption, and the caption's width without its "&".
int CaptionRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}
int CaptionWidth(const QPushButton& button) {
    return button.fontMetrics().horizontalAdvance(QString(button.text()).remove('&'));
}

// Every shown button of the main window and its child windows: its caption fits it whole, and
// it covers no other button.
void ExpectWholeButtons(const QWidget& window) {
    std::map<const QWidget*, std::vector<const QPushButton*>> bars;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&window)) continue;
        const QWidget* bar = button->parentWidget();
        const QWidget* form = button->parentWidget();
        while (form->parentWidget() != nullptr &&
               qobject_cast<const QMdiSubWindow*>(form) == nullptr)
            form = form->parentWidget();
        const QString where = form->windowTitle() + ": " + button->text();
        EXPECT_LE(CaptionWidth(*button), CaptionRoom(*button)) << where.toStdString();
        for (const QPushButton* other : bars[bar])
            EXPECT_FALSE(other->geometry().intersects(button->geometry()))
                << where.toStdString() << " covers " << other->text().toStdString();
        bars[bar].push_back(button);
    }
}

TEST_F(KivoWinLanguageTest, ButtonsShowTheirWholeCaptionsInEveryLanguage) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        StartIn(language, true);
        OpenThroughMenu(WriteKey("oak"));
        Manage::ShowCharScore();
        Manage::ShowCharActive();
        Manage::ShowCharHistory();
        Manage::ShowCharDiff();
        Manage::ShowCharBest();
        Manage::ShowMatchingTaxa();
        Manage::ShowMismatchedTaxa();
        Manage::ShowCharSubset(0);
        ExpectWholeButtons(*form_);
        Manage::ToggleOr();  // the state windows' Or buttons now read "End Or"
        ExpectWholeButtons(*form_);
        Manage::ToggleOr();
        form_->action("Close1")->trigger();
    }
}

// The letters that choose the menus of the bar are different in every language, and no menu
// of a translation has more items sharing a letter than the English menu has.
TEST_F(KivoWinLanguageTest, MenuAcceleratorsClashNoMoreThanInEnglish) {
    StartIn("en");
    std::map<QString, int> english;
    for (QAction* title : form_->menuBar()->actions())
        english[title->menu()->objectName()] = SharedAccelerators(title->menu()->actions());
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        StartIn(language);
        const QList<QAction*> titles = form_->menuBar()->actions();
        QStringList texts;
        for (const QAction* title : titles) texts << title->text();
        EXPECT_EQ(SharedAccelerators(titles), 0) << texts.join(' ').toStdString();
        for (QAction* title : titles) {
            QStringList items;
            for (const QAction* item : title->menu()->actions()) items << item->text();
            EXPECT_LE(SharedAccelerators(title->menu()->actions()),
                      english[title->menu()->objectName()])
                << items.join(" | ").toStdString();
        }
    }
}

}  // namespace
