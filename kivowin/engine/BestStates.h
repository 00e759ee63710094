#pragma once

#include <cmath>
#include <vector>

#include "keyformat/IndexFile.h"
#include "kivowin/engine/Util.h"

// The states worth scoring next: every unscored state whose scoring can remove a matching
// taxon, ranked by the number of matching taxa expected to be left after scoring it.
namespace BestStates {

// One state of the list and the matching taxa left by each answer.
struct Outcome {
    int state = 0;  // from 0
    int yes = 0;    // left when it is scored present: the taxa with it present, both or unknown,
                    // and those that stay whatever the answer
    int no = 0;     // left when it is scored absent: absent, both or unknown, and those
    double expected = 0;  // the matching taxa expected to be left by its answer
    bool operator==(const Outcome& other) const {
        return state == other.state && yes == other.yes && no == other.no;
    }
};

// Over the M matching taxa (during an OR group, the preview's), a state has P taxa present,
// A absent and U both or unknown. A taxon with fewer mismatches than the tolerance stays
// whatever the answer, so scored present the state leaves Y = P + U + (such taxa among A), and
// scored absent N = A + U + (such taxa among P). Each taxon equally likely and a both-or-unknown
// one answering either way with even chance, the expected number left is
// ((2P + U) Y + (2A + U) N) / 2M. The list holds the unscored states for which it is below M,
// ascending by it (compared as integers), equal values in state order.
std::vector<Outcome> ListBest(Util::Identification& id);
std::vector<Outcome> ListBest();  // on the program's identification

// A button of the index asked as one question: "which of its states?".
struct CharacterOutcome {
    int button = 0;       // the entry's number, from 0
    int states = 0;       // the states it is asked with
    double expected = 0;  // the matching taxa expected to be left by the answer
    bool operator==(const CharacterOutcome& other) const {
        return button == other.button && states == other.states &&
               std::abs(expected - other.expected) < 1e-9;
    }
};

// Each button none of whose states is scored present is a character, asked with its unscored
// states (each once, in range order; at least two). Over the M matching taxa, a taxon answers
// with each of its k states present or both alike (1/k each), a taxon with none of them with
// any of the button's states alike; f(s) sums those shares. L(s) is the matching taxa left if
// s is scored present (cell not absent, or fewer mismatches than the tolerance). The expected
// number left is E = sum of f(s) L(s) / M; listed when below M and some matching taxon has
// not all its states absent, ascending by E (values closer than 1e-9 x M equal, then in button
// order).
std::vector<CharacterOutcome> ListBestCharacters(Util::Identification& id,
                                                 const keyformat::IndexDefinition& index);
// On the program's identification and its key's index (none without an index file).
std::vector<CharacterOutcome> ListBestCharacters();

// Both lists at once, as ListBest and ListBestCharacters make them (no characters without an
// index), their counting shared among the same threads.
struct BothLists {
    std::vector<Outcome> states;
    std::vector<CharacterOutcome> characters;
};
BothLists ListBestBoth(Util::Identification& id, const keyformat::IndexDefinition& index);
BothLists ListBestBoth();  // on the program's identification and its key's index

// One row of a list of states and characters together.
struct Row {
    bool character = false;
    int number = 0;  // the state, or the button
    int item = 0;    // its position in the list it came from
    double expected = 0;
};
// States and characters in one list by expected number left: values closer than 1e-9 x M count
// as equal, and then states come first in state order, then buttons in index order.
std::vector<Row> RankTogether(const std::vector<Outcome>& states,
                              const std::vector<CharacterOutcome>& characters, int matchCount);

}  // namespace BestStates
