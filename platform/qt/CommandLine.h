#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace platform {

// What a program's command line asks for. Qt's standard options (-platform, -style ...) are
// taken by QApplication before it is read; the rest is --help, --version and at most one KEY.
struct CommandLine {
    std::optional<std::string> key;  // absolute, in the file system's encoding
    bool help = false;
    bool helpAll = false;  // the help with Qt's own options
    bool version = false;
    QString error;  // a usage error; empty when the line is sound
};

// The command line of a KIVO program that opens one key.
class KeyCommandLine {
public:
    // `description` heads the --help text; `keyHelp` says what KEY is for.
    KeyCommandLine(const QString& description, const QString& keyHelp);

    // Reads `arguments` (the program's name first); a relative KEY is taken from
    // `currentFolder`.
    CommandLine Parse(const QStringList& arguments, const QString& currentFolder);
    // The --help text, the program named after the first of the arguments parsed.
    QString HelpText() const { return parser_.helpText(); }
    // Prints the help with Qt's own options and ends the program with 0.
    [[noreturn]] void ShowHelpAll();

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
};

// Before the application object is made: a command line that only asks for --help or
// --version is answered without a display (Qt's "minimal" platform), so that both work in a
// terminal with no desktop. Returns argc.
int& AnswerInformationWithoutDisplay(int& argc, char** argv);

// Reads the running application's command line. --help and --version print to standard
// output and end the program with 0; a usage error prints to standard error and ends it with
// 2. Otherwise the KEY given, if any.
std::optional<std::string> KeyFromCommandLine(const QString& description, const QString& keyHelp);

}  // namespace platform
