#pragma once

#include <vector>

#include "kivowin/engine/BestStates.h"
#include "kivowin/engine/Util.h"

// Numeric characters among the states worth asking next: each unanswered numeric character is
// asked as "at or below a cut, or above it?", at the cut that leaves the fewest matching taxa
// expected.
namespace BestStates {

struct MeasureOutcome {
    int character = 0;  // from 0, in key order
    double cut = 0;     // the end of a matching taxon's full range the question is asked at
    // 2M times the expected number of taxa left: the integer the list is ordered by, on the
    // same scale as the states' ((2P + U) Y + (2A + U) N).
    long long twiceMExpected = 0;
    double expected = 0;  // the matching taxa expected to be left by the answer
    bool operator==(const MeasureOutcome& other) const {
        return character == other.character && cut == other.cut &&
               twiceMExpected == other.twiceMExpected;
    }
};

// Over the M matching taxa (as the states' list takes them), every end x of a matching taxon's
// full range is a cut: P taxa lie wholly at or below it (high <= x), A wholly above (low > x),
// U the rest (the range spans x, or the value is unknown or inapplicable). Answered below the
// cut leaves L = P + U, above it H = A + U, each with the taxa of the other side that have
// fewer mismatches than the tolerance. E(x) = ((2P + U) L + (2A + U) H) / 2M; a character's E
// is its lowest E(x) and its cut the lowest x giving it. The list holds the unanswered
// characters whose E is below M, ascending by E (compared as integers), equal ones in key
// order. Empty with no key open or no matching taxon.
std::vector<MeasureOutcome> ListBestMeasures(const Util::Identification& id);
std::vector<MeasureOutcome> ListBestMeasures();  // on the program's identification

// One row of the Best list with states, numeric characters and the index's characters.
struct RankedRow {
    enum class Kind { State, Measure, Character };
    Kind kind = Kind::State;
    int number = 0;  // the state, the numeric character or the button, from 0
    int item = 0;    // its position in the list it came from
    double expected = 0;
};
// The three lists in one, ascending by the expected number left (values closer than 1e-9 x M
// count as equal, which keeps apart every two different integers of the states and the numeric
// characters); equal ones come states first in state order, then numeric characters in key
// order, then buttons in index order.
std::vector<RankedRow> RankWithMeasures(const std::vector<Outcome>& states,
                                        const std::vector<MeasureOutcome>& measures,
                                        const std::vector<CharacterOutcome>& characters,
                                        int matchCount);

}  // namespace BestStates
