#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/tools/KivokeyRun.h"
#include "tools/kivokey/MessageLanguage.h"

namespace {

using Variables = std::map<std::string, std::string>;

kivokey::Environment EnvironmentOf(const Variables& variables) {
    return [&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

// What the kivokey program prints on its error stream, run with only `variables` set.
std::string ProgramErrors(const std::string& variables, const std::string& arguments) {
    const std::string command =
        "env -i " + variables + " '" + KIVO_KIVOKEY_PROGRAM + "' " + arguments + " 2>&1 >/dev/null";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        ::pclose(pipe);
    }
    return output;
}

}  // namespace

TEST(MessageLanguageTest, LocalesFollowTheEnvironmentAsACommandLineProgramReadsIt) {
    struct Case {
        Variables variables;
        std::vector<std::string> locales;
        bool utf8;
    };
    const std::vector<Case> cases = {
        {{}, {}, false},
        {{{"LANG", "C"}}, {}, false},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}, true},  // C ignores LANGUAGE
        {{{"LANG", "POSIX"}}, {}, false},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}, true},
        {{{"LANG", "de_DE.utf8"}, {"LC_MESSAGES", "fr_FR.ISO-8859-1"}}, {"fr_FR"}, false},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES.UTF-8"}}, {"es_ES"}, true},
        {{{"LC_ALL", ""}, {"LANG", "pt_BR.UTF-8@x"}}, {"pt_BR"}, true},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:es_ES::de"}},
         {"fr", "es_ES", "de", "de_DE"},
         true},
    };
    for (const Case& c : cases) {
        const kivokey::Environment environment = EnvironmentOf(c.variables);
        const std::string name = c.variables.count("LANG") ? c.variables.at("LANG") : "(none)";
        EXPECT_EQ(kivokey::MessageLocales(environment), c.locales) << name;
        EXPECT_EQ(kivokey::LocaleSpeaksUtf8(environment), c.utf8) << name;
    }
}

TEST(MessageLanguageTest, TheChosenCatalogueIsTheFirstThatExists) {
    const std::vector<std::pair<Variables, std::string>> cases = {
        {{{"LANG", "de_AT.UTF-8"}}, "de"},
        {{{"LANG", "it_IT.UTF-8"}, {"LANGUAGE", "it:fr"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}, ""},  // English first: no catalogue
        {{{"LANG", "it_IT.UTF-8"}}, ""},
        {{{"LANG", "C"}}, ""},
    };
    for (const auto& [variables, language] : cases) {
        EXPECT_EQ(kivokey::InstallMessageLanguage(EnvironmentOf(variables)), language)
            << variables.at("LANG");
    }
    // Back to the English sources for the other tests of this program.
    EXPECT_EQ(kivokey::InstallMessageLanguage(EnvironmentOf({})), "");
}

TEST(MessageLanguageTest, AGermanLocaleSpeaksGermanAndTheCLocaleTodaysEnglish) {
    EXPECT_EQ(ProgramErrors("LC_ALL=de_DE.UTF-8", "info"),
              "kivokey info: ein KEY (Schl\xc3\xbcssel) wird ben\xc3\xb6tigt\n");
    // Without a UTF-8 codeset the message is in the 8-bit text of the key files.
    EXPECT_EQ(ProgramErrors("LANG=de_DE", "info"),
              "kivokey info: ein KEY (Schl\xfcssel) wird ben\xf6tigt\n");
    EXPECT_EQ(ProgramErrors("LANG=fr_FR.UTF-8 LANGUAGE=de", "frob").substr(0, 33),
              "kivokey: unbekannter Befehl frob\n");

    const std::string english = RunKivokey({"frob"}).err;
    ASSERT_EQ(english.rfind("kivokey: unknown command frob\nusage: kivokey", 0), 0u) << english;
    EXPECT_EQ(ProgramErrors("LC_ALL=C LANGUAGE=de", "frob"), english);
    EXPECT_EQ(ProgramErrors("", "frob"), english);
    EXPECT_EQ(ProgramErrors("LANG=en_GB.UTF-8", "info"), "kivokey info: a KEY is needed\n");
}
