#pragma once

#include <string>

#include "keyformat/RecordFile.h"

namespace keyformat {

// The two taxon file layouts and the counts that follow from the file sizes.
struct TaxonLayout {
    bool longNames = false;  // 80-byte records followed by an end-marker record of "$"
    int taxonCount = 0;
    int recordSize() const;
};

// True when the last 40-byte record begins with "$": the file has the long-name layout.
bool IsLongNameLayout(const char* lastShortRecord);

// Taxon count from the record count of the layout's size; below 1 counts as no taxa.
int TaxonCountFromRecords(bool longNames, long long records);

// Opens `path` as a taxon file: reads its last 40 bytes to tell the layouts apart and leaves
// `file` open with the layout's record size. An empty file raises FileError (no last record);
// one larger than RecordFile reads in counts as the short layout (either way too many taxa).
TaxonLayout OpenTaxonFile(const std::string& path, RecordFile& file);

int StateCountFromRecords(long long records);

}  // namespace keyformat
