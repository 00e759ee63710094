#pragma once

#include <string>

#include "kivoedit/exchange/DeltaDataSet.h"
#include "kivoedit/exchange/ImportedKey.h"

namespace kivoedit {

// The key that a DELTA data set gives: one state per state of each multistate character (in
// character order, then state order), one taxon per item (in file order), and the cells that
// the items' attributes, implicit values and dependent characters give. Integer, real and text
// characters are skipped and counted in the report. The key's index has a button per kept
// character (see IndexOfCharacters), grouped by the data set's character headings if it has any.
ImportedKey ImportDeltaDataSet(const delta::DataSet& set);

// Reads `specs`, `chars` and `items` from `folder` (their names in any letter case) and
// imports them. keyformat::FileError names the file that is missing, unreadable or not DELTA.
ImportedKey ImportDeltaFolder(const std::string& folder);

// The longest state text; the feature is shortened first.
constexpr int kMaxStateText = 80;

}  // namespace kivoedit
