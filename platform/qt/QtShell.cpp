#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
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

void QtShell::OpenOrReport(const std::string& target, const std::function<void()>& failed) {
    const std::string url = ShellUrl(target);
    if (url.empty()) {
        failed();
        return;
    }
    const QString opener =
        QDir::isAbsolutePath(opener_) ? opener_ : QStandardPaths::findExecutable(opener_);
    if (opener.isEmpty()) {
        if (!Open(target)) failed();
        return;
    }
    // The process stays with the shell until it ends: an opener of a plain desktop waits for
    // the browser it started.
    auto* process = new QProcess(this);
    process->setProgram(opener);
    process->setArguments({QString::fromStdString(url)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this,
            [process, failed](int code, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || code != 0) failed();
                process->deleteLater();
            });
    connect(process, &QProcess::errorOccurred, this, [process, failed](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart) return;
        failed();
        process->deleteLater();
    });
    process->start();
}

}  // namespace platform
