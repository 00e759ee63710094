#include "kivoedit/exchange/ImportReport.h"

#include <cctype>

#include "platform/Translate.h"

namespace kivoedit {

namespace {

// The line with each run of digits as "#" and each quoted text as "\"\"".
std::string KindOf(const std::string& line) {
    std::string kind;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            kind += c;
        } else if (quoted) {
            continue;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            if (kind.empty() || kind.back() != '#') kind += '#';
        } else {
            kind += c;
        }
    }
    return kind;
}

}  // namespace

void ImportReport::Add(const std::string& line) {
    const std::string kind = KindOf(line);
    ++total_;
    Kind& seen = kinds_[kind];
    if (++seen.count > kShownPerKind) return;
    seen.lastShown = lines_.size();
    lines_.push_back(line);
    kindOfLine_.push_back(kind);
}

std::vector<std::string> ImportReport::Lines() const {
    std::vector<std::string> out;
    out.reserve(lines_.size() + kinds_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        out.push_back(lines_[i]);
        const Kind& kind = kinds_.at(kindOfLine_[i]);
        if (kind.lastShown == i && kind.count > kShownPerKind) {
            out.push_back(
                platform::Arg(platform::Translate("ImportReport", "... and %1 more like it"),
                              GroupedNumber(static_cast<long long>(kind.count - kShownPerKind))));
        }
    }
    return out;
}

std::string GroupedNumber(long long number) {
    const std::string digits = std::to_string(number < 0 ? -number : number);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return number < 0 ? "-" + out : out;
}

}  // namespace kivoedit
