#include "Derived.h"

#include <algorithm>

#include "Util.h"
#include "platform/Busy.h"
#include "platform/Dialogs.h"

namespace Derived {

const char* const kDifferentiatingQuestion =
    "If more than about 10 taxa match in a large key, the Differentiating States function may "
    "require some time to complete.  Do you want to continue this operation?";
const char* const kTaxaByMismatchQuestion =
    "Calculating Mismatched States for large keys can require some time.  Do you want to "
    "continue this operation?";

bool DifferentiatingNeedsAsking() { return Util::MatchCount() > 10 && Util::StateCount() > 201; }

bool TaxaByMismatchNeedsAsking() { return Util::TaxonCount() > 101; }

bool ConfirmDifferentiating() {
    return !DifferentiatingNeedsAsking() ||
           platform::ShowMessage(platform::MessageKind::Information, kDifferentiatingQuestion,
                                 platform::MessageButtons::YesNo) == platform::Answer::Yes;
}

bool ConfirmTaxaByMismatch() {
    return !TaxaByMismatchNeedsAsking() ||
           platform::ShowMessage(platform::MessageKind::Warning, kTaxaByMismatchQuestion,
                                 platform::MessageButtons::YesNo) == platform::Answer::Yes;
}

// Inserting each item before the first with a greater key, as the lists are defined, gives
// the same order as a stable sort by that key; the sort avoids the quadratic search.
std::vector<int> ListDifferentiating() {
    platform::BusyGuard busy;
    std::vector<int> states;
    if (!Util::KeyOpen()) return states;
    const int matchCount = Util::MatchCount();
    std::vector<int> counts(static_cast<std::size_t>(Util::StateCount()), 0);
    for (int s = 0; s < Util::StateCount(); ++s) {
        if (Util::ScoreCode(s) != Util::scNone) continue;
        const int c = Util::StateMatchCount(s);
        if (c != 0 && c != matchCount) {
            counts[static_cast<std::size_t>(s)] = c;
            states.push_back(s);
        }
    }
    std::stable_sort(states.begin(), states.end(), [&counts](int a, int b) {
        return counts[static_cast<std::size_t>(a)] < counts[static_cast<std::size_t>(b)];
    });
    return states;
}

std::vector<int> ListTaxaByMismatch() {
    platform::BusyGuard busy;
    std::vector<int> taxa;
    if (!Util::KeyOpen()) return taxa;
    taxa.reserve(static_cast<std::size_t>(Util::TaxonCount()));
    for (int t = 0; t < Util::TaxonCount(); ++t) taxa.push_back(t);
    std::stable_sort(taxa.begin(), taxa.end(), [](int a, int b) {
        return Util::MismatchCount(a) < Util::MismatchCount(b);
    });
    return taxa;
}

std::vector<int> ListMismatchedStates(int taxon) {
    platform::BusyGuard busy;
    std::vector<int> states;
    if (!Util::KeyOpen() || taxon < 0 || taxon >= Util::TaxonCount()) return states;
    for (int s = 0; s < Util::StateCount(); ++s) {
        if (Util::StateConflicts(taxon, s)) states.push_back(s);
    }
    return states;
}

}  // namespace Derived
