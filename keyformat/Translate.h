#pragma once

#include <initializer_list>
#include <string>

// Texts of the Qt-free rooms (the file formats', the engine's and the editor model's messages
// and captions) in the user's language. The program installs a translator over its catalogues
// at start-up; with none installed (the tests, the command line in the C locale) every text is
// its English source. Texts are the system's 8-bit text (Windows-1252), as every other text of
// these rooms; kivokey's translator answers in the locale's codeset.
//
// Translate(context, source) and Translate(context, source, nullptr, n) mirror Qt's
// QCoreApplication::translate, so that lupdate collects them: in the plural form every "%n"
// of the text found becomes n. platform/Translate.h offers the same under platform::.
namespace keyformat {

std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1);

// The text with its lowest "%1" ... "%9" replaced by `value`, as QString::arg does.
std::string Arg(const std::string& text, const std::string& value);
std::string Arg(const std::string& text, long long value);

// The text with each "%1" ... "%9" replaced by the value of that number, in one pass: a value
// that holds "%2" (a key's own text may) stays as it is.
std::string Args(const std::string& text, std::initializer_list<std::string> values);

// Answers the translation of `source` in Windows-1252, or nothing (the source shows).
using Translator = bool (*)(const char* context, const char* source, const char* disambiguation,
                            int n, std::string& translation);
void SetTranslator(Translator translator);

// While it lives, every text is its English source: for texts that go into files and into
// output that programs read (kivokey's JSON), which say the same in every language.
class SourceTextsOnly {
public:
    SourceTextsOnly();
    ~SourceTextsOnly();
    SourceTextsOnly(const SourceTextsOnly&) = delete;
    SourceTextsOnly& operator=(const SourceTextsOnly&) = delete;

private:
    Translator suspended_;
};

}  // namespace keyformat

// Marks a text of a table for translation; Translate(context, text) finds it later.
#define KIVO_TRANSLATE_NOOP(context, text) text
