#include "kivowin/ui/FCBest.h"

#include <cstdio>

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

void TCharBest::LoadList() {
    platform::BusyGuard busy;
    ClearList();
    if (!Util::KeyOpen()) return;
    const std::vector<BestStates::Outcome> states = BestStates::ListBest();
    const std::vector<BestStates::MeasureOutcome> measures = BestStates::ListBestMeasures();
    const std::vector<BestStates::CharacterOutcome> characters = BestStates::ListBestCharacters();
    const std::vector<BestStates::RankedRow> rows =
        BestStates::RankWithMeasures(states, measures, characters, Util::MatchCount());
    FillItems(rows.size(), [&](std::size_t i) {
        const BestStates::RankedRow& row = rows[i];
        if (row.kind == BestStates::RankedRow::Kind::Measure) {
            const BestStates::MeasureOutcome& m = measures[static_cast<std::size_t>(row.item)];
            return MakeMeasureLine(m.character, numericlines::BestLine(m.character, m.cut));
        }
        if (row.kind == BestStates::RankedRow::Kind::Character) {
            const BestStates::CharacterOutcome& c = characters[static_cast<std::size_t>(row.item)];
            const keyformat::IndexEntry* entry = Util::ProgramKey().IndexEntry(c.button);
            return MakeCharacter(c.button, CharacterText(entry ? entry->buttonText : std::string(),
                                                         c.states, c.expected));
        }
        const BestStates::Outcome& o = states[static_cast<std::size_t>(row.item)];
        auto item = MakeIndicator(ikState, o.state);
        item->Detail = OutcomeText(o.yes, o.no);
        return item;
    });
}

void TCharBest::KivoListBoxDblClick() {
    const TIndicatorObj* item = KivoListBox->SelectedItem();
    if (item != nullptr && item->IsCharacter()) {
        Manage::ShowCharSubset(item->Index);  // the user answers by picking the state
        return;
    }
    TCharStateForm::KivoListBoxDblClick();
}
