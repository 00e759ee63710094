#include "keyformat/NumericFile.h"

#include <algorithm>
#include <charconv>

#include "keyformat/FileError.h"
#include "keyformat/TextFile.h"
#include "keyformat/Translate.h"

namespace keyformat {

const char* const kNumericFileHeader = "KIVO numeric characters 1";

namespace {

constexpr const char* kIntegerWord = "integer";
constexpr const char* kRealWord = "real";
constexpr int kMaxCount = 100000000;

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', begin);
        fields.push_back(line.substr(begin, tab == std::string_view::npos ? tab : tab - begin));
        if (tab == std::string_view::npos) return fields;
        begin = tab + 1;
    }
}

bool ReadCount(std::string_view text, int& count) {
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), count);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && count >= 0 &&
           count <= kMaxCount;
}

bool HasBreakOrTab(std::string_view text) {
    return text.find_first_of("\t\r\n") != std::string_view::npos;
}

std::string Plain(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

class NumericFileReader {
public:
    NumericFileReader(const std::string& path, int taxonCount)
        : path_(path), lines_(path, kMaxNumericFileBytes), taxonCount_(taxonCount) {}

    NumericData Read() {
        if (!NextLine() || line_ != kNumericFileHeader) {
            Damaged(Translate("NumericFile", "it is not a KIVO numeric characters file"));
        }
        const int characters = ReadCounts();
        for (int c = 0; c < characters; ++c) data_.characters.push_back(ReadCharacter());
        data_.values.assign(static_cast<std::size_t>(characters), {});
        for (auto& column : data_.values) column.reserve(static_cast<std::size_t>(taxonCount_));
        for (int t = 0; t < taxonCount_; ++t) ReadTaxon(t);
        if (NextLine()) Damaged(Translate("NumericFile", "more lines than the key has taxa"));
        return std::move(data_);
    }

private:
    int ReadCounts() {
        if (!NextLine()) Damaged(Translate("NumericFile", "the file ends before its counts"));
        const std::vector<std::string_view> fields = SplitTabs(line_);
        int characters = 0, taxa = 0;
        if (fields.size() != 4 || fields[0] != "characters" || fields[2] != "taxa" ||
            !ReadCount(fields[1], characters) || !ReadCount(fields[3], taxa)) {
            Damaged(Translate("NumericFile", "the counts cannot be read"));
        }
        if (taxa != taxonCount_) {
            Damaged(Args(Translate("NumericFile", "values for %1 taxa, but the key has %2"),
                         {std::to_string(taxa), std::to_string(taxonCount_)}));
        }
        return characters;
    }

    NumericCharacter ReadCharacter() {
        if (!NextLine())
            Damaged(Translate("NumericFile", "the file ends before the last numeric character"));
        const std::vector<std::string_view> fields = SplitTabs(line_);
        if (fields.size() != 3)
            Damaged(
                Translate("NumericFile", "a numeric character needs a name, a unit and a kind"));
        NumericCharacter character{std::string(fields[0]), std::string(fields[1]),
                                   NumericKind::Real};
        if (std::string why = NumericNameRefusal(character.name); !why.empty()) Damaged(why);
        if (fields[2] == kIntegerWord) {
            character.kind = NumericKind::Integer;
        } else if (fields[2] != kRealWord) {
            Damaged(Arg(Translate("NumericFile", "the kind \"%1\" is neither integer nor real"),
                        std::string(fields[2])));
        }
        return character;
    }

    void ReadTaxon(int taxon) {
        if (!NextLine())
            Damaged(Arg(Translate("NumericFile", "the file ends before taxon %1"), taxon + 1));
        const std::vector<std::string_view> cells = SplitTabs(line_);
        if (cells.size() != data_.characters.size()) {
            Damaged(Args(Translate("NumericFile", "%1 values for %2 numeric characters"),
                         {std::to_string(cells.size()), std::to_string(data_.characters.size())}));
        }
        for (std::size_t c = 0; c < cells.size(); ++c) {
            NumericParse parse = ParseNumericValue(cells[c], data_.characters[c].kind);
            if (!parse) {
                Damaged(Args(Translate("NumericFile", "%1 \"%2\": %3"),
                             {data_.characters[c].name, std::string(cells[c]),
                              Translate("NumericValue", parse.refusal.c_str())}));
            }
            data_.values[c].push_back(std::move(*parse.value));
        }
    }

    bool NextLine() { return lines_.Next(line_); }

    [[noreturn]] void Damaged(const std::string& why) {
        // The line at fault: the one just read, or the first of an empty file.
        const long long line = std::max(1LL, lines_.linesRead());
        throw FileError(path_,
                        Args(Translate("NumericFile", "line %1: %2"), {std::to_string(line), why}));
    }

    std::string path_;
    TextLineReader lines_;
    int taxonCount_;
    std::string line_;
    NumericData data_;
};

}  // namespace

NumericData ReadNumericFile(const std::string& path, int taxonCount) {
    return NumericFileReader(path, taxonCount).Read();
}

std::string BuildNumericFile(const NumericData& data, int taxonCount) {
    if (data.characters.empty()) return {};
    std::string bytes = std::string(kNumericFileHeader) + "\r\n";
    bytes += "characters\t" + std::to_string(data.characters.size()) + "\ttaxa\t" +
             std::to_string(taxonCount) + "\r\n";
    for (const NumericCharacter& character : data.characters) {
        bytes += Plain(character.name) + '\t' + Plain(character.unit) + '\t' +
                 (character.kind == NumericKind::Integer ? kIntegerWord : kRealWord) + "\r\n";
    }
    for (int t = 0; t < taxonCount; ++t) {
        for (std::size_t c = 0; c < data.characters.size(); ++c) {
            if (c > 0) bytes += '\t';
            if (c < data.values.size() && static_cast<std::size_t>(t) < data.values[c].size()) {
                bytes += Plain(data.values[c][static_cast<std::size_t>(t)].Text());
            }
        }
        bytes += "\r\n";
    }
    return bytes;
}

std::string NumericNameRefusal(std::string_view name) {
    if (name.empty()) return Translate("NumericFile", "a numeric character needs a name");
    if (HasBreakOrTab(name)) {
        return Translate("NumericFile", "a name cannot hold a tab or a line break");
    }
    if (name.size() > static_cast<std::size_t>(kMaxNumericNameLength)) {
        return Arg(Translate("NumericFile", "a name longer than %1 characters"),
                   kMaxNumericNameLength);
    }
    return {};
}

std::string NumericUnitRefusal(std::string_view unit) {
    if (HasBreakOrTab(unit)) {
        return Translate("NumericFile", "a unit cannot hold a tab or a line break");
    }
    return {};
}

}  // namespace keyformat
