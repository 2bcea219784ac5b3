/*
 * Checks which buffer an IntArray holds after construction and after each resize, by the addresses
 * and values that At gives.
 */
#include "app/shell/IntArray.h"

#include <gtest/gtest.h>

namespace {

TEST(IntArrayTest, ConstructionTakesAGivenBufferAndKeepsNoneForZero) {
    EXPECT_EQ(IntArray().At(0), nullptr);
    auto buffer = std::make_unique<int32_t[]>(3);
    int32_t* given = buffer.get();
    IntArray taken(3, std::move(buffer));
    EXPECT_EQ(taken.At(0), given);
    EXPECT_EQ(taken.GetCount(), 3u);
    // The count of zero wins over the buffer: two elements are passed, yet At(0) is null.
    EXPECT_EQ(IntArray(0, std::make_unique<int32_t[]>(2)).At(0), nullptr);
    EXPECT_NE(IntArray(4).At(0), nullptr);
}

TEST(IntArrayTest, Resize) {
    IntArray values(3);
    for (uint32_t i = 0; i < 3; ++i) *values.At(i) = static_cast<int32_t>(10 + i);
    int32_t* before = values.At(0);

    values.Resize(3, false);  // the same count keeps the buffer
    EXPECT_EQ(values.At(0), before);

    values.Resize(5, true);
    ASSERT_EQ(values.GetCount(), 5u);
    EXPECT_EQ(*values.At(0), 10);
    // Growing from 3 to 5 keeps 10, 11 and 12 in front; the values of the two new elements are not
    // checked.
    EXPECT_EQ(*values.At(2), 12);

    values.Resize(2, true);
    EXPECT_EQ(*values.At(1), 11);

    values.Resize(0, true);
    EXPECT_EQ(values.GetCount(), 0u);
    EXPECT_EQ(values.At(0), nullptr);
    values.Resize(2, true);  // nothing to keep
    EXPECT_EQ(values.GetCount(), 2u);
}

}  // namespace
