#include "kivowin/ui/FCMiss.h"

#include "kivowin/engine/Derived.h"
#include "kivowin/ui/FormStyle.h"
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
