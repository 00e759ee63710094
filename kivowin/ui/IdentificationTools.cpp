#include "kivowin/ui/IdentificationTools.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "kivowin/engine/Manage.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/CharStateForm.h"
#include "kivowin/ui/Indic.h"
#include "kivowin/ui/StateFinderDialog.h"
#include "kivowin/ui/TaxonChoiceDialog.h"
#include "kivowin/ui/TaxonForm.h"

namespace idtools {

namespace {

std::function<int(QDialog&)>& Hook() {
    static std::function<int(QDialog&)> hook;
    return hook;
}

std::string TaxonName(int taxon) {
    return ItemName(*MakeIndicator(ikTaxon, taxon));
}

int HighlightedTaxon(Manage::WindowKind kind) {
    auto* form = dynamic_cast<TTaxonForm*>(Manage::Window(kind));
    return form != nullptr ? form->KivoListBox->SelectedIndic() : -1;
}

bool IsActive(Manage::WindowKind kind) {
    auto* form = dynamic_cast<QMdiSubWindow*>(Manage::Window(kind));
    return form != nullptr && form->mdiArea() != nullptr &&
           form->mdiArea()->activeSubWindow() == form;
}

void SelectInScoreWindow(int state) {
    Manage::ShowCharScore();
    auto* score = dynamic_cast<TCharStateForm*>(Manage::Window(Manage::WindowKind::CharScore));
    if (score == nullptr) return;
    TKivoListBox* list = score->KivoListBox;
    if (list->Count() == 0) score->LoadList();
    for (int position = 0; position < list->Count(); ++position) {
        if (list->Item(position)->Index != state) continue;
        list->SelectPosition(position);
        list->scrollTo(list->model()->index(position, 0), QAbstractItemView::PositionAtCenter);
        list->setFocus();
        return;
    }
}

}  // namespace

int RunDialog(QDialog& dialog) {
    if (Hook()) return Hook()(dialog);
    return dialog.exec();
}

void SetDialogHook(std::function<int(QDialog&)> hook) {
    Hook() = std::move(hook);
}

std::vector<int> HighlightedTaxa() {
    Manage::WindowKind kinds[] = {Manage::WindowKind::TaxMatch, Manage::WindowKind::TaxMismatch};
    if (IsActive(kinds[1])) std::swap(kinds[0], kinds[1]);
    std::vector<int> taxa;
    for (Manage::WindowKind kind : kinds) {
        const int taxon = HighlightedTaxon(kind);
        if (taxon >= 0 && std::find(taxa.begin(), taxa.end(), taxon) == taxa.end())
            taxa.push_back(taxon);
    }
    return taxa;
}

std::vector<int> ProposedTaxa(std::size_t count) {
    std::vector<int> taxa = HighlightedTaxa();
    for (int t = 0; t < Util::TaxonCount() && taxa.size() < count; ++t) {
        if (Util::Matching(t) && std::find(taxa.begin(), taxa.end(), t) == taxa.end())
            taxa.push_back(t);
    }
    if (taxa.size() > count) taxa.resize(count);
    return taxa;
}

void FindState(QWidget* parent) {
    if (!Util::KeyOpen()) return;
    StateFinderDialog dialog(parent);
    if (RunDialog(dialog) != QDialog::Accepted) return;
    const int state = dialog.Chosen();
    if (state >= 0) SelectInScoreWindow(state);
}

void CompareTaxa(QWidget* parent) {
    if (!Util::KeyOpen()) return;
    TaxonChoiceDialog dialog(QCoreApplication::translate("idtools", "Compare Taxa"),
                             {QCoreApplication::translate("idtools", "&First taxon:"),
                              QCoreApplication::translate("idtools", "&Second taxon:")},
                             ProposedTaxa(2), parent);
    if (RunDialog(dialog) != QDialog::Accepted) return;
    const int first = dialog.Chosen(0), second = dialog.Chosen(1);
    if (first < 0 || second < 0) return;
    Manage::ShowTaxonComparison(first, second, TaxonName(first) + " / " + TaxonName(second));
}

void DescribeTaxon(QWidget* parent) {
    if (!Util::KeyOpen()) return;
    const std::vector<int> highlighted = HighlightedTaxa();
    if (!highlighted.empty()) {
        ShowDescription(highlighted.front());
        return;
    }
    TaxonChoiceDialog dialog(QCoreApplication::translate("idtools", "Describe Taxon"),
                             {QCoreApplication::translate("idtools", "&Taxon:")}, ProposedTaxa(1),
                             parent);
    if (RunDialog(dialog) != QDialog::Accepted) return;
    if (dialog.Chosen(0) >= 0) ShowDescription(dialog.Chosen(0));
}

void AskTolerance(QWidget* parent) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("idtools", "Tolerance"));
    dialog.setLabelText(QCoreApplication::translate("idtools", "Scoring errors allowed (0 to 9):"));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(0, 9);
    dialog.setIntValue(Manage::Tolerance());
    if (RunDialog(dialog) != QDialog::Accepted) return;
    Manage::SetTolerance(dialog.intValue());
}

void ShowDescription(int taxon) {
    Manage::ShowTaxonDescription(taxon, TaxonName(taxon));
}

}  // namespace idtools
