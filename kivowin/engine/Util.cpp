#include "kivowin/engine/Util.h"

#include <memory>

namespace Util {

namespace {

struct Program {
    KeyStore key;
    Identification identification{key};
};

std::unique_ptr<Program>& program() {
    static std::unique_ptr<Program> instance = std::make_unique<Program>();
    return instance;
}

}  // namespace

KeyStore& ProgramKey() {
    return program()->key;
}
Identification& ProgramIdentification() {
    return program()->identification;
}
void ResetProgramEngine() {
    program() = std::make_unique<Program>();
}

// ---- Key store -------------------------------------------------------------------------

void SetKeyName(const std::string& name) {
    ProgramKey().SetKeyName(name);
}
void ClearKeyNames() {
    ProgramKey().ClearKeyNames();
}
bool ChangeToDirectory(const std::string& folder) {
    return ProgramKey().ChangeToDirectory(folder);
}
const std::string& Folder() {
    return ProgramKey().Folder();
}
std::string PathOf(const std::string& name) {
    return ProgramKey().PathOf(name);
}
std::string ShownName(const std::string& path) {
    return ProgramKey().ShownName(path);
}
KeyFileCheck CheckKeyFiles(const std::string& folder) {
    return ProgramKey().CheckKeyFiles(folder);
}
OpenResult OpenKeyFiles() {
    return ProgramKey().OpenKeyFiles();
}
void CloseKeyFiles() {
    ProgramKey().CloseKeyFiles();
}
std::string ReadTaxonText(int taxon) {
    return ProgramKey().ReadTaxonText(taxon);
}
std::string ReadStateText(int state) {
    return ProgramKey().ReadStateText(state);
}
void CheckTaxonText(int taxon) {
    ProgramKey().CheckTaxonText(taxon);
}
void CheckStateText(int state) {
    ProgramKey().CheckStateText(state);
}
TCellCode GetCell(int state, int taxon) {
    return ProgramKey().GetCell(state, taxon);
}
void ReadStateCells(int state, TCellCode* cells) {
    ProgramKey().ReadStateCells(state, cells);
}
void ResetCellCache() {
    ProgramKey().ResetCellCache();
}

bool KeyOpen() {
    return ProgramKey().KeyOpen();
}
void SetKeyOpen(bool open) {
    ProgramKey().SetKeyOpen(open);
}
const std::string& KeyName() {
    return ProgramKey().KeyName();
}
const std::string& TitleFileName() {
    return ProgramKey().TitleFileName();
}
const std::string& TaxonFileName() {
    return ProgramKey().TaxonFileName();
}
const std::string& StateFileName() {
    return ProgramKey().StateFileName();
}
const std::string& DataFileName() {
    return ProgramKey().DataFileName();
}
const std::string& IndexFileName() {
    return ProgramKey().IndexFileName();
}
bool LongNames() {
    return ProgramKey().LongNames();
}
int TaxonCount() {
    return ProgramKey().TaxonCount();
}
int StateCount() {
    return ProgramKey().StateCount();
}
int TaxaPerRecord() {
    return keyformat::kTaxaPerRecord;
}
int RecordsPerState() {
    return ProgramKey().RecordsPerState();
}
long long DataRecordReads() {
    return ProgramKey().DataRecordReads();
}

// ---- Identification --------------------------------------------------------------------

ScoreOutcome SelectState(int state, TScoreRequest request) {
    return ProgramIdentification().SelectState(state, request);
}
void BeginOr() {
    ProgramIdentification().BeginOr();
}
void EndOr() {
    ProgramIdentification().EndOr();
}
void ResetScores() {
    ProgramIdentification().ResetScores();
}

TScoreCode ScoreCode(int state) {
    return ProgramIdentification().ScoreCode(state);
}
bool Matching(int taxon) {
    return ProgramIdentification().Matching(taxon);
}
int MatchCount() {
    return ProgramIdentification().MatchCount();
}
bool OrMode() {
    return ProgramIdentification().OrMode();
}
int MismatchCount(int taxon) {
    return ProgramIdentification().MismatchCount(taxon);
}
int Tolerance() {
    return ProgramIdentification().Tolerance();
}
void SetTolerance(int tolerance) {
    ProgramIdentification().SetTolerance(tolerance);
}
bool UnknownsMismatch() {
    return ProgramIdentification().UnknownsMismatch();
}
void SetUnknownsMismatch(bool on) {
    ProgramIdentification().SetUnknownsMismatch(on);
}
bool StateConflicts(int taxon, int state) {
    return ProgramIdentification().StateConflicts(taxon, state);
}
int StateMatchCount(int state) {
    return ProgramIdentification().StateMatchCount(state);
}

const NumericTable& Numeric() {
    return ProgramKey().Numeric();
}
int NumericCount() {
    return ProgramKey().NumericCount();
}
const std::string& NumericProblem() {
    return ProgramKey().NumericProblem();
}
ScoreOutcome Measure(int character, keyformat::NumericAnswer answer) {
    return ProgramIdentification().Measure(character, answer);
}
ScoreOutcome Unmeasure(int character) {
    return ProgramIdentification().Unmeasure(character);
}
std::optional<keyformat::NumericAnswer> MeasureOf(int character) {
    return ProgramIdentification().MeasureOf(character);
}
std::vector<int> MeasuredCharacters() {
    return ProgramIdentification().MeasuredCharacters();
}
bool MeasureConflicts(int taxon, int character) {
    return ProgramIdentification().MeasureConflicts(taxon, character);
}
int KnownMatchCount(int character) {
    return ProgramIdentification().KnownMatchCount(character);
}

}  // namespace Util
