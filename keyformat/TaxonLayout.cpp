#include "TaxonLayout.h"

#include <climits>

#include "KeyFiles.h"

namespace keyformat {

int TaxonLayout::recordSize() const {
    return longNames ? kLongTaxonRecordSize : kShortTaxonRecordSize;
}

bool IsLongNameLayout(const char* lastShortRecord) { return lastShortRecord[0] == kLongNameMarker; }

namespace {
int ClampCount(long long count) {
    if (count < 1) return 0;
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}
}  // namespace

int TaxonCountFromRecords(bool longNames, long long records) {
    return ClampCount(longNames ? records - 1 : records);
}

int StateCountFromRecords(long long records) { return ClampCount(records); }

TaxonLayout OpenTaxonFile(const std::string& path, RecordFile& file) {
    file.Open(path, kShortTaxonRecordSize);
    TaxonLayout layout;
    try {
        layout.longNames = IsLongNameLayout(file.RecordData(file.recordCount() - 1));
        if (layout.longNames) file.Open(path, kLongTaxonRecordSize);
    } catch (...) {
        file.Close();
        throw;
    }
    layout.taxonCount = TaxonCountFromRecords(layout.longNames, file.recordCount());
    return layout;
}

}  // namespace keyformat
