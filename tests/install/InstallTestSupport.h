#pragma once

// Helpers of the install and package tests: running the build's tools and the installed
// programs, and the table of what the build makes.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace installtest {

struct RunResult {
    bool started = false;
    int exitCode = -1;
    QString output;  // standard output and standard error together
};

// Runs a program with its arguments, no shell between; waits at most timeoutMs.
RunResult RunProgram(const QString& program, const QStringList& arguments, int timeoutMs = 300000);
// The same in the given environment.
RunResult RunProgram(const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& environment, int timeoutMs = 300000);

QByteArray ReadBytes(const QString& path);

// The paths of the regular files below a folder, relative to it, sorted.
QStringList FilesBelow(const QString& folder);

// The value of a key in the [Desktop Entry] group of a desktop entry, empty when absent.
QString DesktopEntryValue(const QString& desktopFile, const QString& key);

struct Program {
    QString name;        // the executable
    QString appId;       // its desktop entry, metainfo and icon name; empty for a command-line tool
    QString iconSource;  // base name of its artwork in data/icons/
};

// The three programs, whether this build makes them, and their desktop identity.
const QList<Program>& Programs();

}  // namespace installtest
