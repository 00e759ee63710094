#include "kivowin/ui/FCActive.h"

TCharActive::TCharActive()
    : TCharStateForm(Manage::WindowKind::CharActive, tr("Active Character States"),
                     QSize(352, 160)) {
    LoadListWhenFirstShown();
}

std::vector<int> TCharActive::ListedStates() {
    std::vector<int> states;
    for (int s = 0; s < Util::StateCount(); ++s)
        if (Util::ScoreCode(s) != Util::scNone) states.push_back(s);
    return states;
}

std::vector<int> TCharActive::ListedMeasures() {
    return Util::MeasuredCharacters();
}
