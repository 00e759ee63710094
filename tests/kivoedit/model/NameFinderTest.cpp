#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivoedit/model/NameFinder.h"

namespace {

TEST(NameFinder, EveryWordInAnyOrderIgnoringCaseAndAccents) {
    struct Case {
        const char* name;
        const char* query;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"Quercus robur", "robur", true},
        {"Quercus robur", "ROB quer", true},
        {"Quercus robur", "robur petraea", false},
        {"Pr\xFCnella vulgaris", "prunella", true},            // ü
        {"\xC9rable champ\xEAtre", "erable champetre", true},  // É, ê
        {"Str\xE4ucher \xDF", "straucher ss", true},           // ä, ß
        {"\x8Akoda \x9Cil", "skoda oeil", true},               // Š, œ
        {"prunella", "Pr\xFCnella", true},                     // the query is folded too
        {"Abies", "", false},
        {"Abies", "   ", false},
        {"Abies", "bies", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.query);
        EXPECT_EQ(kivoedit::NameMatches(c.name, c.query), c.matches);
    }
}

TEST(NameFinder, NextAndPreviousGoRoundTheList) {
    const std::vector<std::string> names = {"Abies alba", "Picea abies", "Larix", "Abies grandis"};
    struct Case {
        const char* name;
        const char* query;
        int from;
        bool forward;
        bool includeFrom;
        int found;
    };
    const std::vector<Case> cases = {
        {"first_from_before", "abies", -1, true, false, 0},
        {"stays_on_a_match_while_typing", "abies", 1, true, true, 1},
        {"next", "abies", 1, true, false, 3},
        {"next_wraps", "abies", 3, true, false, 0},
        {"previous", "abies", 0, false, false, 3},
        {"previous_from_after", "larix", -1, false, false, 2},
        {"only_match_found_again", "larix", 2, true, false, 2},
        {"none", "pinus", 0, true, true, -1},
        {"empty_query", "", 0, true, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kivoedit::FindName(names, c.query, c.from, c.forward, c.includeFrom), c.found);
    }
    EXPECT_EQ(kivoedit::FindName({}, "a", 0, true, true), -1);
}

}  // namespace
