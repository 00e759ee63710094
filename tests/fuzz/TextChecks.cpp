/*
 * Checks what the text, taxon and index readers return against rules that hold whatever the input
 * was. Two checks are round trips: text is decoded and encoded back, and a split taxon text is
 * joined again, each needing the original bytes. The others look at line breaks, limits and
 * cross-references. A failed check ends the process, so later checks can build on earlier ones.
 */
#include "tests/fuzz/TextChecks.h"

#include <optional>

#include "keyformat/Text.h"
#include "platform/Win1252.h"
#include "tests/fuzz/FuzzInput.h"

namespace textchecks {

namespace {

bool ValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the number of bytes that follow: 0xC3 >> 5 is 0x6, so
        // one follows. The value 4 marks a byte that cannot lead, such as 0x80.
        const std::size_t extra = lead < 0x80           ? 0
                                  : (lead >> 5) == 0x6  ? 1
                                  : (lead >> 4) == 0xE  ? 2
                                  : (lead >> 3) == 0x1E ? 3
                                                        : 4;
        // Keeps text[i + k] below in range: in a 2-byte text, a two-byte lead at index 1 gives 1 +
        // 1 >= 2 and fails.
        if (extra == 4 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace

void CheckShownText(const std::string& bytes) {
    const std::string shown = platform::Win1252ToUtf8(bytes);
    FUZZ_CHECK(ValidUtf8(shown), shown);
    const std::optional<std::string> back = platform::Utf8ToWin1252(shown);
    // Has to come first, because back is dereferenced next.
    FUZZ_CHECK(back.has_value(), shown);
    FUZZ_CHECK(*back == bytes, shown);
}

void CheckTaxonSplit(const std::string& text) {
    const keyformat::TaxonParts parts = keyformat::SplitTaxonText(text);
    FUZZ_CHECK(parts.scientific.find_first_of(">|/") == std::string::npos, text);
    FUZZ_CHECK(parts.common.find_first_of(">|") == std::string::npos, text);
    FUZZ_CHECK(parts.image.find('>') == std::string::npos, text);
    // The flags tell a separator with nothing after it from no separator: Rosa/ has an empty
    // common part, Rosa has none.
    FUZZ_CHECK(parts.hasCommon || parts.common.empty(), text);
    FUZZ_CHECK(parts.hasImage || parts.image.empty(), text);
    FUZZ_CHECK(parts.hasNotes || parts.notes.empty(), text);
    // Parts rejoin in the order /, |, >, so in a|b/c the slash belongs to the image.
    std::string joined = parts.scientific;
    if (parts.hasCommon) joined += "/" + parts.common;
    if (parts.hasImage) joined += "|" + parts.image;
    if (parts.hasNotes) joined += ">" + parts.notes;
    FUZZ_CHECK(joined == text, text);
}

void CheckLines(const std::string& text) {
    for (const std::string& line : keyformat::SplitLines(text)) {
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos, line);
    }
}

// With a stateCount of 0 no range can pass, so every button must then have none.
void CheckIndex(const keyformat::IndexDefinition& index, int stateCount) {
    FUZZ_CHECK(static_cast<int>(index.entries.size()) <= keyformat::kMaxIndexButtons, "");
    FUZZ_CHECK(index.columnUnits >= 0 && index.gapUnits >= 0, "");
    FUZZ_CHECK(index.complete || !index.problems.empty(), "an incomplete index names its fault");
    std::size_t listed = 0;
    for (std::size_t g = 0; g < index.groups.size(); ++g) {
        for (int number : index.groups[g].entries) {
            FUZZ_CHECK(number >= 0 && number < static_cast<int>(index.entries.size()), "");
            // The reference has to agree both ways: an entry listed under group 2 must itself name
            // group 2.
            FUZZ_CHECK(index.entries[static_cast<std::size_t>(number)].group == static_cast<int>(g),
                       "");
            ++listed;
        }
    }
    FUZZ_CHECK(listed == index.entries.size(), "every button belongs to one group");
    for (std::size_t i = 0; i < index.entries.size(); ++i) {
        const keyformat::IndexEntry& entry = index.entries[i];
        const std::string caption = index.CaptionOf(entry);
        FUZZ_CHECK(entry.number == static_cast<int>(i), "");
        FUZZ_CHECK(static_cast<int>(entry.ranges.size()) <= keyformat::kMaxRangesPerButton, "");
        FUZZ_CHECK(entry.hasImage || entry.image.empty(), caption);
        FUZZ_CHECK(entry.buttonText.find('|') == std::string::npos, caption);
        FUZZ_CHECK(entry.buttonText.empty() || entry.buttonText[0] != ' ', caption);
        for (const keyformat::IndexRange& range : entry.ranges) {
            FUZZ_CHECK(
                range.first >= 0 && range.first <= range.last && range.last < stateCount,
                caption + " " + std::to_string(range.first) + ".." + std::to_string(range.last));
        }
    }
}

}  // namespace textchecks
