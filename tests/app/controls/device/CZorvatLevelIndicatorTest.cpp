/*
 * Checks a level indicator that draws a background and then one bar for each level reached.
 * Loading, SetLevel and drawing share one level, which has to stay between 0 and the streamed
 * maximum. A bad streamed level turns into 0, whereas a bad SetLevel call changes nothing.
 */
#include "app/controls/device/CZorvatLevelIndicator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/app/controls/device/DeviceControlsFixture.h"

namespace levelindicatortest {

using Strings = std::vector<std::string>;

constexpr int32_t kLeft = 100, kTop = 40;
constexpr int32_t kBackground = 80;

class LevelIndicatorTest : public DeviceControlsTest {
protected:
    void SetUp() override {
        DeviceControlsTest::SetUp();
        // Bars 81 to 85, 5 wide, 6 to 18 high.
        Images({{kBackground, {40, 30}}, {81, {5, 6}}, {82, {5, 9}}, {83, {5, 12}}, {84, {5, 15}}, {85, {5, 18}}});
    }
    CZorvatLevelIndicator* LoadIndicator(int16_t maxLevel, int16_t level) {
        testsupport::ZorvatLevelIndicatorDesc desc;
        desc.maxLevel = maxLevel;
        desc.level = level;
        desc.spacing = 2;
        desc.images = {kBackground, 81, 82, 83, 84, 85};
        // The half pixel in the height is there to be cut off: the bars are placed as if the
        // control were 30 high.
        desc.object = testsupport::GuiPlain(kLeft, kTop, 40, 30.5f, 992);
        return LoadInto<CZorvatLevelIndicator>(desc, &testsupport::WriteZorvatLevelIndicatorElement);
    }
    Strings Drawn(CZorvatLevelIndicator& indicator) {
        gfx->ClearCalls();
        EXPECT_TRUE(indicator.DoDraw());
        return Placed();
    }
};

TEST_F(LevelIndicatorTest, BarsStandOnOneBaseLineOverTheBackground) {
    // x = 100 + 7 + 2k + 5(k - 1); the base line 4 + 2 above the bottom at 40 + 30 (whole pixels).
    const std::string background = std::to_string(kBackground) + "@100,40";
    // Bar 3 is 12 high: x = 100 + 7 + 6 + 10 = 123 and y = 70 - 6 - 12 = 52. The taller the bar,
    // the smaller its y, while the lower edge stays at 64.
    const Strings bars = {"81@109,58", "82@116,55", "83@123,52", "84@130,49", "85@137,46"};
    CZorvatLevelIndicator* indicator = LoadIndicator(5, 3);
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(Drawn(*indicator), (Strings{background, bars[0], bars[1], bars[2]}));
    indicator->SetLevel(5);
    EXPECT_EQ(Drawn(*indicator), (Strings{background, bars[0], bars[1], bars[2], bars[3], bars[4]}));
    indicator->SetLevel(0);
    EXPECT_EQ(Drawn(*indicator), (Strings{background}));
}

TEST_F(LevelIndicatorTest, SetLevelKeepsToTheStreamedMaximum) {
    CZorvatLevelIndicator* indicator = LoadIndicator(3, 2);
    ASSERT_NE(indicator, nullptr);
    // Values out of range are ignored, not clamped: with a maximum of 3, asking for 4 leaves the
    // level at 2.
    for (int16_t level : {-1, 4, 6}) {
        indicator->SetLevel(level);
        EXPECT_EQ(indicator->GetLevel(), 2) << level;
    }
    indicator->SetLevel(3);
    EXPECT_EQ(indicator->GetLevel(), 3);
    indicator->SetLevel(0);
    EXPECT_EQ(indicator->GetLevel(), 0);
}

TEST_F(LevelIndicatorTest, AStreamedLevelAboveTheMaximumBecomesZero) {
    // A negative level from the stream is treated like one that is too high.
    for (int16_t level : {-1, 4}) {
        CZorvatLevelIndicator* indicator = LoadIndicator(3, level);
        ASSERT_NE(indicator, nullptr);
        EXPECT_EQ(indicator->GetLevel(), 0) << level;
        delete indicator;
    }
}

TEST_F(LevelIndicatorTest, HoldsItsSixImagesUntilDestroyed) {
    CZorvatLevelIndicator* indicator = LoadIndicator(5, 1);
    ASSERT_NE(indicator, nullptr);
    // The IDs 80 to 85 are consecutive, so the loop covers the background and all five bars.
    for (int32_t id = kBackground; id <= 85; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), 1) << id;
    delete indicator;
    for (int32_t id = kBackground; id <= 85; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
}

}  // namespace levelindicatortest
