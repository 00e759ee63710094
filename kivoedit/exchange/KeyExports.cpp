#include "kivoedit/exchange/KeyExports.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "keyformat/FileError.h"
#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "kivoedit/exchange/ExportCharacters.h"
#include "kivoedit/model/FileReplacement.h"
#include "kivoedit/model/TaxonNameMeaning.h"
#include "platform/Files.h"
#include "platform/Translate.h"
#include "platform/Win1252.h"

namespace kivoedit {

namespace {

// ---- SDD ----------------------------------------------------------------------------------

// The Windows-1252 text as XML character data (or, with `attribute`, an attribute value) in
// UTF-8: markup characters and line breaks escaped, control characters that XML 1.0 cannot
// hold as "?" (counted in `lost`).
std::string Xml(const std::string& text, long long& lost, bool attribute = false) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '&':
                out += "&amp;";
                continue;
            case '<':
                out += "&lt;";
                continue;
            case '>':
                out += "&gt;";
                continue;
            case '"':
                out += attribute ? "&quot;" : "\"";
                continue;
            case '\r':
                out += "&#13;";
                continue;
            case '\t':
                out += attribute ? "&#9;" : "\t";
                continue;
            case '\n':
                out += attribute ? "&#10;" : "\n";
                continue;
            default:
                break;
        }
        if (byte < 0x20) {
            out += '?';
            ++lost;
        } else {
            platform::AppendUtf8(out, platform::Win1252ToUnicode(byte));
        }
    }
    return out;
}

class SddWriter {
public:
    SddWriter(const ExportSource& source, std::string sddFolder)
        : source_(source), sddFolder_(std::move(sddFolder)) {}
    ExportResult Write(const std::string& name);

private:
    std::string X(const std::string& text) { return Xml(text, lost_); }
    std::string A(const std::string& text) { return Xml(text, lost_, true); }
    std::string Label(const std::string& text, const char* lang = nullptr) {
        return std::string("<Label") + (lang ? std::string(" xml:lang=\"") + lang + "\"" : "") +
               ">" + X(text) + "</Label>";
    }
    void Title();
    std::string Measures(int taxon);
    void TaxonNames();
    void Characters();
    void Descriptions();
    void NaturalLanguage();
    void Media();

    const ExportSource& source_;
    std::string sddFolder_;
    std::string out_;
    long long lost_ = 0;
    std::vector<ExportCharacter> characters_;
    keyformat::NumericData numeric_;
    long long approximated_ = 0;  // values SDD's measures cannot hold as written
    std::vector<keyformat::TaxonParts> parts_;
    std::vector<int> mediaOf_;        // per taxon: its media object from 1, or 0
    std::vector<std::string> media_;  // href of media object i + 1
    std::vector<std::string> report_;
};

void SddWriter::Title() {
    const std::vector<std::string>& lines = source_.key.titleLines;
    out_ += "<Representation>" + Label(lines.empty() ? std::string() : lines[0]);
    if (lines.size() > 1) {
        std::string detail;
        for (std::size_t i = 1; i < lines.size(); ++i) detail += (i > 1 ? "\n" : "") + lines[i];
        out_ += "<Detail>" + X(detail) + "</Detail>";
    }
    out_ += "</Representation>\n";
}

// A taxon's numeric values as measures: a range as the method's lower and upper value, its
// extremes as Min and Max. A value of several ranges (or a middle value) is written as its
// full range, and counted.
std::string SddWriter::Measures(int taxon) {
    std::string out;
    for (std::size_t c = 0; c < numeric_.characters.size(); ++c) {
        const auto& values = numeric_.values[c];
        if (static_cast<std::size_t>(taxon) >= values.size()) continue;
        const keyformat::NumericValue& value = values[static_cast<std::size_t>(taxon)];
        if (!value.IsKnown()) {
            approximated_ += value.IsInapplicable();
            continue;
        }
        const std::vector<keyformat::NumericRange> ranges = value.Ranges();
        const auto measure = [](const char* type, double number) {
            return std::string("<Measure type=\"") + type + "\" value=\"" +
                   keyformat::FormatNumber(number) + "\"/>";
        };
        out += "<Quantitative ref=\"q" + std::to_string(c + 1) + "\">";
        if (ranges.size() == 1) {
            const keyformat::NumericRange& range = ranges[0];
            if (range.extremeLow) out += measure("Min", *range.extremeLow);
            out += measure("UMethLower", range.low) + measure("UMethUpper", range.high);
            if (range.extremeHigh) out += measure("Max", *range.extremeHigh);
            approximated_ += range.mid.has_value();
        } else {
            out += measure("Min", value.FullLow()) + measure("Max", value.FullHigh());
            ++approximated_;
        }
        out += "</Quantitative>";
    }
    return out;
}

void SddWriter::TaxonNames() {
    out_ += "<TaxonNames>\n";
    for (std::size_t t = 0; t < parts_.size(); ++t) {
        out_ += "<TaxonName id=\"t" + std::to_string(t + 1) + "\"><Representation>" +
                Label(parts_[t].scientific, "zxx-x-taxon");
        if (parts_[t].hasCommon && !parts_[t].common.empty()) out_ += Label(parts_[t].common);
        out_ += "</Representation></TaxonName>\n";
    }
    out_ += "</TaxonNames>\n";
}

void SddWriter::Characters() {
    out_ += "<Characters>\n";
    for (std::size_t c = 0; c < characters_.size(); ++c) {
        const std::string id = "c" + std::to_string(c + 1);
        out_ += "<CategoricalCharacter id=\"" + id + "\"><Representation>" +
                Label(characters_[c].name) + "</Representation><States>";
        for (std::size_t s = 0; s < characters_[c].states.size(); ++s) {
            out_ += "<StateDefinition id=\"" + id + "s" + std::to_string(s + 1) +
                    "\"><Representation>" + Label(characters_[c].states[s]) +
                    "</Representation></StateDefinition>";
        }
        out_ += "</States></CategoricalCharacter>\n";
    }
    for (std::size_t c = 0; c < numeric_.characters.size(); ++c) {
        const keyformat::NumericCharacter& character = numeric_.characters[c];
        out_ += "<QuantitativeCharacter id=\"q" + std::to_string(c + 1) + "\"><Representation>" +
                Label(character.name) + "</Representation>";
        if (!character.unit.empty())
            out_ += "<MeasurementUnit>" + Label(character.unit) + "</MeasurementUnit>";
        out_ += "</QuantitativeCharacter>\n";
    }
    out_ += "</Characters>\n";
}

void SddWriter::Descriptions() {
    out_ += "<CodedDescriptions>\n";
    for (std::size_t t = 0; t < parts_.size(); ++t) {
        const std::string number = std::to_string(t + 1);
        out_ += "<CodedDescription id=\"d" + number + "\"><Representation>" +
                Label(parts_[t].scientific);
        if (mediaOf_[t] > 0) out_ += "<MediaObject ref=\"m" + std::to_string(mediaOf_[t]) + "\"/>";
        out_ += "</Representation><Scope><TaxonName ref=\"t" + number + "\"/></Scope>";
        std::string data;
        for (std::size_t c = 0; c < characters_.size(); ++c) {
            const std::vector<int> states =
                CodedStates(characters_[c], source_.key.cell, static_cast<int>(t));
            if (states.empty()) continue;
            const std::string id = "c" + std::to_string(c + 1);
            data += "<Categorical ref=\"" + id + "\">";
            for (const int s : states)
                data += "<State ref=\"" + id + "s" + std::to_string(s + 1) + "\"/>";
            data += "</Categorical>";
        }
        data += Measures(static_cast<int>(t));
        if (!data.empty()) out_ += "<SummaryData>" + data + "</SummaryData>";
        out_ += "</CodedDescription>\n";
    }
    out_ += "</CodedDescriptions>\n";
}

void SddWriter::NaturalLanguage() {
    std::string descriptions;
    int count = 0;
    for (std::size_t t = 0; t < parts_.size(); ++t) {
        if (!parts_[t].hasNotes) continue;
        const std::string where = std::to_string(t + 1);
        const CompanionFile notes = FindNotesFile(source_.folder, parts_[t].notes);
        if (notes.state != CompanionState::Found) {
            report_.push_back(platform::Args(
                platform::Translate("KeyExports",
                                    "taxon %1: the notes file \"%2\" is missing; left out"),
                {where, parts_[t].notes}));
            continue;
        }
        std::string text;
        try {
            text = keyformat::ReadTextFile(notes.path, keyformat::kMaxNotesFileBytes);
        } catch (const keyformat::FileError& error) {
            report_.push_back(platform::Args(
                platform::Translate("KeyExports", "taxon %1: the notes file \"%2\": %3; left out"),
                {where, parts_[t].notes, error.description()}));
            continue;
        }
        descriptions += "<NaturalLanguageDescription id=\"n" + std::to_string(++count) +
                        "\"><Representation>" + Label(parts_[t].notes) +
                        "</Representation><Scope><TaxonName ref=\"t" + std::to_string(t + 1) +
                        "\"/></Scope><NaturalLanguageData><Text>" + X(text) +
                        "</Text></NaturalLanguageData></NaturalLanguageDescription>\n";
    }
    if (count > 0)
        out_ +=
            "<NaturalLanguageDescriptions>\n" + descriptions + "</NaturalLanguageDescriptions>\n";
}

void SddWriter::Media() {
    if (media_.empty()) return;
    out_ += "<MediaObjects>\n";
    for (std::size_t m = 0; m < media_.size(); ++m) {
        out_ += "<MediaObject id=\"m" + std::to_string(m + 1) + "\"><Representation>" +
                Label(platform::NameOf(media_[m])) + "</Representation><Type>Image</Type>" +
                "<Source href=\"" + A(media_[m]) + "\"/></MediaObject>\n";
    }
    out_ += "</MediaObjects>\n";
}

ExportResult SddWriter::Write(const std::string& name) {
    characters_ = ExportCharactersOf(source_.key, IndexOf(source_.key));
    if (source_.key.numeric) numeric_ = *source_.key.numeric;
    std::map<std::string, int> mediaByPath;
    for (std::size_t t = 0; t < source_.key.taxa.size(); ++t) {
        parts_.push_back(keyformat::SplitTaxonText(source_.key.taxa[t]));
        mediaOf_.push_back(0);
        if (!parts_.back().hasImage) continue;
        const CompanionFile picture = FindPicture(source_.folder, parts_.back().image);
        if (picture.state != CompanionState::Found || !picture.isJpeg) {
            report_.push_back(platform::Args(
                platform::Translate("KeyExports",
                                    "taxon %1: the picture \"%2\" is missing; left out"),
                {std::to_string(t + 1), parts_.back().image}));
            continue;
        }
        int& id = mediaByPath[picture.path];
        if (id == 0) {
            media_.push_back(RelativePath(picture.path, sddFolder_));
            id = static_cast<int>(media_.size());
        }
        mediaOf_.back() = id;
    }
    out_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Datasets xmlns=\"http://rs.tdwg.org/UBIF/2006/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"http://rs.tdwg.org/UBIF/2006/ "
        "http://rs.tdwg.org/UBIF/2006/Schema/1.1/SDD.xsd\">\n"
        "<TechnicalMetadata created=\"" +
        A(source_.created) +
        "\"><Generator name=\"KIVO\" notes=\"KIVO Edit's SDD export\" version=\"1\"/>"
        "</TechnicalMetadata>\n<Dataset xml:lang=\"en\">\n";
    Title();
    TaxonNames();
    Characters();
    Descriptions();
    NaturalLanguage();
    Media();
    out_ += "</Dataset>\n</Datasets>\n";
    if (lost_ > 0) {
        report_.push_back(platform::Arg(
            platform::Translate("KeyExports",
                                "%1 control characters that XML cannot hold became \"?\""),
            lost_));
    }
    if (approximated_ > 0) {
        report_.push_back(
            platform::Arg(platform::Translate("KeyExports",
                                              "%1 numeric values of several ranges, with a middle "
                                              "value or inapplicable are written as SDD's measures "
                                              "hold them"),
                          approximated_));
    }
    return {{{name, std::move(out_)}}, std::move(report_)};
}

// ---- DELTA --------------------------------------------------------------------------------

// The text as DELTA text: every byte that DELTA reads as a mark ("<" ">", RTF's "\" "{" "}",
// and "/" "*" "#" where they end a text or start an entry), every control byte and every byte
// over 127 as an RTF escape \'hh, so that the files are plain ASCII and the import reads the
// text back.
std::string Delta(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        // "/" ends a text before a blank; "*" and "#" start a directive or an entry after one.
        const bool ending = c == '/' && (i + 1 == text.size() || text[i + 1] == ' ');
        const bool starting = (c == '*' || c == '#') && (i == 0 || text[i - 1] == ' ');
        if (byte < 0x20 || byte >= 0x7F || ending || starting ||
            std::string("<>\\{}").find(c) != std::string::npos) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\'%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

// Appends words to lines of at most 80 characters, each continued line indented.
class WrappedLines {
public:
    explicit WrappedLines(std::string& out) : out_(out) {}
    void Word(const std::string& word) {
        if (column_ > 0 && column_ + 1 + word.size() > 80) {
            out_ += "\r\n   ";
            column_ = 3;
        } else if (column_ > 0) {
            out_ += ' ';
            ++column_;
        }
        out_ += word;
        column_ += word.size();
    }
    void End() {
        if (column_ > 0) out_ += "\r\n";
        column_ = 0;
    }

private:
    std::string& out_;
    std::size_t column_ = 0;
};

std::string TaxonName(const std::string& record) {
    const keyformat::TaxonParts parts = keyformat::SplitTaxonText(record);
    return parts.hasCommon ? parts.scientific + "/" + parts.common : parts.scientific;
}

ExportResult WriteDelta(const ExportSource& source) {
    const keyformat::KeyContent& key = source.key;
    const std::vector<ExportCharacter> characters = ExportCharactersOf(key, IndexOf(key));
    const keyformat::NumericData none;
    const keyformat::NumericData& numeric = key.numeric ? *key.numeric : none;
    const std::size_t firstNumeric = characters.size() + 1;
    const std::size_t total = characters.size() + numeric.characters.size();
    std::string title;
    for (const std::string& line : key.titleLines) {
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        title += (title.empty() ? "" : " ") + line;
    }
    const std::string show = "*SHOW ~ " + Delta(title) + "\r\n";
    std::size_t most = 2;
    std::string states;
    WrappedLines stateLine(states);
    stateLine.Word("*NUMBERS OF STATES");
    for (std::size_t c = 0; c < characters.size(); ++c) {
        most = std::max(most, characters[c].states.size());
        stateLine.Word(std::to_string(c + 1) + "," + std::to_string(characters[c].states.size()));
    }
    stateLine.End();
    std::string types;
    if (!numeric.empty()) {
        WrappedLines typeLine(types);
        typeLine.Word("*CHARACTER TYPES");
        for (std::size_t c = 0; c < numeric.characters.size(); ++c) {
            typeLine.Word(
                std::to_string(firstNumeric + c) +
                (numeric.characters[c].kind == keyformat::NumericKind::Integer ? ",IN" : ",RN"));
        }
        typeLine.End();
    }
    std::string specs = show + "*NUMBER OF CHARACTERS " + std::to_string(total) +
                        "\r\n*MAXIMUM NUMBER OF STATES " + std::to_string(most) +
                        "\r\n*MAXIMUM NUMBER OF ITEMS " + std::to_string(key.taxa.size()) + "\r\n" +
                        types + states;

    std::string chars = show + "*CHARACTER LIST\r\n";
    std::string headings;
    std::string lastHeading;
    for (std::size_t c = 0; c < characters.size(); ++c) {
        chars += "#" + std::to_string(c + 1) + ". " + Delta(characters[c].name) + "/\r\n";
        for (std::size_t s = 0; s < characters[c].states.size(); ++s)
            chars +=
                "   " + std::to_string(s + 1) + ". " + Delta(characters[c].states[s]) + "/\r\n";
        if (!characters[c].heading.empty() && characters[c].heading != lastHeading) {
            headings += "#" + std::to_string(c + 1) + ". " + Delta(characters[c].heading) + "/\r\n";
        }
        lastHeading = characters[c].heading;
    }
    for (std::size_t c = 0; c < numeric.characters.size(); ++c) {
        const keyformat::NumericCharacter& character = numeric.characters[c];
        chars += "#" + std::to_string(firstNumeric + c) + ". " + Delta(character.name) + "/" +
                 (character.unit.empty() ? std::string() : " " + Delta(character.unit) + "/") +
                 "\r\n";
    }
    if (!headings.empty()) chars += "\r\n*CHARACTER HEADINGS\r\n" + headings;

    std::string items = show + "*ITEM DESCRIPTIONS\r\n";
    for (std::size_t t = 0; t < key.taxa.size(); ++t) {
        WrappedLines line(items);
        line.Word("# " + Delta(TaxonName(key.taxa[t])) + "/");
        for (std::size_t c = 0; c < characters.size(); ++c) {
            const std::vector<int> coded =
                CodedStates(characters[c], key.cell, static_cast<int>(t));
            if (coded.empty()) continue;
            std::string value = std::to_string(c + 1) + ",";
            for (std::size_t k = 0; k < coded.size(); ++k)
                value += (k > 0 ? "/" : "") + std::to_string(coded[k] + 1);
            line.Word(value);
        }
        for (std::size_t c = 0; c < numeric.values.size(); ++c) {
            if (t >= numeric.values[c].size() || numeric.values[c][t].IsUnknown()) continue;
            std::string text = numeric.values[c][t].Text();
            text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
            line.Word(std::to_string(firstNumeric + c) + "," + text);
        }
        line.End();
    }
    ExportResult result;
    result.files = {{"specs", specs}, {"chars", chars}, {"items", items}};
    std::size_t pictures = 0, notes = 0;
    for (const std::string& record : key.taxa) {
        const keyformat::TaxonParts parts = keyformat::SplitTaxonText(record);
        pictures += parts.hasImage;
        notes += parts.hasNotes;
    }
    if (pictures + notes > 0) {
        result.report.push_back(platform::Args(
            platform::Translate(
                "KeyExports",
                "the taxa's %1 notes files and %2 pictures are not part of a DELTA data set; left "
                "out"),
            {std::to_string(notes), std::to_string(pictures)}));
    }
    return result;
}

// ---- NEXUS --------------------------------------------------------------------------------

// A NEXUS token in single quotes (a quote doubled), in UTF-8; control bytes become blanks.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'')
            out += "''";
        else if (byte < 0x20)
            out += ' ';
        else
            platform::AppendUtf8(out, platform::Win1252ToUnicode(byte));
    }
    return out + "'";
}

constexpr char kNexusSymbols[] = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
constexpr int kNexusMostStates = static_cast<int>(sizeof kNexusSymbols) - 1;

ExportResult WriteNexus(const ExportSource& source, const std::string& name) {
    const keyformat::KeyContent& key = source.key;
    const std::vector<ExportCharacter> characters =
        ExportCharactersOf(key, IndexOf(key), kNexusMostStates);
    std::string out = "#NEXUS\n[Written by KIVO Edit";
    if (!key.titleLines.empty()) out += ": " + Quoted(key.titleLines[0]);
    out += "]\n\nBEGIN DATA;\n  DIMENSIONS NTAX=" + std::to_string(key.taxa.size()) +
           " NCHAR=" + std::to_string(characters.size()) + ";\n";
    std::size_t most = 2;
    for (const ExportCharacter& character : characters)
        most = std::max(most, character.states.size());
    out += "  FORMAT DATATYPE=STANDARD MISSING=? GAP=- SYMBOLS=\"";
    for (std::size_t s = 0; s < most; ++s)
        out += (s > 0 ? " " : "") + std::string(1, kNexusSymbols[s]);
    out += "\";\n  CHARSTATELABELS\n";
    for (std::size_t c = 0; c < characters.size(); ++c) {
        out += "    " + std::to_string(c + 1) + " " + Quoted(characters[c].name) + " /";
        for (const std::string& state : characters[c].states) out += " " + Quoted(state);
        out += c + 1 < characters.size() ? ",\n" : "\n";
    }
    out += "  ;\n  MATRIX\n";
    std::map<std::string, int> seen;
    for (std::size_t t = 0; t < key.taxa.size(); ++t) {
        std::string taxon = TaxonName(key.taxa[t]);
        if (taxon.empty()) taxon = "Taxon " + std::to_string(t + 1);
        // Taxon names must differ.
        if (const int n = ++seen[taxon]; n > 1) taxon += " " + std::to_string(n);
        out += "    " + Quoted(taxon) + " ";
        for (const ExportCharacter& character : characters) {
            const std::vector<int> coded = CodedStates(character, key.cell, static_cast<int>(t));
            if (coded.empty()) {
                out += '?';
            } else if (coded.size() == 1) {
                out += kNexusSymbols[coded[0]];
            } else {
                out += '(';
                for (const int s : coded) out += kNexusSymbols[s];
                out += ')';
            }
        }
        out += "\n";
    }
    out += "  ;\nEND;\n";
    std::vector<std::string> report;
    if (key.numeric && !key.numeric->empty()) {
        report.push_back(platform::Arg(
            platform::Translate(
                "KeyExports",
                "%1 numeric characters are not part of a standard NEXUS matrix; left out"),
            static_cast<long long>(key.numeric->characters.size())));
    }
    return {{{name, out}}, report};
}

}  // namespace

ExportResult ExportSdd(const ExportSource& source, const std::string& sddFolder) {
    return SddWriter(source, sddFolder).Write("document.xml");
}

ExportResult ExportDelta(const ExportSource& source) {
    return WriteDelta(source);
}

ExportResult ExportNexus(const ExportSource& source) {
    return WriteNexus(source, "matrix.nex");
}

void WriteExportFiles(const ExportResult& result, const std::string& folder) {
    std::vector<NewFile> files;
    for (const auto& [name, bytes] : result.files) files.push_back({folder + name, bytes});
    ReplaceFilesTogether(files);
}

void WriteExportFile(const ExportResult& result, const std::string& path) {
    ReplaceFilesTogether({{path, result.files.at(0).second}});
}

std::string RelativePath(const std::string& target, const std::string& from) {
    const std::string targetFolder = platform::FolderOf(target);
    std::size_t common = 0;
    for (std::size_t i = 0; i < std::min(targetFolder.size(), from.size()); ++i) {
        if (targetFolder[i] != from[i]) break;
        if (from[i] == '/') common = i + 1;
    }
    std::string up;
    for (std::size_t i = common; i < from.size(); ++i) {
        if (from[i] == '/') up += "../";
    }
    return up + target.substr(common);
}

}  // namespace kivoedit
