/*
 * Opens the taxon, state and data files of a key and fetches data records through a one-record
 * cache. The data file comes last, because its size is checked against counts taken from the other
 * two.
 */
#include "keyformat/KeyReader.h"

#include "keyformat/TaxonLayout.h"

namespace keyformat {

void KeyReader::OpenTaxa(const std::string& path) {
    // Cleared first, so a failed open does not leave the last key's count standing.
    longNames_ = false;
    taxonCount_ = 0;
    const TaxonLayout layout = OpenTaxonFile(path, taxa_);
    longNames_ = layout.longNames;
    taxonCount_ = layout.taxonCount;
    recordsPerState_ = keyformat::RecordsPerState(taxonCount_);
}

void KeyReader::OpenStates(const std::string& path, long long recordsNeeded) {
    states_.Open(path, kStateRecordSize, recordsNeeded);
    stateCount_ = StateCountFromRecords(states_.recordCount());
}

void KeyReader::OpenData(const std::string& path) {
    // The cached pointer refers to the previously opened file's records, so it is dropped before
    // they are replaced.
    ResetCellCache();
    data_.Open(path, kDataRecordSize, DataRecordsNeeded());
    dataReads_ = 0;
}

void KeyReader::Close() {
    taxa_.Close();
    states_.Close();
    data_.Close();
    longNames_ = false;
    taxonCount_ = 0;
    stateCount_ = 0;
    recordsPerState_ = 1;
    dataReads_ = 0;
    ResetCellCache();
}

const char* KeyReader::LoadDataRecord(int state, int taxon) {
    // With 2 records per state, state 2 and taxon 45 give record 5, byte 5.
    const CellPosition position = CellPositionOf(state, taxon, recordsPerState_);
    const char* record = data_.RecordData(position.record);  // FileError: the cache stays
    cacheState_ = state;
    cacheBlock_ = taxon / kTaxaPerRecord;
    cached_ = record;
    ++dataReads_;
    return record;
}

}  // namespace keyformat
