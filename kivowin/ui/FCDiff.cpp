#include "kivowin/ui/FCDiff.h"

#include "kivowin/engine/Derived.h"

TCharDiff::TCharDiff()
    : TCharStateForm(Manage::WindowKind::CharDiff, tr("Differentiating Character States"),
                     QSize(352, 160)) {
    LoadListWhenFirstShown();
}

void TCharDiff::LoadList() {
    if (!Manage::ConfirmDifferentiating()) {
        ClearList();
        CloseWindow();
        return;
    }
    TCharStateForm::LoadList();
}

std::vector<int> TCharDiff::ListedStates() {
    return Derived::ListDifferentiating();
}
