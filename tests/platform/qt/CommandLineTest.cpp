#include <gtest/gtest.h>

#include <QStringList>

#include "platform/qt/CommandLine.h"

namespace {

using platform::CommandLine;
using platform::KeyCommandLine;

CommandLine Parse(const QStringList& arguments) {
    KeyCommandLine parser("A KIVO program.", "The key to open.");
    return parser.Parse(QStringList{"KivoWin"} + arguments, "/home/ann/keys");
}

TEST(CommandLineTest, AKeyIsMadeAbsoluteAgainstTheCurrentFolder) {
    struct Case {
        const char* name;
        QStringList arguments;
        std::optional<std::string> key;
    };
    const Case cases[] = {
        {"nothing", {}, std::nullopt},
        {"relative", {"OAK.DES"}, "/home/ann/keys/OAK.DES"},
        {"relative below", {"flora/oak.des"}, "/home/ann/keys/flora/oak.des"},
        {"relative above", {"../OAK.DES"}, "/home/ann/OAK.DES"},
        {"absolute", {"/srv/keys/ASH.DES"}, "/srv/keys/ASH.DES"},
        {"after --, a name like an option", {"--", "-odd.des"}, "/home/ann/keys/-odd.des"},
        {"non-ASCII name",
         {QString::fromUtf8("Eichenw\xc3\xa4lder.DES")},
         "/home/ann/keys/Eichenw\xc3\xa4lder.DES"},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments);
        EXPECT_TRUE(line.error.isEmpty()) << c.name << ": " << line.error.toStdString();
        EXPECT_EQ(line.key, c.key) << c.name;
        EXPECT_FALSE(line.help || line.helpAll || line.version) << c.name;
    }
}

TEST(CommandLineTest, HelpAndVersionAreAskedForAndUsageErrorsSayWhatIsWrong) {
    struct Case {
        const char* name;
        QStringList arguments;
        bool help, helpAll, version;
        QString error;
    };
    const Case cases[] = {
        {"--help", {"--help"}, true, false, false, ""},
        {"-h", {"-h"}, true, false, false, ""},
        {"--help-all", {"--help-all"}, false, true, false, ""},
        {"--version", {"--version"}, false, false, true, ""},
        {"-v with a key", {"-v", "OAK.DES"}, false, false, true, ""},
        {"unknown option", {"--bogus"}, false, false, false, "Unknown option 'bogus'."},
        {"two keys",
         {"OAK.DES", "ASH.DES"},
         false,
         false,
         false,
         "Only one KEY can be given; \"ASH.DES\" is one too many."},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.help, c.help) << c.name;
        EXPECT_EQ(line.helpAll, c.helpAll) << c.name;
        EXPECT_EQ(line.version, c.version) << c.name;
        EXPECT_EQ(line.error.toStdString(), c.error.toStdString()) << c.name;
        if (!c.error.isEmpty()) {
            EXPECT_EQ(line.key, std::nullopt) << c.name;
        }
    }
}

TEST(CommandLineTest, HelpNamesTheKeyAndTheOptions) {
    KeyCommandLine parser("KIVO: identify a plant.", "The key to open instead of the last one.");
    parser.Parse({"KivoWin"}, "/");
    const std::string help = parser.HelpText().toStdString();
    for (const char* part : {"[options] [KEY]", "KIVO: identify a plant.", "--version", "--help",
                             "The key to open instead of the last one."}) {
        EXPECT_NE(help.find(part), std::string::npos) << part << " in\n" << help;
    }
}

TEST(CommandLineTest, OnlyHelpOrVersionIsAnsweredWithoutADisplay) {
    struct Case {
        std::vector<const char*> arguments;
        bool withoutDisplay;
    };
    const Case cases[] = {
        {{"KivoWin"}, false},
        {{"KivoWin", "OAK.DES"}, false},
        {{"KivoWin", "--version"}, true},
        {{"KivoWin", "OAK.DES", "-h"}, true},
        {{"KivoWin", "--help-all"}, true},
        {{"KivoWin", "--", "--help"}, false},  // a key named --help
        {{"KivoWin", "--helpful"}, false},
    };
    for (const Case& c : cases) {
        const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
        qunsetenv("QT_QPA_PLATFORM");
        std::vector<char*> argv;
        for (const char* a : c.arguments) argv.push_back(const_cast<char*>(a));
        argv.push_back(nullptr);
        int argc = static_cast<int>(c.arguments.size());
        EXPECT_EQ(&platform::AnswerInformationWithoutDisplay(argc, argv.data()), &argc);
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM") == "minimal", c.withoutDisplay) << c.arguments.back();
        qputenv("QT_QPA_PLATFORM", saved);
    }
    // A platform the user chose is kept.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* arguments[] = {"KivoWin", "--version", nullptr};
    int argc = 2;
    platform::AnswerInformationWithoutDisplay(argc, const_cast<char**>(arguments));
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "offscreen");
}

}  // namespace
