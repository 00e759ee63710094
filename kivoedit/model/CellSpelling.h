#pragma once

#include <optional>
#include <string_view>

namespace kivoedit {

// The cell symbol that one field of pasted or imported text stands for: '+' (present), '-'
// (absent), '*' (variable) or '?' (unknown). Besides the symbols themselves, 1 / y / yes / x
// read as present, 0 / n / no as absent, and an empty field as unknown; letter case and the
// blanks around the field do not matter. Anything else gives nothing.
std::optional<char> CellFromSpelling(std::string_view field);

}  // namespace kivoedit
