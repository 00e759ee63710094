#include "kivoedit/exchange/ExportCharacters.h"

#include <algorithm>

namespace kivoedit {

namespace {

char CellAt(const keyformat::KeyContent& key, int state, int taxon) {
    const char cell = key.cell(state, taxon);
    return cell == '+' || cell == '-' || cell == '*' ? cell : '?';
}

// Whether every taxon's cells on the run of states are of a form that an import of a
// categorical character gives back.
bool CellsRoundTrip(const keyformat::KeyContent& key, int first, int count) {
    for (int t = 0; t < static_cast<int>(key.taxa.size()); ++t) {
        int plus = 0, minus = 0, star = 0;
        for (int s = first; s < first + count; ++s) {
            const char cell = CellAt(key, s, t);
            plus += cell == '+';
            minus += cell == '-';
            star += cell == '*';
        }
        const bool unknown = plus + minus + star == 0;
        const bool alone = plus == 1 && minus == count - 1;
        const bool several = star >= 2 && star + minus == count;
        if (!unknown && !alone && !several) return false;
    }
    return true;
}

// A button that can be a character: the caption "Caption" of states "Caption: ..." that form
// a run of at least two states listed by no other button.
struct Run {
    int first = -1;
    int count = 0;
    std::string caption;
    std::string heading;
};

}  // namespace

std::vector<int> CodedStates(const ExportCharacter& character,
                             const std::function<char(int state, int taxon)>& cell, int taxon) {
    std::vector<int> states;
    if (character.presentAbsent) {
        const char code = cell(character.keyStates[0], taxon);
        if (code == '+' || code == '*') states.push_back(0);
        if (code == '-' || code == '*') states.push_back(1);
        return states;
    }
    for (std::size_t s = 0; s < character.keyStates.size(); ++s) {
        const char code = cell(character.keyStates[s], taxon);
        if (code == '+' || code == '*') states.push_back(static_cast<int>(s));
    }
    return states;
}

std::optional<CharacterIndex> IndexOf(const keyformat::KeyContent& key) {
    if (!key.index) return std::nullopt;
    return CharacterIndex::Read(*key.index, static_cast<int>(key.states.size()));
}

std::vector<ExportCharacter> ExportCharactersOf(const keyformat::KeyContent& key,
                                                const std::optional<CharacterIndex>& index,
                                                int mostStates) {
    const int stateCount = static_cast<int>(key.states.size());
    std::vector<int> listings(static_cast<std::size_t>(stateCount), 0);
    std::vector<std::string> headingOf(static_cast<std::size_t>(stateCount));
    std::vector<Run> runAt(static_cast<std::size_t>(stateCount));
    if (index) {
        for (const IndexGroupOfButtons& group : index->groups) {
            for (const IndexButton& button : group.buttons) {
                for (const int s : button.States()) {
                    if (s < 0 || s >= stateCount) continue;
                    ++listings[static_cast<std::size_t>(s)];
                    if (headingOf[static_cast<std::size_t>(s)].empty())
                        headingOf[static_cast<std::size_t>(s)] = group.caption;
                }
            }
        }
        for (const IndexGroupOfButtons& group : index->groups) {
            for (const IndexButton& button : group.buttons) {
                const std::vector<int> states = button.States();
                const int count = static_cast<int>(states.size());
                if (count < 2 || count > mostStates || states[0] < 0 || states.back() >= stateCount)
                    continue;
                const std::string prefix = button.text + ": ";
                bool run = true;
                for (int i = 0; i < count && run; ++i) {
                    const int s = states[static_cast<std::size_t>(i)];
                    const std::string& text = key.states[static_cast<std::size_t>(s)];
                    run = s == states[0] + i && listings[static_cast<std::size_t>(s)] == 1 &&
                          text.size() > prefix.size() &&
                          text.compare(0, prefix.size(), prefix) == 0;
                }
                // Two states "present" and "absent" would read back as one state.
                const bool presentAbsent =
                    run && count == 2 &&
                    key.states[static_cast<std::size_t>(states[0])] == prefix + "present" &&
                    key.states[static_cast<std::size_t>(states[1])] == prefix + "absent";
                if (run && !presentAbsent && CellsRoundTrip(key, states[0], count))
                    runAt[static_cast<std::size_t>(states[0])] = {states[0], count, button.text,
                                                                  group.caption};
            }
        }
    }
    std::vector<ExportCharacter> characters;
    for (int s = 0; s < stateCount;) {
        const Run& run = runAt[static_cast<std::size_t>(s)];
        ExportCharacter character;
        if (run.count > 0) {
            character.name = run.caption;
            character.heading = run.heading;
            for (int state = s; state < s + run.count; ++state) {
                character.keyStates.push_back(state);
                character.states.push_back(
                    key.states[static_cast<std::size_t>(state)].substr(run.caption.size() + 2));
            }
            s += run.count;
        } else {
            character.name = key.states[static_cast<std::size_t>(s)];
            character.heading = headingOf[static_cast<std::size_t>(s)];
            character.keyStates = {s};
            character.states = {"present", "absent"};
            character.presentAbsent = true;
            ++s;
        }
        characters.push_back(std::move(character));
    }
    return characters;
}

}  // namespace kivoedit
