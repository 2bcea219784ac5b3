#include "engine/render/view/LinearProjection.h"

#include <algorithm>
#include <cmath>

#include "engine/render/view/ScreenRounding.h"

namespace {

// Metres per pixel to map units per pixel and back (111 143 metres per degree).
constexpr double kMetresToUnits = 8.997417741108302;
constexpr double kUnitsToMetres = 0.111143;
constexpr double kMicro = 0.000001;

// The int32 sums and differences of the device, wrapping instead of overflowing.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

// int64 products that wrap as the device's did; only points far off the screen get there.
int64_t WrapMultiply(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// n / divisor truncated toward zero, as int64 division gives it. While |n| < 2^53 both are
// exact doubles and the rounded quotient stays less than 1 / divisor from the true one, so
// it cannot reach the next integer: the truncation is the same, at a fraction of the cost.
int64_t DivideExact(int64_t n, int64_t divisor) {
    return static_cast<int64_t>(static_cast<double>(n) / static_cast<double>(divisor));
}

int64_t Divisor(double unitsPerPixel) {
    const int32_t divisor = TruncToInt32(unitsPerPixel * 256.0);
    return divisor == 0 ? 1 : divisor;
}

}  // namespace

LinearProjection::LinearProjection(const GeoRectMicro& bounds)
    : worldBounds_{std::min(bounds.x0, bounds.x1), std::min(bounds.y0, bounds.y1), std::max(bounds.x0, bounds.x1),
                   std::max(bounds.y0, bounds.y1)} {}

std::unique_ptr<IProjection> LinearProjection::Clone() const { return std::make_unique<LinearProjection>(*this); }

bool LinearProjection::CopyFrom(const IProjection& other) {
    const auto* linear = dynamic_cast<const LinearProjection*>(&other);
    if (linear == nullptr) return false;
    if (linear != this) *this = *linear;
    return true;
}

bool LinearProjection::SetScale(double metresPerPixel) {
    scaleSet_ = true;
    const double units = metresPerPixel * kMetresToUnits;
    if (!(units > 0)) return false;
    scale_ = units;
    UpdateDivisors();
    return true;
}

double LinearProjection::GetScale() const { return scale_ * kUnitsToMetres; }

void LinearProjection::SetCenter(GeoPointMicro center) {
    center_ = center;
    centerSet_ = true;
    UpdateDivisors();
}

void LinearProjection::SetScreenSize(int32_t width, int32_t height) {
    screenWidth_ = width;
    screenHeight_ = height;
    sizeSet_ = true;
    UpdateDivisors();
}

void LinearProjection::GetScreenSize(int32_t& width, int32_t& height) const {
    width = screenWidth_;
    height = screenHeight_;
}

void LinearProjection::SetRotation(double degrees) {
    rotation_ = degrees;
    cosRotation_ = static_cast<float>(std::cos(degrees * kViewDegToRad));
    sinRotation_ = static_cast<float>(std::sin(degrees * kViewDegToRad));
}

bool LinearProjection::IsOnScreen(ScreenPoint point) const {
    return point.x >= 0 && point.x < screenWidth_ && point.y >= 0 && point.y < screenHeight_;
}

void LinearProjection::UpdateDivisors() {
    if (!scaleSet_ || !centerSet_ || !sizeSet_) return;
    divisorY_ = Divisor(scale_);
    const double latitude = center_.y * kMicro * kViewDegToRad;
    divisorX_ = Divisor(scale_ / std::cos(latitude));
}

ScreenPoint LinearProjection::GeoToScreen(GeoPointMicro point) const {
    constexpr int64_t k = kUnitsPerPixel;
    const int64_t dx = Wrap(static_cast<int64_t>(point.x) - center_.x);
    const int64_t dy = Wrap(static_cast<int64_t>(point.y) - center_.y);
    // |dx x 256 x k| < 2^31 x 25600 < 2^53.
    const int64_t x = DivideExact(dx * 256 * k, divisorX_) + (screenWidth_ * k) / 2;
    const int64_t y = (screenHeight_ * k) / 2 - DivideExact(dy * 256 * k, divisorY_);
    return Rotate(ScreenPoint{Wrap(x), Wrap(y)}, true);
}

GeoPointMicro LinearProjection::ScreenToGeo(ScreenPoint point) const {
    constexpr int64_t k = kUnitsPerPixel;
    const ScreenPoint q = Rotate(point, false);
    const int64_t offsetX = WrapMultiply(q.x - (screenWidth_ * k) / 2, divisorX_) / k;
    const int64_t offsetY = WrapMultiply((screenHeight_ * k) / 2 - q.y, divisorY_) / k;
    // The arithmetic shift rounds toward minus infinity.
    return GeoPointMicro{Wrap(static_cast<int64_t>(center_.x) + Wrap(offsetX >> 8)),
                         Wrap(static_cast<int64_t>(center_.y) + Wrap(offsetY >> 8))};
}

bool LinearProjection::ProjectSegment(GeoPointMicro a, GeoPointMicro b, ScreenPoint& outA, ScreenPoint& outB,
                                      bool) const {
    outA = GeoToScreen(a);
    outB = GeoToScreen(b);
    return true;
}

ScreenPoint LinearProjection::Rotate(ScreenPoint point, bool forward) const {
    // Unrotated transforms stay exact integers.
    if (rotation_ == 0.0) return point;
    const int32_t halfWidth = Wrap(static_cast<int64_t>(screenWidth_) * 100 / 2);
    const int32_t halfHeight = Wrap(static_cast<int64_t>(screenHeight_) * 100 / 2);
    const float xr = static_cast<float>(Wrap(static_cast<int64_t>(point.x) - halfWidth));
    const float yr = static_cast<float>(Wrap(static_cast<int64_t>(point.y) - halfHeight));
    float x = 0.0f;
    float y = 0.0f;
    if (forward) {
        x = xr * cosRotation_ - yr * sinRotation_;
        y = xr * sinRotation_ + yr * cosRotation_;
    } else {
        x = xr * cosRotation_ + yr * sinRotation_;
        y = yr * cosRotation_ - xr * sinRotation_;
    }
    return ScreenPoint{Wrap(static_cast<int64_t>(TruncToInt32(x)) + halfWidth),
                       Wrap(static_cast<int64_t>(TruncToInt32(y)) + halfHeight)};
}
