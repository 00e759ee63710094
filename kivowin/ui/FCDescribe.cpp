#include "kivowin/ui/FCDescribe.h"

#include "kivowin/engine/TaxonViews.h"
#include "kivowin/ui/FormStyle.h"
#include "platform/Busy.h"
#include "platform/qt/QtText.h"

const char* const TCharDescribe::kVariable = QT_TRANSLATE_NOOP("TCharDescribe", "(variable)");

namespace {

// One line of the description: a heading, or a state with its cell.
struct Row {
    const std::string* heading = nullptr;
    const TaxonViews::StateCells* cells = nullptr;
};

std::vector<Row> RowsOf(const std::vector<TaxonViews::DescriptionGroup>& groups) {
    std::vector<Row> rows;
    for (const auto& group : groups) {
        if (!group.heading.empty()) rows.push_back({&group.heading, nullptr});
        for (const auto& cells : group.states) rows.push_back({nullptr, &cells});
    }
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
    const std::vector<Row> rows = RowsOf(groups);
    const int level = !groups.empty() && !groups.front().heading.empty() ? 2 : 0;
    FillItems(rows.size(), [&rows, level](std::size_t i) {
        if (rows[i].heading != nullptr) return MakeHeading(*rows[i].heading);
        auto item = MakeIndicator(ikState, rows[i].cells->state, level, ioCellOnly);
        if (rows[i].cells->first == Util::ccBoth)
            item->Detail = platform::MessageText(tr(kVariable));
        return item;
    });
}
