#include "kivowin/engine/MeasureAnswer.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace MeasureAnswer {

namespace {

void SkipSpaces(std::string_view text, std::size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One number at `at`: an optional minus, digits, and an optional decimal point or comma with
// digits after it (".5" and "5." are refused as unclear). Advances past it.
std::optional<double> ReadNumber(std::string_view text, std::size_t& at) {
    std::string digits;
    std::size_t i = at;
    if (i < text.size() && text[i] == '-') digits += text[i++];
    const std::size_t whole = i;
    while (i < text.size() && IsDigit(text[i])) digits += text[i++];
    if (i == whole) return std::nullopt;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        digits += '.';
        const std::size_t fraction = ++i;
        while (i < text.size() && IsDigit(text[i])) digits += text[i++];
        if (i == fraction) return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    at = i;
    return value;
}

}  // namespace

Reading Read(std::string_view text, bool integer) {
    Reading reading;
    std::size_t at = 0;
    SkipSpaces(text, at);
    if (at == text.size()) {
        reading.blank = true;
        return reading;
    }
    const std::optional<double> low = ReadNumber(text, at);
    std::optional<double> high = low;
    SkipSpaces(text, at);
    if (low && at < text.size() && text[at] == '-') {
        ++at;
        SkipSpaces(text, at);
        high = ReadNumber(text, at);
        SkipSpaces(text, at);
    }
    if (!low || !high || at != text.size()) {
        reading.refusal = Refusal::Unreadable;
    } else if (*low > *high) {
        reading.refusal = Refusal::LowAboveHigh;
    } else if (integer && (std::floor(*low) != *low || std::floor(*high) != *high)) {
        reading.refusal = Refusal::FractionInInteger;
    } else {
        reading.answer = {*low, *high};
    }
    return reading;
}

std::string NumberText(double value) {
    // Fixed notation, so that Read takes it back; long enough for any double.
    char buffer[1024];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    std::string text(buffer, end);
    return text == "-0" ? "0" : text;
}

std::string Text(const Answer& answer) {
    if (answer.low == answer.high) return NumberText(answer.low);
    return NumberText(answer.low) + "-" + NumberText(answer.high);
}

}  // namespace MeasureAnswer
