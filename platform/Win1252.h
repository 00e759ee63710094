#pragma once

#include <optional>
#include <string>

// Windows-1252, the code page of the key files, to and from Unicode code points. Files keep
// their bytes; text is decoded only to show it and encoded back when the user types.
namespace platform {

// The Unicode code point of a byte. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, so every byte
// survives a round trip.
char32_t Win1252ToUnicode(unsigned char byte);

// The byte for a code point, or nothing when Windows-1252 has none.
std::optional<unsigned char> UnicodeToWin1252(char32_t codePoint);

// Whole strings: bytes to UTF-8, and UTF-8 to bytes (nothing when a character has no byte
// or the UTF-8 is malformed).
std::string Win1252ToUtf8(const std::string& bytes);
std::optional<std::string> Utf8ToWin1252(const std::string& utf8);

// Appends a code point to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
