#pragma once

// The program's identity on the desktop: the icon of its windows and the name of its desktop
// entry (which also names the icon in the icon theme). The icon comes from the installed theme
// when there is one and from the program's resources (":/icons", added by the build) otherwise.

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QString>

namespace platform {

inline void SetDesktopIdentity(const QString& desktopId) {
    QIcon bundled;
    QDirIterator it(":/icons", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) bundled.addFile(it.next());
    QGuiApplication::setWindowIcon(QIcon::fromTheme(desktopId, bundled));
    QGuiApplication::setDesktopFileName(desktopId);
}

}  // namespace platform
