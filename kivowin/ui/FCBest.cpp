#include "kivowin/ui/FCBest.h"

#include "kivowin/engine/BestStates.h"
#include "platform/Busy.h"

TCharBest::TCharBest()
    : TCharStateForm(Manage::WindowKind::CharBest, "Best Character States", QSize(352, 160)) {
    LoadListWhenFirstShown();
}

std::string TCharBest::OutcomeText(int yes, int no) {
    return "yes " + std::to_string(yes) + " \xB7 no " + std::to_string(no);
}

void TCharBest::LoadList() {
    platform::BusyGuard busy;
    ClearList();
    if (!Util::KeyOpen()) return;
    const std::vector<BestStates::Outcome> best = BestStates::ListBest();
    FillItems(best.size(), [&best](std::size_t i) {
        auto item = MakeIndicator(ikState, best[i].state);
        item->Detail = OutcomeText(best[i].yes, best[i].no);
        return item;
    });
}
