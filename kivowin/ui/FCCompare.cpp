#include "kivowin/ui/FCCompare.h"

#include "kivowin/engine/TaxonViews.h"
#include "kivowin/ui/FormStyle.h"
#include "kivowin/ui/NumericLines.h"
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
    // Each row a state with both cells, a numeric character with both values, or (neither) the
    // heading or the separator.
    struct Row {
        const TaxonViews::StateCells* cells = nullptr;
        int measure = -1;
    };
    std::vector<Row> rows;
    const bool differ = !comparison.differing.empty() || !comparison.numericDiffering.empty();
    const bool oneKnown = !comparison.oneUnknown.empty() || !comparison.numericOneKnown.empty();
    if (!differ && !oneKnown) return;
    rows.push_back({});  // the heading
    for (const auto& cells : comparison.differing) rows.push_back({&cells});
    for (int character : comparison.numericDiffering) rows.push_back({nullptr, character});
    if (oneKnown) rows.push_back({});  // the separator
    for (const auto& cells : comparison.oneUnknown) rows.push_back({&cells});
    for (int character : comparison.numericOneKnown) rows.push_back({nullptr, character});
    const int first = First;
    const int second = Second;
    FillItems(rows.size(), [&rows, first, second, this](std::size_t i) {
        if (i == 0) return MakeHeading(platform::MessageText(tr(kCellsHeading)) + pair_);
        if (rows[i].measure >= 0) {
            return MakeMeasureLine(rows[i].measure,
                                   numericlines::CompareLine(rows[i].measure, first, second));
        }
        if (rows[i].cells == nullptr) return MakeHeading(Separator());
        auto item = MakeIndicator(ikState, rows[i].cells->state);
        item->Detail = BothCells(*rows[i].cells);
        return item;
    });
}
