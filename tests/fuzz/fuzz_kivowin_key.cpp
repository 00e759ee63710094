// Opens a fuzzed key as KivoWin does and reads every text and cell, scores states, and checks
// the engine's counts against the data file's bytes. The input holds the files of the key in
// the order title, taxon, state, data, index, then a scoring script, separated by the part
// separator; a part that is not there is a file that is missing.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "keyformat/FileError.h"
#include "keyformat/IndexFile.h"
#include "keyformat/KeyFiles.h"
#include "keyformat/Text.h"
#include "kivowin/engine/Derived.h"
#include "kivowin/engine/Util.h"
#include "kivowin/ui/FTitle.h"
#include "platform/Busy.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/TextChecks.h"

namespace {

using fuzzinput::ScratchFolder;

// The order matters: entry f names the file written from input part f, and the first four line up
// with the missing-file bits in ReadKey. The scoring script is part six and has no name here,
// because it is never written to disk.
const char* const kFileNames[] = {"k.des", "k.tax", "k.chr", "k.dat", "k.ind"};

// Counts the hourglass: every Begin must be matched by an End on every way out.
class CountingBusy : public platform::BusyIndicator {
public:
    void Begin() override { ++depth; }
    void End() override { --depth; }
    // Signed, so an End without a Begin shows as -1 just as a forgotten End shows as 1; both fail
    // the checks for 0.
    int depth = 0;
};
CountingBusy busy;

// The cells as the data file's bytes say, independently of the store.
struct CellModel {
    // Refers to the caller's part and does not copy it, so the parts must outlive the model.
    // ReadKey holds them for as long as it uses one.
    const std::string& data;
    int taxa;
    // -1 when the data file holds no such cell.
    int At(int state, int taxon) const {
        // Records of 40 cells needed for one state, rounded up: 40 taxa give 39 / 40 + 1 = 1, 41
        // taxa give 2.
        const long long perState = (taxa - 1) / 40 + 1;
        // Each state starts on a fresh record. With 50 taxa, state 2 and taxon 45 fall in record 2
        // * 2 + 1 = 5, at byte 5 * 40 + 5 = 205.
        const long long record = state * perState + taxon / 40;
        // The division drops a cut-off last record: 79 bytes hold one record, and cells of the
        // partial one count as not held.
        const long long records = static_cast<long long>(data.size()) / 40;
        if (record >= records) return -1;
        return keyformat::CellFromByte(data[static_cast<std::size_t>(record * 40 + taxon % 40)]);
    }
};

// What the scoring calls can change, as seen through Util's getters. Score compares one taken
// before a step with one taken after it fails.
struct Snapshot {
    std::vector<int> scores, mismatches;
    std::vector<bool> matching;
    int matchCount = 0;
    bool orMode = false;
    bool operator==(const Snapshot& o) const {
        return scores == o.scores && mismatches == o.mismatches && matching == o.matching &&
               matchCount == o.matchCount && orMode == o.orMode;
    }
};

// Reads per-state and per-taxon values up to the current counts, so two snapshots compare equal
// only while the same key stays open.
Snapshot Take() {
    Snapshot s;
    for (int i = 0; i < Util::StateCount(); ++i) s.scores.push_back(Util::ScoreCode(i));
    for (int t = 0; t < Util::TaxonCount(); ++t) {
        s.mismatches.push_back(Util::MismatchCount(t));
        s.matching.push_back(Util::Matching(t));
    }
    s.matchCount = Util::MatchCount();
    s.orMode = Util::OrMode();
    return s;
}

// Recounts what the engine keeps as running totals; Score calls it after each step, including one
// that threw.
void CheckConsistent() {
    int matching = 0;
    for (int t = 0; t < Util::TaxonCount(); ++t) {
        matching += Util::Matching(t);
        FUZZ_CHECK(Util::MismatchCount(t) >= 0, std::to_string(t));
        // Inside an open OR group a taxon's matching flag is not held to this rule, only to the
        // total below.
        if (!Util::OrMode()) {
            FUZZ_CHECK(Util::Matching(t) == (Util::MismatchCount(t) == 0), std::to_string(t));
        }
    }
    FUZZ_CHECK(matching == Util::MatchCount(), std::to_string(matching));
    FUZZ_CHECK(busy.depth == 0, "hourglass left on");
}

// Without OR groups the counts follow from the plain scores and the cells alone.
void CheckAgainstModel(const CellModel& cells) {
    // Collected first, so that the cells of unscored states are never asked for; those may lie
    // beyond the end of a short data file.
    std::vector<int> scored;
    for (int s = 0; s < Util::StateCount(); ++s) {
        if (Util::ScoreCode(s) != Util::scNone) scored.push_back(s);
    }
    for (int t = 0; t < Util::TaxonCount(); ++t) {
        int expected = 0;
        for (int s : scored) {
            const int code = Util::ScoreCode(s);
            const int cell = cells.At(s, t);
            FUZZ_CHECK(cell >= 0, "a scored state has every cell");
            // Only a flat contradiction counts: scored present against an absent cell, or scored
            // absent against a present one. Any other cell code adds nothing. A taxon
            // contradicting two of three scored states gets 2.
            expected += (code == Util::scPresent && cell == Util::ccAbsent) ||
                        (code == Util::scAbsent && cell == Util::ccPresent);
        }
        FUZZ_CHECK(Util::MismatchCount(t) == expected,
                   "taxon " + std::to_string(t) + " has " + std::to_string(Util::MismatchCount(t)) +
                       ", the scores give " + std::to_string(expected));
    }
}

// Runs the derived lists and checks their promised order.
void DeriveLists(int taxon) {
    // The lists may need cells that a short data file lacks. Such a failure skips the remaining
    // list checks, but the hourglass check after the catch still runs.
    try {
        const std::vector<int> ranked = Derived::ListTaxaByMismatch();
        FUZZ_CHECK(static_cast<int>(ranked.size()) == Util::TaxonCount(), "every taxon ranked");
        for (std::size_t i = 1; i < ranked.size(); ++i) {
            const int a = Util::MismatchCount(ranked[i - 1]), b = Util::MismatchCount(ranked[i]);
            // Strict order, with ties broken by the lower taxon number, so no taxon can appear
            // twice. Mismatches 0, 2, 0 for taxa 0, 1, 2 must rank as 0, 2, 1.
            FUZZ_CHECK(a < b || (a == b && ranked[i - 1] < ranked[i]), "ranked order");
        }
        const std::vector<int> differentiating = Derived::ListDifferentiating();
        for (std::size_t i = 0; i < differentiating.size(); ++i) {
            const int s = differentiating[i];
            const int count = Util::StateMatchCount(s);
            FUZZ_CHECK(Util::ScoreCode(s) == Util::scNone, std::to_string(s));
            // A useful state must split the taxa still matching: with 10 of them, a count of 0 or
            // of 10 separates nothing and fails.
            FUZZ_CHECK(count > 0 && count != Util::MatchCount(), std::to_string(s));
            if (i > 0) FUZZ_CHECK(Util::StateMatchCount(differentiating[i - 1]) <= count, "order");
        }
        // With no taxa Score passes 0, which this test turns away.
        if (taxon < Util::TaxonCount()) {
            for (int s : Derived::ListMismatchedStates(taxon)) {
                FUZZ_CHECK(Util::StateConflicts(taxon, s), std::to_string(s));
            }
        }
    } catch (const keyformat::FileError&) {
    }
    FUZZ_CHECK(busy.depth == 0, "hourglass left on after a list");
}

void Score(const std::string& script, const CellModel& cells) {
    // The length is given because the literal holds zero bytes; without it the string would end at
    // the first one.
    static const std::string kDefault = std::string("\x00\x00\x02\x01\x00\x02\x06\x00", 8);
    const std::string& steps = script.empty() ? kDefault : script;
    bool usedOr = false;
    // A step is two bytes, operation and operand. An odd last byte is ignored, and the limit of 64
    // bytes means at most 32 steps. Bytes 14 and 7 in a key of 5 taxa give operation 6 on taxon 7
    // % 5 = 2.
    for (std::size_t i = 0; i + 1 < steps.size() && i < 64; i += 2) {
        // Through unsigned char, since a plain char may be negative from 128 up and would give a
        // negative remainder.
        const int op = static_cast<unsigned char>(steps[i]) % 8;
        const int index = static_cast<unsigned char>(steps[i + 1]);
        const int state = Util::StateCount() > 0 ? index % Util::StateCount() : index;
        const Snapshot before = Take();
        try {
            switch (op) {
                case 0:
                case 1:
                case 2:
                case 3:
                    // The operation number is cast straight to the request, so these four case
                    // labels must stay in step with the values of TScoreRequest.
                    Util::SelectState(state, static_cast<Util::TScoreRequest>(op));
                    break;
                case 4:
                    Util::BeginOr();
                    usedOr = true;
                    break;
                case 5:
                    Util::EndOr();
                    break;
                case 6:
                    DeriveLists(Util::TaxonCount() > 0 ? index % Util::TaxonCount() : 0);
                    break;
                default:
                    Util::ResetScores();
                    // A reset makes the plain model valid again, unless an OR group is still open
                    // afterwards.
                    usedOr = Util::OrMode();
                    break;
            }
        } catch (const keyformat::FileError&) {
            FUZZ_CHECK(Take() == before, "a failed scoring leaves the engine as it was");
        }
        CheckConsistent();
        // EndOr does not clear usedOr: the scores made in the group remain, and the model knows
        // nothing of groups. Only a reset brings this check back.
        if (!usedOr) CheckAgainstModel(cells);
    }
}

// Returns early in several places without tidying up; the caller closes the files and restores the
// directory whichever way it ends.
void ReadKey(const std::vector<std::string>& parts) {
    const ScratchFolder& scratch = ScratchFolder::Instance();
    Util::SetKeyName("K");
    FUZZ_CHECK(Util::ChangeToDirectory(scratch.folder()), scratch.folder());
    const Util::KeyFileCheck check = Util::CheckKeyFiles(scratch.folder());
    const unsigned bits[] = {Util::mfTitle, Util::mfTaxon, Util::mfState, Util::mfData};
    // Only the four record files are required. The index file is optional and is looked at further
    // down.
    for (std::size_t f = 0; f < 4; ++f) {
        FUZZ_CHECK(((check.missing & bits[f]) != 0) == (f >= parts.size()), kFileNames[f]);
    }
    FUZZ_CHECK(check.missing == 0 || !check.message.empty(), "missing files are named");
    // Past this point there are at least four parts, which makes the indexing of parts[1] to
    // parts[3] below valid.
    if (check.missing != 0) return;

    Util::OpenResult opened;
    try {
        opened = Util::OpenKeyFiles();
    } catch (const keyformat::FileError&) {
        FUZZ_CHECK(parts[1].size() < 40, "only a taxon file without records fails to open");
        return;
    }
    if (opened == Util::OpenResult::TooLarge) {
        FUZZ_CHECK(Util::TaxonCount() > Util::MaxItems || Util::StateCount() > Util::MaxItems, "");
        return;
    }
    FUZZ_CHECK(Util::TaxonCount() <= Util::MaxItems && Util::StateCount() <= Util::MaxItems, "");
    // A state record is 80 bytes and a cut-off last one is not counted: 170 bytes make 2 states.
    FUZZ_CHECK(Util::StateCount() == static_cast<int>(parts[2].size() / 80), "state count");
    // Util's state is shared by the whole process, so scores and cached cells must start afresh
    // for this key.
    Util::ResetScores();
    Util::ResetCellCache();
    Util::SetKeyOpen(true);

    for (int t = 0; t < Util::TaxonCount(); ++t) {
        const std::string text = Util::ReadTaxonText(t);
        FUZZ_CHECK(text.empty() || text.back() != ' ', text);
        textchecks::CheckTaxonSplit(text);
        textchecks::CheckShownText(text);
    }
    for (int s = 0; s < Util::StateCount(); ++s) textchecks::CheckShownText(Util::ReadStateText(s));

    // Cells in state order lie in ascending records: after the first that the data file does
    // not hold, none is held.
    const CellModel cells{parts[3], Util::TaxonCount()};
    bool pastEnd = false;
    for (int s = 0; s < Util::StateCount() && !pastEnd; ++s) {
        for (int t = 0; t < Util::TaxonCount() && !pastEnd; ++t) {
            const int expected = cells.At(s, t);
            try {
                // Works both ways: a held cell must have the model's value, and a cell returned
                // where the model says -1 fails too.
                FUZZ_CHECK(Util::GetCell(s, t) == expected,
                           std::to_string(s) + "," + std::to_string(t));
            } catch (const keyformat::FileError&) {
                FUZZ_CHECK(expected < 0, "a cell the data file holds reads");
                pastEnd = true;
            }
        }
    }

    // The title page: its lines as the window reads them, laid out inside its panel.
    const std::vector<std::string> title = ReadTitleLines(Util::TitleFileName());
    // One roomy panel and one with hardly any height. The limit below allows 421 labels in the
    // first and 2 in the second, and never drops under 1.
    for (const int panel : {431, 12}) {
        const std::vector<TitleLine> laid = LayoutTitleLines(title, panel);
        FUZZ_CHECK(laid.size() <= std::min<std::size_t>(title.size(), std::max(1, panel - 10)),
                   std::to_string(laid.size()) + " labels");
        for (const TitleLine& line : laid) {
            FUZZ_CHECK(line.top >= 0 && line.top < panel, std::to_string(line.top));
            FUZZ_CHECK(line.text.find_first_of("\r\n") == std::string::npos, line.text);
            textchecks::CheckShownText(line.text);
        }
    }
    FUZZ_CHECK(Util::IndexFileName().empty() == (parts.size() < 5), "index named when present");
    if (!Util::IndexFileName().empty()) {
        // A FileError is an accepted outcome for the index; only an index that was read has to
        // satisfy the checks.
        try {
            textchecks::CheckIndex(
                keyformat::ReadIndexFile(Util::PathOf(Util::IndexFileName()), Util::StateCount()),
                Util::StateCount());
        } catch (const keyformat::FileError&) {
        }
    }

    // A missing or empty sixth part makes Score run its default steps, so a key without a script
    // is scored as well.
    Score(parts.size() > 5 ? parts[5] : std::string(), cells);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The comma expression registers the indicator while the static is initialised, which happens
    // once per process, on the first input.
    static const bool installed = (platform::SetBusyIndicator(&busy), true);
    (void)installed;
    platform::ScriptedDialogs dialogs;
    ScratchFolder& scratch = ScratchFolder::Instance();
    const std::vector<std::string> parts = fuzzinput::SplitParts(data, size, 6);
    for (std::size_t f = 0; f < 5; ++f) {
        // The last argument tells an absent file from an empty one: a part that is there but empty
        // makes a file of no bytes. All five names are put each time, because the folder is reused
        // between inputs.
        scratch.Put(kFileNames[f], f < parts.size() ? parts[f] : std::string(), f < parts.size());
    }
    // Taken on the first input, before ReadKey first changes the directory.
    static const std::string kStart = platform::CurrentDirectory();
    ReadKey(parts);
    platform::SetCurrentDirectory(kStart);  // libFuzzer names its files relative to it
    Util::CloseKeyFiles();
    Util::SetKeyOpen(false);
    Util::ClearKeyNames();
    return 0;
}
