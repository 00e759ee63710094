#pragma once

#include <vector>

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

}  // namespace BestStates
