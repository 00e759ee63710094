#include "keyformat/TaxonLayout.h"

#include <climits>

#include "keyformat/KeyFiles.h"

namespace keyformat {

int TaxonLayout::recordSize() const {
    return longNames ? kLongTaxonRecordSize : kShortTaxonRecordSize;
}

bool IsLongNameLayout(const char* lastShortRecord) {
    return lastShortRecord[0] == kLongNameMarker;
}

namespace {
int ClampCount(long long count) {
    if (count < 1) return 0;
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}
}  // namespace

int TaxonCountFromRecords(bool longNames, long long records) {
    return ClampCount(longNames ? records - 1 : records);
}

int StateCountFromRecords(long long records) {
    return ClampCount(records);
}

TaxonLayout OpenTaxonFile(const std::string& path, RecordFile& file) {
    file.Open(path, kShortTaxonRecordSize);
    TaxonLayout layout;
    try {
        // A file too large to read in whole holds more taxa than any key in either layout.
        const long long last = file.recordCount() - 1;
        const bool loaded = last < file.loadedRecords() || file.recordCount() == 0;
        layout.longNames = loaded && IsLongNameLayout(file.RecordData(last));
        if (layout.longNames) file.Open(path, kLongTaxonRecordSize);
    } catch (...) {
        file.Close();
        throw;
    }
    layout.taxonCount = TaxonCountFromRecords(layout.longNames, file.recordCount());
    return layout;
}

}  // namespace keyformat
