#include "platform/drivers/DeviceProfileFile.h"

#include <cstdint>

#include "platform/text/KeyValueLines.h"

namespace platform {
namespace {

constexpr std::string_view kProfileSection = "[Device]";
constexpr size_t kMaxProfileBytes = 4096;

struct FeatureKey {
    std::string_view name;
    uint32_t bit;
};
constexpr FeatureKey kFeatureKeys[] = {
    {"Bluetooth", kFeatureBluetooth},
    {"PositionSensor", kFeaturePositionSensor},
    {"TMC", kFeatureTmc},
};

}  // namespace

bool ParseDeviceProfile(std::string_view text, DeviceProfile& profile, std::string& error) {
    uint32_t type = 0;
    uint32_t features = 0;
    bool inSection = false;
    size_t lines = 0;
    const auto onSection = [&](std::string_view line) -> std::string {
        if (line != kProfileSection) return "unknown section";
        if (inSection) return "second [Device] section";
        inSection = true;
        return {};
    };
    const auto onKey = [&](std::string_view key, std::string_view value) -> std::string {
        if (!inSection) return "key outside the [Device] section";
        uint32_t number = 0;
        if (!ParseLineNumber(value, number)) return "bad number for " + std::string(key);
        if (key == "Type") {
            type = number;
            return {};
        }
        const FeatureKey* feature = nullptr;
        for (const FeatureKey& k : kFeatureKeys) {
            if (key == k.name) feature = &k;
        }
        if (feature == nullptr) return "unknown key " + std::string(key);
        if (number > 1) return std::string(key) + " must be 0 or 1";
        if (number == 1) features |= feature->bit;
        return {};
    };
    if (!WalkKeyValueLines(text, error, lines, onSection, onKey)) return false;
    if (!inSection) {
        error = "line " + std::to_string(lines) + ": no [Device] section";
        return false;
    }
    profile = DeviceProfile::Make(type, features);
    return true;
}

bool LoadDeviceProfile(const std::string& path, DeviceProfile& profile, std::string& error) {
    std::string text;
    if (!ReadSmallTextFile(path, kMaxProfileBytes, text, error)) return false;
    if (!ParseDeviceProfile(text, profile, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace platform
