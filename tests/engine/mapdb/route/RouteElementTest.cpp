/*
 * Checks how a route element is built from raw values and how its attribute word is turned round
 * for travel in the opposite direction. Length and time lose their fractions, and a new element
 * has no node address yet.
 */
#include "engine/mapdb/route/RouteElement.h"

#include <gtest/gtest.h>

#include "engine/mapdb/route/FlipAttributeDirection.h"

namespace {

TEST(RouteElementTest, ConstructorTruncatesLengthAndTime) {
    const uint8_t street[3] = {7, 8, 9};
    const RouteElement e(42, 99.9f, street, GeoPoint{1.0f, 2.0f}, 36.0f);
    EXPECT_EQ(e.linkId, 42);
    EXPECT_EQ(e.length, 99);
    EXPECT_EQ(e.time, 9);  // 99.9 / 36 * 3.6 = 9.99
    EXPECT_EQ(e.street[2], 9);
    EXPECT_EQ(e.attributes, 0u);
    EXPECT_TRUE(e.polyline.empty());
    EXPECT_TRUE(e.node.address.IsNone());
    EXPECT_EQ(e.node.address.offset, GraphAddress::kNone);
    EXPECT_EQ(e.node.word, -1);
    const RouteElement empty;
    EXPECT_TRUE(empty.node.address.IsNone());
    EXPECT_EQ(RouteElementList{}.status, 8);
}

TEST(RouteElementTest, FlipAttributeDirection) {
    constexpr uint32_t kToggle = 1u << 27;
    struct Case {
        uint32_t in, out;
    };
    const Case cases[] = {
        {0, kToggle},
        {1u << 12, (1u << 13) | kToggle},
        {1u << 23, (1u << 22) | kToggle},
        {(1u << 20) | (1u << 15), (1u << 21) | (1u << 14) | kToggle},
        {1u << 9, (3u << 9) | kToggle},  // direction 1 becomes 3
        {3u << 9, (1u << 9) | kToggle},  // and 3 becomes 1
        {2u << 9, (2u << 9) | kToggle},  // 2 stays
        {0xF00001FFu | kToggle, 0xF00001FFu},  // bits outside the fields stay
    };
    for (const Case& c : cases) {
        // Checking both ways shows that the flip undoes itself: bit pairs 12/13, 14/15, 20/21 and
        // 22/23 swap, the two-bit field at bit 9 exchanges 1 and 3, and bit 27 toggles.
        EXPECT_EQ(FlipAttributeDirection(c.in), c.out) << std::hex << c.in;
        EXPECT_EQ(FlipAttributeDirection(c.out), c.in) << std::hex << c.in;
    }
}

}  // namespace
