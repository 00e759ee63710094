#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "keyformat/NumericValue.h"

using namespace keyformat;

namespace {

constexpr double kNone = NAN;  // no such part in the range

bool Same(const std::optional<double>& part, double expected) {
    return std::isnan(expected) ? !part.has_value() : part.has_value() && *part == expected;
}

}  // namespace

TEST(NumericValueTest, ReadsEveryFormOfTheNotationAndKeepsItsText) {
    const struct {
        const char* text;
        NumericKind kind;
        double low, high, mid, extremeLow, extremeHigh;  // of the first range
        std::size_t ranges;
        double fullLow, fullHigh;
    } cases[] = {
        {"4", NumericKind::Integer, 4, 4, kNone, kNone, kNone, 1, 4, 4},
        {"4.50", NumericKind::Real, 4.5, 4.5, kNone, kNone, kNone, 1, 4.5, 4.5},
        {".5", NumericKind::Real, 0.5, 0.5, kNone, kNone, kNone, 1, 0.5, 0.5},
        {"2-5", NumericKind::Integer, 2, 5, kNone, kNone, kNone, 1, 2, 5},
        {"2-3-5", NumericKind::Integer, 2, 5, 3, kNone, kNone, 1, 2, 5},
        {"(1-)2-5", NumericKind::Integer, 2, 5, kNone, 1, kNone, 1, 1, 5},
        {"2-5(-8)", NumericKind::Integer, 2, 5, kNone, kNone, 8, 1, 2, 8},
        {"(1-)2-3-5(-8)", NumericKind::Real, 2, 5, 3, 1, 8, 1, 1, 8},
        {"(0.5-)2(-3)", NumericKind::Real, 2, 2, kNone, 0.5, 3, 1, 0.5, 3},
        {"8/2-4", NumericKind::Integer, 8, 8, kNone, kNone, kNone, 2, 2, 8},
        {"1-2&(0-)5(-9)", NumericKind::Integer, 1, 2, kNone, kNone, kNone, 2, 0, 9},
        {"-5--3", NumericKind::Integer, -5, -3, kNone, kNone, kNone, 1, -5, -3},
        {"(-7-)-5-2", NumericKind::Integer, -5, 2, kNone, -7, kNone, 1, -7, 2},
        {" 2 - 5 ", NumericKind::Real, 2, 5, kNone, kNone, kNone, 1, 2, 5},
        {"3.0", NumericKind::Integer, 3, 3, kNone, kNone, kNone, 1, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const NumericParse parse = ParseNumericValue(c.text, c.kind);
        ASSERT_TRUE(parse) << parse.refusal;
        const NumericValue& value = *parse.value;
        EXPECT_TRUE(value.IsKnown());
        EXPECT_EQ(value.Text(), c.text);
        EXPECT_EQ(value.FullLow(), c.fullLow);
        EXPECT_EQ(value.FullHigh(), c.fullHigh);
        const std::vector<NumericRange> ranges = value.Ranges();
        ASSERT_EQ(ranges.size(), c.ranges);
        EXPECT_EQ(ranges[0].low, c.low);
        EXPECT_EQ(ranges[0].high, c.high);
        EXPECT_TRUE(Same(ranges[0].mid, c.mid));
        EXPECT_TRUE(Same(ranges[0].extremeLow, c.extremeLow));
        EXPECT_TRUE(Same(ranges[0].extremeHigh, c.extremeHigh));
    }
}

TEST(NumericValueTest, BlankIsUnknownAndADashIsInapplicable) {
    for (const char* text : {"", "   "}) {
        const NumericParse parse = ParseNumericValue(text, NumericKind::Real);
        ASSERT_TRUE(parse);
        EXPECT_TRUE(parse.value->IsUnknown()) << '"' << text << '"';
        EXPECT_EQ(parse.value->Text(), text);
        EXPECT_TRUE(parse.value->Ranges().empty());
    }
    for (const char* text : {"-", " - "}) {
        const NumericParse parse = ParseNumericValue(text, NumericKind::Integer);
        ASSERT_TRUE(parse);
        EXPECT_TRUE(parse.value->IsInapplicable()) << '"' << text << '"';
        EXPECT_FALSE(parse.value->IsKnown());
    }
    EXPECT_TRUE(NumericValue().IsUnknown());
    EXPECT_EQ(NumericValue::Inapplicable().Text(), "-");
}

TEST(NumericValueTest, RefusesBadCellsWithTheirReason) {
    const struct {
        const char* text;
        NumericKind kind;
        const char* reason;
    } cases[] = {
        {"abc", NumericKind::Real, kNumericUnreadable},
        {"4,5", NumericKind::Real, kNumericUnreadable},  // the file's decimals are "."
        {"2-", NumericKind::Real, kNumericUnreadable},
        {"-2-", NumericKind::Real, kNumericUnreadable},
        {"2--", NumericKind::Real, kNumericUnreadable},
        {"1-2-3-4", NumericKind::Real, kNumericUnreadable},
        {"(1)2", NumericKind::Real, kNumericUnreadable},
        {"(1-2", NumericKind::Real, kNumericUnreadable},
        {"2(-3", NumericKind::Real, kNumericUnreadable},
        {"2/", NumericKind::Real, kNumericUnreadable},
        {"/2", NumericKind::Real, kNumericUnreadable},
        {"1e3", NumericKind::Real, kNumericUnreadable},
        {"+3", NumericKind::Real, kNumericUnreadable},
        {".", NumericKind::Real, kNumericUnreadable},
        {"inf", NumericKind::Real, kNumericUnreadable},
        {"2\t3", NumericKind::Real, kNumericUnreadable},
        {"2 3", NumericKind::Real, kNumericUnreadable},
        {"5-2", NumericKind::Real, kNumericLowAboveHigh},
        {"1/5-2", NumericKind::Real, kNumericLowAboveHigh},
        {"2-7-5", NumericKind::Real, kNumericMidOutside},
        {"2-1-5", NumericKind::Real, kNumericMidOutside},
        {"(3-)2-5", NumericKind::Real, kNumericExtremeInside},
        {"(2-)2-5", NumericKind::Real, kNumericExtremeInside},
        {"2-5(-4)", NumericKind::Real, kNumericExtremeInside},
        {"2-5(-5)", NumericKind::Real, kNumericExtremeInside},
        {"4.5", NumericKind::Integer, kNumericFraction},
        {"(1.5-)2-3", NumericKind::Integer, kNumericFraction},
        {"2-3.25", NumericKind::Integer, kNumericFraction},
    };
    for (const auto& c : cases) {
        const NumericParse parse = ParseNumericValue(c.text, c.kind);
        EXPECT_FALSE(parse) << c.text;
        EXPECT_EQ(parse.refusal, c.reason) << c.text;
    }
}

TEST(NumericValueTest, ARefusalIsASentenceForTheUser) {
    const NumericParse parse = ParseNumericValue("5-2", NumericKind::Real);
    EXPECT_EQ(parse.refusal, "The low end of a range is above its high end");
    EXPECT_EQ(ParseNumericValue("4.5", NumericKind::Integer).refusal,
              "The character takes whole numbers only");
}

TEST(NumericValueTest, OverlapUsesTheFullRangeAndNeverContradictsTheUnknown) {
    const struct {
        const char* value;
        double low, high;
        bool overlaps;
    } cases[] = {
        {"2-5", 4.5, 4.5, true}, {"2-5", 5, 6, true},        {"2-5", 0, 2, true},
        {"2-5", 5.01, 9, false}, {"2-5", 0, 1.99, false},    {"(1-)2-5", 1, 1, true},
        {"2-5(-8)", 7, 7, true}, {"2-5(-8)", 8.5, 9, false}, {"1/9", 5, 5, true},
        {"", 100, 100, true},    {"-", 100, 100, true},      {"3", 3, 3, true},
    };
    for (const auto& c : cases) {
        const NumericParse parse = ParseNumericValue(c.value, NumericKind::Real);
        ASSERT_TRUE(parse) << c.value;
        EXPECT_EQ(Overlaps(*parse.value, c.low, c.high), c.overlaps)
            << c.value << " against " << c.low << "-" << c.high;
    }
}

TEST(NumericValueTest, FormatsNumbersShortAndExact) {
    const struct {
        double number;
        const char* text;
    } cases[] = {{4.5, "4.5"},
                 {12, "12"},
                 {-0.25, "-0.25"},
                 {0.0, "0"},
                 {-0.0, "0"},
                 {0.1, "0.1"},
                 {120000, "120000"},
                 {1e300, "1e+300"},
                 {1e-9, "0.000000001"},
                 {1e-12, "1e-12"},
                 {1.0 / 3, "0.3333333333333333"}};
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.number), c.text) << c.number;
}
