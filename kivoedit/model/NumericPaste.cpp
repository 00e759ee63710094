#include "kivoedit/model/NumericPaste.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "kivoedit/model/PasteParser.h"
#include "platform/Translate.h"

namespace kivoedit {

namespace {

using Fields = std::vector<std::string>;

// The tab-separated fields of a line; a field in double quotes loses them ("" is one quote).
Fields SplitTabs(const std::string& line) {
    Fields fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        std::string field =
            TrimmedField(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
            std::string unquoted;
            for (std::size_t i = 1; i + 1 < field.size(); ++i) {
                unquoted += field[i];
                if (field[i] == '"' && field[i + 1] == '"') ++i;
            }
            field = TrimmedField(unquoted);
        }
        fields.push_back(std::move(field));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

bool IsNumericName(const std::string& field, const KeyDocument& document) {
    for (const auto& character : document.Numeric().characters) {
        if (SamePastedName(field, character.name)) return true;
    }
    return false;
}

bool IsTaxonName(const std::string& field, const KeyDocument& document) {
    for (const KeyItem& taxon : document.Items(KeySide::Taxa)) {
        if (SamePastedName(field, taxon.text)) return true;
    }
    return false;
}

// True when the fields of the line from `first` on are all numeric character names.
bool NamesRow(const Fields& line, std::size_t first, const KeyDocument& document) {
    if (line.size() <= first) return false;
    for (std::size_t i = first; i < line.size(); ++i) {
        if (!IsNumericName(line[i], document)) return false;
    }
    return true;
}

// True when every line from `first` on starts with a taxon text (at least one line).
bool NamesColumn(const std::vector<Fields>& lines, std::size_t first, const KeyDocument& document) {
    if (lines.size() <= first) return false;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (!IsTaxonName(lines[i].front(), document)) return false;
    }
    return true;
}

std::string Where(std::size_t line, std::size_t field) {
    return platform::Args(platform::Translate("NumericPaste", "Row %1, column %2"),
                          {std::to_string(line + 1), std::to_string(field + 1)});
}

}  // namespace

std::string NumericCellRefusal(const KeyDocument& document, int character, std::string_view text,
                               keyformat::NumericValue* value) {
    if (character < 0 || character >= document.NumericCount())
        return platform::Translate("NumericPaste", "There is no such column.");
    keyformat::NumericParse parse =
        keyformat::ParseNumericValue(text, document.NumericCharacterAt(character).kind);
    if (!parse) return platform::Translate("NumericValue", parse.refusal.c_str());
    if (value) *value = std::move(*parse.value);
    return {};
}

NumericPasteOutcome ParseNumericPaste(std::string_view text, const KeyDocument& document,
                                      int character, int taxon) {
    std::vector<Fields> lines;
    for (const std::string& line : PastedLines(text)) lines.push_back(SplitTabs(line));
    if (lines.empty())
        return {std::nullopt, platform::Translate("NumericPaste", "There are no values to paste.")};
    // The names of a block copied with them, in the first line and the first column.
    const bool namesColumn = NamesColumn(lines, NamesRow(lines[0], 1, document) ? 1 : 0, document);
    const std::size_t firstField = namesColumn ? 1 : 0;
    const std::size_t firstLine = NamesRow(lines[0], firstField, document) ? 1 : 0;
    std::size_t width = 0;
    for (std::size_t l = firstLine; l < lines.size(); ++l)
        width = std::max(width, lines[l].size() - std::min(lines[l].size(), firstField));
    const int taxa = static_cast<int>(lines.size() - firstLine);
    const int characters = static_cast<int>(width);
    if (taxa <= 0 || characters <= 0)
        return {std::nullopt, platform::Translate("NumericPaste", "There are no values to paste.")};
    const std::string rows = std::to_string(taxa), columns = std::to_string(characters);
    if (taxon + taxa > document.TaxonCount()) {
        return {
            std::nullopt,
            platform::Args(platform::Translate(
                               "NumericPaste",
                               "The block of %1 rows and %2 columns does not fit: row %3 of the "
                               "block falls after the last taxon."),
                           {rows, columns, std::to_string(document.TaxonCount() - taxon + 1)})};
    }
    if (character + characters > document.NumericCount()) {
        return {std::nullopt,
                platform::Args(
                    platform::Translate(
                        "NumericPaste",
                        "The block of %1 rows and %2 columns does not fit: column %3 of "
                        "the block falls after the last numeric character."),
                    {rows, columns, std::to_string(document.NumericCount() - character + 1)})};
    }
    NumericBlock block;
    block.rect = NumericRect{character, taxon, characters, taxa};
    block.values.resize(static_cast<std::size_t>(taxa) * characters);
    for (int t = 0; t < taxa; ++t) {
        const Fields& line = lines[firstLine + static_cast<std::size_t>(t)];
        for (std::size_t f = firstField; f < line.size(); ++f) {
            const int c = static_cast<int>(f - firstField);
            keyformat::NumericValue& value =
                block.values[static_cast<std::size_t>(t) * characters + c];
            const std::string refusal =
                NumericCellRefusal(document, character + c, line[f], &value);
            if (!refusal.empty()) {
                return {std::nullopt,
                        platform::Args(platform::Translate("NumericPaste", "%1 (\"%2\"): %3"),
                                       {Where(firstLine + static_cast<std::size_t>(t), f),
                                        std::string(line[f]), refusal})};
            }
        }
    }
    return {std::move(block), {}};
}

std::string NumericCopyText(const KeyDocument& document, const NumericRect& wanted,
                            bool withNames) {
    const NumericBlock block = document.NumericBlockOf(wanted);
    const NumericRect& rect = block.rect;
    std::string text;
    if (withNames) {
        for (int c = 0; c < rect.characters; ++c)
            text += "\t" + document.NumericCharacterAt(rect.character + c).name;
        text += "\n";
    }
    for (int t = 0; t < rect.taxa; ++t) {
        if (withNames) text += document.TaxonText(rect.taxon + t) + "\t";
        for (int c = 0; c < rect.characters; ++c) {
            if (c > 0) text += "\t";
            text += block.values[static_cast<std::size_t>(t) * rect.characters + c].Text();
        }
        text += "\n";
    }
    return text;
}

}  // namespace kivoedit
