#pragma once

#include <vector>

// The lists derived from the engine's state: the differentiating states, all taxa ranked by
// their mismatches, and the states that contradict one taxon. Each returns indexes (from 0)
// in its settled order; the windows make their items from them.
namespace Derived {

extern const char* const kDifferentiatingQuestion;
extern const char* const kTaxaByMismatchQuestion;

// Whether the size guard must ask before the list is computed.
bool DifferentiatingNeedsAsking();  // more than 10 matching taxa and more than 201 states
bool TaxaByMismatchNeedsAsking();   // more than 101 taxa

// The size guards: true when the list may be computed (at once, or on the user's Yes).
bool ConfirmDifferentiating();
bool ConfirmTaxaByMismatch();

// Unscored states that some but not all matching taxa may show, ascending by
// StateMatchCount, equal counts in index order.
std::vector<int> ListDifferentiating();
// Every taxon, ascending by mismatch count, equal counts in index order.
std::vector<int> ListTaxaByMismatch();
// States scored present or absent that conflict with the taxon, in index order.
std::vector<int> ListMismatchedStates(int taxon);

}  // namespace Derived
