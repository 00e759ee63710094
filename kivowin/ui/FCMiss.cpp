#include "kivowin/ui/FCMiss.h"

#include "kivowin/engine/Derived.h"
#include "kivowin/ui/FormStyle.h"
#include "kivowin/ui/NumericLines.h"
#include "platform/Busy.h"
#include "platform/qt/QtText.h"

TCharMiss::TCharMiss()
    : TCharStateForm(Manage::WindowKind::CharMiss, tr("Mismatched States:  "), QSize(352, 160)),
      BaseCaption(windowTitle()) {
    LoadListWhenFirstShown();
}

void TCharMiss::SetTaxon(int taxon, const std::string& name) {
    setWindowTitle(BaseCaption + platform::ToQString(name));
    Taxon = taxon;
}

std::vector<int> TCharMiss::ListedStates() {
    if (Taxon < 0) return {};
    return Derived::ListMismatchedStates(Taxon);
}

std::vector<int> TCharMiss::ListedMeasures() {
    if (Taxon < 0) return {};
    return Derived::ListMismatchedMeasures(Taxon);
}

void TCharMiss::LoadList() {
    platform::BusyGuard busy;
    ClearList();
    if (!Util::KeyOpen()) return;
    // The contradicting answers as fixed lines with the taxon's value ("Leaf length 4.5 mm;
    // taxon 1-3"): the list is rebuilt after every answer.
    const std::vector<int> states = ListedStates();
    const std::vector<int> measures = ListedMeasures();
    const int taxon = Taxon;
    FillItems(states.size() + measures.size(), [&states, &measures, taxon](std::size_t i) {
        if (i < states.size()) return MakeIndicator(ikState, states[i]);
        const int character = measures[i - states.size()];
        return MakeMeasureLine(character, numericlines::MismatchLine(character, taxon));
    });
}
