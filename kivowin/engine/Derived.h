#pragma once

#include <vector>

#include "kivowin/engine/Identification.h"

// The lists derived from an identification: the differentiating states, all taxa ranked by
// their mismatches, and the states that contradict one taxon. Each returns indexes (from 0)
// in its settled order; the windows make their items from them. The functions without an
// identification work on the program's.
namespace Derived {

// Whether a list is large enough that the user must confirm before it is computed.
bool DifferentiatingNeedsAsking(const Util::Identification& id);  // > 10 matching, > 201 states
bool TaxaByMismatchNeedsAsking(const Util::Identification& id);   // more than 101 taxa
bool DifferentiatingNeedsAsking();
bool TaxaByMismatchNeedsAsking();

// Unscored states that some but not all matching taxa may show, ascending by
// StateMatchCount, equal counts in index order.
std::vector<int> ListDifferentiating(Util::Identification& id);
// Every taxon, ascending by mismatch count, equal counts in index order.
std::vector<int> ListTaxaByMismatch(const Util::Identification& id);
// States scored present or absent that conflict with the taxon, in index order.
std::vector<int> ListMismatchedStates(Util::Identification& id, int taxon);
// Numeric characters (from 0, in key order) whose answer contradicts the taxon.
std::vector<int> ListMismatchedMeasures(const Util::Identification& id, int taxon);

std::vector<int> ListDifferentiating();
std::vector<int> ListTaxaByMismatch();
std::vector<int> ListMismatchedStates(int taxon);
std::vector<int> ListMismatchedMeasures(int taxon);

}  // namespace Derived
