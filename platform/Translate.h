#pragma once

#include <string>

// Texts of the Qt-free rooms (the engine's and the editor model's messages and captions) in
// the user's language. The program installs a translator over its catalogues at start-up; with
// none installed (the tests, the command line) every text is its English source. Texts are the
// system's 8-bit text (Windows-1252), as every other text of these rooms.
//
// Translate(context, source) and Translate(context, source, nullptr, n) mirror Qt's
// QCoreApplication::translate, so that lupdate collects them: in the plural form every "%n"
// of the text found becomes n.
namespace platform {

std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1);

// The text with its lowest "%1" ... "%9" replaced by `value`, as QString::arg does.
std::string Arg(const std::string& text, const std::string& value);
std::string Arg(const std::string& text, long long value);

// Answers the translation of `source` in Windows-1252, or nothing (the source shows).
using Translator = bool (*)(const char* context, const char* source, const char* disambiguation,
                            int n, std::string& translation);
void SetTranslator(Translator translator);

}  // namespace platform

// Marks a text of a table for translation; Translate(context, text) finds it later.
#define KIVO_TRANSLATE_NOOP(context, text) text
