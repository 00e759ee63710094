#include "keyformat/Translate.h"

namespace keyformat {

namespace {

Translator current = nullptr;

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

std::string Translate(const char* context, const char* source, const char* disambiguation, int n) {
    std::string text;
    if (current == nullptr || !current(context, source, disambiguation, n, text)) text = source;
    if (n >= 0) ReplaceAll(text, "%n", std::to_string(n));
    return text;
}

std::string Arg(const std::string& text, const std::string& value) {
    // The lowest argument number present, every place it appears.
    char lowest = 0;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        const char digit = text[at + 1];
        if (text[at] == '%' && digit >= '1' && digit <= '9' && (lowest == 0 || digit < lowest)) {
            lowest = digit;
        }
    }
    if (lowest == 0) return text;
    std::string result = text;
    ReplaceAll(result, std::string{'%', lowest}, value);
    return result;
}

std::string Arg(const std::string& text, long long value) {
    return Arg(text, std::to_string(value));
}

std::string Args(const std::string& text, std::initializer_list<std::string> values) {
    const std::string* const first = values.begin();
    const std::size_t count = values.size();
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char digit = at + 1 < text.size() ? text[at + 1] : '\0';
        const std::size_t number = digit >= '1' && digit <= '9' ? digit - '0' : 0;
        if (text[at] == '%' && number >= 1 && number <= count) {
            result += first[number - 1];
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

void SetTranslator(Translator translator) {
    current = translator;
}

SourceTextsOnly::SourceTextsOnly() : suspended_(current) {
    current = nullptr;
}

SourceTextsOnly::~SourceTextsOnly() {
    current = suspended_;
}

}  // namespace keyformat
