#pragma once

#include <optional>
#include <string>
#include <vector>

#include "keyformat/IndexFile.h"

namespace kivoedit {

// Ranges as the author types them on the Index page: state numbers from 1, single numbers or
// "first-last", separated by commas or spaces ("12-18, 40"). Parsed into 0-based ranges in the
// order typed; `error` says what is wrong (a number outside 1 to stateCount, a reversed range,
// something that is not a number).
std::optional<std::vector<keyformat::IndexRange>> ParseRangeText(const std::string& text,
                                                                 int stateCount,
                                                                 std::string* error = nullptr);

// The ranges as the author types them: "12-18, 40".
std::string RangeTextOf(const std::vector<keyformat::IndexRange>& ranges);

// The ranges of a sorted list of state positions: its runs of consecutive positions.
std::vector<keyformat::IndexRange> RangesOfStates(const std::vector<int>& sortedStates);

}  // namespace kivoedit
