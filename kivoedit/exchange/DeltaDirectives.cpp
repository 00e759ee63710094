#include "kivoedit/exchange/DeltaDirectives.h"

#include <cctype>
#include <sstream>

namespace kivoedit::delta {

namespace {

// The control phrases the import reads; others are kept by their words and ignored.
const char* const kKnownPhrases[] = {
    "NUMBER OF CHARACTERS",
    "MAXIMUM NUMBER OF STATES",
    "MAXIMUM NUMBER OF ITEMS",
    "CHARACTER TYPES",
    "NUMBERS OF STATES",
    "IMPLICIT VALUES",
    "DEPENDENT CHARACTERS",
    "CHARACTER LIST",
    "CHARACTER HEADINGS",
    "ITEM DESCRIPTIONS",
    "SHOW",
    "COMMENT",
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

struct Word {
    std::size_t begin, end;
};

// The upper-case words after a "*" at `star` (at most four, one blank between them; a blank
// after the star is allowed).
std::vector<Word> ControlWords(const std::string& text, std::size_t star) {
    std::vector<Word> words;
    std::size_t i = star + 1;
    if (i < text.size() && text[i] == ' ') ++i;
    while (words.size() < 4 && i < text.size() && IsUpper(text[i])) {
        std::size_t end = i;
        while (end < text.size() && IsUpper(text[end])) ++end;
        if (end < text.size() && !IsBlank(text[end])) break;
        words.push_back({i, end});
        i = end;
        if (i < text.size() && text[i] == ' ' && i + 1 < text.size() && IsUpper(text[i + 1]))
            ++i;
        else
            break;
    }
    return words;
}

std::vector<std::string> PhraseWords(const std::string& phrase) {
    std::istringstream in(phrase);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The known phrase that the words begin with (the longest), and how many words it takes.
std::pair<std::string, std::size_t> MatchPhrase(const std::string& text,
                                                const std::vector<Word>& words) {
    std::pair<std::string, std::size_t> best{"", 0};
    for (const char* phrase : kKnownPhrases) {
        const std::vector<std::string> expected = PhraseWords(phrase);
        if (expected.size() > words.size() || expected.size() <= best.second) continue;
        bool same = true;
        for (std::size_t k = 0; k < expected.size() && same; ++k) {
            const std::string written = text.substr(words[k].begin, words[k].end - words[k].begin);
            same = written.substr(0, 3) == expected[k].substr(0, 3);
        }
        if (same) best = {phrase, expected.size()};
    }
    return best;
}

}  // namespace

std::vector<Directive> SplitDirectives(const std::string& text) {
    std::vector<Directive> directives;
    int depth = 0;
    int line = 1;
    std::size_t dataStart = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (c == '<') ++depth;
        if (c == '>' && depth > 0) --depth;
        if (c != '*' || depth > 0 || (i > 0 && !IsBlank(text[i - 1]))) continue;
        const std::vector<Word> words = ControlWords(text, i);
        if (words.empty()) continue;
        if (!directives.empty())
            directives.back().data = std::string_view(text).substr(dataStart, i - dataStart);
        auto [name, used] = MatchPhrase(text, words);
        if (used == 0) {
            used = words.size();
            name = text.substr(words.front().begin, words.back().end - words.front().begin);
        }
        directives.push_back({name, std::string_view(), line});
        dataStart = words[used - 1].end;
        i = dataStart - 1;
    }
    if (!directives.empty()) directives.back().data = std::string_view(text).substr(dataStart);
    return directives;
}

const Directive* FindDirective(const std::vector<Directive>& directives, const std::string& name) {
    for (const Directive& d : directives) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

}  // namespace kivoedit::delta
