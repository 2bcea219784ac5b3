#include "foundation/encoding/Base32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr char kRfcAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

std::vector<uint8_t> Decode(const std::string& text) {
    std::vector<uint8_t> values(text.begin(), text.end());
    EXPECT_TRUE(Base32MapAlphabet(values.data(), values.size(), kRfcAlphabet));
    std::vector<uint8_t> out;
    EXPECT_TRUE(Base32Decode(values.data(), values.size(), out));
    return out;
}

TEST(Base32Test, DecodesWholeAndPartialGroups) {
    const auto s = [](const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); };
    EXPECT_EQ(s(Decode("MZXW6YTBOI")), "foobar");  // 10 values: 5 bytes and 10 mod 8 x 5 / 8 = 1
    EXPECT_EQ(s(Decode("MZXW6YTBOJRGC4Q")).substr(0, 5), "fooba");
    EXPECT_EQ(s(Decode("MZXW6===")).substr(0, 3), "foo");  // '=' is outside: value 0
    EXPECT_EQ(s(Decode("MY")), "f");
}

TEST(Base32Test, MapsUnknownCharactersToZeroAndDecodeRejectsLargeValues) {
    uint8_t text[] = {'A', 'B', '7', '#', 'z'};
    ASSERT_TRUE(Base32MapAlphabet(text, sizeof(text), kRfcAlphabet));
    EXPECT_EQ(std::vector<uint8_t>(text, text + 5), (std::vector<uint8_t>{0, 1, 31, 0, 0}));

    std::vector<uint8_t> out;
    const uint8_t bad[] = {1, 2, 32};
    EXPECT_FALSE(Base32Decode(bad, sizeof(bad), out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(Base32Decode(nullptr, 3, out));
    EXPECT_FALSE(Base32Decode(bad, 0, out));
    EXPECT_FALSE(Base32MapAlphabet(nullptr, 3, kRfcAlphabet));
    EXPECT_FALSE(Base32MapAlphabet(text, 0, kRfcAlphabet));
}

}  // namespace
