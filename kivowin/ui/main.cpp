#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

#include "kivowin/engine/IniSettings.h"
#include "kivowin/engine/Manage.h"
#include "kivowin/ui/FAbout.h"
#include "kivowin/ui/FMain.h"
#include "kivowin/ui/FSplash.h"
#include "platform/ErrorBox.h"
#include "platform/IniFile.h"
#include "platform/qt/CommandLine.h"
#include "platform/qt/DesktopIdentity.h"
#include "platform/qt/KivoApplication.h"
#include "platform/qt/LanguageMenu.h"
#include "platform/qt/QtBusy.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtShell.h"

int main(int argc, char** argv) {
    platform::KivoApplication application(argc, argv);
    platform::InstallChosenLanguage(platform::KivoSettingsPath());
    const std::string key =
        platform::KeyFromCommandLine(
            "KIVO: identify a plant by scoring the character states of a specimen.",
            "The key to open instead of the last one: its title file (NAME.DES).")
            .value_or("");
    platform::SetDesktopIdentity(KIVO_DESKTOP_ID);
    platform::QtDialogs dialogs;
    platform::SetDialogs(&dialogs);
    platform::QtBusyIndicator busy;
    platform::SetBusyIndicator(&busy);
    platform::QtShell shell;
    Manage::SetShell(&shell);
    IniSettings settings(platform::KivoSettingsPath());
    Manage::SetSettingsStore(&settings);

    {
        QEventLoop splashShowing;
        auto* splash = new TSplashScreen;
        QObject::connect(splash, &TSplashScreen::Closed, &splashShowing, &QEventLoop::quit);
        splash->show();
        splash->repaint();
        splashShowing.exec();
    }

    QApplication::setApplicationName("KIVO");
    TMainForm mainForm;
    dialogs.setParent(&mainForm);
    // Without a window manager a maximized window keeps its size; give it the screen first.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        mainForm.setGeometry(screen->availableGeometry());
    }
    mainForm.showMaximized();
    {
        TAboutBox about(&mainForm);
        about.exec();
    }
    platform::RunCommand([&key] { Manage::OpenStartKey(key); });
    const int result = application.exec();
    Manage::SetSettingsStore(nullptr);
    platform::SetDialogs(nullptr);
    platform::SetBusyIndicator(nullptr);
    Manage::SetShell(nullptr);
    return result;
}
