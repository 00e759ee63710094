#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyformat {

// A character measured as a number rather than scored by states.
enum class NumericKind { Integer, Real };

constexpr int kMaxNumericNameLength = 80;  // like a state text

struct NumericCharacter {
    std::string name;
    std::string unit;  // may be empty
    NumericKind kind = NumericKind::Real;
};

bool operator==(const NumericCharacter& a, const NumericCharacter& b);

// One range of a value: low, high, an optional middle and optional extremes beyond the range.
// A single number has low == high.
struct NumericRange {
    double low = 0;
    double high = 0;
    std::optional<double> mid;
    std::optional<double> extremeLow;
    std::optional<double> extremeHigh;

    double FullLow() const { return extremeLow ? *extremeLow : low; }
    double FullHigh() const { return extremeHigh ? *extremeHigh : high; }
};

// A taxon's value for a numeric character: unknown (blank), inapplicable ("-"), or one or more
// ranges joined by "/" or "&" ("2-5", "(1-)2-3-5(-8)", "2/4-6"). The text is kept exactly as
// written, so that writing it back changes nothing; its full range is kept beside it.
class NumericValue {
public:
    NumericValue() = default;  // unknown
    static NumericValue Inapplicable();

    bool IsUnknown() const { return state_ == State::Unknown; }
    bool IsInapplicable() const { return state_ == State::Inapplicable; }
    bool IsKnown() const { return state_ == State::Ranges; }  // holds ranges

    // The text as written ("" for unknown, "-" for inapplicable).
    const std::string& Text() const { return text_; }
    // The lowest low (the extreme where given) and the highest high over every range; 0 when
    // the value holds no ranges.
    double FullLow() const { return fullLow_; }
    double FullHigh() const { return fullHigh_; }
    // The ranges, read again from the text (an empty list for unknown and inapplicable).
    std::vector<NumericRange> Ranges() const;

    bool operator==(const NumericValue& other) const { return text_ == other.text_; }

private:
    friend struct NumericParser;
    enum class State : unsigned char { Unknown, Inapplicable, Ranges };

    std::string text_;
    double fullLow_ = 0;
    double fullHigh_ = 0;
    State state_ = State::Unknown;
};

// A value read from text, or why it cannot be one (an English sentence for the user).
struct NumericParse {
    std::optional<NumericValue> value;
    std::string refusal;

    explicit operator bool() const { return value.has_value(); }
};

// The refusals of ParseNumericValue, for callers that tell them apart.
extern const char* const kNumericUnreadable;
extern const char* const kNumericLowAboveHigh;
extern const char* const kNumericMidOutside;
extern const char* const kNumericExtremeInside;
extern const char* const kNumericFraction;

// Reads a value in the notation above. Blank text (spaces only) is unknown and "-" is
// inapplicable; the text is kept as given. Numbers are written with "." for decimals, may
// begin with "-" and have no exponent. An integer character refuses a number with a fraction.
NumericParse ParseNumericValue(std::string_view text, NumericKind kind);

// Whether a value agrees with an answer [low, high]: unknown and inapplicable always do; a
// value with ranges does when its full range overlaps the answer.
bool Overlaps(const NumericValue& value, double low, double high);

// An answer for a numeric character: [low, high], low == high for a single value. KivoWin's
// MeasureAnswer reads it from what the user types.
struct NumericAnswer {
    double low = 0;
    double high = 0;
};

// A number as the shortest text that reads back as the same double ("4.5", "12", "-0.25").
std::string FormatNumber(double number);

// The numeric characters of a key and every taxon's value for each: values[c][t] for
// character c and taxon t, both from 0.
struct NumericData {
    std::vector<NumericCharacter> characters;
    std::vector<std::vector<NumericValue>> values;

    bool empty() const { return characters.empty(); }
    bool operator==(const NumericData& other) const {
        return characters == other.characters && values == other.values;
    }
};

}  // namespace keyformat
