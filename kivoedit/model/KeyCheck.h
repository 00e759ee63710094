#pragma once

#include <functional>
#include <string>
#include <vector>

#include "keyformat/IndexFile.h"
#include "keyformat/NumericValue.h"

// What a key author should fix before publishing a key: taxa that no state separates, states
// that separate nothing, names that were cut or given twice, cells nobody knows, companion
// files that are missing or that KivoWin refuses to show, what the index gets wrong, and numeric
// characters with no value known. KivoEdit's
// key check and `kivokey check` both run it.
namespace kivoedit {

struct KeyProblem {
    std::string kind;     // a short word for the kind of problem, e.g. "code", "pair"
    std::string message;  // one line for the author, with numbers from 1 and names
    int taxon = -1;       // from 0, or -1
    int otherTaxon = -1;
    int state = -1;
    // An index button's problem: its group and its place in the group, from 0, or -1.
    int indexGroup = -1;
    int indexButton = -1;
    // A numeric character's problem: the character, from 0, or -1.
    int numeric = -1;
};

// The key as the check reads it.
struct KeyCheckSubject {
    std::vector<std::string> taxonTexts;  // the stored texts, with any "/", "|" and ">" parts
    std::vector<std::string> stateTexts;
    bool longNames = false;
    // The stored byte of a cell; asked only for states below `readableStates`.
    std::function<char(int taxon, int state)> cellByte;
    int readableStates = 0;
    // The folder the key's notes and pictures are named from, with a final "/".
    std::string folder;
    // The key's index, when it has one, and the file name its problems are told under.
    const keyformat::IndexDefinition* index = nullptr;
    std::string indexFileName;
    // The key's numeric characters, when it has any: two taxa whose full ranges of a numeric
    // character do not overlap are separated by it.
    const keyformat::NumericData* numeric = nullptr;
};

// The kind word as the user reads it ("pair" in the user's language); the JSON keeps `kind`.
std::string ShownKind(const std::string& kind);

// Appends the problems to `problems` in the order an author reads them: texts, cells and
// separation per state, numeric characters, pairs, index, companion files.
void CheckKey(const KeyCheckSubject& subject, std::vector<KeyProblem>& problems);

}  // namespace kivoedit
