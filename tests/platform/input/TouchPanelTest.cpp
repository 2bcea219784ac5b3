#include "platform/input/TouchPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/registry/Registry.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using namespace platform;

class TouchPanelTest : public ::testing::Test {
protected:
    TouchPanelTest() {
        EXPECT_TRUE(ReloadRegistry());
        ResetTouchPanel();
    }
    ~TouchPanelTest() override {
        ResetTouchPanel();
        root_.reset();
        (void)ReloadRegistry();
    }
    std::unique_ptr<TempDeviceRoot> root_ = std::make_unique<TempDeviceRoot>();
};

TEST_F(TouchPanelTest, RawPointsGoThroughTheStoredCalibration) {
    EXPECT_EQ(MapRawTouchPoint({12, 34}), (TouchPoint{12, 34}));  // none stored: as measured
    ASSERT_TRUE(StoreTouchCalibration({0.25, 0, -25, 0, 0.25, -50}));
    EXPECT_EQ(MapRawTouchPoint({1700, 1160}), (TouchPoint{400, 240}));
    EXPECT_EQ(MapRawTouchPoint({1702, 1161}), (TouchPoint{401, 240}));  // 400.5 and 240.25, rounded
}

TEST_F(TouchPanelTest, ADamagedCalibrationTextCountsAsNone) {
    const wchar_t* const texts[] = {L"", L"1 0 0 0 1", L"1 0 0 0 1 0 7", L"1 0 x 0 1 0", L"nan 0 0 0 1 0",
                                    L"1 0 0 0 1 inf"};
    for (const wchar_t* text : texts) {
        ASSERT_TRUE(RegistrySetString(kTouchCalibrationKey, kTouchCalibrationValue, text));
        EXPECT_FALSE(LoadTouchCalibration()) << "text: " << std::wstring(text).size();
        EXPECT_EQ(MapRawTouchPoint({5, 6}), (TouchPoint{5, 6}));
    }
}

TEST_F(TouchPanelTest, CalibrationReadingsFollowTheScript) {
    ScriptTouchReadings({TouchPoint{1, 2}, std::nullopt});
    TouchPoint raw;
    EXPECT_TRUE(ReadTouchCalibrationPoint({10, 10}, 1000, &raw));
    EXPECT_EQ(raw, (TouchPoint{1, 2}));
    EXPECT_FALSE(ReadTouchCalibrationPoint({20, 20}, 1000, &raw));  // scripted timeout
    EXPECT_FALSE(ReadTouchCalibrationPoint({30, 30}, 1000, &raw));  // headless, nothing scripted
    SetTouchPanelInteractive(true);
    EXPECT_TRUE(ReadTouchCalibrationPoint({40, 41}, 1000, &raw));
    EXPECT_EQ(raw, (TouchPoint{40, 41}));
    EXPECT_EQ(ShownTouchTargets().size(), 4u);
}

}  // namespace
