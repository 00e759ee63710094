#include <QApplication>

#include "EditorForms.h"
#include "FKivoEditMain.h"
#include "WaitCursor.h"
#include "platform/Busy.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("KIVO Edit");
    QApplication::setApplicationDisplayName("KIVO Edit");
    TWaitCursor waitCursor;
    platform::SetBusyIndicator(&waitCursor);
    TfrmKivoEditMain* window = CreateEditorForms();
    window->show();
    const int result = application.exec();
    DestroyEditorForms();
    platform::SetBusyIndicator(nullptr);
    return result;
}
