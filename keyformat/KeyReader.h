#pragma once

#include <climits>
#include <string>

#include "keyformat/KeyFiles.h"
#include "keyformat/RecordFile.h"

namespace keyformat {

// The three record files of a key (taxa, states, data), the counts that follow from their
// sizes and the key's cells, read through a one-record cache. What limits the counts, how
// texts are trimmed and what a failure tells the user are the caller's; every failure here is
// a FileError with the path of the file.
class KeyReader {
public:
    KeyReader() = default;
    KeyReader(const KeyReader&) = delete;
    KeyReader& operator=(const KeyReader&) = delete;

    // Opens the taxon file and tells its layout from its last record; TaxonCount follows.
    void OpenTaxa(const std::string& path);
    // Opens the state file, reading in at most `recordsNeeded` records; StateCount follows.
    void OpenStates(const std::string& path, long long recordsNeeded = RecordFile::kAsManyAsFit);
    // Opens the data file, reading in only the records the counts use (StateCount x
    // RecordsPerState): a longer file costs nothing more, a shorter one fails at the first
    // cell it lacks. Opened after the other two, whose counts it takes.
    void OpenData(const std::string& path);
    // Closes the three files; the counts go back to none.
    void Close();

    const RecordFile& Taxa() const { return taxa_; }
    const RecordFile& States() const { return states_; }
    const RecordFile& Data() const { return data_; }

    bool LongNames() const { return longNames_; }
    int TaxonCount() const { return taxonCount_; }
    int StateCount() const { return stateCount_; }
    int RecordsPerState() const { return recordsPerState_; }
    // The records of the data file that the counts use.
    long long DataRecordsNeeded() const {
        return static_cast<long long>(stateCount_) * recordsPerState_;
    }

    // A text record in place (Taxa().recordSize() or kStateRecordSize bytes), valid until
    // Close; FileError past the records read in.
    const char* TaxonRecord(int taxon) const { return taxa_.RecordData(taxon); }
    const char* StateRecord(int state) const { return states_.RecordData(state); }

    // The data record holding the cell of (state, taxon), byte taxon % kTaxaPerRecord of it,
    // through the one-record cache; valid until Close. FileError when the file lacks the
    // record; the cache then still holds the record it held.
    const char* DataRecordFor(int state, int taxon) {
        if (state == cacheState_ && taxon / kTaxaPerRecord == cacheBlock_) return cached_;
        return LoadDataRecord(state, taxon);
    }
    // The cell's byte as the data file holds it.
    char CellByte(int state, int taxon) {
        return DataRecordFor(state, taxon)[taxon % kTaxaPerRecord];
    }
    // Data records read since the files were opened: the cache's misses.
    long long DataRecordReads() const { return dataReads_; }
    // Forgets the cached record, so that the next cell reads its record again.
    void ResetCellCache() {
        cacheState_ = kNoState;
        cacheBlock_ = -1;
        cached_ = nullptr;
    }

private:
    static constexpr int kNoState = INT_MIN;
    const char* LoadDataRecord(int state, int taxon);

    RecordFile taxa_, states_, data_;
    bool longNames_ = false;
    int taxonCount_ = 0;
    int stateCount_ = 0;
    int recordsPerState_ = 1;
    int cacheState_ = kNoState;
    int cacheBlock_ = -1;
    const char* cached_ = nullptr;
    long long dataReads_ = 0;
};

}  // namespace keyformat
