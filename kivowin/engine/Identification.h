#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "keyformat/NumericValue.h"
#include "kivowin/engine/KeyStore.h"

namespace Util {

using keyformat::ccAbsent;
using keyformat::ccBoth;
using keyformat::ccPresent;
using keyformat::ccUnknown;

enum TScoreCode : std::uint8_t {
    scNone = 0,
    scPresent = 1,
    scAbsent = 2,
    scOrPresent = 3,
    scOrAbsent = 4
};

enum TScoreRequest { srCycle = 0, srPresent = 1, srAbsent = 2, srClear = 3 };

// What became of a scoring request.
enum class ScoreOutcome {
    Done,             // the request was applied (or asked for no change)
    OutOfRange,       // no such state; nothing changed
    RefusedOrIsOpen,  // a state already scored cannot join the open Or; nothing changed
};

// The identification on one key store: the scores, the Or groups, the mismatch counts and
// the matching taxa. It reads the cells through the store and never shows anything; the
// caller turns its outcomes into messages.
class Identification {
public:
    explicit Identification(KeyStore& store);
    Identification(const Identification&) = delete;
    Identification& operator=(const Identification&) = delete;
    ~Identification();

    KeyStore& Store() const { return store_; }

    // The one scoring entry. A file error while reading cells leaves every score and count as
    // it was before the request and then propagates.
    ScoreOutcome SelectState(int state, TScoreRequest request);
    void BeginOr();
    void EndOr();
    void ResetScores();

    // Before the tables have been sized for the store's key (ResetScores, or the first request
    // on it) a state reads as not scored and a taxon as matching without mismatches.
    TScoreCode ScoreCode(int state) const {
        return state < static_cast<int>(scoreCode_.size())
                   ? static_cast<TScoreCode>(scoreCode_[static_cast<std::size_t>(state)])
                   : scNone;
    }
    bool Matching(int taxon) const {
        return taxon >= static_cast<int>(matching_.size()) ||
               matching_[static_cast<std::size_t>(taxon)] != 0;
    }
    int MatchCount() const { return matchCount_; }
    bool OrMode() const { return orMode_; }
    int MismatchCount(int taxon) const {
        return taxon < static_cast<int>(mismatches_.size())
                   ? mismatches_[static_cast<std::size_t>(taxon)]
                   : 0;
    }
    // The mismatches the match counts for the taxon: its own, and one more for an open Or
    // group with states that fails it.
    int MatchMismatchCount(int taxon) const;
    bool StateConflicts(int taxon, int state);
    // How many taxa with at most Tolerance() mismatches may show the state; -1 for a state
    // scored absent or in an Or group. Cached until the next change of the scores.
    int StateMatchCount(int state);

    // The scoring errors allowed: a taxon matches while its mismatches are at most this many
    // (during an Or group the preview counts the open group as one more mismatch for a taxon
    // it fails). 0 to kMaxTolerance; 0, the default, allows none.
    static constexpr int kMaxTolerance = 9;
    int Tolerance() const { return tolerance_; }
    // Clamped to 0 .. kMaxTolerance; the matching taxa and the counts follow at once.
    void SetTolerance(int tolerance);

    // Whether an unknown cell of a scored state counts as a mismatch, as a cell that
    // contradicts the score does (off by default: an unknown cell never removes a taxon). The
    // scores, the Or groups and the counts follow at once; a file error leaves everything as
    // it was and propagates.
    bool UnknownsMismatch() const { return unknownsMismatch_; }
    void SetUnknownsMismatch(bool on);

    // ---- Numeric characters (the store's Numeric(), from 0 in key order) ----
    //
    // An answer [low, high] for a numeric character contradicts a taxon whose full range does
    // not overlap it (unknown and inapplicable values never contradict, whatever
    // UnknownsMismatch says, which concerns the states' cells only). Each contradicting answer
    // is one more mismatch of that taxon, so that the tolerance, the matching taxa and the
    // counts follow as they do for a scored state. An answer given while an Or group is open
    // counts on its own, outside the group. ResetScores takes every answer back.
    int NumericCount() const { return store_.NumericCount(); }
    // Answers the character (a second answer replaces the first). OutOfRange, with nothing
    // changed, for no such character, a low above the high, or a number that is not finite.
    ScoreOutcome Measure(int character, keyformat::NumericAnswer answer);
    // Takes the answer back; OutOfRange for no such character (Done when it had none).
    ScoreOutcome Unmeasure(int character);
    bool Measured(int character) const { return MeasureOf(character).has_value(); }
    std::optional<keyformat::NumericAnswer> MeasureOf(int character) const {
        return character >= 0 && character < static_cast<int>(measures_.size())
                   ? measures_[static_cast<std::size_t>(character)]
                   : std::nullopt;
    }
    // The characters answered, in key order.
    std::vector<int> MeasuredCharacters() const;
    // Whether the character's answer contradicts the taxon (false without an answer).
    bool MeasureConflicts(int taxon, int character) const;
    // How many matching taxa have a known value for the character.
    int KnownMatchCount(int character) const;

private:
    struct OrGroup;
    using CellRow = std::vector<TCellCode>;

    // Sizes every table for the store's key: they grow with the key, not with MaxItems.
    void FitTables();
    // Starts afresh (ResetScores) when the store holds a key of other sizes than the tables.
    void FitTablesToTheKey();
    void TakeWithinTolerance();
    void ReadStateRow(int state, CellRow& row);
    void AddConflicts(TCellCode conflict, int step, const CellRow& row);
    void AddScore(int s, int code, const CellRow& row);
    void RemoveScore(int s, const CellRow& row);
    void CountMatches();
    void ApplyOrGroup(const OrGroup& group);
    void Rescore();
    void DissolveOrGroup(int s);
    void ScoreState(int s, TScoreRequest request);
    void CountOrMatches();
    void MatchWithinTolerance();
    void ScoreOrState(int s, TScoreRequest request);
    bool Conflicts(TCellCode cell, TCellCode conflict) const {
        return cell == conflict || (unknownsMismatch_ && cell == ccUnknown);
    }
    // The taxa the group's states leave, from its scores.
    void RecountGroup(OrGroup& group);
    // Adds `step` to the mismatches of every taxon the answer contradicts.
    void AddMeasureConflicts(int character, keyformat::NumericAnswer answer, int step,
                             int* mismatches) const;
    // The matching taxa and their count after mismatches changed outside a scored state.
    void Rematch();

    KeyStore& store_;
    std::vector<std::uint8_t> scoreCode_;
    std::vector<int> mismatches_;
    std::vector<std::uint8_t> matching_;
    int matchCount_ = 0;
    bool orMode_ = false;
    std::unique_ptr<OrGroup> openGroup_;
    bool orHasStates_ = false;
    std::list<std::unique_ptr<OrGroup>> closedGroups_;  // newest first
    std::vector<int> stateCounts_;
    std::vector<std::uint8_t> withinTolerance_;  // taken when the counts are forgotten
    std::vector<std::uint64_t> withinBits_;      // the same as a bit set over the taxa
    int withinCount_ = 0;
    bool countsDirty_ = true;
    int tolerance_ = 0;
    bool unknownsMismatch_ = false;
    std::vector<std::optional<keyformat::NumericAnswer>> measures_;
};

}  // namespace Util
