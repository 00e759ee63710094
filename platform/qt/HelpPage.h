#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

namespace platform {

// The HTML help page (the user guide): the build's `configured` page when it exists, else the
// one installed beside the program (PREFIX/share/kivo/help/index.html); `configured` when
// neither is there, for the message that says so.
inline QString HelpPagePath(const QString& configured) {
    if (QFileInfo::exists(configured)) return configured;
    const QString installed =
        QCoreApplication::applicationDirPath() + "/../share/kivo/help/index.html";
    return QFileInfo::exists(installed) ? QFileInfo(installed).canonicalFilePath() : configured;
}

}  // namespace platform
