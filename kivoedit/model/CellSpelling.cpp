#include "kivoedit/model/CellSpelling.h"

#include <array>
#include <cctype>
#include <string>

namespace kivoedit {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

struct Spelling {
    std::string_view text;
    char cell;
};

constexpr std::array<Spelling, 12> kSpellings{{
    {"+", '+'},
    {"1", '+'},
    {"y", '+'},
    {"yes", '+'},
    {"x", '+'},
    {"-", '-'},
    {"0", '-'},
    {"n", '-'},
    {"no", '-'},
    {"*", '*'},
    {"?", '?'},
    {"", '?'},
}};

}  // namespace

std::optional<char> CellFromSpelling(std::string_view field) {
    const std::string_view trimmed = Trimmed(field);
    if (trimmed.size() > 3) return std::nullopt;
    std::string lower(trimmed);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Spelling& spelling : kSpellings) {
        if (spelling.text == lower) return spelling.cell;
    }
    return std::nullopt;
}

}  // namespace kivoedit
