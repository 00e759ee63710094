#include "kivoedit/model/IndexRangeText.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "platform/Translate.h"

namespace kivoedit {

namespace {

// A state number from 1 at text[pos], moving pos past it; nothing when there is none.
std::optional<long long> Number(const std::string& text, std::size_t& pos) {
    std::size_t start = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos == start || pos - start > 9) return std::nullopt;
    return std::strtoll(text.substr(start, pos - start).c_str(), nullptr, 10);
}

void SkipSpaces(const std::string& text, std::size_t& pos) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
}

bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

}  // namespace

std::optional<std::vector<keyformat::IndexRange>> ParseRangeText(const std::string& text,
                                                                 int stateCount,
                                                                 std::string* error) {
    std::vector<keyformat::IndexRange> ranges;
    std::size_t pos = 0;
    while (true) {
        SkipSpaces(text, pos);
        while (pos < text.size() && text[pos] == ',') {
            ++pos;
            SkipSpaces(text, pos);
        }
        if (pos >= text.size()) break;
        const std::size_t at = pos;
        auto first = Number(text, pos);
        if (!first) {
            Fail(error, platform::Arg(platform::Translate(
                                          "IndexRangeText",
                                          "\"%1\" is not a state number or a range such as 12-18."),
                                      text.substr(at)));
            return std::nullopt;
        }
        long long last = *first;
        SkipSpaces(text, pos);
        if (pos < text.size() && text[pos] == '-') {
            ++pos;
            SkipSpaces(text, pos);
            auto end = Number(text, pos);
            if (!end) {
                Fail(error,
                     platform::Arg(platform::Translate("IndexRangeText",
                                                       "The range \"%1\" has no last state."),
                                   text.substr(at, pos - at)));
                return std::nullopt;
            }
            last = *end;
        }
        const std::string typed = text.substr(at, pos - at);
        if (*first < 1 || last > stateCount) {
            Fail(error, platform::Args(
                            platform::Translate("IndexRangeText",
                                                "\"%1\" is beyond the key's states: the states are "
                                                "numbered 1 to %2."),
                            {typed, std::to_string(stateCount)}));
            return std::nullopt;
        }
        if (last < *first) {
            Fail(error,
                 platform::Arg(platform::Translate("IndexRangeText",
                                                   "The range \"%1\" ends before it begins."),
                               typed));
            return std::nullopt;
        }
        ranges.push_back({static_cast<int>(*first) - 1, static_cast<int>(last) - 1});
    }
    return ranges;
}

std::string RangeTextOf(const std::vector<keyformat::IndexRange>& ranges) {
    std::string text;
    for (const keyformat::IndexRange& range : ranges) {
        if (!text.empty()) text += ", ";
        text += std::to_string(range.first + 1);
        if (range.last != range.first) text += "-" + std::to_string(range.last + 1);
    }
    return text;
}

std::vector<keyformat::IndexRange> RangesOfStates(const std::vector<int>& sortedStates) {
    std::vector<keyformat::IndexRange> ranges;
    for (int s : sortedStates) {
        if (!ranges.empty() && ranges.back().last + 1 == s)
            ranges.back().last = s;
        else if (ranges.empty() || ranges.back().last < s)
            ranges.push_back({s, s});
    }
    return ranges;
}

}  // namespace kivoedit
