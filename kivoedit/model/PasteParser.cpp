#include "kivoedit/model/PasteParser.h"

#include <algorithm>
#include <cctype>

#include "kivoedit/model/CellSpelling.h"
#include "platform/Translate.h"

namespace kivoedit {

namespace {

using Fields = std::vector<std::string>;

// The fields of one line; a field that starts with a quote runs to the closing quote.
Fields SplitLine(std::string_view line, char separator) {
    Fields fields;
    std::string field;
    bool quoted = false;
    bool atStart = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == separator) {
            fields.push_back(field);
            field.clear();
            atStart = true;
            continue;
        } else if (c == '"' && atStart && TrimmedField(field).empty()) {
            quoted = true;
            field.clear();
        } else {
            field += c;
        }
        atStart = false;
    }
    fields.push_back(field);
    return fields;
}

// Calls `visit(index, field)` for each field of a line; lines without quotes are cut in place.
template <class Visit>
void ForEachField(std::string_view line, char separator, Visit visit) {
    if (line.find('"') != std::string_view::npos) {
        const Fields fields = SplitLine(line, separator);
        for (std::size_t i = 0; i < fields.size(); ++i) visit(i, std::string_view(fields[i]));
        return;
    }
    std::size_t index = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        if (!visit(index++, line.substr(start, end == std::string_view::npos ? end : end - start)))
            return;
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

bool IsName(std::string_view field, const KeyDocument& document, KeySide side) {
    for (const KeyItem& item : document.Items(side)) {
        if (SamePastedName(field, item.text)) return true;
    }
    return false;
}

// True when the fields of the first line from `first` on are all state texts (at least one).
bool NamesRow(const Fields& line, std::size_t first, const KeyDocument& document) {
    if (line.size() <= first) return false;
    for (std::size_t i = first; i < line.size(); ++i) {
        if (!IsName(line[i], document, KeySide::States)) return false;
    }
    return true;
}

// True when every line from `first` on starts with a taxon text (at least one line).
bool NamesColumn(const std::vector<std::string>& firstFields, std::size_t first,
                 const KeyDocument& document) {
    if (firstFields.size() <= first) return false;
    for (std::size_t i = first; i < firstFields.size(); ++i) {
        if (!IsName(firstFields[i], document, KeySide::Taxa)) return false;
    }
    return true;
}

std::string Where(std::size_t line, std::size_t field) {
    return platform::Args(platform::Translate("PasteParser", "Row %1, column %2"),
                          {std::to_string(line + 1), std::to_string(field + 1)});
}

// The lines of the text in place: LF or CR LF, a last empty line dropped.
std::vector<std::string_view> LineViews(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

std::string TrimmedField(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

bool SamePastedName(std::string_view field, const std::string& name) {
    const std::string a = TrimmedField(field);
    const std::string b = TrimmedField(name);
    if (a.empty() || a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> PastedLines(std::string_view text) {
    const std::vector<std::string_view> views = LineViews(text);
    return std::vector<std::string>(views.begin(), views.end());
}

PasteOutcome ParsePaste(std::string_view text, const KeyDocument& document) {
    const char separator = text.find('\t') != std::string_view::npos ? '\t' : ',';
    const std::vector<std::string_view> lines = LineViews(text);
    if (lines.empty())
        return {std::nullopt, platform::Translate("PasteParser", "There are no cells to paste.")};
    // The first pass keeps what finding the names needs: the first line, and each line's first
    // field and number of fields (a block of 2000 x 2000 fields is never held as strings).
    const Fields top = SplitLine(lines[0], separator);
    std::vector<std::string> firstFields;
    std::vector<std::size_t> counts;
    firstFields.reserve(lines.size());
    counts.reserve(lines.size());
    for (std::string_view line : lines) {
        std::size_t count = 0;
        ForEachField(line, separator, [&](std::size_t index, std::string_view field) {
            if (index == 0) firstFields.emplace_back(field);
            count = index + 1;
            return true;
        });
        counts.push_back(count);
    }

    // A names row over a names column has a corner field of its own (often empty).
    bool namesRow = NamesRow(top, 0, document);
    bool namesColumn = false;
    if (!namesRow && NamesRow(top, 1, document)) {
        namesColumn = NamesColumn(firstFields, 1, document);
        namesRow = namesColumn;
    }
    if (!namesColumn) namesColumn = NamesColumn(firstFields, namesRow ? 1 : 0, document);
    const std::size_t firstLine = namesRow ? 1 : 0;
    const std::size_t firstField = namesColumn ? 1 : 0;

    PasteBlock block;
    block.taxa = static_cast<int>(lines.size() - firstLine);
    std::size_t width = 0;
    for (std::size_t i = firstLine; i < lines.size(); ++i) {
        width = std::max(width, counts[i] - std::min(counts[i], firstField));
    }
    block.states = static_cast<int>(width);
    if (block.taxa <= 0 || block.states <= 0) {
        return {std::nullopt, platform::Translate("PasteParser", "There are no cells to paste.")};
    }
    block.codes.assign(static_cast<std::size_t>(block.taxa) * width, '?');
    std::string error;
    for (std::size_t i = firstLine; i < lines.size() && error.empty(); ++i) {
        char* row = block.codes.data() + (i - firstLine) * width;
        ForEachField(lines[i], separator, [&](std::size_t f, std::string_view field) {
            if (f < firstField) return true;
            const std::optional<char> code = CellFromSpelling(field);
            if (!code) {
                error = platform::Args(
                    platform::Translate("PasteParser", "%1: '%2' is not a cell value"),
                    {Where(i, f), std::string(TrimmedField(field))});
                return false;
            }
            row[f - firstField] = *code;
            return true;
        });
    }
    if (!error.empty()) return {std::nullopt, error};
    return {std::move(block), std::string()};
}

std::optional<std::string> PasteMisfit(const PasteBlock& block, const KeyDocument& document,
                                       int state, int taxon) {
    const int taxaLeft = document.TaxonCount() - taxon;
    const int statesLeft = document.StateCount() - state;
    const std::string rows = std::to_string(block.taxa), columns = std::to_string(block.states);
    if (block.taxa > taxaLeft) {
        return platform::Args(
            platform::Translate("PasteParser",
                                "The block of %1 rows and %2 columns does not fit: row %3 of the "
                                "block falls after the last taxon."),
            {rows, columns, std::to_string(taxaLeft + 1)});
    }
    if (block.states > statesLeft) {
        return platform::Args(
            platform::Translate("PasteParser",
                                "The block of %1 rows and %2 columns does not fit: column %3 of "
                                "the block falls after the last character state."),
            {rows, columns, std::to_string(statesLeft + 1)});
    }
    return std::nullopt;
}

std::string CopyText(const KeyDocument& document, const CellRect& rect, bool withNames) {
    std::string out;
    out.reserve(static_cast<std::size_t>(rect.taxa) *
                (static_cast<std::size_t>(rect.states) * 2 + 1));
    if (withNames) {
        for (int s = rect.state; s < rect.state + rect.states; ++s)
            out += '\t' + document.StateText(s);
        out += '\n';
    }
    for (int t = rect.taxon; t < rect.taxon + rect.taxa; ++t) {
        if (withNames) out += document.TaxonText(t) + '\t';
        for (int s = rect.state; s < rect.state + rect.states; ++s) {
            if (s > rect.state) out += '\t';
            const char code = document.CellCode(s, t);
            // An empty cell is an empty field; a byte no spreadsheet should see is unknown.
            if (code != ' ') out += std::isprint(static_cast<unsigned char>(code)) ? code : '?';
        }
        out += '\n';
    }
    return out;
}

}  // namespace kivoedit
