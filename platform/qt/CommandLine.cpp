#include "platform/qt/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

bool AsksForInformation(const char* argument) {
    for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
        if (std::strcmp(argument, option) == 0) return true;
    }
    return false;
}

}  // namespace

int& AnswerInformationWithoutDisplay(int& argc, char** argv) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (AsksForInformation(argv[i]) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "minimal");
            break;
        }
    }
    return argc;
}

KeyCommandLine::KeyCommandLine(const QString& description, const QString& keyHelp)
    : help_(parser_.addHelpOption()), version_(parser_.addVersionOption()) {
    parser_.setApplicationDescription(description);
    parser_.addPositionalArgument("KEY", keyHelp, "[KEY]");
}

CommandLine KeyCommandLine::Parse(const QStringList& arguments, const QString& currentFolder) {
    CommandLine line;
    if (!parser_.parse(arguments)) {
        line.error = parser_.errorText();
        return line;
    }
    line.help = parser_.isSet(help_);
    line.helpAll = parser_.isSet("help-all");
    line.version = parser_.isSet(version_);
    const QStringList keys = parser_.positionalArguments();
    if (keys.size() > 1) {
        line.error = QString("Only one KEY can be given; \"%1\" is one too many.").arg(keys[1]);
    } else if (keys.size() == 1) {
        const QString path = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(keys[0]));
        line.key = QFile::encodeName(path).toStdString();
    }
    return line;
}

void KeyCommandLine::ShowHelpAll() {
    parser_.process(QCoreApplication::arguments());
    std::exit(0);  // process() has shown the help and ended the program already
}

std::optional<std::string> KeyFromCommandLine(const QString& description, const QString& keyHelp) {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    KeyCommandLine parser(description, keyHelp);
    const CommandLine line = parser.Parse(QCoreApplication::arguments(), QDir::currentPath());
    if (!line.error.isEmpty()) {
        Print(stderr, program + ": " + line.error + "\nTry '" + program + " --help'.\n");
        std::exit(2);
    }
    if (line.helpAll) parser.ShowHelpAll();
    if (line.help) {
        Print(stdout, parser.HelpText());
        std::exit(0);
    }
    if (line.version) {
        Print(stdout, program + " " + QString(KIVO_VERSION) + "\n");
        std::exit(0);
    }
    return line.key;
}

}  // namespace platform
