#pragma once

#include <optional>
#include <string>
#include <vector>

#include "keyformat/KeyWriter.h"
#include "kivoedit/model/CharacterIndex.h"

// The characters that the exports (SDD, DELTA, NEXUS) make of a key's states, so that the
// imports give the same states and cells back.
namespace kivoedit {

struct ExportCharacter {
    std::string name;                 // Windows-1252
    std::vector<int> keyStates;       // the key's states it stands for, from 0, in key order
    std::vector<std::string> states;  // its state names: "present", "absent" for a single state
    bool presentAbsent = false;       // one key state as the two states "present" and "absent"
    std::string heading;              // the index group it stands in ("" for none)
};

// The states of a character a taxon has, from 0 in the character's state order; empty for
// unknown.
std::vector<int> CodedStates(const ExportCharacter& character,
                             const std::function<char(int state, int taxon)>& cell, int taxon);

// The characters of the key, in the order of their first states: each index button whose
// states are a run in no other button, named "Caption: state" by its caption, becomes a
// character of those states when every taxon's cells on it are of a form an import gives back
// (one "+" and the rest "-", several "*" and the rest "-", or all unknown) and it has at most
// `mostStates` states; every other state becomes a character of the two states "present" and
// "absent", named by the state's text.
std::vector<ExportCharacter> ExportCharactersOf(const keyformat::KeyContent& key,
                                                const std::optional<CharacterIndex>& index,
                                                int mostStates = 1 << 30);

// The index of a key's content, when it has one that the editor reads.
std::optional<CharacterIndex> IndexOf(const keyformat::KeyContent& key);

}  // namespace kivoedit
