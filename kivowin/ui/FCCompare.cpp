#include "kivowin/ui/FCCompare.h"

#include "kivowin/engine/TaxonViews.h"
#include "kivowin/ui/FormStyle.h"
#include "platform/Busy.h"
#include "platform/qt/QtText.h"

const char* const TCharCompare::kSeparator = "\x97\x97  known for one taxon only  \x97\x97";
// kSeparator in the user's language; the dashes are Windows-1252's em dashes.
std::string TCharCompare::Separator() {
    return "\x97\x97  " + platform::MessageText(tr("known for one taxon only")) + "  \x97\x97";
}

const char* const TCharCompare::kCellsHeading = QT_TRANSLATE_NOOP("TCharCompare", "Cells:  ");

namespace {

std::string BothCells(const TaxonViews::StateCells& cells) {
    return std::string(1, TaxonViews::CellCharacter(cells.first)) + " / " +
           TaxonViews::CellCharacter(cells.second);
}

}  // namespace

TCharCompare::TCharCompare()
    : TCharStateForm(Manage::WindowKind::CharCompare, tr("Compare: "), QSize(352, 160)) {}

void TCharCompare::SetTaxonPair(int first, int second, const std::string& caption) {
    setWindowTitle(tr("Compare: ") + platform::ToQString(caption));
    First = first;
    Second = second;
    pair_ = caption;
}

void TCharCompare::LoadList() {
    platform::BusyGuard busy;
    ClearList();
    if (!Util::KeyOpen()) return;
    TaxonViews::Comparison comparison;
    if (!formstyle::ReadOrShowFileError(
            [&] { comparison = TaxonViews::CompareTaxa(First, Second); }))
        return;
    std::vector<const TaxonViews::StateCells*> rows;
    if (comparison.differing.empty() && comparison.oneUnknown.empty()) return;
    rows.push_back(nullptr);  // the heading
    for (const auto& cells : comparison.differing) rows.push_back(&cells);
    const std::size_t separator = comparison.oneUnknown.empty() ? std::size_t(-1) : rows.size();
    if (separator != std::size_t(-1)) rows.push_back(nullptr);
    for (const auto& cells : comparison.oneUnknown) rows.push_back(&cells);
    FillItems(rows.size(), [&rows, this](std::size_t i) {
        if (i == 0) return MakeHeading(platform::MessageText(tr(kCellsHeading)) + pair_);
        if (rows[i] == nullptr) return MakeHeading(Separator());
        auto item = MakeIndicator(ikState, rows[i]->state);
        item->Detail = BothCells(*rows[i]);
        return item;
    });
}
