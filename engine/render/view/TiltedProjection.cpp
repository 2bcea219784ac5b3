/*
 * Tilts the output of a wrapped flat projection in perspective about the screen's centre row. Map
 * points go through the inner projection and then TiltPoint; screen points go through UntiltPoint
 * and then back through the inner one. Segments are first cut at cutRow_, below which a flat point
 * has no image. Update caches the sines, the centre, the cut row and the horizon row, so a change
 * of tilt, view distance, cut offset or screen size must be followed by it.
 */
#include "engine/render/view/TiltedProjection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/view/ScreenRounding.h"
#include "foundation/errors/DebugTrace.h"
#include "foundation/geo/GeoConstants.h"

namespace {

constexpr int32_t kNoImage = std::numeric_limits<int32_t>::max();
// Depth in hundredths that the cut row keeps from the plane's vanishing limit, and the
// depth of the row whose image is taken as the horizon.
constexpr int32_t kCutMargin = 1000;
constexpr int32_t kHorizonDepth = 200000;

}  // namespace

PerspectiveProjection::PerspectiveProjection(std::unique_ptr<IProjection> inner) : inner_(std::move(inner)) {
    inner_->GetScreenSize(screenWidth_, screenHeight_);
    tilt_ = minTilt_;
    Update();
}

PerspectiveProjection::PerspectiveProjection(const PerspectiveProjection& other, std::unique_ptr<IProjection> inner)
    : IProjection(other), inner_(std::move(inner)) {
    // The cached values are copied along with the settings, so no Update is needed; a new field
    // has to be added to CopyValues too.
    CopyValues(other);
}

void PerspectiveProjection::CopyValues(const PerspectiveProjection& o) {
    minTilt_ = o.minTilt_;
    maxTilt_ = o.maxTilt_;
    tiltStep_ = o.tiltStep_;
    screenWidth_ = o.screenWidth_;
    screenHeight_ = o.screenHeight_;
    cosTilt_ = o.cosTilt_;
    sinTilt_ = o.sinTilt_;
    viewDistance_ = o.viewDistance_;
    cutOffset_ = o.cutOffset_;
    negCySin_ = o.negCySin_;
    negCyCos_ = o.negCyCos_;
    distanceCos_ = o.distanceCos_;
    cutRow_ = o.cutRow_;
    detailBands_ = o.detailBands_;
    cx_ = o.cx_;
    cy_ = o.cy_;
    tiltRadians_ = o.tiltRadians_;
    tilt_ = o.tilt_;
    horizonRow_ = o.horizonRow_;
}

std::unique_ptr<IProjection> PerspectiveProjection::Clone() const {
    return std::unique_ptr<IProjection>(new PerspectiveProjection(*this, inner_->Clone()));
}

bool PerspectiveProjection::CopyFrom(const IProjection& other) {
    const auto* tilted = dynamic_cast<const PerspectiveProjection*>(&other);
    if (tilted == nullptr) return false;
    if (tilted == this) return true;
    // The inner copy comes first: when it refuses, this object's own values are still untouched.
    if (!inner_->CopyFrom(*tilted->inner_)) return false;
    CopyValues(*tilted);
    return true;
}

ScreenPoint PerspectiveProjection::GeoToScreen(GeoPointMicro point) const {
    return TiltPoint(inner_->GeoToScreen(point));
}

GeoPointMicro PerspectiveProjection::ScreenToGeo(ScreenPoint point) const {
    return inner_->ScreenToGeo(UntiltPoint(point));
}

bool PerspectiveProjection::ProjectSegment(GeoPointMicro a, GeoPointMicro b, ScreenPoint& outA, ScreenPoint& outB,
                                           bool perspective) const {
    // Asks for flat points even when perspective is wanted, since clipping works on flat rows.
    // With perspective, the result of the clipping replaces the inner projection's answer.
    const bool visible = inner_->ProjectSegment(a, b, outA, outB, false);
    if (!perspective) return visible;
    return ClipAndTiltSegment(outA, outB, outA, outB);
}

void PerspectiveProjection::SetCenter(GeoPointMicro center) {
    inner_->SetCenter(center);
    Update();
}

void PerspectiveProjection::SetScreenSize(int32_t width, int32_t height) {
    inner_->SetScreenSize(width, height);
    screenWidth_ = width;
    screenHeight_ = height;
    Update();
}

bool PerspectiveProjection::SetTilt(int32_t degrees) {
    if (degrees > maxTilt_ || degrees < minTilt_) return false;
    tilt_ = degrees;
    Update();
    return true;
}

// Bands count upward from the bottom of the screen to the horizon. With height 480, horizon row 80
// and 4 bands, band 1 starts at row 380 and band 4, or a higher one, at row 80.
int32_t PerspectiveProjection::GetDetailBandTop(int32_t band) const {
    const int64_t depth = static_cast<int64_t>(screenHeight_) - std::max(horizonRow_, 0);
    return static_cast<int32_t>(screenHeight_ - (std::min(band, detailBands_) * depth) / detailBands_);
}

bool PerspectiveProjection::TiltUp() {
    if (tilt_ >= maxTilt_) return false;
    tilt_ += tiltStep_;
    Update();
    return true;
}

bool PerspectiveProjection::TiltDown() {
    if (tilt_ <= minTilt_) return false;
    tilt_ -= tiltStep_;
    Update();
    return true;
}

void PerspectiveProjection::SetViewDistance(int32_t hundredths) {
    viewDistance_ = hundredths;
    Update();
}

void PerspectiveProjection::SetCutOffset(int32_t hundredths) {
    cutOffset_ = hundredths;
    Update();
}

void PerspectiveProjection::SetDetailBandCount(int32_t bands) {
    // GetDetailBandTop divides by this count, so zero must not get in.
    if (bands > 0) detailBands_ = bands;
}

// Compares whole pixels, unlike the hundredths that TiltPoint and UntiltPoint take.
bool PerspectiveProjection::IsOnScreen(ScreenPoint point) const {
    return point.x >= 0 && point.x < screenWidth_ && point.y >= std::max(horizonRow_, 0) && point.y < screenHeight_;
}

void PerspectiveProjection::Update() {
    tiltRadians_ = tilt_ * kDegToRad;
    cosTilt_ = std::cos(tiltRadians_);
    sinTilt_ = std::sin(tiltRadians_);
    distanceCos_ = viewDistance_ * cosTilt_;
    int32_t width = 0;
    int32_t height = 0;
    inner_->GetScreenSize(width, height);
    cx_ = static_cast<int32_t>(static_cast<int64_t>(width) * 100 / 2);
    cy_ = static_cast<int32_t>(static_cast<int64_t>(height) * 100 / 2);
    negCySin_ = cy_ * sinTilt_ * -1.0;
    negCyCos_ = cy_ * cosTilt_ * -1.0;
    // Without tilt the sine is 0 and the divisions below would fail.
    if (tiltRadians_ == 0) {
        cutRow_ = 0;
        horizonRow_ = 0;
        return;
    }
    // With distance 20000, no offset and 30 degrees, the cut row lies 19000 / 0.5 = 38000 below
    // the centre; TiltPoint's divisor is -1000 there and would reach 0 at 40000.
    const double cutDepth = static_cast<double>(viewDistance_) + cutOffset_ - kCutMargin;
    cutRow_ = SaturatingAdd(cy_, RoundToInt(std::fabs(cutDepth / sinTilt_)));
    const int32_t far = RoundToInt((static_cast<double>(kHorizonDepth) - viewDistance_) / sinTilt_);
    const ScreenPoint farPoint{0, ClampToInt32(static_cast<int64_t>(cy_) - far)};
    horizonRow_ = RoundHundredths(TiltPoint(farPoint).y);
}

// Offsets from the centre are scaled by distance over depth, so the centre row stays where it is.
// With distance 20000, centre row 20000 and 30 degrees, row 0 has depth 30000: x offsets shrink to
// two thirds and the row becomes 8453.
ScreenPoint PerspectiveProjection::TiltPoint(ScreenPoint point) const {
    if (tilt_ == 0) return point;
    if (point.y > cutRow_) {
        (void)DebugTrace(L"\nProjection illegal!!");
        return ScreenPoint{kNoImage, kNoImage};
    }
    const double q = 1.0 / (point.y * sinTilt_ + negCySin_ - viewDistance_);
    const double d = -static_cast<double>(viewDistance_);
    const int32_t x = RoundToInt((static_cast<double>(point.x) - cx_) * d * q);
    const int32_t y = RoundToInt((point.y * cosTilt_ + negCyCos_) * d * q);
    return ScreenPoint{SaturatingAdd(x, cx_), SaturatingAdd(y, cy_)};
}

// Solves TiltPoint's equations for the flat point: in the example there, row 8453 leads back to
// row 0 and x offsets grow by half again.
ScreenPoint PerspectiveProjection::UntiltPoint(ScreenPoint point) const {
    if (tilt_ == 0) return point;
    const double v = static_cast<double>(point.y) - cy_;
    const double u = static_cast<double>(point.x) - cx_;
    const double denominator = v * sinTilt_ + distanceCos_;
    // The true horizon row has no flat point; answer as TiltPoint does for a point
    // without an image.
    if (denominator == 0) return ScreenPoint{kNoImage, kNoImage};
    const double q = 1.0 / denominator;
    const int32_t y = RoundToInt(q * v * viewDistance_ + cy_);
    const int32_t x = RoundToInt(u - q * sinTilt_ * u * v + cx_);
    return ScreenPoint{x, y};
}

bool PerspectiveProjection::ClipAtCutRow(ScreenPoint& p, ScreenPoint& q) const {
    if (tilt_ == 0) return true;
    const int32_t limit = cutRow_;
    if (p.y > limit && q.y > limit) return false;
    // The differences exact in double: no int32 overflow for far points.
    const double l = limit;
    if (p.y > limit) {
        // Interpolates x where the segment crosses the limit, and needs the old p.y, so the row is
        // set afterwards. From (0, 200) to (100, 0) with limit 100, x becomes 50. The rows differ
        // here, as only one end is beyond the limit.
        p.x = RoundToInt(((q.y - l) * p.x + (l - p.y) * q.x) / (static_cast<double>(q.y) - p.y));
        p.y = limit;
    } else if (q.y > limit) {
        q.x = RoundToInt(((l - q.y) * p.x + (p.y - l) * q.x) / (static_cast<double>(p.y) - q.y));
        q.y = limit;
    }
    return true;
}

bool PerspectiveProjection::ClipAndTiltSegment(ScreenPoint a, ScreenPoint b, ScreenPoint& outA,
                                               ScreenPoint& outB) const {
    outA = a;
    outB = b;
    // Cut before tilting, because TiltPoint gives an end beyond the cut row no image. On false the
    // outputs hold the flat ends.
    if (!ClipAtCutRow(outA, outB)) return false;
    outA = TiltPoint(outA);
    outB = TiltPoint(outB);
    return true;
}
