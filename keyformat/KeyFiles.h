#pragma once

#include <cstdint>
#include <string>

// The key file set: names, record sizes, the data matrix layout and the code bytes.
namespace keyformat {

// Numeric: the numeric characters (see NumericFile.h), which only KIVO's programs read.
enum class KeyFileKind { Title, Taxon, State, Data, Index, Numeric };

constexpr int kTaxaPerRecord = 40;  // data cells per data record
constexpr int kDataRecordSize = 40;
constexpr int kShortTaxonRecordSize = 40;
constexpr int kLongTaxonRecordSize = 80;
constexpr int kStateRecordSize = 80;
constexpr char kLongNameMarker = '$';

// ".DES" style for KivoWin, ".des" style for KivoEdit.
enum class ExtensionCase { Upper, Lower };

std::string Extension(KeyFileKind kind, ExtensionCase letterCase);
std::string KeyFileName(const std::string& keyName, KeyFileKind kind, ExtensionCase letterCase);

// Data records that one state owns: (taxonCount - 1) div 40 + 1, truncating towards zero.
constexpr int RecordsPerState(int taxonCount) {
    return (taxonCount - 1) / kTaxaPerRecord + 1;
}

// Where the cell of (state, taxon) lives: record number and byte offset in that record.
struct CellPosition {
    long long record;
    int offset;
};
constexpr CellPosition CellPositionOf(int state, int taxon, int recordsPerState) {
    return {static_cast<long long>(state) * recordsPerState + taxon / kTaxaPerRecord,
            taxon % kTaxaPerRecord};
}

// A data cell as the engine sees it.
enum TCellCode : std::uint8_t { ccUnknown = 0, ccPresent = 1, ccAbsent = 2, ccBoth = 3 };

constexpr char kCodePresent = '+';
constexpr char kCodeAbsent = '-';
constexpr char kCodeBoth = '*';
constexpr char kCodeUnknown = '?';

// Every byte other than + - * reads as unknown (a space among them).
constexpr TCellCode CellFromByte(char byte) {
    switch (byte) {
        case kCodePresent:
            return ccPresent;
        case kCodeAbsent:
            return ccAbsent;
        case kCodeBoth:
            return ccBoth;
        default:
            return ccUnknown;
    }
}

bool IsCodeByte(char byte);  // one of + - * ?

}  // namespace keyformat
