/*
 * Runs the touchscreen calibration against scripted raw readings and checks both results: the map
 * in use and the copy in the registry. Each test sets up the panel first and then calibrates,
 * since the calibration takes its readings from that script. A good run must replace both results,
 * and a failed one must leave both as they were.
 */
#include "libs/hwabstraction/TouchCalibration.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/registry/Registry.h"
#include "tests/support/DeviceFixture.h"

namespace {

using platform::TouchPoint;
using Readings = std::vector<std::optional<TouchPoint>>;

// Raw readings of the five targets for a panel that measures raw = (4x + 100, 4y + 200).
Readings LinearPanel() {
    Readings readings;
    for (const TouchPoint& target : hwabstraction::CalibrationTargets()) {
        // The inverse of the map the fit should find: target (400, 240) is read as (1700, 1160).
        readings.push_back(TouchPoint{4 * target.x + 100, 4 * target.y + 200});
    }
    return readings;
}

class TouchCalibrationTest : public DeviceFixture {};

TEST_F(TouchCalibrationTest, FitsTheReadingsAndStoresTheMap) {
    platform::ScriptTouchReadings(LinearPanel());
    ASSERT_TRUE(CalibrateTouchscreen());
    EXPECT_EQ(platform::ShownTouchTargets().size(), hwabstraction::kCalibrationTargets);
    // (1700 - 100) / 4 is 400 and (1160 - 200) / 4 is 240.
    EXPECT_EQ(platform::MapRawTouchPoint({1700, 1160}), (TouchPoint{400, 240}));
    EXPECT_TRUE(platform::RegistryGetString(platform::kTouchCalibrationKey, platform::kTouchCalibrationValue));
    const auto stored = platform::LoadTouchCalibration();
    ASSERT_TRUE(stored);
    // x = a * rawX + b * rawY + c, and y likewise with d, e and f. Solving raw = 4x + 100 gives a
    // = 1/4 and c = -100/4 = -25; for y, f = -200/4 = -50.
    EXPECT_NEAR(stored->a, 0.25, 1e-9);
    EXPECT_NEAR(stored->b, 0.0, 1e-9);
    EXPECT_NEAR(stored->c, -25.0, 1e-6);
    EXPECT_NEAR(stored->d, 0.0, 1e-9);
    EXPECT_NEAR(stored->e, 0.25, 1e-9);
    EXPECT_NEAR(stored->f, -50.0, 1e-6);
}

// A good calibration comes first, so that there is a map to lose. Points on one line, or all in
// one place, do not determine a map of the plane, and a missing reading ends the attempt.
TEST_F(TouchCalibrationTest, BadReadingsKeepThePreviousMap) {
    platform::ScriptTouchReadings(LinearPanel());
    ASSERT_TRUE(CalibrateTouchscreen());
    const auto before = platform::RegistryGetString(platform::kTouchCalibrationKey, platform::kTouchCalibrationValue);

    const TouchPoint p{500, 500};
    const struct {
        const char* name;
        Readings readings;
    } cases[] = {
        {"collinear", {TouchPoint{0, 0}, TouchPoint{100, 100}, TouchPoint{200, 200}, TouchPoint{300, 300},
                       TouchPoint{400, 400}}},
        {"one point", {p, p, p, p, p}},
        {"on a horizontal line", {TouchPoint{0, 7}, TouchPoint{10, 7}, TouchPoint{20, 7}, TouchPoint{30, 7},
                                  TouchPoint{40, 7}}},
        {"timeout on the third target", {TouchPoint{0, 0}, TouchPoint{100, 0}, std::nullopt}},
        {"no touch at all", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptTouchReadings(c.readings);
        EXPECT_FALSE(CalibrateTouchscreen());
        EXPECT_EQ(platform::RegistryGetString(platform::kTouchCalibrationKey, platform::kTouchCalibrationValue),
                  before);
        // The stored text alone would not show a live map that was changed before the failure was
        // noticed.
        EXPECT_EQ(platform::MapRawTouchPoint({1700, 1160}), (TouchPoint{400, 240}));
    }
}

// Nothing is scripted here: the panel answers with the targets themselves, so the fitted map
// leaves points unchanged.
TEST_F(TouchCalibrationTest, AnInteractivePanelGivesTheTargets) {
    platform::SetTouchPanelInteractive(true);
    ASSERT_TRUE(CalibrateTouchscreen());
    EXPECT_EQ(platform::MapRawTouchPoint({123, 45}), (TouchPoint{123, 45}));
}

}  // namespace
