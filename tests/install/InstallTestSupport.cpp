/*
 * Runs outside programs to completion, reads files and folders, and hands the outcome back as
 * plain values. Failures come back as values too: a failed start, a timeout or a crash leaves
 * exitCode at -1, and a file that cannot be opened reads as empty. A caller that must tell these
 * apart looks at started and output.
 */
#include "tests/install/InstallTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

namespace installtest {

RunResult RunProgram(const QString& program, const QStringList& arguments, int timeoutMs) {
    return RunProgram(program, arguments, QProcessEnvironment::systemEnvironment(), timeoutMs);
}

RunResult RunProgram(const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& environment, int timeoutMs) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    RunResult result;
    result.started = process.waitForStarted();
    if (!result.started) {
        result.output = process.errorString();
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        // The killed process still has to be waited for, so that its last output can be collected
        // and the QProcess is not destroyed while it runs.
        process.kill();
        process.waitForFinished();
        result.output = QString::fromLocal8Bit(process.readAll()) + "\n(timed out)";
        return result;
    }
    result.output = QString::fromLocal8Bit(process.readAll());
    // After a crash exitCode() means nothing, so -1 stands in for it.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QStringList FilesBelow(const QString& folder) {
    QStringList files;
    QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << root.relativeFilePath(it.next());
    // Directory iteration has no fixed order; sorting lets callers compare lists.
    files.sort();
    return files;
}

QString DesktopEntryValue(const QString& desktopFile, const QString& key) {
    const QStringList lines = QString::fromUtf8(ReadBytes(desktopFile)).split('\n');
    bool inEntry = false;
    for (const QString& line : lines) {
        if (line.startsWith('[')) {
            // Each bracketed line sets the flag anew, so the same key in a later group is not
            // taken.
            inEntry = line.trimmed() == "[Desktop Entry]";
        } else if (inEntry && line.startsWith(key + "=")) {
            return line.mid(key.size() + 1).trimmed();
        }
    }
    return {};
}

const QList<Program>& Programs() {
    static const QList<Program> programs = {
        {"KivoWin", "io.github.kivo_key.KivoWin", "kivo"},
        {"KivoEdit", "io.github.kivo_key.KivoEdit", "kivo-edit"},
        {"kivokey", "", ""},
    };
    return programs;
}

}  // namespace installtest
