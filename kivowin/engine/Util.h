#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kivowin/engine/Identification.h"
#include "kivowin/engine/KeyStore.h"

// The program's one key store and identification, and the functions the windows use on them.
// Each function forwards to ProgramKey() or ProgramIdentification(); tests and tools that need
// a key of their own build their own KeyStore and Identification instead.
namespace Util {

KeyStore& ProgramKey();
Identification& ProgramIdentification();
// A new store and identification in place of the program's (the state at program start).
void ResetProgramEngine();

// ---- Key store -------------------------------------------------------------------------

void SetKeyName(const std::string& name);
void ClearKeyNames();
bool ChangeToDirectory(const std::string& folder);
const std::string& Folder();
std::string PathOf(const std::string& name);
std::string ShownName(const std::string& path);
template <class Read>
auto ReadKeyFile(const std::string& name, Read&& read) -> decltype(read(name)) {
    return ProgramKey().ReadKeyFile(name, std::forward<Read>(read));
}
KeyFileCheck CheckKeyFiles(const std::string& folder);
OpenResult OpenKeyFiles();
void CloseKeyFiles();
std::string ReadTaxonText(int taxon);
std::string ReadStateText(int state);
// The FileError that ReadStateText or ReadTaxonText would give, without reading the text.
void CheckStateText(int state);
void CheckTaxonText(int taxon);
TCellCode GetCell(int state, int taxon);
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
long long DataRecordReads();

// ---- Identification --------------------------------------------------------------------

ScoreOutcome SelectState(int state, TScoreRequest request);
void BeginOr();
void EndOr();
void ResetScores();

TScoreCode ScoreCode(int state);
bool Matching(int taxon);
int MatchCount();
bool OrMode();
int MismatchCount(int taxon);
bool StateConflicts(int taxon, int state);
int StateMatchCount(int state);
int Tolerance();
void SetTolerance(int tolerance);
bool UnknownsMismatch();
void SetUnknownsMismatch(bool on);

// ---- Numeric characters ----------------------------------------------------------------

const NumericTable& Numeric();
int NumericCount();
const std::string& NumericProblem();  // "" when the key's numeric file was read, or it has none
ScoreOutcome Measure(int character, keyformat::NumericAnswer answer);
ScoreOutcome Unmeasure(int character);
std::optional<keyformat::NumericAnswer> MeasureOf(int character);
std::vector<int> MeasuredCharacters();
bool MeasureConflicts(int taxon, int character);
int KnownMatchCount(int character);

}  // namespace Util
