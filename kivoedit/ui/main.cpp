#include <QGuiApplication>
#include <QScreen>

#include "EditorForms.h"
#include "FKivoEditMain.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"
#include "platform/qt/DesktopIdentity.h"
#include "platform/qt/KivoApplication.h"
#include "platform/qt/QtBusy.h"
#include "platform/qt/QtDialogs.h"

int main() {
    platform::KivoApplication application;
    QApplication::setApplicationName("KIVO Edit");
    QApplication::setApplicationDisplayName("KIVO Edit");
    platform::SetDesktopIdentity(KIVO_DESKTOP_ID);
    platform::QtBusyIndicator hourglass;
    platform::SetBusyIndicator(&hourglass);
    TfrmKivoEditMain* window = CreateEditorForms();
    // Centred on the desktop.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
    platform::QtDialogs dialogs(window);
    dialogs.setDefaultFolder(platform::QtDialogs::DocumentsFolder());
    platform::SetDialogs(&dialogs);
    window->show();
    const int result = application.exec();
    platform::SetDialogs(nullptr);
    DestroyEditorForms();
    platform::SetBusyIndicator(nullptr);
    return result;
}
