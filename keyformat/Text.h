#pragma once

#include <string>
#include <vector>

namespace keyformat {

// KivoWin's reading of a text record: the bytes without trailing spaces (only 0x20).
std::string TrimTrailingSpaces(const char* record, int size);

// KivoEdit's reading of a text record: cut at the first NUL, then every byte up to 0x20
// removed at both ends.
std::string TrimEditorText(const char* record, int size);

// The record text padded with spaces to `size`, or its first `size` bytes.
std::string PadRecord(const std::string& text, int size);

// The parts of a taxon text: scientific/common|image>notes, split at the first ">", then
// the first "|", then the first "/".
struct TaxonParts {
    std::string scientific;
    std::string common;
    std::string image;
    std::string notes;
    bool hasCommon = false;
    bool hasImage = false;
    bool hasNotes = false;
};
TaxonParts SplitTaxonText(const std::string& text);

// Splits text into lines at LF, CR LF or CR; a final line break adds no empty line.
std::vector<std::string> SplitLines(const std::string& text);

// The text with its ASCII letters in lower case and every other byte as it is: how file names
// and key names are compared without regard to letter case.
std::string AsciiLower(std::string text);

}  // namespace keyformat
