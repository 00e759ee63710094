#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

void TWaitCursor::Begin() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
void TWaitCursor::End() { QGuiApplication::restoreOverrideCursor(); }
