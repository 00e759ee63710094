#include "FCMiss.h"

#include "Derived.h"
#include "FormStyle.h"

TCharMiss::TCharMiss()
    : TCharStateForm(Manage::WindowKind::CharMiss, "Mismatched States:  ", QSize(352, 160)),
      BaseCaption(windowTitle()) {
    LoadListWhenFirstShown();
}

void TCharMiss::SetTaxon(int taxon, const std::string& name) {
    setWindowTitle(BaseCaption + formstyle::FromKeyText(name));
    Taxon = taxon;
}

std::vector<int> TCharMiss::ListedStates() {
    if (Taxon < 0) return {};
    return Derived::ListMismatchedStates(Taxon);
}
