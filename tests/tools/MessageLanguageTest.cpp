#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TestKeys.h"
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

// What the kivokey program prints on `stream` (2 errors, 1 output), run with only `variables`
// set.
std::string ProgramPrints(const std::string& variables, const std::string& arguments, int stream) {
    const std::string command = "env -i " + variables + " '" + KIVO_KIVOKEY_PROGRAM + "' " +
                                arguments + (stream == 2 ? " 2>&1 >/dev/null" : " 2>/dev/null");
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        ::pclose(pipe);
    }
    return output;
}

std::string ProgramErrors(const std::string& variables, const std::string& arguments) {
    return ProgramPrints(variables, arguments, 2);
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

// The key check's report as a German user reads it; the JSON stays English, as do the key's
// own texts.
TEST(MessageLanguageTest, TheKeyCheckSpeaksTheLocalesLanguageAndItsJsonEnglish) {
    testkeys::TempDir dir;
    testkeys::TinyKey key;
    key.taxa = {"Abies alba/silver fir", "Picea abies/spruce", "Pinus sylvestris/pine"};
    key.states = {"Needles flat", "Cones hanging", "Bark scaly"};
    key.rows = {"+-+", "-+-", "---"};
    testkeys::WriteTinyKey(dir, "oak", key);
    const std::string check = "check '" + dir.file("oak.des") + "'";
    const std::string english = RunKivokey({"check", dir.file("oak.des")}).out;
    ASSERT_EQ(english,
              "separates-nothing: state 3 (Bark scaly): no taxon has it\n"
              "pair: taxon 1 (Abies alba) and taxon 3 (Pinus sylvestris): no state separates them\n"
              "2 problems found\n");
    EXPECT_EQ(ProgramPrints("LC_ALL=C", check, 1), english);
    EXPECT_EQ(ProgramPrints("LANG=de_DE.UTF-8", check, 1),
              "trennt-nichts: Auspr\xc3\xa4gung 3 (Bark scaly): kein Taxon hat sie\n"
              "Paar: Taxon 1 (Abies alba) und Taxon 3 (Pinus sylvestris): keine Auspr\xc3\xa4gung "
              "trennt sie\n"
              "2 Probleme gefunden\n");
    const std::string json = RunKivokey({"check", dir.file("oak.des"), "--json"}).out;
    ASSERT_NE(json.find("\"message\": \"state 3 (Bark scaly): no taxon has it\""),
              std::string::npos)
        << json;
    EXPECT_EQ(ProgramPrints("LANG=de_DE.UTF-8", check + " --json", 1), json);
}

// The help and the other human lines in the locale's language; the command names, options and
// JSON fields the help names stay as they are typed.
TEST(MessageLanguageTest, TheHelpAndInfoSpeakTheLocalesLanguage) {
    const std::string english = RunKivokey({"--help"}).out;
    ASSERT_EQ(english.rfind("usage: kivokey COMMAND KEY [options]\n", 0), 0u) << english;
    EXPECT_EQ(ProgramPrints("LC_ALL=C", "--help", 1), english);
    const std::string german = ProgramPrints("LANG=de_DE.UTF-8", "--help", 1);
    EXPECT_EQ(german.rfind("Aufruf: kivokey BEFEHL KEY [Optionen]\n", 0), 0u) << german;
    for (const char* typed :
         {"  check KEY [--json]", "\"best_characters\"", "  import-sdd FILE.xml OUT/NAME.des\n"}) {
        EXPECT_NE(german.find(typed), std::string::npos) << typed;
    }
    EXPECT_NE(german.find("\nR\xc3\xbc"
                          "ckgabewert: 0 Erfolg"),
              std::string::npos)
        << german;

    const std::string trees = "info '" + std::string(KIVO_SAMPLES_DIR) + "/TREES.DES'";
    const std::string info = ProgramPrints("LANG=de_DE.UTF-8", trees, 1);
    EXPECT_NE(info.find("\nTaxa: "), std::string::npos) << info;
    EXPECT_NE(info.find("\nKivoWin (h\xc3\xb6"
                        "chstens 10000): \xc3\xb6"
                        "ffnet ihn\n"),
              std::string::npos)
        << info;
    EXPECT_EQ(ProgramPrints("", trees, 1),
              RunKivokey({"info", std::string(KIVO_SAMPLES_DIR) + "/TREES.DES"}).out);
    EXPECT_EQ(ProgramErrors("LANG=de_DE.UTF-8", "compare"),
              "kivokey compare: KEY und zwei Taxa (Nummern oder Namen) werden ben\xc3\xb6tigt\n");
}
