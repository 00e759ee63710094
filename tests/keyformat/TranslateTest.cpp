// The texts of the Qt-free rooms: the English source with no translator, the translator's text
// with one, and the arguments filled in as QString::arg fills them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "keyformat/Translate.h"

namespace {

// A catalogue of one context: "line %1: %2" and a plural text.
bool ScriptedCatalogue(const char* context, const char* source, const char*, int n,
                       std::string& translation) {
    if (std::strcmp(context, "Test") != 0) return false;
    if (std::strcmp(source, "line %1: %2") == 0) {
        translation = "Zeile %1: %2";
        return true;
    }
    if (std::strcmp(source, "%n taxa") == 0) {
        translation = n == 1 ? "%n Taxon" : "%n Taxa";
        return true;
    }
    return false;
}

class TranslateTest : public ::testing::Test {
protected:
    ~TranslateTest() override { keyformat::SetTranslator(nullptr); }
};

TEST_F(TranslateTest, TheSourceShowsUnlessTheCatalogueHoldsTheText) {
    EXPECT_EQ(keyformat::Translate("Test", "line %1: %2"), "line %1: %2");
    EXPECT_EQ(keyformat::Translate("Test", "%n taxa", nullptr, 3), "3 taxa");
    keyformat::SetTranslator(&ScriptedCatalogue);
    EXPECT_EQ(keyformat::Translate("Test", "line %1: %2"), "Zeile %1: %2");
    EXPECT_EQ(keyformat::Translate("Test", "%n taxa", nullptr, 1), "1 Taxon");
    EXPECT_EQ(keyformat::Translate("Test", "%n taxa", nullptr, 12), "12 Taxa");
    EXPECT_EQ(keyformat::Translate("Other", "line %1: %2"), "line %1: %2");
    EXPECT_EQ(keyformat::Translate("Test", "not in it"), "not in it");
}

TEST_F(TranslateTest, ArgumentsAreFilledInByTheirNumbers) {
    struct Case {
        std::string text;
        std::vector<std::string> values;
        std::string filled;
    };
    const std::vector<Case> cases = {
        {"line %1: %2", {"4", "cut short"}, "line 4: cut short"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1 again", {"x"}, "x and x again"},
        // A value holding an argument's mark stays as it is: key texts may hold "%2".
        {"%1: %2", {"50%2 cover", "ok"}, "50%2 cover: ok"},
        // A number with no value, a lone "%" and "%0" are left as written.
        {"%1 of %3, 100%", {"one", "two"}, "one of %3, 100%"},
        {"%0 stays", {"v"}, "%0 stays"},
    };
    for (const Case& c : cases) {
        std::string filled;
        switch (c.values.size()) {
            case 1:
                filled = keyformat::Args(c.text, {c.values[0]});
                break;
            default:
                filled = keyformat::Args(c.text, {c.values[0], c.values[1]});
                break;
        }
        EXPECT_EQ(filled, c.filled) << c.text;
    }
    EXPECT_EQ(keyformat::Arg(keyformat::Arg("%2 then %1", "a"), 7), "7 then a");
}

}  // namespace
