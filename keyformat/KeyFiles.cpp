#include "keyformat/KeyFiles.h"

#include "keyformat/Text.h"

namespace keyformat {

std::string Extension(KeyFileKind kind, ExtensionCase letterCase) {
    const char* upper = ".DES";
    switch (kind) {
        case KeyFileKind::Title:
            upper = ".DES";
            break;
        case KeyFileKind::Taxon:
            upper = ".TAX";
            break;
        case KeyFileKind::State:
            upper = ".CHR";
            break;
        case KeyFileKind::Data:
            upper = ".DAT";
            break;
        case KeyFileKind::Index:
            upper = ".IND";
            break;
        case KeyFileKind::Numeric:
            upper = ".NUM";
            break;
    }
    return letterCase == ExtensionCase::Lower ? AsciiLower(upper) : std::string(upper);
}

std::string KeyFileName(const std::string& keyName, KeyFileKind kind, ExtensionCase letterCase) {
    return keyName + Extension(kind, letterCase);
}

// Stricter than CellFromByte: a space reads as unknown there but is no code byte here.
bool IsCodeByte(char byte) {
    return byte == kCodePresent || byte == kCodeAbsent || byte == kCodeBoth || byte == kCodeUnknown;
}

}  // namespace keyformat
