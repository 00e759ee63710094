#include <QGuiApplication>
#include <QScreen>
#include <memory>
#include <optional>
#include <string>

#include "kivoedit/ui/EditorSettings.h"
#include "kivoedit/ui/FKivoEditMain.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "platform/qt/CommandLine.h"
#include "platform/qt/DesktopIdentity.h"
#include "platform/qt/KivoApplication.h"
#include "platform/qt/LanguageMenu.h"
#include "platform/qt/QtBusy.h"
#include "platform/qt/QtDialogs.h"

int main(int argc, char** argv) {
    platform::KivoApplication application(argc, argv);
    platform::InstallChosenLanguage(kivoedit::SettingsPath());
    const std::optional<std::string> key = platform::KeyFromCommandLine(
        "KIVO Edit: write identification keys: taxa, character states and the data matrix.",
        "The key to open for editing: its title file (NAME.DES).");
    QApplication::setApplicationName("KIVO Edit");
    QApplication::setApplicationDisplayName("KIVO Edit");
    platform::SetDesktopIdentity(KIVO_DESKTOP_ID);
    platform::QtBusyIndicator hourglass;
    platform::SetBusyIndicator(&hourglass);
    auto owned = std::make_unique<TfrmKivoEditMain>();
    TfrmKivoEditMain* window = owned.get();
    // Centred on the desktop.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
    platform::QtDialogs dialogs(window);
    dialogs.setDefaultFolder(platform::QtDialogs::DocumentsFolder());
    platform::SetDialogs(&dialogs);
    window->show();
    if (key) window->OpenKeyFile(*key);
    const int result = application.exec();
    platform::SetDialogs(nullptr);
    owned.reset();
    platform::SetBusyIndicator(nullptr);
    return result;
}
