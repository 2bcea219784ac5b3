#include "libs/hwabstraction/Backlight.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/DeviceFixture.h"

namespace {

class BacklightTest : public DeviceFixture {};

TEST_F(BacklightTest, LevelsUpTo100AreSentWithTheirFade) {
    const unsigned levels[] = {70, 100, 10, 0};
    for (unsigned level : levels) {
        EXPECT_TRUE(SetBrightness(level, 100)) << level;
        EXPECT_EQ(Backlight().Brightness(), level);
        EXPECT_EQ(Backlight().Fade(), 100u);
    }
    const auto calls = Backlight().Calls();
    ASSERT_EQ(calls.size(), 4u);
    uint32_t input[2] = {};
    ASSERT_EQ(calls[0].input.size(), sizeof input);
    std::memcpy(input, calls[0].input.data(), sizeof input);
    EXPECT_EQ(calls[0].code, platform::kBacklightSetBrightness);
    EXPECT_EQ(input[0], 70u);
    EXPECT_EQ(input[1], 100u);
}

TEST_F(BacklightTest, AboveHundredOrWithoutDriverFails) {
    EXPECT_FALSE(SetBrightness(101, 100));
    EXPECT_TRUE(Backlight().Calls().empty());
    Backlight().SetOpenFails(true);
    EXPECT_FALSE(SetBrightness(50, 0));
    platform::BacklightSimulator::Uninstall();
    EXPECT_FALSE(SetBrightness(50, 0));
}

}  // namespace
