#include "kivowin/ui/FCScore.h"

TCharScore::TCharScore()
    : TCharStateForm(Manage::WindowKind::CharScore, tr("Score Character States"), QSize(352, 160)) {
    LoadListWhenFirstShown();
}

std::vector<int> TCharScore::ListedStates() {
    std::vector<int> states(static_cast<std::size_t>(Util::StateCount()));
    for (int s = 0; s < Util::StateCount(); ++s) states[static_cast<std::size_t>(s)] = s;
    return states;
}
