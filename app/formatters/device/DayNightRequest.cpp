#include "app/formatters/device/DayNightRequest.h"

#include <cmath>

#include "engine/routing/position/GPSPositionData.h"

namespace {

constexpr float kMaxDegrees = 180.0f;
constexpr int32_t kUnitsPerArcSecond = 2560;
// Month, day, hour and minute: the second to fifth values of the time block.
constexpr int kFirstTimeValue = 1;

void RequestPutU16(DayNightRequest& out, size_t offset, uint16_t value) {
    out[offset] = static_cast<uint8_t>(value & 0xFFu);
    out[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void RequestPutU32(DayNightRequest& out, size_t offset, uint32_t value) {
    RequestPutU16(out, offset, static_cast<uint16_t>(value & 0xFFFFu));
    RequestPutU16(out, offset + 2, static_cast<uint16_t>(value >> 16));
}

}  // namespace

std::optional<int32_t> DegreesToDriverUnits(float degrees) {
    if (!std::isfinite(degrees) || std::fabs(degrees) > kMaxDegrees) return std::nullopt;
    const auto whole = static_cast<int32_t>(degrees);
    const float minutes = (degrees - static_cast<float>(whole)) * 60.0f;
    const auto wholeMinutes = static_cast<int32_t>(minutes);
    const auto seconds = static_cast<int32_t>((minutes - static_cast<float>(wholeMinutes)) * -60.0f);
    return (whole * 3600 + wholeMinutes * 60 - seconds) * kUnitsPerArcSecond;
}

std::optional<DayNightRequest> BuildDayNightRequest(const GPSPositionData& data) {
    const std::optional<int32_t> latitude = DegreesToDriverUnits(data.latitude);
    const std::optional<int32_t> longitude = DegreesToDriverUnits(data.longitude);
    if (!latitude || !longitude) return std::nullopt;
    DayNightRequest request{};
    RequestPutU32(request, 0, static_cast<uint32_t>(*latitude));
    RequestPutU32(request, 4, static_cast<uint32_t>(*longitude));
    RequestPutU16(request, 8, static_cast<uint16_t>(static_cast<int16_t>(data.height)));
    RequestPutU32(request, 12, platform::kDayNightTimeOffset);
    for (uint32_t i = 0; i < platform::kDayNightTimeValues; ++i) {
        RequestPutU16(request, platform::kDayNightTimeOffset + i * 2,
               static_cast<uint16_t>(data.timeBlock[kFirstTimeValue + i]));
    }
    return request;
}
