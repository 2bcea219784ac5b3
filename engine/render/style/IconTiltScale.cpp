/*
 * Works out how large and how transparent an icon is in the tilted view, from the row of its top
 * edge and the column of its left edge. The factors that depend only on horizon, height and tilt
 * sit in one shared static and are renewed when one of these differs, so calls must not run
 * concurrently. Scale grows with the square root of the depth below the horizon.
 */
#include "engine/render/style/IconTiltScale.h"

#include <cmath>
#include <cstdlib>

#include "engine/render/view/ScreenRounding.h"

namespace {

constexpr double kMaxTilt = 70.0;
constexpr double kBottomGrowth = 1.5;
constexpr float kKeptScaleLow = 0.8f;
constexpr float kKeptScaleHigh = 1.8f;
constexpr double kFadeStart = 0.4;  // of the way from the horizon down
constexpr double kFadeDepth = 0.6;
constexpr double kBottomFade = 0.85;
constexpr double kSideFade = 0.15;

// The factors of the last view.
struct TiltScaleCache {
    int32_t horizon = -1;
    int32_t height = 0;
    double tilt = 0.0;
    float depth = 0.0f;  // rows from the horizon to the bottom
    double atHorizon = 0.0;
    double growth = 0.0;
    int32_t fadeRow = 0;
};

TiltScaleCache& Cache() {
    static TiltScaleCache cache;
    return cache;
}

}  // namespace

IconTiltResult TiltedIconScale(ScreenPoint centre, int32_t width, int32_t height,
                               const IconTiltView& view) {
    TiltScaleCache& c = Cache();
    const int32_t a = view.horizon < 0 ? 0 : view.horizon;
    const double tilt = static_cast<double>(view.tilt);
    // The cached horizon starts at -1, which the clamped value never equals, so the first call
    // fills the cache.
    if (view.height != c.height || tilt != c.tilt || a != c.horizon) {
        c.horizon = a;
        c.height = view.height;
        c.tilt = tilt;
        c.depth = static_cast<float>(static_cast<uint32_t>(view.height - a));
        const double e = static_cast<float>(tilt) / kMaxTilt;
        c.atHorizon = 1.0 - e;
        c.growth = kBottomGrowth * e;
        c.fadeRow = TruncToInt32(kFadeStart * c.depth + static_cast<float>(a));
    }
    IconTiltResult out{width, height, 0.0f, false};
    const int32_t py = RoundHundredths(ClampToInt32(centre.y - int64_t{height} * 100 / 2));
    const int32_t px = RoundHundredths(ClampToInt32(centre.x - int64_t{width} * 100 / 2));
    // A view without rows below the horizon has no depth to scale by.
    if (a >= py || !(c.depth > 0.0f)) {
        out.width = out.height = 0;
        return out;
    }
    const float quotient = static_cast<float>(py - a) / c.depth;
    // With tilt 35 the factors are 0.5 and 0.75: a sixteenth of the way down k is 0.5 + 0.75 *
    // 0.25 = 0.6875, and a 32 pixel icon becomes 22.
    const auto k = static_cast<float>(c.atHorizon + c.growth * std::sqrt(static_cast<double>(quotient)));
    if (k > kKeptScaleHigh || k < kKeptScaleLow) {
        out.shrunk = k < 1.0f;
        out.width = static_cast<int32_t>(static_cast<float>(width) * k);
        out.height = static_cast<int32_t>(static_cast<float>(height) * k);
    }
    double t = 0.0;
    // With horizon 100 and height 600 the fade starts at row 300; row 375 gives 0.85 * sqrt(75 /
    // 300) = 0.425.
    if (py > c.fadeRow) t += kBottomFade * std::pow(std::abs(py - c.fadeRow) / (kFadeDepth * c.depth), 0.5);
    const uint32_t halfWidth = static_cast<uint32_t>(view.width) / 2;
    if (halfWidth != 0)
        t += kSideFade * static_cast<double>(std::abs(px - static_cast<int64_t>(halfWidth))) / halfWidth;
    out.transparency = static_cast<float>(t);
    return out;
}
