#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "platform/qt/QtText.h"

namespace platform {

std::string ShellUrl(const std::string& target) {
    const QString text = PathToQString(target).trimmed();
    if (text.isEmpty()) return "";
    static const QStringList kSchemes = {"http", "https", "ftp", "mailto", "file"};
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && kSchemes.contains(url.scheme().toLower())) {
        return url.toString(QUrl::FullyEncoded).toStdString();
    }
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(text))
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

bool QtShell::Open(const std::string& target) {
    const std::string url = ShellUrl(target);
    if (url.empty()) return false;
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

}  // namespace platform
