#include "navcore/logbook/LogbookFigures.h"

namespace {
constexpr uint64_t kDurationTicksPerSecond = 10000000;
constexpr double kMilesPerMetre = 0.0006214;
constexpr double kKilometresPerMetre = 0.001;
constexpr float kMphPerKmh = 0.6214f;
}  // namespace

ElapsedDuration ElapsedTime(uint64_t a, uint64_t b) {
    const uint64_t total = (a > b ? a - b : b - a) / kDurationTicksPerSecond;
    ElapsedDuration d;
    const uint64_t hours = total / 3600;
    d.hours = hours > 0x7FFFFFFF / 3600 ? 0x7FFFFFFF / 3600 : static_cast<int32_t>(hours);
    d.minutes = static_cast<int32_t>(total / 60 % 60);
    d.seconds = static_cast<int32_t>(total % 60);
    return d;
}

float AverageSpeed(double metres, const ElapsedDuration& time) {
    const int32_t seconds = time.TotalSeconds();
    if (seconds == 0 || !(metres > 0)) return 0.0f;
    return static_cast<float>(3600.0 / seconds * metres * kKilometresPerMetre);
}

double ToDistanceUnit(double metres, bool miles) { return metres * (miles ? kMilesPerMetre : kKilometresPerMetre); }

float ToSpeedUnit(float kmh, bool miles) { return miles ? kmh * kMphPerKmh : kmh; }

std::wstring UseDecimalComma(std::wstring text) {
    const size_t dot = text.find(L'.');
    if (dot != std::wstring::npos) text[dot] = L',';
    return text;
}
