#include "platform/input/TouchPanel.h"

#include <cmath>
#include <cwchar>
#include <deque>
#include <mutex>

#include "platform/registry/Registry.h"

namespace platform {

namespace {

struct Panel {
    std::mutex mutex;
    std::deque<std::optional<TouchPoint>> script;
    bool interactive = false;
    std::vector<TouchPoint> shown;
};

Panel& ThePanel() {
    static Panel panel;
    return panel;
}

constexpr int kCoefficients = 6;

int32_t Round(double value) {
    constexpr double kLimit = 2147483647.0;
    if (!(value > -kLimit)) return -2147483647;
    if (value >= kLimit) return 2147483647;
    return static_cast<int32_t>(std::lround(value));
}

}  // namespace

bool StoreTouchCalibration(const TouchCalibration& c) {
    wchar_t text[256];
    std::swprintf(text, sizeof(text) / sizeof(text[0]), L"%.17g %.17g %.17g %.17g %.17g %.17g", c.a, c.b, c.c, c.d,
                  c.e, c.f);
    return RegistrySetString(kTouchCalibrationKey, kTouchCalibrationValue, text);
}

std::optional<TouchCalibration> LoadTouchCalibration() {
    const std::optional<std::wstring> text = RegistryGetString(kTouchCalibrationKey, kTouchCalibrationValue);
    if (!text) return std::nullopt;
    double values[kCoefficients];
    const wchar_t* at = text->c_str();
    for (double& value : values) {
        wchar_t* end = nullptr;
        value = std::wcstod(at, &end);
        if (end == at || !std::isfinite(value)) return std::nullopt;
        at = end;
    }
    while (*at == L' ') ++at;
    if (*at != L'\0') return std::nullopt;
    return TouchCalibration{values[0], values[1], values[2], values[3], values[4], values[5]};
}

TouchPoint MapRawTouchPoint(const TouchPoint& raw) {
    const TouchCalibration c = LoadTouchCalibration().value_or(TouchCalibration{});
    return {Round(c.a * raw.x + c.b * raw.y + c.c), Round(c.d * raw.x + c.e * raw.y + c.f)};
}

void ScriptTouchReadings(const std::vector<std::optional<TouchPoint>>& readings) {
    Panel& panel = ThePanel();
    std::lock_guard lock(panel.mutex);
    panel.script.assign(readings.begin(), readings.end());
}

void SetTouchPanelInteractive(bool interactive) {
    Panel& panel = ThePanel();
    std::lock_guard lock(panel.mutex);
    panel.interactive = interactive;
}

bool ReadTouchCalibrationPoint(const TouchPoint& target, uint32_t /*timeoutMs*/, TouchPoint* raw) {
    Panel& panel = ThePanel();
    std::lock_guard lock(panel.mutex);
    panel.shown.push_back(target);
    std::optional<TouchPoint> reading;
    if (!panel.script.empty()) {
        reading = panel.script.front();
        panel.script.pop_front();
    } else if (panel.interactive) {
        reading = target;
    }
    if (!reading) return false;
    if (raw) *raw = *reading;
    return true;
}

std::vector<TouchPoint> ShownTouchTargets() {
    Panel& panel = ThePanel();
    std::lock_guard lock(panel.mutex);
    return panel.shown;
}

void ResetTouchPanel() {
    Panel& panel = ThePanel();
    std::lock_guard lock(panel.mutex);
    panel.script.clear();
    panel.interactive = false;
    panel.shown.clear();
}

}  // namespace platform
