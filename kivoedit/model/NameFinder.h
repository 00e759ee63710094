#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kivoedit {

// Windows-1252 text folded for finding: letters in lower case without their accents (é is e,
// Æ is ae, ß is ss), every other byte as it is.
std::string FoldForFind(std::string_view text);

// True when `name` contains every blank-separated word of `query`, in any order, ignoring case
// and accents. An empty query matches nothing.
bool NameMatches(std::string_view name, std::string_view query);

// The next of `names` after `from` (or at it, when `includeFrom`), going round the list, that
// matches `query`; backwards with `forward` false. -1 when none does. `from` may be -1 (before
// the first).
int FindName(const std::vector<std::string>& names, std::string_view query, int from, bool forward,
             bool includeFrom);

}  // namespace kivoedit
