#include "platform/qt/LanguageMenu.h"

#include <QActionGroup>

#include "keyformat/FileError.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "translations/Translations.h"

namespace platform {

namespace {

constexpr char kSection[] = "Interface";
constexpr char kKey[] = "Language";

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

void InstallChosenLanguage(const std::string& settingsPath) {
    translations::InstallTranslations(QString::fromStdString(ReadLanguageSetting(settingsPath)));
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
