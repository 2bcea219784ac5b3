#pragma once
// The touch panel. It measures raw points; the screen position of a touch is the raw point
// mapped through the calibration stored in the registry (identity while none is stored).
// For calibration it gives the raw reading of a touch on a shown target: scripted by tests,
// the target itself in an interactive window (whose clicks are screen points already),
// and no reading otherwise.
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

constexpr int32_t kTouchScreenWidth = 480;
constexpr int32_t kTouchScreenHeight = 272;

struct TouchPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const TouchPoint&) const = default;
};

// screen.x = a * raw.x + b * raw.y + c; screen.y = d * raw.x + e * raw.y + f.
struct TouchCalibration {
    double a = 1, b = 0, c = 0;
    double d = 0, e = 1, f = 0;
};

inline constexpr wchar_t kTouchCalibrationKey[] = L"Touch\\Calibration";
inline constexpr wchar_t kTouchCalibrationValue[] = L"Coefficients";

// Saved as one text of six numbers; false when the registry cannot keep it.
[[nodiscard]] bool StoreTouchCalibration(const TouchCalibration& calibration);
// Nothing when none is stored or the text is not six finite numbers.
std::optional<TouchCalibration> LoadTouchCalibration();

// Rounded to the nearest pixel.
TouchPoint MapRawTouchPoint(const TouchPoint& raw);

// Readings given, in order, to the next calibration requests; nothing stands for a
// request that gets no touch before its timeout. Replaces an earlier script.
void ScriptTouchReadings(const std::vector<std::optional<TouchPoint>>& readings);
void SetTouchPanelInteractive(bool interactive);
// The raw reading of a touch on `target` (screen point). False when none comes within
// timeoutMs; a scripted or headless miss answers at once, as if the time had run out.
bool ReadTouchCalibrationPoint(const TouchPoint& target, uint32_t timeoutMs, TouchPoint* raw);
// The targets asked for since the last reset, in order.
std::vector<TouchPoint> ShownTouchTargets();

// No script, not interactive, no targets shown (test set-up); the stored calibration is
// the registry's business.
void ResetTouchPanel();

}  // namespace platform
