#include "FCDiff.h"

#include "Derived.h"
#include "LoadOnFirstShow.h"

TCharDiff::TCharDiff()
    : TCharStateForm(Manage::WindowKind::CharDiff, "Differentiating Character States",
                     QSize(352, 160)) {}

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

void TCharDiff::showEvent(QShowEvent* event) {
    TCharStateForm::showEvent(event);
    LoadListOnFirstShow(this, loaded_);
}
