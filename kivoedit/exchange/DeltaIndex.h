#pragma once

#include <string>
#include <vector>

#include "kivoedit/exchange/DeltaDataSet.h"
#include "kivoedit/model/CharacterIndex.h"

namespace kivoedit::delta {

// A multistate character as the imported key holds it: its number in the data set, its name
// (Windows-1252, comments removed) and where its states stand among the key's states.
struct KeyCharacter {
    int number = 0;
    std::string name;
    int firstState = 0;  // from 0
    int stateCount = 0;
};

// Characters to a group when the data set has no headings.
constexpr int kCharactersPerGroup = 20;

// The character index of an imported key: one button per character, its text the character's
// name and its range the character's states, in character order. With headings, a group for
// each heading that stands before a character (the characters before the first in a group
// "Characters"); without, groups of kCharactersPerGroup consecutive characters named by their
// numbers. The index file's limits are kept: characters beyond its most buttons get none, which
// is added to `report`; `note` says what was made ("5 buttons, one per ...").
CharacterIndex IndexOfCharacters(const std::vector<KeyCharacter>& characters,
                                 const std::vector<Heading>& headings, int stateCount,
                                 std::vector<std::string>& report, std::string& note);

}  // namespace kivoedit::delta
