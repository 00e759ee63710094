#include "kivoedit/exchange/DeltaText.h"

#include <cctype>
#include <cstdint>
#include <optional>

#include "platform/Win1252.h"

namespace kivoedit::delta {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The length of the UTF-8 sequence starting at `i` and its code point; nothing when the bytes
// there are not a well-formed sequence.
std::optional<std::pair<int, char32_t>> Utf8At(const std::string& s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) return std::make_pair(1, char32_t(lead));
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07;
    else
        return std::nullopt;
    if (i + static_cast<std::size_t>(length) > s.size()) return std::nullopt;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return std::make_pair(length, code);
}

// The five bytes Windows-1252 leaves without a character.
bool IsUndefinedWin1252(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

bool IsUtf8WithNonAscii(const std::string& bytes) {
    bool nonAscii = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto sequence = Utf8At(bytes, i);
        if (!sequence) return false;
        nonAscii = nonAscii || sequence->first > 1;
        i += static_cast<std::size_t>(sequence->first);
    }
    return nonAscii;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The Windows-1252 character of a named RTF mark, or nothing for a mark that is removed.
std::optional<char> RtfCharacter(std::string_view word) {
    struct Named {
        std::string_view word;
        unsigned char byte;
    };
    static const Named named[] = {{"endash", 0x96}, {"emdash", 0x97},    {"lquote", 0x91},
                                  {"rquote", 0x92}, {"ldblquote", 0x93}, {"rdblquote", 0x94},
                                  {"bullet", 0x95}, {"tab", ' '},        {"par", ' '},
                                  {"line", ' '}};
    for (const Named& n : named) {
        if (n.word == word) return static_cast<char>(n.byte);
    }
    return std::nullopt;
}

}  // namespace

std::string ToWin1252(std::string bytes, int& unmappable) {
    const std::size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    const bool utf8 = IsUtf8WithNonAscii(bytes);
    // Converted in place: a character never takes more bytes in Windows-1252 than in UTF-8.
    std::size_t out = 0;
    for (std::size_t i = start; i < bytes.size();) {
        std::size_t length = 1;
        char byte = bytes[i];
        if (utf8) {
            const auto sequence = Utf8At(bytes, i);
            length = static_cast<std::size_t>(sequence->first);
            const auto mapped = platform::UnicodeToWin1252(sequence->second);
            byte = mapped ? static_cast<char>(*mapped) : '\0';
        } else if (IsUndefinedWin1252(static_cast<unsigned char>(byte))) {
            byte = '\0';
        }
        if (byte == '\0' && bytes[i] != '\0') {  // no Windows-1252 form
            byte = '?';
            ++unmappable;
        }
        bytes[out++] = byte;
        i += length;
    }
    bytes.resize(out);
    return bytes;
}

std::string WithoutComments(std::string_view text) {
    std::string out;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>' && depth > 0) {
            // A comment before punctuation leaves no blank in front of it: "Poa <annual>, Carex".
            const bool punctuation =
                i + 1 < text.size() &&
                std::string_view(".,;:)").find(text[i + 1]) != std::string_view::npos;
            if (--depth == 0 && punctuation) {
                while (!out.empty() && IsBlank(out.back())) out.pop_back();
            }
        } else if (depth == 0) {
            out += c;
        }
    }
    return out;
}

std::string WithoutCommentBrackets(std::string_view text) {
    std::string out;
    int depth = 0;
    for (char c : text) {
        if (c == '<')
            ++depth, out += ' ';
        else if (c == '>' && depth > 0)
            --depth, out += ' ';
        else
            out += c;
    }
    return out;
}

std::string WithoutRtf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '}') continue;
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const char next = text[i + 1];
        if (next == '\\' || next == '{' || next == '}') {
            out += next, ++i;
        } else if (next == '~') {
            out += '\xA0', ++i;
        } else if (next == '\'' && i + 3 < text.size() && HexDigit(text[i + 2]) >= 0 &&
                   HexDigit(text[i + 3]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
            i += 3;
        } else if (std::isalpha(static_cast<unsigned char>(next))) {
            std::size_t end = i + 1;
            while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
            const std::string_view word = text.substr(i + 1, end - i - 1);
            if (end < text.size() && text[end] == '-') ++end;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            // A mark ends at "{}" (removed above) or at one blank, which belongs to it.
            if (end < text.size() && text[end] == ' ') ++end;
            if (const auto character = RtfCharacter(word)) out += *character;
            i = end - 1;
        } else {
            ++i;  // a control symbol such as \- or \_ : dropped
        }
    }
    return out;
}

std::string CollapseBlanks(std::string_view text) {
    std::string out;
    bool pendingBlank = false;
    for (char c : text) {
        if (IsBlank(c)) {
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank) out += ' ';
        pendingBlank = false;
        out += c;
    }
    return out;
}

std::string CleanText(std::string_view text) {
    std::string clean = CollapseBlanks(WithoutRtf(WithoutComments(text)));
    if (clean.empty()) clean = CollapseBlanks(WithoutRtf(WithoutCommentBrackets(text)));
    return clean;
}

}  // namespace kivoedit::delta
