#pragma once

#include <string>
#include <string_view>

#include "keyformat/NumericValue.h"

namespace keyformat {

// The numeric file of a key (NAME.NUM beside the other files): text in Windows-1252, lines
// ending in CR LF, fields separated by tabs.
//
//   KIVO numeric characters 1
//   characters<TAB>2<TAB>taxa<TAB>3
//   Leaf length<TAB>mm<TAB>real          one line per character: name, unit, kind
//   Stamens<TAB><TAB>integer
//   2-5<TAB>10                           one line per taxon: a value per character
//   (1-)3-4(-6)<TAB>
//   -<TAB>8/10
//
// A key without numeric characters has no such file.
extern const char* const kNumericFileHeader;
// Larger files are refused with FileError "File too large".
constexpr long long kMaxNumericFileBytes = 256LL * 1024 * 1024;

// Reads the numeric file of a key of `taxonCount` taxa. FileError when it cannot be read, and
// when it is damaged, with a description that names the line ("line 7: ...").
NumericData ReadNumericFile(const std::string& path, int taxonCount);

// The bytes of the numeric file for `taxonCount` taxa (a value missing from `data.values` is
// written as unknown); "" when there are no numeric characters, since such a key has no file.
// Tabs and line breaks, which the file cannot hold in a name or unit, are written as spaces.
std::string BuildNumericFile(const NumericData& data, int taxonCount);

// Why a name or unit cannot be stored ("" when it can): a tab or line break, a name longer
// than 80 characters, or an empty name.
std::string NumericNameRefusal(std::string_view name);
std::string NumericUnitRefusal(std::string_view unit);

}  // namespace keyformat
