#pragma once

#include <string>
#include <string_view>

// The text rules of DELTA files: comments in angle brackets (nested ones too), RTF marks,
// and the code page.
namespace kivoedit::delta {

// The file's bytes in Windows-1252: a file that is valid UTF-8 is converted (a character
// with no Windows-1252 byte becomes "?", and is counted in `unmappable`); any other file is
// taken to be Windows-1252 already, and each of the five bytes that Windows-1252 leaves
// without a character becomes "?" and is counted too. Converted in place.
std::string ToWin1252(std::string bytes, int& unmappable);

// The text without its comments "<...>"; a "<" opened inside a comment nests.
std::string WithoutComments(std::string_view text);

// The text with the comment brackets removed and their words kept.
std::string WithoutCommentBrackets(std::string_view text);

// The text without RTF marks: \endash{} and its kind become their Windows-1252 character,
// \'hh the byte hh, \\ \{ \} the character; every other mark (\i{} \b0 \super ...) and the
// group braces are removed.
std::string WithoutRtf(std::string_view text);

// Runs of blanks and line breaks become one space; none at either end.
std::string CollapseBlanks(std::string_view text);

// A text as the key shows it: comments dropped (a text that would be empty keeps the
// comments' words), RTF marks removed, blanks collapsed.
std::string CleanText(std::string_view text);

}  // namespace kivoedit::delta
