#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kivoedit/exchange/ImportReport.h"

// A DELTA data set as its three files give it: the specifications (`specs`), the character
// list (`chars`) and the item descriptions (`items`). Texts are Windows-1252 and still hold
// their comments and RTF marks; what could not be read is listed in `report`.
namespace kivoedit::delta {

enum class CharacterType { UnorderedMultistate, OrderedMultistate, Integer, Real, Text };

struct Character {
    CharacterType type = CharacterType::UnorderedMultistate;
    int declaredStates = 2;
    std::optional<int> implicitValue;
    bool listed = false;  // found in the character list
    std::string feature;
    std::string unit;  // an integer or real character's text after its feature, as written
    std::vector<std::string> states;  // as listed, state 1 first
    bool Multistate() const {
        return type == CharacterType::UnorderedMultistate ||
               type == CharacterType::OrderedMultistate;
    }
};

// The states of `controlling` that make the `dependents` inapplicable.
struct Dependency {
    int controlling = 0;
    std::set<int> states;
    std::vector<int> dependents;
};

// One attribute of an item: the character number and the text after its comma ("" and
// hasValue false when the character is given with a comment only).
struct Attribute {
    int character = 0;
    bool hasValue = false;
    std::string value;
    std::string comment;  // the comments between the number and its comma, as written
};

struct Item {
    std::string name;  // the text before the "/" that ends it, comments included
    std::vector<Attribute> attributes;
};

// A heading of the character list (*CHARACTER HEADINGS): it stands before `character`.
struct Heading {
    int character = 0;
    std::string text;  // as written
};

// The most characters read: far more than any data set has, and more than the editor's 2000
// states could hold of multistate characters; those after it are skipped and reported.
constexpr int kMostCharacters = 20000;

struct DataSet {
    std::vector<Character> characters;  // character n at index n - 1
    int declaredCharacters = 0;         // *NUMBER OF CHARACTERS, also when over kMostCharacters
    std::vector<Heading> headings;      // ascending by character, one per character at most
    std::vector<Dependency> dependencies;
    std::vector<Item> items;  // ParseDataSet's; ImportDeltaFolder reads them one at a time
    std::string show;         // the data set's *SHOW text, as written
    ImportReport report;
};

// Thrown for a file that is not DELTA: the file and what it lacks.
struct NotDelta {
    std::string file;
    std::string what;
};

// Reads the three files' texts (already Windows-1252). `names` name the files in NotDelta.
DataSet ParseDataSet(const std::string& specs, const std::string& chars, const std::string& items,
                     const std::string (&names)[3]);

// The specifications and the character list only; the items follow with ReadItems. The
// report goes on from `report`.
DataSet ParseCharacters(const std::string& specs, const std::string& chars,
                        const std::string (&names)[3], ImportReport report = {});

// Reads the item descriptions one at a time, each handed to `take`, holding no more than one
// item: an item keeps the first attribute of each character of the set, and attributes of
// characters that do not exist are reported. Once `take` returns false the rest are only
// counted. Returns the number of items in the file. NotDelta when there is no
// *ITEM DESCRIPTIONS.
long long ReadItems(const std::string& items, const std::string& name, DataSet& set,
                    const std::function<bool(Item&&)>& take);

}  // namespace kivoedit::delta
