#include "kivoedit/exchange/Spreadsheet.h"

#include <cstring>
#include <optional>

#include "keyformat/NumericFile.h"

#include <array>
#include <vector>

#include "keyformat/FileError.h"
#include "keyformat/TextFile.h"
#include "kivoedit/model/CellSpelling.h"
#include "kivoedit/model/FileReplacement.h"
#include "platform/Files.h"
#include "platform/Translate.h"
#include "platform/Win1252.h"

namespace kivoedit {

SpreadsheetError::SpreadsheetError(int row, int column, const std::string& what)
    : std::runtime_error(platform::Args(platform::Translate("Spreadsheet", "row %1, column %2: %3"),
                                        {std::to_string(row), std::to_string(column), what})),
      row_(row),
      column_(column) {}

namespace {

const std::string kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// A UTF-16 text after its byte order mark, in UTF-8. A lone surrogate or a last odd byte
// becomes U+FFFD, which no key text can hold, so that its field is refused where it stands.
std::string Utf16ToUtf8(const std::string& bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 2;
    for (; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit(i);
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
            unit(i + 2) <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        platform::AppendUtf8(out, code);
    }
    if (i < bytes.size()) platform::AppendUtf8(out, 0xFFFD);
    return out;
}

// The table's text in UTF-8.
std::string AsUtf8(const std::string& bytes) {
    if (bytes.compare(0, kBom.size(), kBom) == 0) return bytes.substr(kBom.size());
    if (bytes.compare(0, 2, "\xFF\xFE") == 0) return Utf16ToUtf8(bytes, false);
    if (bytes.compare(0, 2, "\xFE\xFF") == 0) return Utf16ToUtf8(bytes, true);
    // Bytes that are not well-formed UTF-8 are Windows-1252.
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        int length = lead < 0x80                    ? 1
                     : lead >= 0xC2 && lead <= 0xDF ? 2
                     : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                    : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size()) break;
        int k = 1;
        while (k < length &&
               (static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]) & 0xC0) == 0x80)
            ++k;
        if (k < length) break;
        i += static_cast<std::size_t>(length);
    }
    return i == bytes.size() ? bytes : platform::Win1252ToUtf8(bytes);
}

// The separator the first row shows: the most frequent of tab, semicolon and comma outside
// quotes (tab before semicolon before comma on a tie; comma when there is none).
char Separator(const std::string& text) {
    std::array<int, 3> counts{};
    const char candidates[3] = {'\t', ';', ','};
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '\n' || c == '\r')) break;
        for (int k = 0; k < 3; ++k)
            counts[static_cast<std::size_t>(k)] += !quoted && c == candidates[k];
    }
    int best = 2;
    for (int k = 1; k >= 0; --k) {
        if (counts[static_cast<std::size_t>(k)] >= counts[static_cast<std::size_t>(best)] &&
            counts[static_cast<std::size_t>(k)] > 0)
            best = k;
    }
    return candidates[best];
}

// Reads the table record by record (RFC 4180: quoted fields may hold separators, line breaks
// and doubled quotes).
class RecordReader {
public:
    RecordReader(const std::string& text, char separator) : text_(text), separator_(separator) {}

    // The next record's fields, at most `most` of them: past those, blank fields are dropped
    // and only the first other one is kept (beyondColumn() tells its column), so that a row of
    // a million separators holds no more than a row of the key. False at the end of the text.
    bool Next(std::vector<std::string>& fields, std::size_t most) {
        if (pos_ >= text_.size()) return false;
        ++row_;
        fields.clear();
        beyondColumn_ = 0;
        for (int column = 1;; ++column) {
            std::string field = Field(column);
            // A NUL would cut the text where it stands; a text file holds none.
            if (field.find('\0') != std::string::npos) {
                throw SpreadsheetError(
                    row_, column,
                    platform::Translate(
                        "Spreadsheet",
                        "a NUL byte (is the file UTF-16 without its byte order mark?)"));
            }
            if (fields.size() < most) {
                fields.push_back(std::move(field));
            } else if (beyondColumn_ == 0 && !Trimmed(field).empty()) {
                beyondColumn_ = column;
                fields.push_back(std::move(field));
            }
            if (pos_ >= text_.size()) return true;
            const char c = text_[pos_++];
            if (c == separator_) continue;
            if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
            return true;
        }
    }
    int row() const { return row_; }
    // The column of the first field that is not blank past the most Next keeps; 0 for none.
    int beyondColumn() const { return beyondColumn_; }

private:
    std::string Field(int column) {
        std::string field;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            ++pos_;
            for (;;) {
                if (pos_ >= text_.size())
                    throw SpreadsheetError(
                        row_, column,
                        platform::Translate("Spreadsheet", "a quote that is never closed"));
                const char c = text_[pos_++];
                if (c == '"' && pos_ < text_.size() && text_[pos_] == '"')
                    field += '"', ++pos_;
                else if (c == '"')
                    break;
                else
                    field += c;
            }
            if (pos_ < text_.size() && text_[pos_] != separator_ && text_[pos_] != '\r' &&
                text_[pos_] != '\n') {
                throw SpreadsheetError(
                    row_, column,
                    platform::Translate("Spreadsheet", "text after the closing quote"));
            }
            return field;
        }
        const std::size_t end = text_.find_first_of(std::string{separator_, '\r', '\n'}, pos_);
        field = text_.substr(pos_, end == std::string::npos ? std::string::npos : end - pos_);
        pos_ = end == std::string::npos ? text_.size() : end;
        return field;
    }

    const std::string& text_;
    char separator_;
    std::size_t pos_ = 0;
    int row_ = 0;
    int beyondColumn_ = 0;
};

// A text a spreadsheet program would take for a formula or a control begins with one of these.
bool StartsAsFormula(const std::string& text) {
    const std::size_t first = text.find_first_not_of('\'');
    return first != std::string::npos &&
           std::string("=+-@\t\r").find(text[first]) != std::string::npos;
}

// The export writes a text that begins like a formula behind an apostrophe, so that a
// spreadsheet program shows it as text. Texts that already begin with apostrophes before such
// a character take one more, so that the import, which removes exactly one, gives them back.
std::string Neutralised(const std::string& text) {
    return StartsAsFormula(text) ? "'" + text : text;
}
std::string Restored(const std::string& text) {
    return !text.empty() && text[0] == '\'' && StartsAsFormula(text) ? text.substr(1) : text;
}

bool AllEmpty(const std::vector<std::string>& fields) {
    for (const std::string& f : fields) {
        if (!Trimmed(f).empty()) return false;
    }
    return true;
}

// A report line about the cell at row, column.
std::string AtCell(int row, int column, const std::string& what) {
    return platform::Args(platform::Translate("Spreadsheet", "row %1, column %2: %3"),
                          {std::to_string(row), std::to_string(column), what});
}

// What is said of a name or state text: that it is missing, or that it was shortened.
struct TextKind {
    const char* missing;
    const char* shortened;
};
const TextKind kStateText = {
    KIVO_TRANSLATE_NOOP("Spreadsheet", "no state text"),
    KIVO_TRANSLATE_NOOP("Spreadsheet",
                        "the state text of %1 characters is shortened to %2: \"%3\"")};
const TextKind kTaxonName = {
    KIVO_TRANSLATE_NOOP("Spreadsheet", "no taxon name"),
    KIVO_TRANSLATE_NOOP("Spreadsheet",
                        "the taxon name of %1 characters is shortened to %2: \"%3\"")};

// A name or state text in Windows-1252, shortened (and reported) where the key cannot hold it.
std::string KeyText(const std::string& field, int row, int column, const TextKind& what,
                    ImportedKey& key) {
    const std::string text = Restored(Trimmed(field));
    if (text.empty())
        throw SpreadsheetError(row, column, platform::Translate("Spreadsheet", what.missing));
    const auto bytes = platform::Utf8ToWin1252(text);
    if (!bytes)
        throw SpreadsheetError(
            row, column,
            platform::Translate("Spreadsheet", "a character with no Windows-1252 form"));
    std::string shortened = ShortenedText(*bytes);
    if (shortened != *bytes) {
        key.report.push_back(AtCell(
            row, column,
            platform::Args(
                platform::Translate("Spreadsheet", what.shortened),
                {std::to_string(bytes->size()), std::to_string(ImportedKey::MaxText), shortened})));
    }
    return shortened;
}

// A numeric cell in the notation of the key's numeric values (blank unknown, "-" inapplicable).
keyformat::NumericValue NumericCell(const std::string& field, int row, int column,
                                    const keyformat::NumericCharacter& character) {
    const std::string text = Restored(Trimmed(field));
    const auto bytes = platform::Utf8ToWin1252(text);
    if (!bytes)
        throw SpreadsheetError(
            row, column,
            platform::Translate("Spreadsheet", "a character with no Windows-1252 form"));
    const keyformat::NumericParse parse = keyformat::ParseNumericValue(*bytes, character.kind);
    if (!parse) {
        throw SpreadsheetError(
            row, column,
            platform::Args(platform::Translate("Spreadsheet", "\"%1\": %2"),
                           {text, platform::Translate("NumericValue", parse.refusal.c_str())}));
    }
    return *parse.value;
}

// A row that ends before the last state (a stray line break, or cells left out): its other
// cells are unknown, and the report says so.
void ReportShortRow(int row, std::size_t fields, std::size_t stateCount, ImportedKey& key) {
    const std::size_t missing = stateCount + 1 - fields;
    key.report.push_back(AtCell(
        row, static_cast<int>(fields) + 1,
        missing == 1
            ? platform::Translate("Spreadsheet",
                                  "the row ends here; its last cell is set to unknown (?)")
            : platform::Arg(
                  platform::Translate(
                      "Spreadsheet", "the row ends here; its last %1 cells are set to unknown (?)"),
                  static_cast<long long>(missing))));
}

// A numeric column's header: "Leaf length [real, mm]" or "Stamens [integer]", the kind (and
// the unit after a comma) in the brackets that end it; nothing for a state's header.
std::optional<keyformat::NumericCharacter> NumericHeader(const std::string& header) {
    if (header.empty() || header.back() != ']') return std::nullopt;
    for (const auto& [mark, kind] : {std::pair<const char*, keyformat::NumericKind>{
                                         " [integer", keyformat::NumericKind::Integer},
                                     {" [real", keyformat::NumericKind::Real}}) {
        const std::size_t at = header.rfind(mark);
        if (at == std::string::npos || at == 0) continue;
        const std::string rest = header.substr(at + std::strlen(mark));
        if (rest != "]" && rest.compare(0, 2, ", ") != 0) continue;
        keyformat::NumericCharacter character;
        character.name = header.substr(0, at);
        character.unit = rest == "]" ? std::string() : rest.substr(2, rest.size() - 3);
        character.kind = kind;
        return character;
    }
    return std::nullopt;
}

std::string NumericHeaderOf(const keyformat::NumericCharacter& character) {
    return character.name +
           (character.kind == keyformat::NumericKind::Integer ? " [integer" : " [real") +
           (character.unit.empty() ? std::string() : ", " + character.unit) + "]";
}

std::string Quoted(const std::string& text) {
    const bool needs = text.find_first_of(",\"\r\n;\t") != std::string::npos ||
                       (!text.empty() && (IsBlank(text.front()) || IsBlank(text.back())));
    if (!needs) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

ImportedKey ReadSpreadsheet(const std::string& bytes) {
    const std::string text = AsUtf8(bytes);
    RecordReader reader(text, Separator(text));
    std::vector<std::string> fields;
    ImportedKey key;
    const std::size_t mostColumns = static_cast<std::size_t>(ImportedKey::MaxItems) + 1;
    if (!reader.Next(fields, mostColumns) || AllEmpty(fields))
        throw SpreadsheetError(
            1, 2, platform::Translate("Spreadsheet", "no state texts in the first row"));
    while (fields.size() > 1 && Trimmed(fields.back()).empty()) fields.pop_back();
    // Per column after the first: its state, or its numeric character as -1 - index.
    std::vector<int> columnOf;
    for (std::size_t c = 1; c < fields.size(); ++c) {
        if (static_cast<int>(c) > ImportedKey::MaxItems) {
            throw SpreadsheetError(
                1, static_cast<int>(c) + 1,
                platform::Arg(platform::Translate("Spreadsheet", "more than %1 states"),
                              ImportedKey::MaxItems));
        }
        const auto header = platform::Utf8ToWin1252(Restored(Trimmed(fields[c])));
        if (auto numeric = header ? NumericHeader(*header) : std::nullopt) {
            numeric->name = ShortenedText(numeric->name);
            const std::string refusal = keyformat::NumericNameRefusal(numeric->name) +
                                        keyformat::NumericUnitRefusal(numeric->unit);
            if (!refusal.empty()) throw SpreadsheetError(1, static_cast<int>(c) + 1, refusal);
            if (static_cast<int>(key.numeric.characters.size()) == ImportedKey::MaxNumeric) {
                throw SpreadsheetError(
                    1, static_cast<int>(c) + 1,
                    platform::Arg(
                        platform::Translate("Spreadsheet", "more than %1 numeric characters"),
                        ImportedKey::MaxNumeric));
            }
            columnOf.push_back(-1 - static_cast<int>(key.numeric.characters.size()));
            key.numeric.characters.push_back(std::move(*numeric));
            key.numeric.values.emplace_back();
        } else {
            columnOf.push_back(static_cast<int>(key.states.size()));
            key.states.push_back(
                KeyText(fields[c], reader.row(), static_cast<int>(c) + 1, kStateText, key));
        }
    }
    if (key.states.empty())
        throw SpreadsheetError(
            1, 2, platform::Translate("Spreadsheet", "no state texts in the first row"));
    const std::size_t stateCount = key.states.size();
    const std::size_t columnCount = columnOf.size();
    std::string rowCells;  // taxa outer while reading; turned to states outer below
    while (reader.Next(fields, columnCount + 1)) {
        if (AllEmpty(fields)) continue;
        const int row = reader.row();
        if (reader.beyondColumn() != 0)
            throw SpreadsheetError(
                row, reader.beyondColumn(),
                platform::Translate("Spreadsheet", "a field beyond the last state"));
        if (static_cast<int>(key.taxa.size()) == ImportedKey::MaxItems) {
            throw SpreadsheetError(
                row, 1,
                platform::Arg(platform::Translate("Spreadsheet", "more than %1 taxa"),
                              ImportedKey::MaxItems));
        }
        key.taxa.push_back(KeyText(fields[0], row, 1, kTaxonName, key));
        if (fields.size() <= columnCount) ReportShortRow(row, fields.size(), columnCount, key);
        for (std::size_t c = 1; c <= columnCount; ++c) {
            const int column = columnOf[c - 1];
            if (column < 0) {
                key.numeric.values[static_cast<std::size_t>(-1 - column)].push_back(NumericCell(
                    c < fields.size() ? fields[c] : std::string(), row, static_cast<int>(c) + 1,
                    key.numeric.characters[static_cast<std::size_t>(-1 - column)]));
                continue;
            }
            const auto cell =
                c < fields.size() ? CellFromSpelling(fields[c]) : std::optional<char>('?');
            if (!cell)
                throw SpreadsheetError(
                    row, static_cast<int>(c) + 1,
                    platform::Arg(
                        platform::Translate("Spreadsheet", "\"%1\" is not a cell (+ - * ?)"),
                        fields[c]));
            rowCells += *cell;
        }
        for (std::size_t c = columnCount + 1; c < fields.size(); ++c) {
            if (!Trimmed(fields[c]).empty())
                throw SpreadsheetError(
                    row, static_cast<int>(c) + 1,
                    platform::Translate("Spreadsheet", "a field beyond the last state"));
        }
    }
    if (key.taxa.empty())
        throw SpreadsheetError(
            reader.row() + 1, 1,
            platform::Translate("Spreadsheet", "no taxa: no row after the state texts"));
    const std::size_t taxa = key.taxa.size();
    key.cells.assign(taxa * stateCount, '?');
    for (std::size_t t = 0; t < taxa; ++t) {
        for (std::size_t s = 0; s < stateCount; ++s)
            key.cells[s * taxa + t] = rowCells[t * stateCount + s];
    }
    return key;
}

ImportedKey ReadSpreadsheetFile(const std::string& path) {
    const std::string bytes = keyformat::ReadTextFile(path);
    try {
        ImportedKey key = ReadSpreadsheet(bytes);
        key.titleLines.push_back("Imported from the spreadsheet " + platform::NameOf(path) + ".");
        return key;
    } catch (const SpreadsheetError& error) {
        throw keyformat::FileError(path, error.what());
    }
}

std::string WriteSpreadsheet(const keyformat::KeyContent& key) {
    std::string out = kBom + "Taxon";
    for (const std::string& state : key.states)
        out += "," + Quoted(platform::Win1252ToUtf8(Neutralised(state)));
    const keyformat::NumericData none;
    const keyformat::NumericData& numeric = key.numeric ? *key.numeric : none;
    for (const keyformat::NumericCharacter& character : numeric.characters)
        out += "," + Quoted(platform::Win1252ToUtf8(Neutralised(NumericHeaderOf(character))));
    out += "\r\n";
    const int states = static_cast<int>(key.states.size());
    for (int t = 0; t < static_cast<int>(key.taxa.size()); ++t) {
        out += Quoted(platform::Win1252ToUtf8(Neutralised(key.taxa[static_cast<std::size_t>(t)])));
        for (int s = 0; s < states; ++s) {
            const char cell = key.cell(s, t);
            out += ',';
            if (cell != ' ') out += Quoted(platform::Win1252ToUtf8(std::string(1, cell)));
        }
        for (const auto& values : numeric.values) {
            out += ',';
            if (static_cast<std::size_t>(t) < values.size()) {
                out += Quoted(platform::Win1252ToUtf8(
                    Neutralised(values[static_cast<std::size_t>(t)].Text())));
            }
        }
        out += "\r\n";
    }
    return out;
}

void WriteSpreadsheetFile(const std::string& path, const keyformat::KeyContent& key) {
    ReplaceFilesTogether({{path, WriteSpreadsheet(key)}});
}

}  // namespace kivoedit
