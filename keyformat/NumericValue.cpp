#include "keyformat/NumericValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "keyformat/Translate.h"

namespace keyformat {

const char* const kNumericUnreadable = KIVO_TRANSLATE_NOOP(
    "NumericValue",
    "The value cannot be read: write a number or a range such as 4, 2-5 or (1-)2-5(-8), ranges "
    "joined by /, or - when the character does not apply");
const char* const kNumericLowAboveHigh =
    KIVO_TRANSLATE_NOOP("NumericValue", "The low end of a range is above its high end");
const char* const kNumericMidOutside =
    KIVO_TRANSLATE_NOOP("NumericValue", "The middle value of a range lies outside the range");
const char* const kNumericExtremeInside = KIVO_TRANSLATE_NOOP(
    "NumericValue",
    "An extreme lies inside its range: an extreme low must be below the range, an extreme high "
    "above it");
const char* const kNumericFraction =
    KIVO_TRANSLATE_NOOP("NumericValue", "The character takes whole numbers only");

bool operator==(const NumericCharacter& a, const NumericCharacter& b) {
    return a.name == b.name && a.unit == b.unit && a.kind == b.kind;
}

NumericValue NumericValue::Inapplicable() {
    NumericValue value;
    value.text_ = "-";
    value.state_ = State::Inapplicable;
    return value;
}

namespace {

bool IsBlank(char c) {
    return c == ' ';
}

// Reads the grammar over one text; each step returns false at the first fault, with `fault`
// telling which.
class RangeReader {
public:
    RangeReader(std::string_view text, NumericKind kind) : text_(text), kind_(kind) {}

    const char* fault = nullptr;

    bool ReadAll(std::vector<NumericRange>& ranges) {
        return ReadEach([&ranges](const NumericRange& range) { ranges.push_back(range); });
    }

    // Reads every range, calling visit(range) for each.
    template <class Visit>
    bool ReadEach(Visit&& visit) {
        do {
            NumericRange range;
            if (!ReadRange(range)) return false;
            visit(range);
        } while (Take('/') || Take('&'));
        SkipBlanks();
        if (at_ != text_.size()) return Fail(kNumericUnreadable);
        return true;
    }

private:
    // ["(" x "-" ")"] low ["-" high | "-" mid "-" high] ["(" "-" x ")"]
    bool ReadRange(NumericRange& range) {
        double number = 0;
        if (Take('(')) {
            if (!ReadNumber(number) || !Take('-') || !Take(')')) return Fail(kNumericUnreadable);
            range.extremeLow = number;
        }
        std::array<double, 3> parts{};
        int count = 0;
        do {
            if (!ReadNumber(parts[static_cast<std::size_t>(count)])) {
                return Fail(kNumericUnreadable);
            }
            ++count;
        } while (count < 3 && TakeDashBeforeNumber());
        if (Take('(')) {
            if (!Take('-') || !ReadNumber(number) || !Take(')')) return Fail(kNumericUnreadable);
            range.extremeHigh = number;
        }
        range.low = parts[0];
        range.high = parts[static_cast<std::size_t>(count - 1)];
        if (count == 3) range.mid = parts[1];
        return Check(range);
    }

    bool Check(const NumericRange& range) {
        if (range.low > range.high) return Fail(kNumericLowAboveHigh);
        if (range.mid && (*range.mid < range.low || *range.mid > range.high)) {
            return Fail(kNumericMidOutside);
        }
        if ((range.extremeLow && *range.extremeLow >= range.low) ||
            (range.extremeHigh && *range.extremeHigh <= range.high)) {
            return Fail(kNumericExtremeInside);
        }
        return true;
    }

    // A "-" that joins two numbers of a range (not the "-" of an extreme high "(-x)").
    bool TakeDashBeforeNumber() {
        SkipBlanks();
        if (at_ >= text_.size() || text_[at_] != '-') return false;
        ++at_;
        return true;
    }

    // [-] digits [. digits], or [-] . digits; no exponent, no sign "+".
    bool ReadNumber(double& number) {
        SkipBlanks();
        const std::size_t begin = at_;
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        const std::size_t digitsBegin = at_;
        bool fraction = false;
        bool nonZeroFraction = false;
        while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
        if (at_ < text_.size() && text_[at_] == '.') {
            fraction = true;
            ++at_;
            while (at_ < text_.size() && IsDigit(text_[at_])) {
                nonZeroFraction = nonZeroFraction || text_[at_] != '0';
                ++at_;
            }
        }
        const std::size_t digits = at_ - digitsBegin - (fraction ? 1 : 0);
        if (digits == 0) return false;
        const char* first = text_.data() + begin;
        const char* last = text_.data() + at_;
        const auto result = std::from_chars(first, last, number, std::chars_format::fixed);
        if (result.ec != std::errc() || result.ptr != last || !std::isfinite(number)) return false;
        if (kind_ == NumericKind::Integer && nonZeroFraction) {
            fault = kNumericFraction;
            return false;
        }
        return true;
    }

    bool Take(char c) {
        SkipBlanks();
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    void SkipBlanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Keeps the first fault found (a fraction found inside a number outranks "cannot be read").
    bool Fail(const char* why) {
        if (!fault) fault = why;
        return false;
    }

    std::string_view text_;
    NumericKind kind_;
    std::size_t at_ = 0;
};

bool IsAllBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsBlank);
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

struct NumericParser {
    static NumericParse Parse(std::string_view text, NumericKind kind) {
        NumericParse parse;
        NumericValue value;
        value.text_ = std::string(text);
        if (IsAllBlank(text)) {
            parse.value = std::move(value);
            return parse;
        }
        if (TrimBlanks(text) == "-") {
            value.state_ = NumericValue::State::Inapplicable;
            parse.value = std::move(value);
            return parse;
        }
        double low = std::numeric_limits<double>::infinity();
        double high = -std::numeric_limits<double>::infinity();
        RangeReader reader(text, kind);
        const bool read = reader.ReadEach([&low, &high](const NumericRange& range) {
            low = std::min(low, range.FullLow());
            high = std::max(high, range.FullHigh());
        });
        if (!read) {
            parse.refusal = reader.fault ? reader.fault : kNumericUnreadable;
            return parse;
        }
        value.state_ = NumericValue::State::Ranges;
        value.fullLow_ = low;
        value.fullHigh_ = high;
        parse.value = std::move(value);
        return parse;
    }
};

NumericParse ParseNumericValue(std::string_view text, NumericKind kind) {
    return NumericParser::Parse(text, kind);
}

std::vector<NumericRange> NumericValue::Ranges() const {
    std::vector<NumericRange> ranges;
    if (!IsKnown()) return ranges;
    RangeReader reader(text_, NumericKind::Real);
    if (!reader.ReadAll(ranges)) ranges.clear();
    return ranges;
}

bool Overlaps(const NumericValue& value, double low, double high) {
    if (!value.IsKnown()) return true;
    return value.FullLow() <= high && low <= value.FullHigh();
}

std::string FormatNumber(double number) {
    if (number == 0) return "0";  // no "-0"
    std::array<char, 64> buffer{};
    const auto general = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    std::string shortest(buffer.data(), general.ptr);
    const auto fixed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                     std::chars_format::fixed);
    // The fixed form ("0.0001", "120000") unless it is far longer than the shortest one.
    if (fixed.ec != std::errc()) return shortest;
    std::string plain(buffer.data(), fixed.ptr);
    return plain.size() <= shortest.size() + 6 ? plain : shortest;
}

}  // namespace keyformat
