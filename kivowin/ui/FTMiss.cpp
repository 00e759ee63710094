#include "kivowin/ui/FTMiss.h"

#include <QPushButton>

#include "kivowin/engine/Derived.h"
#include "kivowin/engine/Manage.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/FormStyle.h"
#include "platform/Dialogs.h"
#include "platform/KeyReference.h"

TTaxMismatch::TTaxMismatch()
    : TTaxonForm(Manage::WindowKind::TaxMismatch, tr("Mismatched Character States"), 17, 1) {
    LoadListWhenFirstShown();
    Panel1->setObjectName("TopPanel");
    ImageButton->setToolTip(tr("Display the image(s) for the highlighted taxon"));
    NotesButton->setToolTip(tr("Display the notes for the highlighted taxon"));
    connect(KivoListBox, &TKivoListBox::DblClick, this, &TTaxMismatch::KivoListBoxDblClick);
}

void TTaxMismatch::LoadList() {
    if (!Manage::ConfirmTaxaByMismatch()) {
        ClearList();
        CloseWindow();
        return;
    }
    TTaxonForm::LoadList();
}

std::vector<int> TTaxMismatch::ListedTaxa() {
    return Derived::ListTaxaByMismatch();
}

void TTaxMismatch::KivoListBoxClick() {
    EnableButtonsForSelection();
    KivoListBoxDblClick();
}

void TTaxMismatch::KivoListBoxDblClick() {
    const TIndicatorObj* item = KivoListBox->SelectedItem();
    if (item == nullptr) return;
    Manage::ShowCharMiss(item->Index, ItemName(*item));
}

void TTaxMismatch::ImageButtonClick() {
    const TIndicatorObj* item = KivoListBox->SelectedItem();
    if (item == nullptr || !item->ImageName || item->ImageName->empty()) return;
    int k = 1;
    std::string name = keyref::NumberedFileName(*item->ImageName, k, ".GIF", false);
    const keyref::Located first = keyref::Locate(Util::Folder(), name);
    if (first.status != keyref::Lookup::Found) {
        platform::ShowMessage(platform::MessageKind::Information,
                              TTaxonForm::CompanionMessage("image", name, first.status));
        return;
    }
    std::optional<std::string> path = first.path;
    while (path) {
        Manage::ShellOpen(*path);
        ++k;
        path = keyref::Resolve(Util::Folder(),
                               keyref::NumberedFileName(*item->ImageName, k, ".GIF", false));
    }
}
