#pragma once

#include <string>
#include <string_view>

#include "keyformat/NumericValue.h"

// What the user answers for a numeric character of the specimen: a value (4.5) or a range
// (4-6), read from what is typed in the Measurements window or written in a history file.
namespace MeasureAnswer {

// [low, high]; low == high for a single value.
using Answer = keyformat::NumericAnswer;
inline bool Same(const Answer& a, const Answer& b) {
    return a.low == b.low && a.high == b.high;
}

// Why a typed answer is refused.
enum class Refusal {
    None,               // read (or blank)
    Unreadable,         // not a number or a range of two numbers
    LowAboveHigh,       // "6-4"
    FractionInInteger,  // "4.5" for a character counted in whole numbers
};

struct Reading {
    bool blank = false;  // nothing but spaces: no answer (the answer is taken back)
    Answer answer;       // when neither blank nor refused
    Refusal refusal = Refusal::None;
    bool ok() const { return !blank && refusal == Refusal::None; }
};

// A value or a range "lo-hi", spaces allowed around the numbers; a decimal comma reads as a
// point (4,5 is 4.5). A number may carry a leading minus ("-2", "-4--2"). `integer`: the
// character is counted in whole numbers, so a fraction is refused.
Reading Read(std::string_view text, bool integer);

// The answer as Read takes it back: "4.5" for a single value, "4-6" for a range, each number in
// its shortest exact form.
std::string Text(const Answer& answer);

// A number in its shortest form that reads back as the same double ("12", "4.5", "0.1").
std::string NumberText(double value);

}  // namespace MeasureAnswer
