#include "FCDiff.h"

#include "Derived.h"
#include "FormStyle.h"
#include "LoadOnFirstShow.h"

TCharDiff::TCharDiff(QWidget* parent)
    : TCharStateForm("Differentiating Character States", QSize(352, 160), parent) {}

void TCharDiff::LoadList() {
    if (!Derived::ConfirmDifferentiating()) {
        ClearList();
        formstyle::CloseForm(this);
        return;
    }
    TCharStateForm::LoadList();
}

std::vector<int> TCharDiff::ListedStates() {
    return Derived::ListDifferentiating();
}

void TCharDiff::showEvent(QShowEvent* event) {
    TCharStateForm::showEvent(event);
    LoadListOnFirstShow(this, loaded_, event);
}
