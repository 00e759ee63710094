#include "kivoedit/model/NameFinder.h"

#include <cctype>

namespace kivoedit {

namespace {

// The folded spelling of a Windows-1252 byte from 0x80 up, or nothing to keep it as it is.
const char* FoldHigh(unsigned char c) {
    static const char* const latin[64] = {
        "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i",  // C0
        "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c",     "e", "e", "e", "e", "i", "i", "i",  "i",  // E0
        "d", "n", "o", "o", "o", "o", "o",  nullptr, "o", "u", "u", "u", "u", "y", "th", "y"};
    if (c >= 0xC0) return latin[c - 0xC0];
    switch (c) {
        case 0x8A:
        case 0x9A:
            return "s";
        case 0x8C:
        case 0x9C:
            return "oe";
        case 0x8E:
        case 0x9E:
            return "z";
        case 0x9F:
            return "y";
        default:
            return nullptr;
    }
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(FoldForFind(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(FoldForFind(word));
    return words;
}

bool ContainsAll(const std::string& folded, const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        if (folded.find(word) == std::string::npos) return false;
    }
    return true;
}

}  // namespace

std::string FoldForFind(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (const char* spelled = byte >= 0x80 ? FoldHigh(byte) : nullptr) {
            folded += spelled;
        } else {
            folded += byte < 0x80 ? static_cast<char>(std::tolower(byte)) : c;
        }
    }
    return folded;
}

bool NameMatches(std::string_view name, std::string_view query) {
    const std::vector<std::string> words = Words(query);
    return !words.empty() && ContainsAll(FoldForFind(name), words);
}

int FindName(const std::vector<std::string>& names, std::string_view query, int from, bool forward,
             bool includeFrom) {
    const int count = static_cast<int>(names.size());
    const std::vector<std::string> words = Words(query);
    if (count == 0 || words.empty()) return -1;
    const int step = forward ? 1 : -1;
    const bool inside = from >= 0 && from < count;
    const int start = inside ? from : (forward ? -1 : count);
    const int first = inside && includeFrom ? 0 : 1;
    for (int k = first; k < first + count; ++k) {
        const int at = ((start + step * k) % count + count) % count;
        if (ContainsAll(FoldForFind(names[static_cast<std::size_t>(at)]), words)) return at;
    }
    return -1;
}

}  // namespace kivoedit
