#include "kivowin/ui/FCDescribe.h"

#include "kivowin/engine/TaxonViews.h"
#include "kivowin/ui/FormStyle.h"
#include "kivowin/ui/NumericLines.h"
#include "platform/Busy.h"
#include "platform/qt/QtText.h"

const char* const TCharDescribe::kVariable = QT_TRANSLATE_NOOP("TCharDescribe", "(variable)");

namespace {

// One line of the description: a heading, a state with its cell, or a numeric character.
struct Row {
    const std::string* heading = nullptr;
    const TaxonViews::StateCells* cells = nullptr;
    int measure = -1;
};

// The states, then the numeric characters with a value, under their own heading where the
// states have headings.
std::vector<Row> RowsOf(const std::vector<TaxonViews::DescriptionGroup>& groups,
                        const std::vector<int>& measures, const std::string& measuresHeading) {
    std::vector<Row> rows;
    for (const auto& group : groups) {
        if (!group.heading.empty()) rows.push_back({&group.heading, nullptr});
        for (const auto& cells : group.states) rows.push_back({nullptr, &cells});
    }
    const bool headed = !groups.empty() && !groups.front().heading.empty();
    if (headed && !measures.empty()) rows.push_back({&measuresHeading, nullptr});
    for (int character : measures) rows.push_back({nullptr, nullptr, character});
    return rows;
}

}  // namespace

TCharDescribe::TCharDescribe()
    : TCharStateForm(Manage::WindowKind::CharDescribe, tr("Description: "), QSize(352, 160)) {}

void TCharDescribe::SetTaxon(int taxon, const std::string& name) {
    setWindowTitle(tr("Description: ") + platform::ToQString(name));
    Taxon = taxon;
}

void TCharDescribe::LoadList() {
    platform::BusyGuard busy;
    ClearList();
    if (!Util::KeyOpen()) return;
    std::vector<TaxonViews::DescriptionGroup> groups;
    if (!formstyle::ReadOrShowFileError([&] { groups = TaxonViews::DescribeTaxon(Taxon); })) return;
    const std::string measuresHeading = platform::MessageText(tr("Measurements"));
    const std::vector<Row> rows =
        RowsOf(groups, TaxonViews::DescribeMeasures(Taxon), measuresHeading);
    const int level = !groups.empty() && !groups.front().heading.empty() ? 2 : 0;
    const int taxon = Taxon;
    FillItems(rows.size(), [&rows, level, taxon](std::size_t i) {
        if (rows[i].heading != nullptr) return MakeHeading(*rows[i].heading);
        if (rows[i].measure >= 0) {
            auto item = MakeMeasureLine(rows[i].measure,
                                        numericlines::DescribeLine(rows[i].measure, taxon));
            item->Level = level;
            return item;
        }
        auto item = MakeIndicator(ikState, rows[i].cells->state, level, ioCellOnly);
        if (rows[i].cells->first == Util::ccBoth)
            item->Detail = platform::MessageText(tr(kVariable));
        return item;
    });
}
