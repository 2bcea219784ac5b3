#include "foundation/encoding/HexText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(HexTextTest, BytesToHexIsUpperCase) {
    const uint8_t bytes[] = {0x00, 0xAB, 0x5f};
    EXPECT_EQ(BytesToHex(bytes, 3), "00AB5F");
    EXPECT_EQ(BytesToHex(bytes, 0), "");
}

TEST(HexTextTest, HexToBytesFillsFromTheEnd) {
    std::vector<uint8_t> buf(4, 0xEE);
    ASSERT_TRUE(HexToBytes("abc", 3, buf.data(), buf.size()));
    EXPECT_EQ(buf, (std::vector<uint8_t>{0xEE, 0xEE, 0x0A, 0xBC}));
    ASSERT_TRUE(HexToBytes("1G", 2, buf.data(), buf.size()));
    EXPECT_EQ(buf[3], 0x01);
    ASSERT_TRUE(HexToBytes("G1", 2, buf.data(), buf.size()));
    EXPECT_EQ(buf[3], 0x00);
    std::vector<uint8_t> small(1, 0xEE);
    EXPECT_FALSE(HexToBytes("123", 3, small.data(), small.size()));
    EXPECT_EQ(small[0], 0xEE);
}

}  // namespace
