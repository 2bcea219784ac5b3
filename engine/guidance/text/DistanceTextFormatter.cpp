#include "engine/guidance/text/DistanceTextFormatter.h"

namespace {

// The single-precision factors of the imperial texts: the borders of the ranges depend on
// their rounding.
constexpr float kMilesPerMetre = 0.0006214f;
constexpr float kYardsPerMetre = 1.0936f;
constexpr float kTenth = 0.1f;
constexpr float kHundredth = 0.01f;
constexpr float kMostYards = 900.0f;

// The number as "%d" writes it, plus the unit.
std::wstring WithUnit(int32_t value, const wchar_t* unit) { return std::to_wstring(value) + unit; }

}  // namespace

std::wstring DistanceTextFormatter::FormatWithUnit(int32_t metres, bool imperial) {
    return Format(metres, imperial, true);
}

std::wstring DistanceTextFormatter::FormatNumber(int32_t metres, bool imperial) {
    return Format(metres, imperial, false);
}

std::wstring DistanceTextFormatter::Format(int32_t d, bool imperial, bool unit) {
    if (!imperial) {
        if (d >= 1000 && d <= 10000) d = d / 1000 * 1000;
        if (d < 200) return WithUnit(d / 10 * 10, unit ? L"m" : L"");
        if (d < 1000) return WithUnit(d / 100 * 100, unit ? L"m" : L"");
        // Between 1 and 10 km the value is whole kilometres, so one decimal is always ".0";
        // written without the C library's locale-dependent point.
        if (d < 10000) return unit ? WithUnit(d / 1000, L".0km") : WithUnit(d / 1000, L"");
        return WithUnit(d / 1000, unit ? L"km" : L"");
    }
    const float m = static_cast<float>(d);
    const float miles = m * kMilesPerMetre;
    if (static_cast<double>(miles) < 1.0) {
        float yards = m * kYardsPerMetre;
        if (yards > kMostYards) yards = kMostYards;
        int32_t value = static_cast<int32_t>(yards * kTenth) * 10;
        if (value > 200) value = static_cast<int32_t>(yards * kHundredth) * 100;
        return WithUnit(value, unit ? L"yd" : L"");
    }
    const int32_t whole = static_cast<int32_t>(miles);
    if (miles < 5.0f) return unit ? WithUnit(whole, L".0mls") : WithUnit(whole, L"");
    return WithUnit(whole, unit ? L"mls" : L"");
}
