#include "foundation/util/ByteWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ByteWriterTest, AppendsWhatFitsAndRefusesTheRest) {
    ByteWriter w(6);
    ASSERT_EQ(w.Capacity(), 6u);
    EXPECT_TRUE(w.Append("abcd", 4));
    EXPECT_FALSE(w.Append("xyz", 3));  // would pass the capacity
    EXPECT_EQ(w.GetLength(), 4u);
    EXPECT_TRUE(w.Append("ef", 2));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(w.Data()), w.GetLength()), "abcdef");
    EXPECT_FALSE(w.Append("g", 1));
    EXPECT_TRUE(w.Append("g", 0));
}

TEST(ByteWriterTest, AppendWideWritesLengthThenUtf16) {
    uint8_t buffer[16] = {};
    ByteWriter w(buffer, sizeof(buffer));
    EXPECT_TRUE(w.AppendWide(L"A\u00e9"));
    EXPECT_TRUE(w.AppendWide(L""));
    EXPECT_EQ(w.GetLength(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 8), (std::vector<uint8_t>{4, 0, 'A', 0, 0xE9, 0, 0, 0}));
    EXPECT_FALSE(w.AppendWide(L"12345"));  // 12 bytes do not fit in the 8 left
    EXPECT_EQ(w.GetLength(), 8u);
}

}  // namespace
