#include "platform/qt/QtBusy.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

void QtBusyIndicator::Begin() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}
void QtBusyIndicator::End() {
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace platform
