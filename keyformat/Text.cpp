#include "keyformat/Text.h"

#include <cstring>

namespace keyformat {

std::string TrimTrailingSpaces(const char* record, int size) {
    int n = size;
    while (n >= 1 && record[n - 1] == ' ') --n;
    return std::string(record, static_cast<std::size_t>(n));
}

std::string TrimEditorText(const char* record, int size) {
    const void* nul = std::memchr(record, '\0', static_cast<std::size_t>(size));
    int end = nul ? static_cast<int>(static_cast<const char*>(nul) - record) : size;
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    int begin = 0;
    while (begin < end && isBlank(record[begin])) ++begin;
    while (end > begin && isBlank(record[end - 1])) --end;
    return std::string(record + begin, static_cast<std::size_t>(end - begin));
}

std::string PadRecord(const std::string& text, int size) {
    std::string record = text.substr(0, static_cast<std::size_t>(size));
    record.resize(static_cast<std::size_t>(size), ' ');
    return record;
}

TaxonParts SplitTaxonText(const std::string& text) {
    TaxonParts parts;
    std::string rest = text;
    auto takeAfter = [&rest](char separator, std::string& into, bool& found) {
        std::size_t at = rest.find(separator);
        if (at == std::string::npos) return;
        into = rest.substr(at + 1);
        rest.erase(at);
        found = true;
    };
    takeAfter('>', parts.notes, parts.hasNotes);
    takeAfter('|', parts.image, parts.hasImage);
    takeAfter('/', parts.common, parts.hasCommon);
    parts.scientific = rest;
    return parts;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string AsciiLower(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

}  // namespace keyformat
