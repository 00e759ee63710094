#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "keyformat/NumericValue.h"
#include "kivoedit/model/KeyDocument.h"

namespace kivoedit {

// What reading pasted text as numeric values gave: the block to set, or the message that says
// why and where not.
struct NumericPasteOutcome {
    std::optional<NumericBlock> block;
    std::string error;
};

// Why `text` cannot be the value of numeric character `character` ("" when it can), as a
// sentence for the author; the value read is put in `value` when given.
std::string NumericCellRefusal(const KeyDocument& document, int character, std::string_view text,
                               keyformat::NumericValue* value = nullptr);

// Reads tab-separated text, one line a taxon, as the values of a block whose first cell is
// (character, taxon). Each field, blanks at its ends dropped, is read in the notation of its
// numeric character (blank unknown, "-" inapplicable); a line shorter than the longest leaves
// the values it lacks unknown. A first line of the key's numeric character names, and a first
// column of its taxon texts, are names and are skipped. Nothing is read when a field does not
// parse or the block does not fit; the message names the row and column of the text (from 1).
NumericPasteOutcome ParseNumericPaste(std::string_view text, const KeyDocument& document,
                                      int character, int taxon);

// The values of `rect` as tab-separated text, one line a taxon, each ending in "\n"; with
// names, the numeric character names come first as a line (after an empty corner field) and
// each line starts with its taxon's text.
std::string NumericCopyText(const KeyDocument& document, const NumericRect& rect, bool withNames);

}  // namespace kivoedit
