#include <gtest/gtest.h>

#include "platform/Win1252.h"

using namespace platform;

TEST(Win1252Test, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    auto back = Utf8ToWin1252(Win1252ToUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Win1252Test, DecodesTheCodePageNotLatin1) {
    EXPECT_EQ(Win1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(Win1252ToUnicode(0x96), U'\u2013');
    EXPECT_EQ(Win1252ToUnicode(0xA9), U'\u00A9');
    EXPECT_EQ(Win1252ToUtf8("\xA9 2001"), "\xC2\xA9 2001");
}

TEST(Win1252Test, TextWithoutAWindows1252ByteIsRefused) {
    const char* refused[] = {"\xE4\xB8\xAD" /* a Chinese character */,
                             "\xC4\x80" /* A with macron */, "\xFF" /* malformed */,
                             "abc\xC3" /* cut short */, "\xF0\x9F\x8C\xB2"};
    for (const char* text : refused) EXPECT_FALSE(Utf8ToWin1252(text).has_value()) << text;
    EXPECT_EQ(Utf8ToWin1252("\xE2\x82\xAC"
                            "5"),
              std::string("\x80"
                          "5"));
    EXPECT_EQ(Utf8ToWin1252("Caf\xC3\xA9"), std::string("Caf\xE9"));
}
