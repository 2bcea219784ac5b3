// libFuzzer entry for the touch calibration: the first 41 bytes are the five raw readings a
// calibration gets (x and y, 32 bits little-endian each) and a byte whose low five bits
// drop readings (no touch in time); the rest is the calibration text as the registry holds
// it. The readings go through the calibration run and its fit; the text is stored, read
// back from the registry file as at the next start, and maps raw points of any size.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "fuzz/FuzzInputFiles.h"
#include "libs/hwabstraction/TouchCalibration.h"
#include "platform/input/TouchPanel.h"
#include "platform/registry/Registry.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr size_t kTouchReadingBytes = hwabstraction::kCalibrationTargets * 8 + 1;

int32_t TouchWord(const uint8_t* p) {
    return static_cast<int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24);
}

void MapTouchCorners() {
    constexpr int32_t kFar = 2147483647;
    for (const platform::TouchPoint raw : {platform::TouchPoint{0, 0}, platform::TouchPoint{479, 271},
                                           platform::TouchPoint{-kFar - 1, kFar}, platform::TouchPoint{kFar, -kFar}}) {
        (void)platform::MapRawTouchPoint(raw);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kTouchReadingBytes) return 0;
    (void)fuzzinput::DeviceRoot();
    std::vector<std::optional<platform::TouchPoint>> readings;
    for (size_t i = 0; i < hwabstraction::kCalibrationTargets; ++i) {
        const bool dropped = (data[kTouchReadingBytes - 1] >> i) & 1;
        if (dropped) {
            readings.push_back(std::nullopt);
        } else {
            readings.push_back(platform::TouchPoint{TouchWord(data + 8 * i), TouchWord(data + 8 * i + 4)});
        }
    }
    platform::ResetTouchPanel();
    platform::ScriptTouchReadings(readings);
    if (CalibrateTouchscreen() && !platform::LoadTouchCalibration()) std::abort();  // stored, yet unreadable
    MapTouchCorners();

    const std::wstring text = platform::Utf8OrCp1252ToWide(data + kTouchReadingBytes, size - kTouchReadingBytes);
    if (!platform::RegistrySetString(platform::kTouchCalibrationKey, platform::kTouchCalibrationValue, text)) return 0;
    const std::optional<platform::TouchCalibration> stored = platform::LoadTouchCalibration();
    MapTouchCorners();
    if (!platform::ReloadRegistry()) std::abort();  // the file written cannot be read back
    const std::optional<platform::TouchCalibration> reloaded = platform::LoadTouchCalibration();
    if (stored.has_value() != reloaded.has_value()) std::abort();
    MapTouchCorners();
    return 0;
}
