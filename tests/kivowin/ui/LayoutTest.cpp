/*
 * Checks the widths and heights that ComputeLayout gives for three client sizes.
 */
#include <gtest/gtest.h>

#include "kivowin/ui/FMain.h"

namespace {

struct LayoutCase {
    const char* name;
    int width, height;
    LayoutValues expected;
};

TEST(LayoutValuesTest, FollowTheClientArea) {
    const LayoutCase cases[] = {
        {"client1000x700", 1000, 700, {333, 663, 651, 325, 326}},
        {"evenFullHeight", 900, 501, {300, 596, 452, 226, 226}},
        {"tinyClient", 2, 40, {0, -2, -9, -4, -5}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The height loses the 45 passed here and 4 more: 700 - 49 = 651, split into 325 and 326.
        // Results are not held at zero: a height of 40 gives -9.
        const LayoutValues v = ComputeLayout(c.width, c.height, 45);
        EXPECT_EQ(v.leftWidth, c.expected.leftWidth);
        EXPECT_EQ(v.rightWidth, c.expected.rightWidth);
        EXPECT_EQ(v.fullHeight, c.expected.fullHeight);
        EXPECT_EQ(v.upperHeight, c.expected.upperHeight);
        EXPECT_EQ(v.lowerHeight, c.expected.lowerHeight);
    }
}

}  // namespace
