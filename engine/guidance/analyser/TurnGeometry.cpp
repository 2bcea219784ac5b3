/*
 * Turns coordinates and attribute bits into the turn words and codes of a junction, without
 * keeping any state. ComputeTurnAngle takes the headings of the incoming and outgoing segment and
 * returns their difference as a signed angle. ClassifySector maps such an angle to a sector code
 * and a word using configured bounds, while GetDirectionByAngle uses a fixed band around zero. The
 * fork marks are independent of the angles and read just the attribute bits.
 */
#include "engine/guidance/analyser/TurnGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/guidance/rules/ZiduvavKeywords.h"

namespace {

// The routes' own pi; headings must agree with the ones the rule data was tuned on.
constexpr double kTurnPi = 3.14159265359;
constexpr double kTurnDegToRad = kTurnPi / 180.0;
constexpr double kTurnRadToDeg = 180.0 / kTurnPi;
constexpr double kCoordinateScale = 100000.0;
// Headings from the sine and the cosine closer than this agree.
constexpr double kHeadingAgreement = 3.0;

// Cuts toward zero after widening to double: 8.123456 becomes 812345.6, then 812345, then 8.12345,
// and -8.123456 becomes -8.12345.
double CutCoordinate(float value) {
    return static_cast<double>(static_cast<int64_t>(static_cast<double>(value) * kCoordinateScale)) / kCoordinateScale;
}

bool CuttablePoint(const GeoPoint& p) {
    constexpr double kLimit = 1.0e12;  // keeps the cut inside int64
    // Converting a double outside the int64 range is undefined. At the limit the scaled value is
    // 1e17, well below the maximum of about 9.2e18, and the finite test keeps out NaN and
    // infinity.
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < kLimit && std::fabs(p.y) < kLimit;
}

// Counter-clockwise from east, in degrees; false for a segment without length.
bool SegmentHeading(const GeoPoint& from, const GeoPoint& to, double& heading) {
    if (!CuttablePoint(from) || !CuttablePoint(to)) return false;
    const double ax = CutCoordinate(from.x);
    const double ay = CutCoordinate(from.y);
    const double bx = CutCoordinate(to.x);
    const double by = CutCoordinate(to.y);
    const double dy = by - ay;
    // A degree of longitude shrinks with latitude, so the east-west part is scaled by the cosine
    // at the end point, which is 0.5 at 60 degrees.
    const double dx = (bx - ax) * std::cos(by * kTurnDegToRad);
    const double d = std::sqrt(dx * dx + dy * dy);
    // Written as a negated comparison so that NaN is refused too.
    if (!(d > 0.0) || !std::isfinite(d)) return false;
    // Rounding can push the quotient slightly past 1, where asin and acos return NaN, hence the
    // clamp.
    const double s = std::asin(std::clamp(dy / d, -1.0, 1.0)) * kTurnRadToDeg;
    double h = s > 0.0 ? s : 360.0 + s;
    const double c = std::acos(std::clamp(dx / d, -1.0, 1.0)) * kTurnRadToDeg;
    const double c2 = 360.0 - c;
    const auto disagrees = [](double a, double b) {
        const double diff = std::fabs(a - b);
        // The upper bound handles the wrap at north-south symmetric readings near east: 360 and 0
        // differ by 360 but are the same heading.
        return diff > kHeadingAgreement && diff < 360.0 - kHeadingAgreement;
    };
    // The sine cannot tell east from west, so the cosine reading and its mirror are used as a
    // check. For north-west the sine gives 45 while the cosine gives 135 or 225, both disagree,
    // and the heading becomes 180 - 45 = 135.
    if (disagrees(h, c) && disagrees(h, c2)) h = 180.0 - s;
    heading = h;
    return true;
}

}  // namespace

bool ComputeTurnAngle(const GeoPoint& p1, const GeoPoint& p2, const GeoPoint& p3, const GeoPoint& p4, float& angle,
                      std::wstring& word) {
    double first = 0.0;
    double second = 0.0;
    if (!SegmentHeading(p1, p2, first) || !SegmentHeading(p3, p4, second)) return false;
    // Headings grow counter-clockwise, so a falling heading is a right turn and comes out
    // positive. North (90) followed by east (360) gives -270, which the correction below turns
    // into 90.
    float a = static_cast<float>(first - second);
    // Both headings lie within 0 to 360, so one correction is enough. Exactly 180 or -180 is left
    // as it is, and its sign then decides the word.
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    angle = a;
    if (a > 0.0f) word = ZiduvavKeywords::Right;
    if (a < 0.0f) word = ZiduvavKeywords::Left;
    return true;
}

// Tests the sectors in a fixed order with both bounds included, so an angle on a shared bound
// belongs to the sector tested first. The side must not be the same string as the word, because
// the word is overwritten before the side is appended.
int ClassifySector(const SectorBounds& bounds, float angle, const std::wstring& side, bool uTurn, std::wstring& word) {
    using S = SectorBounds;
    const auto& b = bounds.sectors;
    const auto within = [angle](float low, float high) { return low <= angle && angle <= high; };
    const auto prefixed = [&word, &side](std::wstring_view prefix) {
        word = prefix;
        word += side;
    };
    if (within(b[S::StraightAhead].min, b[S::StraightAhead].max)) {
        word = ZiduvavKeywords::StraightAhead;
        return 3;
    }
    if (within(b[S::SlightRight].min, b[S::SlightRight].max)) {
        prefixed(ZiduvavKeywords::Slight);
        return 6;
    }
    if (within(b[S::ToTheRight].min, b[S::ToTheRight].max)) {
        word = side;
        return 2;
    }
    // The caller decides whether a hard turn counts as turning back.
    const bool hardRight = within(b[S::HardRight].min, b[S::HardRight].max);
    if (hardRight || within(b[S::HardLeft].max, b[S::HardLeft].min)) {
        if (uTurn) {
            word = ZiduvavKeywords::UTurn;
            return 8;
        }
        prefixed(ZiduvavKeywords::Hard);
        return hardRight ? 7 : 5;
    }
    // The left sectors are stored by size of turn: min is the bound nearer to zero and max the
    // more negative one. With min -45 and max -135, an angle of -90 is tested as -135 <= -90 <=
    // -45.
    if (within(b[S::ToTheLeft].max, b[S::ToTheLeft].min)) {
        word = side;
        return 1;
    }
    if (within(b[S::SlightLeft].max, b[S::SlightLeft].min)) {
        prefixed(ZiduvavKeywords::Slight);
        return 4;
    }
    // Turning back straddles the jump from 180 to -180, so it is tested as two ranges, one at
    // either end.
    if (within(-180.0f, b[S::Return].min) || within(b[S::Return].max, 180.0f)) {
        word = ZiduvavKeywords::UTurn;
        return 8;
    }
    // Reached for an angle in a gap between the configured sectors.
    return -1;
}

std::wstring GetDirectionByAngle(float angle) {
    constexpr float kStraight = 5.0f;
    if (angle >= -kStraight && angle <= kStraight) return std::wstring(ZiduvavKeywords::StraightAhead);
    return std::wstring(angle < -kStraight ? ZiduvavKeywords::Left : ZiduvavKeywords::Right);
}

namespace {

// The simple bit counts when no high bit is set, whatever the flag says. The multiple bit counts
// when the flag is off. For mark 2, code 2 is a mark, 34 is one unless the flag is set, and 18 is
// none. A priority code has four bits, so there the high bits are always clear and the simple bit
// alone decides.
bool HasForkMark(uint32_t attributes, bool flag, bool usePriority, uint32_t simpleBit, uint32_t multipleBit) {
    constexpr uint32_t kHighBits = 0xF0u;  // the values 16 to 128
    const uint32_t code = usePriority ? RouteItemBits::PriorityManoeuvreCode(attributes)
                                      : RouteItemBits::BifurcationCode(attributes);
    if ((code & simpleBit) != 0 && (code & kHighBits) == 0) return true;
    return (code & multipleBit) != 0 && !flag;
}

}  // namespace

bool HasForkMark2(uint32_t attributes, bool flag, bool usePriority) {
    return HasForkMark(attributes, flag, usePriority, 2u, 32u);
}

bool HasForkMark4(uint32_t attributes, bool flag, bool usePriority) {
    return HasForkMark(attributes, flag, usePriority, 4u, 64u);
}
