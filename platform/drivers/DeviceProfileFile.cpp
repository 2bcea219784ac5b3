/*
 * Turns the text of a device description into a DeviceProfile. The loader reads a bounded amount
 * of the file into memory and hands it to the parser, which walks it line by line, gathers a type
 * number and a feature mask in locals, and builds the profile only after the last line has passed.
 * Both report failure by returning false with a message, and the loader puts the path in front of
 * the parser's.
 */
#include "platform/drivers/DeviceProfileFile.h"

#include <charconv>
#include <cstdint>
#include <fstream>

namespace platform {
namespace {

constexpr std::string_view kProfileSection = "[Device]";
constexpr size_t kMaxProfileBytes = 4096;

// The carriage return is stripped only at the back, so files with CRLF line ends parse like those
// with LF.
std::string_view ProfileTrim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Accepts decimal digits and nothing else: "-1", "+1" and "0x10" fail, the last because parsing
// stops at the "x" before the end. A number above 4294967295 fails through ec.
bool ProfileReadU32(std::string_view text, uint32_t& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && p == end;
}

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
    size_t lineNumber = 0;
    // Returns false so that a caller can set the message and leave in one statement.
    auto fail = [&](const std::string& message) {
        error = "line " + std::to_string(lineNumber) + ": " + message;
        return false;
    };
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        const std::string_view line = ProfileTrim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == ';') continue;
        if (line == kProfileSection) {
            if (inSection) return fail("second [Device] section");
            inSection = true;
            continue;
        }
        if (line.front() == '[') return fail("unknown section");
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) return fail("expected Key=Value");
        if (!inSection) return fail("key outside the [Device] section");
        const std::string_view key = ProfileTrim(line.substr(0, equals));
        const std::string_view value = ProfileTrim(line.substr(equals + 1));
        uint32_t number = 0;
        if (!ProfileReadU32(value, number)) return fail("bad number for " + std::string(key));
        if (key == "Type") {
            // A repeated Type is accepted, and the last one counts.
            type = number;
            continue;
        }
        const FeatureKey* feature = nullptr;
        for (const FeatureKey& k : kFeatureKeys) {
            if (key == k.name) feature = &k;
        }
        if (feature == nullptr) return fail("unknown key " + std::string(key));
        if (number > 1) return fail(std::string(key) + " must be 0 or 1");
        if (number == 1) features |= feature->bit;
    }
    if (!inSection) return fail("no [Device] section");
    profile = DeviceProfile::Make(type, features);
    return true;
}

bool LoadDeviceProfile(const std::string& path, DeviceProfile& profile, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    // One byte above the limit tells a full file from an oversized one: 4096 bytes read pass, 4097
    // are refused without reading any further.
    std::string text(kMaxProfileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxProfileBytes) {
        error = "file too large: " + path;
        return false;
    }
    if (!ParseDeviceProfile(text, profile, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace platform
