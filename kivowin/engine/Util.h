#pragma once

#include <cstdint>
#include <string>

#include "keyformat/KeyFiles.h"

// The key store and the identification engine of KivoWin: one open key, its record files and
// the scoring state. Program-wide, like the unit it stands for; its data is private to Util.cpp.
namespace Util {

constexpr int MaxItems = 1200;  // most taxa and most states a key may have (1200 allowed)
constexpr int MaxFileNameLength = 100;

using keyformat::TCellCode;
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

// ---- Key store -------------------------------------------------------------------------

struct KeyPath {
    std::string folder;     // up to and including the last "/"
    std::string name;       // between the last "/" and the last "."
    std::string extension;  // from the last "." on
    // A path with no "/" or no "." in its file name has no split; opening stops there.
    bool splittable = false;
};
KeyPath SplitKeyPath(const std::string& path);

// Sets KeyName (cut to 100 characters) and the five file names built from it.
void SetKeyName(const std::string& name);
void ClearKeyNames();

bool ChangeToDirectory(const std::string& folder);

// Bits of the missing required files.
enum MissingFile : unsigned { mfTitle = 1, mfTaxon = 2, mfState = 4, mfData = 8 };
struct KeyFileCheck {
    unsigned missing = 0;
    std::string message;  // empty when nothing is missing
};
// Tests the four required files in the current directory; `folder` is named in the message.
KeyFileCheck CheckKeyFiles(const std::string& folder);

enum class OpenResult { Opened, TooLarge };
// Opens the record files and counts taxa and states. A key over MaxItems is refused before any
// table is touched, with its files closed. FileError when a file cannot be opened or read;
// nothing stays open then either.
OpenResult OpenKeyFiles();
void CloseKeyFiles();
void OpenTaxonFile(const std::string& name);

std::string ReadTaxonText(int taxon);  // trailing spaces removed; FileError past the end
std::string ReadStateText(int state);
TCellCode GetCell(int state, int taxon);
// The cells of one state for every taxon, in taxon order, into cells[0 .. TaxonCount()).
void ReadStateCells(int state, TCellCode* cells);
void ResetCellCache();

bool KeyOpen();
void SetKeyOpen(bool open);
const std::string& KeyName();
const std::string& TitleFileName();
const std::string& TaxonFileName();
const std::string& StateFileName();
const std::string& DataFileName();
const std::string& IndexFileName();  // empty when the key has no index file
bool LongNames();
int TaxonCount();
int StateCount();
int TaxaPerRecord();
int RecordsPerState();

// Data records read from the data file since the key was opened (the cache's misses).
long long DataRecordReads();

// The messages of the key store, word for word.
std::string DirectoryMissingMessage(const std::string& folder);
extern const char* const kTooLargeMessage;
extern const char* const kOrScoredStateMessage;

// ---- Identification engine -------------------------------------------------------------

// The one scoring entry. A file error while reading cells leaves every score and count as it
// was before the request and then propagates.
void SelectState(int state, TScoreRequest request);
void BeginOr();
void EndOr();
void ResetScores();

TScoreCode ScoreCode(int state);
bool Matching(int taxon);
int MatchCount();
bool OrMode();
int MismatchCount(int taxon);
bool StateConflicts(int taxon, int state);
// How many taxa without mismatches may show the state; -1 for a state scored absent or in an
// OR group. Cached until the next change of the scores.
int StateMatchCount(int state);

}  // namespace Util
