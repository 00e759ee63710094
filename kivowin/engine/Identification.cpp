#include "kivowin/engine/Identification.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Util {

struct Identification::OrGroup {
    OrGroup(int taxonCount, int stateCount)
        : TaxonOk(static_cast<std::size_t>(taxonCount)),
          StateScore(static_cast<std::size_t>(stateCount)) {}
    std::vector<std::uint8_t> TaxonOk;
    std::vector<std::uint8_t> StateScore;
};

namespace {

// Cell codes of every byte, so that a record translates without branches.
TCellCode ConflictingCell(int code) {
    // Present is contradicted by ccAbsent and absent by ccPresent; ccBoth and ccUnknown cells
    // cause no mismatch.
    return code == scPresent || code == scOrPresent ? ccAbsent : ccPresent;
}

}  // namespace

Identification::Identification(KeyStore& store) : store_(store) {
    FitTables();
}

void Identification::FitTables() {
    const auto taxa = static_cast<std::size_t>(store_.TaxonCount());
    const auto states = static_cast<std::size_t>(store_.StateCount());
    scoreCode_.assign(states, scNone);
    stateCounts_.assign(states, -2);
    mismatches_.assign(taxa, 0);
    matching_.assign(taxa, 1);
    withinTolerance_.assign(taxa, 1);
    measures_.assign(static_cast<std::size_t>(store_.NumericCount()), std::nullopt);
}

Identification::~Identification() = default;

// The cells of one state for every taxon, in taxon order: one record read per 40 taxa.
void Identification::ReadStateRow(int state, CellRow& row) {
    row.resize(static_cast<std::size_t>(store_.TaxonCount()));
    store_.ReadStateCells(state, row.data());
}

// Outside an Or group a taxon matches exactly when it has at most Tolerance() mismatches, so
// after the counts of one state change, Matching follows from Mismatches. Written as two plain
// passes so that the compiler vectorizes them; they run once per score change over every taxon.
void Identification::AddConflicts(TCellCode conflict, int step, const CellRow& row) {
    const int n = store_.TaxonCount();
    const TCellCode* __restrict cells = row.data();
    int* __restrict mismatches = mismatches_.data();
    if (unknownsMismatch_) {
        for (int t = 0; t < n; ++t)
            mismatches[t] += step * ((cells[t] == conflict) | (cells[t] == ccUnknown));
    } else {
        for (int t = 0; t < n; ++t) mismatches[t] += step * (cells[t] == conflict);
    }
    std::uint8_t* __restrict matching = matching_.data();
    const int tolerance = tolerance_;
    int count = 0;
    for (int t = 0; t < n; ++t) {
        matching[t] = mismatches[t] <= tolerance;
        count += mismatches[t] <= tolerance;
    }
    matchCount_ = count;
}

void Identification::AddScore(int s, int code, const CellRow& row) {
    // Scoring on top of an old score would leave the old conflicts counted, so ScoreState removes
    // a plain score first. A member of a closed Or group ends here unchanged.
    if (scoreCode_[s] != scNone) return;
    scoreCode_[s] = static_cast<std::uint8_t>(code);
    AddConflicts(ConflictingCell(code), +1, row);
}

void Identification::RemoveScore(int s, const CellRow& row) {
    // Read before it is cleared, because the old code decides which conflicts to take back.
    const int code = scoreCode_[s];
    if (code == scNone) return;
    scoreCode_[s] = scNone;
    AddConflicts(ConflictingCell(code), -1, row);
}

void Identification::CountMatches() {
    matchCount_ =
        static_cast<int>(std::count(matching_.begin(), matching_.begin() + store_.TaxonCount(), 1));
}

// Must run once per group for a given set of counts: a second run would charge the failing taxa
// again. matchCount_ is left for CountMatches to bring up to date.
void Identification::ApplyOrGroup(const OrGroup& group) {
    for (int t = 0; t < store_.TaxonCount(); ++t) {
        if (!group.TaxonOk[t]) {
            ++mismatches_[t];
            matching_[t] = mismatches_[t] <= tolerance_;
        }
    }
}

// Recomputes every count from the scores. The data cells are read before anything changes,
// so a file error leaves the identification as it was.
void Identification::Rescore() {
    const int taxonCount = store_.TaxonCount();
    std::vector<int> mismatches(static_cast<std::size_t>(taxonCount), 0);
    CellRow row;
    for (int s = 0; s < store_.StateCount(); ++s) {
        const int code = scoreCode_[s];
        if (code != scPresent && code != scAbsent) continue;
        ReadStateRow(s, row);
        const TCellCode conflict = ConflictingCell(code);
        for (int t = 0; t < taxonCount; ++t) mismatches[t] += Conflicts(row[t], conflict);
    }
    for (std::size_t c = 0; c < measures_.size(); ++c) {
        if (measures_[c])
            AddMeasureConflicts(static_cast<int>(c), *measures_[c], +1, mismatches.data());
    }
    matchCount_ = taxonCount;
    for (int t = 0; t < taxonCount; ++t) {
        mismatches_[t] = mismatches[t];
        matching_[t] = mismatches[t] <= tolerance_;
    }
    for (const auto& group : closedGroups_) ApplyOrGroup(*group);
}

void Identification::DissolveOrGroup(int s) {
    auto group = std::find_if(closedGroups_.begin(), closedGroups_.end(),
                              [s](const auto& g) { return g->StateScore[s] != 0; });
    if (group == closedGroups_.end()) return;
    const std::vector<std::uint8_t> savedScores = scoreCode_;
    std::unique_ptr<OrGroup> dissolved = std::move(*group);
    auto position = closedGroups_.erase(group);
    for (int u = 0; u < store_.StateCount(); ++u) {
        if (dissolved->StateScore[u] != 0) scoreCode_[u] = scNone;
    }
    try {
        Rescore();
    } catch (...) {
        scoreCode_ = savedScores;
        closedGroups_.insert(position, std::move(dissolved));
        throw;
    }
}

void Identification::ScoreState(int s, TScoreRequest request) {
    countsDirty_ = true;
    const int c = scoreCode_[s];
    // Repeated cycling runs from none to present, absent and none again. A member of an Or group
    // has no next step and stays as it is.
    if (request == srCycle) {
        if (c == scNone)
            request = srPresent;
        else if (c == scPresent)
            request = srAbsent;
        else if (c == scAbsent)
            request = srClear;
        else
            return;
    }
    // AddScore and RemoveScore keep MatchCount; only the rescoring of a dissolved group
    // leaves it to be counted.
    if (request == srClear && (c == scOrPresent || c == scOrAbsent)) {
        DissolveOrGroup(s);
        CountMatches();
    } else {
        const bool changes = (request == srPresent && c != scPresent) ||
                             (request == srAbsent && c != scAbsent) ||
                             (request == srClear && (c == scPresent || c == scAbsent));
        // Leaving here saves reading the records for a request that would change nothing.
        if (!changes) return;
        CellRow row;
        ReadStateRow(s, row);
        if (request == srPresent) {
            // Going from absent to present passes through none: a taxon with ccPresent loses a
            // mismatch and one with ccAbsent gains one.
            if (c == scAbsent) RemoveScore(s, row);
            AddScore(s, scPresent, row);
        } else if (request == srAbsent) {
            if (c == scPresent) RemoveScore(s, row);
            AddScore(s, scAbsent, row);
        } else {
            RemoveScore(s, row);
        }
    }
}

void Identification::CountOrMatches() {
    int count = 0;
    for (int t = 0; t < store_.TaxonCount(); ++t) {
        // mismatches_ itself stays untouched during the preview. With tolerance 1, a taxon with
        // one mismatch that fits no state of the group gives 1 + 1 = 2 and drops out, until a
        // later state of the group fits it.
        matching_[t] = mismatches_[t] + (openGroup_->TaxonOk[t] ? 0 : 1) <= tolerance_;
        count += matching_[t];
    }
    matchCount_ = count;
}

void Identification::ScoreOrState(int s, TScoreRequest request) {
    countsDirty_ = true;
    if (request == srClear) return;
    const int code = request == srAbsent ? scOrAbsent : scOrPresent;
    CellRow row;
    ReadStateRow(s, row);
    scoreCode_[s] = static_cast<std::uint8_t>(code);
    const TCellCode conflict = ConflictingCell(code);
    for (int t = 0; t < store_.TaxonCount(); ++t) {
        if (!Conflicts(row[t], conflict)) openGroup_->TaxonOk[t] = true;
    }
    openGroup_->StateScore[s] = static_cast<std::uint8_t>(code);
    orHasStates_ = true;
    CountOrMatches();
}

void Identification::FitTablesToTheKey() {
    if (scoreCode_.size() == static_cast<std::size_t>(store_.StateCount()) &&
        mismatches_.size() == static_cast<std::size_t>(store_.TaxonCount()) &&
        measures_.size() == static_cast<std::size_t>(store_.NumericCount()))
        return;
    ResetScores();
}

ScoreOutcome Identification::SelectState(int state, TScoreRequest request) {
    if (state < 0 || state >= store_.StateCount()) return ScoreOutcome::OutOfRange;
    FitTablesToTheKey();
    if (orMode_ && scoreCode_[state] != scNone) return ScoreOutcome::RefusedOrIsOpen;
    if (orMode_) {
        ScoreOrState(state, request);
    } else {
        ScoreState(state, request);
    }
    return ScoreOutcome::Done;
}

void Identification::BeginOr() {
    if (orMode_) return;
    FitTablesToTheKey();
    orMode_ = true;
    openGroup_ = std::make_unique<OrGroup>(store_.TaxonCount(), store_.StateCount());
}

void Identification::EndOr() {
    if (!orMode_) return;
    orMode_ = false;
    // A group without states is dropped: its TaxonOk is false throughout, so applying it would
    // charge every taxon a mismatch.
    if (orHasStates_) {
        ApplyOrGroup(*openGroup_);
        closedGroups_.push_front(std::move(openGroup_));
        orHasStates_ = false;
    }
    openGroup_.reset();
    CountMatches();
    countsDirty_ = true;
}

void Identification::ResetScores() {
    FitTables();
    matchCount_ = store_.TaxonCount();
    countsDirty_ = true;
    openGroup_.reset();
    orMode_ = false;
    orHasStates_ = false;
    closedGroups_.clear();
}

int Identification::MatchMismatchCount(int taxon) const {
    const bool failsOpenGroup = orMode_ && orHasStates_ && !openGroup_->TaxonOk[taxon];
    return MismatchCount(taxon) + (failsOpenGroup ? 1 : 0);
}

bool Identification::StateConflicts(int taxon, int state) {
    const int code = ScoreCode(state);
    if (code != scPresent && code != scAbsent) return false;
    return Conflicts(store_.GetCell(state, taxon), ConflictingCell(code));
}

// The taxa within the tolerance, as bytes and as a bit set, for the counts until the next change.
void Identification::TakeWithinTolerance() {
    const int taxonCount = store_.TaxonCount();
    std::fill_n(stateCounts_.begin(), store_.StateCount(), -2);
    withinBits_.assign((static_cast<std::size_t>(taxonCount) + 63) / 64, 0);
    int count = 0;
    for (int t = 0; t < taxonCount; ++t) {
        const bool within = mismatches_[t] <= tolerance_;
        withinTolerance_[t] = within;
        withinBits_[static_cast<std::size_t>(t) / 64] |= static_cast<std::uint64_t>(within)
                                                         << (t % 64);
        count += within;
    }
    withinCount_ = count;
    countsDirty_ = false;
}

int Identification::StateMatchCount(int state) {
    FitTablesToTheKey();
    const int taxonCount = store_.TaxonCount();
    if (countsDirty_) TakeWithinTolerance();
    int& cached = stateCounts_[state];
    if (cached != -2) return cached;
    const int code = scoreCode_[state];
    if (code == scAbsent || code == scOrPresent || code == scOrAbsent) return cached = -1;
    int count = 0;
    if (unknownsMismatch_) {
        // Only a "+" or "*" cell leaves the taxon when the state is scored present.
        for (int t = 0; t < taxonCount; ++t) {
            if (!withinTolerance_[t]) continue;
            const TCellCode cell = store_.GetCell(state, t);
            count += cell == ccPresent || cell == ccBoth;
        }
        return cached = count;
    }
    const CellPlanes& planes = store_.Planes();
    if (planes.Holds(state) && planes.Words() == withinBits_.size()) {
        const int absent = CountBoth(withinBits_.data(), planes.Absent(state), planes.Words());
        return cached = withinCount_ - absent;
    }
    // Counted on the record bytes: a cell is ccAbsent exactly when its byte is "-".
    for (int t = 0; t < taxonCount; t += keyformat::kTaxaPerRecord) {
        const char* record = store_.DataRecordFor(state, t);
        const std::uint8_t* free = withinTolerance_.data() + t;
        const int n = std::min(taxonCount - t, keyformat::kTaxaPerRecord);
        for (int u = 0; u < n; ++u) count += free[u] & (record[u] != keyformat::kCodeAbsent);
    }
    return cached = count;
}

void Identification::MatchWithinTolerance() {
    int count = 0;
    for (int t = 0; t < store_.TaxonCount(); ++t) {
        matching_[t] = mismatches_[t] <= tolerance_;
        count += matching_[t];
    }
    matchCount_ = count;
}

void Identification::SetTolerance(int tolerance) {
    tolerance_ = std::clamp(tolerance, 0, kMaxTolerance);
    FitTablesToTheKey();
    countsDirty_ = true;
    if (orMode_ && orHasStates_) {
        CountOrMatches();
    } else {
        MatchWithinTolerance();
    }
}

void Identification::RecountGroup(OrGroup& group) {
    std::fill(group.TaxonOk.begin(), group.TaxonOk.end(), 0);
    CellRow row;
    for (int s = 0; s < store_.StateCount(); ++s) {
        const int code = group.StateScore[s];
        if (code == 0) continue;
        ReadStateRow(s, row);
        const TCellCode conflict = ConflictingCell(code);
        for (int t = 0; t < store_.TaxonCount(); ++t) {
            if (!Conflicts(row[t], conflict)) group.TaxonOk[t] = true;
        }
    }
}

void Identification::SetUnknownsMismatch(bool on) {
    if (on == unknownsMismatch_) return;
    if (!store_.KeyOpen()) {
        unknownsMismatch_ = on;
        countsDirty_ = true;
        return;
    }
    // Worked out on copies first, so that a file error changes nothing.
    const bool was = unknownsMismatch_;
    const auto mismatches = mismatches_;
    const auto matching = matching_;
    const int matchCount = matchCount_;
    std::vector<std::vector<std::uint8_t>> groupsOk;
    for (const auto& group : closedGroups_) groupsOk.push_back(group->TaxonOk);
    const std::vector<std::uint8_t> openOk =
        openGroup_ ? openGroup_->TaxonOk : std::vector<std::uint8_t>{};
    unknownsMismatch_ = on;
    try {
        for (auto& group : closedGroups_) RecountGroup(*group);
        if (openGroup_) RecountGroup(*openGroup_);
        Rescore();
    } catch (...) {
        unknownsMismatch_ = was;
        mismatches_ = mismatches;
        matching_ = matching;
        matchCount_ = matchCount;
        std::size_t i = 0;
        for (auto& group : closedGroups_) group->TaxonOk = groupsOk[i++];
        if (openGroup_) openGroup_->TaxonOk = openOk;
        throw;
    }
    countsDirty_ = true;
    if (orMode_ && orHasStates_) {
        CountOrMatches();
    } else {
        CountMatches();
    }
}

// ---- Numeric characters ------------------------------------------------------------------

void Identification::AddMeasureConflicts(int character, keyformat::NumericAnswer answer, int step,
                                         int* __restrict mismatches) const {
    const NumericTable& numeric = store_.Numeric();
    const double* __restrict lows = numeric.Lows(character);
    const double* __restrict highs = numeric.Highs(character);
    const int n = std::min(store_.TaxonCount(), numeric.TaxonCount());
    for (int t = 0; t < n; ++t)
        mismatches[t] += step * ((lows[t] > answer.high) | (highs[t] < answer.low));
}

void Identification::Rematch() {
    countsDirty_ = true;
    if (orMode_ && orHasStates_) {
        CountOrMatches();
    } else {
        MatchWithinTolerance();
    }
}

ScoreOutcome Identification::Measure(int character, keyformat::NumericAnswer answer) {
    if (character < 0 || character >= store_.NumericCount() || !std::isfinite(answer.low) ||
        !std::isfinite(answer.high) || answer.low > answer.high) {
        return ScoreOutcome::OutOfRange;
    }
    FitTablesToTheKey();
    std::optional<keyformat::NumericAnswer>& slot = measures_[static_cast<std::size_t>(character)];
    if (slot) AddMeasureConflicts(character, *slot, -1, mismatches_.data());
    slot = answer;
    AddMeasureConflicts(character, answer, +1, mismatches_.data());
    Rematch();
    return ScoreOutcome::Done;
}

ScoreOutcome Identification::Unmeasure(int character) {
    if (character < 0 || character >= store_.NumericCount()) return ScoreOutcome::OutOfRange;
    FitTablesToTheKey();
    std::optional<keyformat::NumericAnswer>& slot = measures_[static_cast<std::size_t>(character)];
    if (!slot) return ScoreOutcome::Done;
    AddMeasureConflicts(character, *slot, -1, mismatches_.data());
    slot.reset();
    Rematch();
    return ScoreOutcome::Done;
}

std::vector<int> Identification::MeasuredCharacters() const {
    std::vector<int> measured;
    for (std::size_t c = 0; c < measures_.size(); ++c) {
        if (measures_[c]) measured.push_back(static_cast<int>(c));
    }
    return measured;
}

bool Identification::MeasureConflicts(int taxon, int character) const {
    const std::optional<keyformat::NumericAnswer> answer = MeasureOf(character);
    if (!answer || taxon < 0 || taxon >= store_.Numeric().TaxonCount()) return false;
    const NumericTable& numeric = store_.Numeric();
    return numeric.Lows(character)[taxon] > answer->high ||
           numeric.Highs(character)[taxon] < answer->low;
}

int Identification::KnownMatchCount(int character) const {
    const NumericTable& numeric = store_.Numeric();
    if (character < 0 || character >= numeric.Count()) return 0;
    int count = 0;
    for (int t : numeric.ByLow(character)) count += Matching(t);
    return count;
}

}  // namespace Util
