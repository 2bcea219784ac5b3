#pragma once
// Touch-screen calibration: raw readings of five targets give the map from the panel's
// raw points to screen points, kept in the registry where the touch panel reads it.
#include <array>
#include <optional>

#include "libs/hwabstraction/HwZorvatApi.h"
#include "platform/input/TouchPanel.h"

namespace hwabstraction {

constexpr size_t kCalibrationTargets = 5;
constexpr uint32_t kCalibrationTouchTimeoutMs = 30000;

// The corners inset by a tenth of the screen, and its centre.
constexpr std::array<platform::TouchPoint, kCalibrationTargets> CalibrationTargets() {
    constexpr int32_t w = platform::kTouchScreenWidth;
    constexpr int32_t h = platform::kTouchScreenHeight;
    constexpr int32_t dx = w / 10;
    constexpr int32_t dy = h / 10;
    return {{{dx, dy}, {w - dx, dy}, {w - dx, h - dy}, {dx, h - dy}, {w / 2, h / 2}}};
}

// The affine raw-to-screen map that fits the pairs best (least squares). Nothing when the
// raw points are collinear or coincide, or the map would not be invertible.
std::optional<platform::TouchCalibration> FitTouchCalibration(
    const std::array<platform::TouchPoint, kCalibrationTargets>& screen,
    const std::array<platform::TouchPoint, kCalibrationTargets>& raw);

}  // namespace hwabstraction

inline namespace hwzorvat {

// Shows the five targets, reads a touch on each and stores the fitted map. False, with the
// map before kept, when a target gets no touch in time, the readings cannot give a map or
// it cannot be stored.
HW_ZORVAT_API bool CalibrateTouchscreen();

}  // namespace hwzorvat
