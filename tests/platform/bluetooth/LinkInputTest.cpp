/*
 * Pins the accepted lengths and characters of dial strings, PINs and tones.
 */
#include "platform/bluetooth/LinkInput.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LinkInputTest, DialStringsPinsAndTones) {
    EXPECT_TRUE(platform::IsValidDialString("+49*31#pw0"));
    EXPECT_TRUE(platform::IsValidDialString(std::string(32, '9')));
    // The explicit length 4 keeps the embedded NUL in the string; splitting the literal stops it
    // being read as the octal escape \03.
    for (const std::string& bad : {std::string(), std::string(33, '9'), std::string("030 1"), std::string("030;"),
                                  std::string("ATD1"), std::string("1\r"), std::string("12\0" "3", 4)}) {
        EXPECT_FALSE(platform::IsValidDialString(bad)) << bad;
    }
    EXPECT_TRUE(platform::IsValidPin("0"));
    EXPECT_TRUE(platform::IsValidPin(std::string(16, 'x')));
    EXPECT_FALSE(platform::IsValidPin(""));
    EXPECT_FALSE(platform::IsValidPin(std::string(17, 'x')));
    const std::string tones = "0123456789*#ABCD";
    // Tries all 256 byte values, so NUL and lowercase a to d must be refused.
    for (int c = 0; c < 256; ++c) {
        const char tone = static_cast<char>(c);
        EXPECT_EQ(platform::IsValidTone(tone), tones.find(tone) != std::string::npos) << c;
    }
}

}  // namespace
