#include "Util.h"

#include <algorithm>
#include <array>
#include <list>
#include <memory>
#include <vector>

#include "keyformat/FileError.h"
#include "keyformat/RecordFile.h"
#include "keyformat/TaxonLayout.h"
#include "keyformat/Text.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace Util {

const char* const kTooLargeMessage =
    "The KIVO key you wish to access is too large for this copy of KIVO.  The key cannot be "
    "opened.";
const char* const kOrScoredStateMessage =
    "You can only select unscored states while performing an \"Or.\"";

namespace {

using keyformat::ExtensionCase;
using keyformat::KeyFileKind;
using keyformat::RecordFile;

// ---- store data ----
struct Store {
    bool keyOpen = false;
    std::string keyName, titleFile, taxonFile, stateFile, dataFile, indexFile;
    bool longNames = false;
    int taxonCount = 0;
    int stateCount = 0;
    int recordsPerState = 1;
    RecordFile taxa, states, data;
    std::array<char, keyformat::kLongTaxonRecordSize> taxonBuffer{};
    std::array<char, keyformat::kStateRecordSize> stateBuffer{};
    std::array<char, keyformat::kDataRecordSize> dataBuffer{};
    int cacheState = -1;
    int cacheFirstTaxon = -1;
    long long dataReads = 0;
};
Store store;

// ---- engine data ----
struct TOrGroup {
    std::array<bool, MaxItems> TaxonOk{};
    std::array<std::uint8_t, MaxItems> StateScore{};
};

struct Engine {
    std::array<std::uint8_t, MaxItems> scoreCode{};
    std::array<int, MaxItems> mismatches{};
    std::array<bool, MaxItems> matching{};
    int matchCount = 0;
    bool orMode = false;
    std::unique_ptr<TOrGroup> openGroup;
    bool orHasStates = false;
    std::list<std::unique_ptr<TOrGroup>> closedGroups;  // newest first
    std::array<bool, MaxItems> savedMatching{};
    std::array<int, MaxItems> stateCounts{};
    std::array<std::uint8_t, MaxItems> withoutMismatch{};  // taken when the counts are forgotten
    bool countsDirty = true;
};
Engine engine;

using CellRow = std::array<TCellCode, MaxItems>;

std::string Cut(const std::string& text) {
    return text.substr(0, std::min<std::size_t>(text.size(), MaxFileNameLength));
}

// Brings the data record holding (state, taxon) into the buffer, through the one-record cache.
const char* DataRecordFor(int state, int taxon) {
    const int first = taxon / keyformat::kTaxaPerRecord * keyformat::kTaxaPerRecord;
    if (store.cacheState != state || store.cacheFirstTaxon != first) {
        auto position = keyformat::CellPositionOf(state, taxon, store.recordsPerState);
        store.cacheState = -1;
        store.cacheFirstTaxon = -1;
        store.data.Read(position.record, store.dataBuffer.data());
        store.cacheState = state;
        store.cacheFirstTaxon = first;
        ++store.dataReads;
    }
    return store.dataBuffer.data();
}

// Cell codes of every byte, so that a record translates without branches.
constexpr std::array<TCellCode, 256> kCellOfByte = [] {
    std::array<TCellCode, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = keyformat::CellFromByte(static_cast<char>(b));
    return table;
}();

// The cells of one state for every taxon, in taxon order: one record read per 40 taxa.
void ReadStateRow(int state, CellRow& row) { ReadStateCells(state, row.data()); }

TCellCode ConflictingCell(int code) {
    return code == scPresent || code == scOrPresent ? ccAbsent : ccPresent;
}

// Outside an OR group a taxon matches exactly when it has no mismatch, so after the counts of
// one state change, Matching follows from Mismatches: a taxon whose count has just become 1
// stops matching, one whose count has just become 0 matches again. Written as two plain passes
// so that the compiler vectorizes them; they run once per score change over every taxon.
void AddConflicts(TCellCode conflict, int step, const CellRow& row) {
    const int n = store.taxonCount;
    const TCellCode* __restrict cells = row.data();
    int* __restrict mismatches = engine.mismatches.data();
    for (int t = 0; t < n; ++t) mismatches[t] += step * (cells[t] == conflict);
    bool* __restrict matching = engine.matching.data();
    int count = 0;
    for (int t = 0; t < n; ++t) {
        matching[t] = mismatches[t] == 0;
        count += mismatches[t] == 0;
    }
    engine.matchCount = count;
}

void AddScore(int s, int code, const CellRow& row) {
    if (engine.scoreCode[s] != scNone) return;
    engine.scoreCode[s] = static_cast<std::uint8_t>(code);
    AddConflicts(ConflictingCell(code), +1, row);
}

void RemoveScore(int s, const CellRow& row) {
    const int code = engine.scoreCode[s];
    if (code == scNone) return;
    engine.scoreCode[s] = scNone;
    AddConflicts(ConflictingCell(code), -1, row);
}

void CountMatches() {
    engine.matchCount = static_cast<int>(
        std::count(engine.matching.begin(), engine.matching.begin() + store.taxonCount, true));
}

void ApplyOrGroup(const TOrGroup& group) {
    for (int t = 0; t < store.taxonCount; ++t) {
        if (!group.TaxonOk[t]) {
            engine.matching[t] = false;
            ++engine.mismatches[t];
        }
    }
}

// Recomputes every count from the scores. The data cells are read before anything changes,
// so a file error leaves the engine as it was.
void Rescore() {
    std::vector<int> mismatches(static_cast<std::size_t>(store.taxonCount), 0);
    CellRow row;
    for (int s = 0; s < store.stateCount; ++s) {
        const int code = engine.scoreCode[s];
        if (code != scPresent && code != scAbsent) continue;
        ReadStateRow(s, row);
        const TCellCode conflict = ConflictingCell(code);
        for (int t = 0; t < store.taxonCount; ++t) mismatches[t] += row[t] == conflict;
    }
    engine.matchCount = store.taxonCount;
    for (int t = 0; t < store.taxonCount; ++t) {
        engine.mismatches[t] = mismatches[t];
        engine.matching[t] = mismatches[t] == 0;
    }
    for (const auto& group : engine.closedGroups) ApplyOrGroup(*group);
}

void DissolveOrGroup(int s) {
    auto group = std::find_if(engine.closedGroups.begin(), engine.closedGroups.end(),
                              [s](const auto& g) { return g->StateScore[s] != 0; });
    if (group == engine.closedGroups.end()) return;
    const std::array<std::uint8_t, MaxItems> savedScores = engine.scoreCode;
    std::unique_ptr<TOrGroup> dissolved = std::move(*group);
    auto position = engine.closedGroups.erase(group);
    for (int u = 0; u < store.stateCount; ++u) {
        if (dissolved->StateScore[u] != 0) engine.scoreCode[u] = scNone;
    }
    try {
        Rescore();
    } catch (...) {
        engine.scoreCode = savedScores;
        engine.closedGroups.insert(position, std::move(dissolved));
        throw;
    }
}

void ScoreState(int s, TScoreRequest request) {
    engine.countsDirty = true;
    const int c = engine.scoreCode[s];
    if (request == srCycle) {
        if (c == scNone) request = srPresent;
        else if (c == scPresent) request = srAbsent;
        else if (c == scAbsent) request = srClear;
        else return;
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
        if (!changes) return;
        CellRow row;
        ReadStateRow(s, row);
        if (request == srPresent) {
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

void CountOrMatches() {
    int count = 0;
    for (int t = 0; t < store.taxonCount; ++t) {
        engine.matching[t] = engine.savedMatching[t] && engine.openGroup->TaxonOk[t];
        count += engine.matching[t];
    }
    engine.matchCount = count;
}

void ScoreOrState(int s, TScoreRequest request) {
    engine.countsDirty = true;
    if (request == srClear) return;
    const int code = request == srAbsent ? scOrAbsent : scOrPresent;
    CellRow row;
    ReadStateRow(s, row);
    engine.scoreCode[s] = static_cast<std::uint8_t>(code);
    const TCellCode conflict = ConflictingCell(code);
    for (int t = 0; t < store.taxonCount; ++t) {
        if (row[t] != conflict) engine.openGroup->TaxonOk[t] = true;
    }
    engine.openGroup->StateScore[s] = static_cast<std::uint8_t>(code);
    engine.orHasStates = true;
    CountOrMatches();
}

}  // namespace

// ---- Key store -------------------------------------------------------------------------

KeyPath SplitKeyPath(const std::string& path) {
    KeyPath parts;
    if (path.empty()) return parts;
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string::npos || slash == std::string::npos || dot < slash) return parts;
    parts.extension = path.substr(dot);
    parts.name = path.substr(slash + 1, dot - slash - 1);
    parts.folder = path.substr(0, slash + 1);
    parts.splittable = true;
    return parts;
}

void SetKeyName(const std::string& name) {
    store.keyName = Cut(name);
    auto build = [](KeyFileKind kind) {
        return Cut(keyformat::KeyFileName(store.keyName, kind, ExtensionCase::Upper));
    };
    store.titleFile = build(KeyFileKind::Title);
    store.taxonFile = build(KeyFileKind::Taxon);
    store.stateFile = build(KeyFileKind::State);
    store.dataFile = build(KeyFileKind::Data);
    store.indexFile = build(KeyFileKind::Index);
}

void ClearKeyNames() {
    store.keyName.clear();
    store.titleFile.clear();
    store.taxonFile.clear();
    store.stateFile.clear();
    store.dataFile.clear();
    store.indexFile.clear();
}

bool ChangeToDirectory(const std::string& folder) {
    if (folder.empty()) return false;
    // A current directory that has been deleted stands for an invalid drive: the root is
    // made current first.
    if (platform::CurrentDirectory().empty() && !platform::SetCurrentDirectory("/")) return false;
    std::string target = folder;
    if (target.size() > 1 && target.back() == '/') target.pop_back();
    return platform::SetCurrentDirectory(target);
}

KeyFileCheck CheckKeyFiles(const std::string& folder) {
    KeyFileCheck check;
    const std::pair<const std::string*, unsigned> required[] = {
        {&store.titleFile, mfTitle},
        {&store.taxonFile, mfTaxon},
        {&store.stateFile, mfState},
        {&store.dataFile, mfData}};
    for (const auto& [name, bit] : required) {
        if (!platform::FileExists(*name)) check.missing |= bit;
    }
    if (check.missing == 0) return check;
    std::string& text = check.message;
    text = "Sorry, one or more of the KIVO files needed for the " + store.keyName +
           " key could not be found in the subdirectory " + folder + ".  Not found: ";
    for (const auto& [name, bit] : required) {
        if ((check.missing & bit) == 0) continue;
        if (text.back() != ' ') text += ",";
        text += " " + *name;
    }
    text += ".";
    return check;
}

void OpenTaxonFile(const std::string& name) {
    keyformat::TaxonLayout layout = keyformat::OpenTaxonFile(platform::ResolveCase(name), store.taxa);
    store.longNames = layout.longNames;
    store.taxonCount = layout.taxonCount;
}

OpenResult OpenKeyFiles() {
    try {
        OpenTaxonFile(store.taxonFile);
        store.states.Open(platform::ResolveCase(store.stateFile), keyformat::kStateRecordSize,
                          MaxItems + 1);
        if (!platform::FileExists(store.indexFile)) store.indexFile.clear();
        store.stateCount = keyformat::StateCountFromRecords(store.states.recordCount());
        if (store.taxonCount > MaxItems || store.stateCount > MaxItems) {
            CloseKeyFiles();
            return OpenResult::TooLarge;
        }
        store.recordsPerState = keyformat::RecordsPerState(store.taxonCount);
        // Only the records the counts use are read in: a longer data file costs nothing more.
        store.data.Open(platform::ResolveCase(store.dataFile), keyformat::kDataRecordSize,
                        static_cast<long long>(store.stateCount) * store.recordsPerState);
    } catch (...) {
        CloseKeyFiles();
        throw;
    }
    store.dataReads = 0;
    return OpenResult::Opened;
}

void CloseKeyFiles() {
    store.taxa.Close();
    store.states.Close();
    store.data.Close();
    store.cacheState = -1;
    store.cacheFirstTaxon = -1;
}

std::string ReadTaxonText(int taxon) {
    const int size = store.taxa.recordSize();
    store.taxa.Read(taxon, store.taxonBuffer.data());
    return keyformat::TrimTrailingSpaces(store.taxonBuffer.data(), size);
}

std::string ReadStateText(int state) {
    store.states.Read(state, store.stateBuffer.data());
    return keyformat::TrimTrailingSpaces(store.stateBuffer.data(), keyformat::kStateRecordSize);
}

TCellCode GetCell(int state, int taxon) {
    const char* record = DataRecordFor(state, taxon);
    return keyformat::CellFromByte(record[taxon % keyformat::kTaxaPerRecord]);
}

void ReadStateCells(int state, TCellCode* cells) {
    for (int t = 0; t < store.taxonCount; t += keyformat::kTaxaPerRecord) {
        const auto* record = reinterpret_cast<const unsigned char*>(DataRecordFor(state, t));
        const int end = std::min(store.taxonCount, t + keyformat::kTaxaPerRecord);
        for (int u = t; u < end; ++u) cells[u] = kCellOfByte[record[u - t]];
    }
}

void ResetCellCache() {
    store.cacheState = -1;
    store.cacheFirstTaxon = -1;
}

bool KeyOpen() { return store.keyOpen; }
void SetKeyOpen(bool open) { store.keyOpen = open; }
const std::string& KeyName() { return store.keyName; }
const std::string& TitleFileName() { return store.titleFile; }
const std::string& TaxonFileName() { return store.taxonFile; }
const std::string& StateFileName() { return store.stateFile; }
const std::string& DataFileName() { return store.dataFile; }
const std::string& IndexFileName() { return store.indexFile; }
bool LongNames() { return store.longNames; }
int TaxonCount() { return store.taxonCount; }
int StateCount() { return store.stateCount; }
int TaxaPerRecord() { return keyformat::kTaxaPerRecord; }
int RecordsPerState() { return store.recordsPerState; }
long long DataRecordReads() { return store.dataReads; }

std::string DirectoryMissingMessage(const std::string& folder) {
    return "Sorry, the directory \"" + folder + "\" does not exist.";
}

// ---- Identification engine -------------------------------------------------------------

void SelectState(int state, TScoreRequest request) {
    if (state < 0 || state >= store.stateCount) return;
    if (engine.orMode && engine.scoreCode[state] != scNone) {
        platform::ShowMessage(platform::MessageKind::Error, kOrScoredStateMessage);
    } else if (engine.orMode) {
        ScoreOrState(state, request);
    } else {
        ScoreState(state, request);
    }
}

void BeginOr() {
    if (engine.orMode) return;
    engine.orMode = true;
    engine.openGroup = std::make_unique<TOrGroup>();
    engine.savedMatching = engine.matching;
}

void EndOr() {
    if (!engine.orMode) return;
    engine.orMode = false;
    if (engine.orHasStates) {
        ApplyOrGroup(*engine.openGroup);
        engine.closedGroups.push_front(std::move(engine.openGroup));
        engine.orHasStates = false;
    }
    engine.openGroup.reset();
    CountMatches();
    engine.countsDirty = true;
}

void ResetScores() {
    std::fill_n(engine.scoreCode.begin(), store.stateCount, scNone);
    std::fill_n(engine.mismatches.begin(), store.taxonCount, 0);
    std::fill_n(engine.matching.begin(), store.taxonCount, true);
    engine.matchCount = store.taxonCount;
    engine.countsDirty = true;
    engine.openGroup.reset();
    engine.orMode = false;
    engine.orHasStates = false;
    engine.closedGroups.clear();
}

TScoreCode ScoreCode(int state) { return static_cast<TScoreCode>(engine.scoreCode[state]); }
bool Matching(int taxon) { return engine.matching[taxon]; }
int MatchCount() { return engine.matchCount; }
bool OrMode() { return engine.orMode; }
int MismatchCount(int taxon) { return engine.mismatches[taxon]; }

bool StateConflicts(int taxon, int state) {
    const int code = engine.scoreCode[state];
    if (code != scPresent && code != scAbsent) return false;
    return GetCell(state, taxon) == ConflictingCell(code);
}

int StateMatchCount(int state) {
    if (engine.countsDirty) {
        std::fill_n(engine.stateCounts.begin(), store.stateCount, -2);
        for (int t = 0; t < store.taxonCount; ++t) engine.withoutMismatch[t] = engine.mismatches[t] == 0;
        engine.countsDirty = false;
    }
    int& cached = engine.stateCounts[state];
    if (cached != -2) return cached;
    const int code = engine.scoreCode[state];
    if (code == scAbsent || code == scOrPresent || code == scOrAbsent) return cached = -1;
    // Counted on the record bytes: a cell is ccAbsent exactly when its byte is "-".
    int count = 0;
    for (int t = 0; t < store.taxonCount; t += keyformat::kTaxaPerRecord) {
        const char* record = DataRecordFor(state, t);
        const std::uint8_t* free = engine.withoutMismatch.data() + t;
        const int n = std::min(store.taxonCount - t, keyformat::kTaxaPerRecord);
        for (int u = 0; u < n; ++u) count += free[u] & (record[u] != keyformat::kCodeAbsent);
    }
    return cached = count;
}

}  // namespace Util
