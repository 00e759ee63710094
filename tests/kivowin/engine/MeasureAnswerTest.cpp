#include "kivowin/engine/MeasureAnswer.h"

#include <gtest/gtest.h>

using MeasureAnswer::Refusal;

TEST(MeasureAnswerTest, ValuesRangesAndRefusals) {
    const struct {
        const char* name;
        const char* typed;
        bool integer;
        Refusal refusal;
        double low;
        double high;
    } cases[] = {
        {"value", "4.5", false, Refusal::None, 4.5, 4.5},
        {"decimal comma", "4,5", false, Refusal::None, 4.5, 4.5},
        {"range", "4-6", false, Refusal::None, 4, 6},
        {"range with spaces and commas", " 2,5 - 3,25 ", false, Refusal::None, 2.5, 3.25},
        {"point range", "7-7", true, Refusal::None, 7, 7},
        {"whole number in an integer character", "10", true, Refusal::None, 10, 10},
        {"negative value", "-2", false, Refusal::None, -2, -2},
        {"negative range", "-4--2", false, Refusal::None, -4, -2},
        {"low above high", "6-4", false, Refusal::LowAboveHigh, 0, 0},
        {"fraction in an integer character", "4.5", true, Refusal::FractionInInteger, 0, 0},
        {"fraction at the high end", "4-5,5", true, Refusal::FractionInInteger, 0, 0},
        {"word", "long", false, Refusal::Unreadable, 0, 0},
        {"unit typed along", "4.5 mm", false, Refusal::Unreadable, 0, 0},
        {"open range", "4-", false, Refusal::Unreadable, 0, 0},
        {"three numbers", "1-2-3", false, Refusal::Unreadable, 0, 0},
        {"bare point", ".5", false, Refusal::Unreadable, 0, 0},
        {"trailing point", "5.", false, Refusal::Unreadable, 0, 0},
        {"two points", "4.5.6", false, Refusal::Unreadable, 0, 0},
        {"too large", "1e999", false, Refusal::Unreadable, 0, 0},
    };
    for (const auto& c : cases) {
        const MeasureAnswer::Reading reading = MeasureAnswer::Read(c.typed, c.integer);
        EXPECT_FALSE(reading.blank) << c.name;
        EXPECT_EQ(reading.refusal, c.refusal) << c.name;
        EXPECT_EQ(reading.ok(), c.refusal == Refusal::None) << c.name;
        if (reading.ok()) {
            EXPECT_TRUE(MeasureAnswer::Same(reading.answer, {c.low, c.high})) << c.name;
        }
    }
    for (const char* blank : {"", "   ", "\t"}) {
        EXPECT_TRUE(MeasureAnswer::Read(blank, false).blank) << '"' << blank << '"';
        EXPECT_FALSE(MeasureAnswer::Read(blank, false).ok());
    }
}

TEST(MeasureAnswerTest, TextIsShortAndReadsBackExactly) {
    const struct {
        MeasureAnswer::Answer answer;
        const char* text;
    } cases[] = {
        {{4.5, 4.5}, "4.5"},
        {{4, 6}, "4-6"},
        {{0.1, 0.3}, "0.1-0.3"},
        {{12, 12}, "12"},
        {{-4, -2}, "-4--2"},
        {{-0.0, 0}, "0"},
        {{1e20, 1e20}, "100000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MeasureAnswer::Text(c.answer), c.text);
        const MeasureAnswer::Reading back =
            MeasureAnswer::Read(MeasureAnswer::Text(c.answer), false);
        ASSERT_TRUE(back.ok()) << c.text;
        EXPECT_TRUE(MeasureAnswer::Same(back.answer, c.answer)) << c.text;
    }
    const double awkward = 0.1 + 0.2;  // 0.30000000000000004
    EXPECT_EQ(MeasureAnswer::Read(MeasureAnswer::NumberText(awkward), false).answer.low, awkward);
}
