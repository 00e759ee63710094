#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

// The commands of the identification tools that ask something first: Find state, Compare and
// Describe. Each asks through a dialog and hands the answer to the coordination.
namespace idtools {

// Runs a dialog modally; tests answer it through the hook instead (set nullptr to restore).
int RunDialog(QDialog& dialog);
void SetDialogHook(std::function<int(QDialog&)> hook);

// The taxa highlighted in the open taxon windows, the active window's first, without repeats.
std::vector<int> HighlightedTaxa();
// The taxa the Compare and Describe questions propose: the highlighted ones, then the first
// matching taxa of the key, at most `count`.
std::vector<int> ProposedTaxa(std::size_t count);

// Characters menu "Find state...": the Score window opens on the chosen state.
void FindState(QWidget* parent);
// Taxa menu "Compare...": asks for two taxa and opens their comparison.
void CompareTaxa(QWidget* parent);
// Taxa menu "Describe": the highlighted taxon's description, or one asked for.
void DescribeTaxon(QWidget* parent);
// Mode menu "Tolerance...": asks for the scoring errors allowed (0 to 9).
void AskTolerance(QWidget* parent);
// Opens the description of `taxon`.
void ShowDescription(int taxon);

}  // namespace idtools
