#include "platform/qt/LanguageMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <optional>

#include "keyformat/FileError.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Translate.h"
#include "platform/qt/QtText.h"
#include "translations/Translations.h"

namespace platform {

namespace {

constexpr char kSection[] = "Interface";
constexpr char kKey[] = "Language";

// The Qt-free rooms' texts through the installed catalogues, in Windows-1252 like the rest of
// their texts; a translation that has no Windows-1252 spelling leaves the English source.
bool TranslateWithQt(const char* context, const char* source, const char* disambiguation, int n,
                     std::string& translation) {
    const QString text = QCoreApplication::translate(context, source, disambiguation, n);
    if (text == QLatin1String(source)) return false;
    std::optional<std::string> bytes = FromQString(text);
    if (!bytes) return false;
    translation = std::move(*bytes);
    return true;
}

}  // namespace

std::string ReadLanguageSetting(const std::string& settingsPath) {
    IniFile file(settingsPath);
    try {
        file.Load();
    } catch (const keyformat::FileError&) {
        return "";
    }
    return file.Read(kSection, kKey);
}

void WriteLanguageSetting(const std::string& settingsPath, const std::string& code) {
    IniFile file(settingsPath);
    file.Load();
    file.Write(kSection, kKey, code);
    file.Save();
}

void InstallLanguage(const std::string& code) {
    translations::InstallTranslations(QString::fromStdString(code));
    SetTranslator(&TranslateWithQt);
}

void InstallChosenLanguage(const std::string& settingsPath) {
    InstallLanguage(ReadLanguageSetting(settingsPath));
}

LanguageMenu::LanguageMenu(std::string settingsPath, QWidget* parent)
    : QMenu(tr("&Language"), parent), settingsPath_(std::move(settingsPath)) {
    setObjectName("LanguageMenu");
    auto* group = new QActionGroup(this);
    const std::string chosen = ReadLanguageSetting(settingsPath_);
    for (const translations::Language& language : translations::Languages()) {
        const std::string code = language.code;
        QAction* item = addAction(code.empty() ? tr("System") : QString::fromUtf8(language.name));
        item->setObjectName(QString("Language_%1").arg(code.empty() ? "System" : code.c_str()));
        item->setCheckable(true);
        item->setChecked(code == chosen);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, code] { Choose(code); });
    }
}

void LanguageMenu::Choose(const std::string& code) {
    try {
        WriteLanguageSetting(settingsPath_, code);
    } catch (const keyformat::FileError& error) {
        ShowMessage(MessageKind::Error, error.what());
        return;
    }
    ShowMessage(MessageKind::Information,
                tr("The new language shows when the program starts again.").toStdString());
}

}  // namespace platform
