#include "kivowin/ui/FCBest.h"

#include <cstdio>
#include <memory>

#include "kivowin/engine/BestMeasures.h"
#include "kivowin/engine/BestStates.h"
#include "kivowin/engine/Manage.h"
#include "kivowin/ui/NumericLines.h"
#include "platform/Busy.h"
#include "platform/qt/QtText.h"

TCharBest::TCharBest()
    : TCharStateForm(Manage::WindowKind::CharBest, tr("Best Character States"), QSize(352, 160)) {
    LoadListWhenFirstShown();
}

std::string TCharBest::OutcomeText(int yes, int no) {
    return platform::MessageText(tr("yes %1 · no %2").arg(yes).arg(no));
}

std::string TCharBest::CharacterText(const std::string& button, int states, double expected) {
    char left[32];
    std::snprintf(left, sizeof left, "%.1f", expected);
    return platform::MessageText(tr("%1 (%2 states) · about %3 left")
                                     .arg(platform::ToQString(button))
                                     .arg(states)
                                     .arg(QString::fromLatin1(left)));
}

namespace {

// The lists a Best fill ranks, kept for the rows made when they are first shown.
struct BestLists {
    std::vector<BestStates::Outcome> states;
    std::vector<BestStates::MeasureOutcome> measures;
    std::vector<BestStates::CharacterOutcome> characters;
    std::vector<BestStates::RankedRow> rows;
};

// The entry of row `i`; none once the key is closed.
std::unique_ptr<TIndicatorObj> MakeRow(const BestLists& lists, std::size_t i) {
    if (!Util::KeyOpen()) return nullptr;
    const BestStates::RankedRow& row = lists.rows[i];
    if (row.kind == BestStates::RankedRow::Kind::Measure) {
        const BestStates::MeasureOutcome& m = lists.measures[static_cast<std::size_t>(row.item)];
        return MakeMeasureLine(m.character, numericlines::BestLine(m.character, m.cut));
    }
    if (row.kind == BestStates::RankedRow::Kind::Character) {
        const BestStates::CharacterOutcome& c =
            lists.characters[static_cast<std::size_t>(row.item)];
        const keyformat::IndexEntry* entry = Util::ProgramKey().IndexEntry(c.button);
        return MakeCharacter(
            c.button, TCharBest::CharacterText(entry ? entry->buttonText : std::string(), c.states,
                                               c.expected));
    }
    const BestStates::Outcome& o = lists.states[static_cast<std::size_t>(row.item)];
    auto item = MakeIndicator(ikState, o.state);
    item->Detail = TCharBest::OutcomeText(o.yes, o.no);
    return item;
}

}  // namespace

void TCharBest::LoadList() {
    platform::BusyGuard busy;
    ClearList();
    if (!Util::KeyOpen()) return;
    auto lists = std::make_shared<BestLists>();
    BestStates::BothLists both = BestStates::ListBestBoth();
    lists->states = std::move(both.states);
    lists->characters = std::move(both.characters);
    lists->measures = BestStates::ListBestMeasures();
    lists->rows = BestStates::RankWithMeasures(lists->states, lists->measures, lists->characters,
                                               Util::MatchCount());
    // Up to 10,000 rows: each is made when it shows, its state's text checked here.
    const auto check = [lists](std::size_t i) {
        const BestStates::RankedRow& row = lists->rows[i];
        if (row.kind == BestStates::RankedRow::Kind::State) Util::CheckStateText(row.number);
    };
    FillItemsOnDemand(
        lists->rows.size(), [lists](std::size_t i) { return MakeRow(*lists, i); }, check);
}

void TCharBest::KivoListBoxDblClick() {
    const TIndicatorObj* item = KivoListBox->SelectedItem();
    if (item != nullptr && item->IsCharacter()) {
        Manage::ShowCharSubset(item->Index);  // the user answers by picking the state
        return;
    }
    TCharStateForm::KivoListBoxDblClick();
}
