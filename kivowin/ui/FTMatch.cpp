#include "kivowin/ui/FTMatch.h"

#include <QPushButton>
#include <algorithm>

#include "kivowin/engine/Manage.h"
#include "kivowin/engine/Util.h"

TTaxMatch::TTaxMatch() : TTaxonForm(Manage::WindowKind::TaxMatch, tr("Matching Taxa"), 13, 2) {
    LoadListWhenFirstShown();
    ImageButton->setToolTip(tr("Display image of highlighted taxon"));
    NotesButton->setToolTip(tr("Display notes for the highlighted taxon"));
}

std::vector<int> TTaxMatch::ListedTaxa() {
    std::vector<int> taxa;
    for (int t = 0; t < Util::TaxonCount(); ++t)
        if (Util::Matching(t)) taxa.push_back(t);
    return taxa;
}

void TTaxMatch::KivoListBoxClick() {
    if (KivoListBox->SelectedItem() == nullptr) return;
    EnableButtonsForSelection();
    if (ImageButton->isEnabled() && Manage::IsOpen(Manage::WindowKind::ImageForm))
        ImageButtonClick();
}

void TTaxMatch::ImageButtonClick() {
    const TIndicatorObj* item = KivoListBox->SelectedItem();
    if (item == nullptr || !item->ImageName || item->ImageName->empty()) return;
    Manage::ShowImage(ItemName(*item), *item->ImageName);
}

void TTaxMatch::ListFilled(bool placed) {
    const QSize area = AreaSize();
    if (!placed) FitToList(QSize(std::max(area.width() / 3, 1), area.height()), sized_);
    sized_ = true;
}
