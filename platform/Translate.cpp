#include "platform/Translate.h"

namespace platform {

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

void SetTranslator(Translator translator) {
    current = translator;
}

}  // namespace platform
