#pragma once

#include <QMenu>
#include <string>

// The Language menu of both programs: System (the desktop's locale), English, Deutsch, ...
// The choice is kept in the program's settings file ([Interface] Language=CODE) and takes
// effect at the next start, which the menu tells the user.
namespace platform {

// The language chosen in the settings file at `settingsPath`: a catalogue code ("de"), "en",
// or "" for the system's. An unreadable file reads as "".
std::string ReadLanguageSetting(const std::string& settingsPath);
// FileError when the file cannot be written.
void WriteLanguageSetting(const std::string& settingsPath, const std::string& code);

// Installs the translations of a language ("" for the system's): Qt's catalogues for the
// windows and, through platform::Translate, for the texts of the Qt-free rooms.
void InstallLanguage(const std::string& code);
// The same for the language chosen in the settings file, before any window.
void InstallChosenLanguage(const std::string& settingsPath);

class LanguageMenu : public QMenu {
    Q_OBJECT

public:
    LanguageMenu(std::string settingsPath, QWidget* parent);

private:
    void Choose(const std::string& code);

    std::string settingsPath_;
};

}  // namespace platform
