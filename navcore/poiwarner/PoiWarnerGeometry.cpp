/*
 * Does the angle, scale and range arithmetic of the warner in functions that keep no state, so
 * they need no lock. Headings and bearings are normalized before they are compared, so callers may
 * pass values outside one turn. ReadPOIDirection produces the direction that MatchesPOIDirection
 * tests, and DegreesPerMetre gives the factor for turning metres into the degrees SpeedRectangle
 * expects.
 */
#include "navcore/poiwarner/PoiWarnerGeometry.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <numbers>

#include "foundation/geo/GeoDistance.h"
#include "foundation/profile/KeyValueEntry.h"

namespace poiwarner {
namespace {

constexpr double kFullCircle = 360.0;
constexpr float kProbeStep = 0.0001f;
// The length in degrees of the probe step's diagonal: sqrt(2) x 0.0001.
const double kProbeDiagonal = std::sqrt(0.00000002);
constexpr double kNoDistanceScale = 0.01;
constexpr wchar_t kEntrySeparator = L'~';
constexpr const wchar_t* kSectionKey = L"section";
constexpr const wchar_t* kWarnerSection = L"POIWarner";
constexpr const wchar_t* kDirectionKey = L"Direction";
constexpr const wchar_t* kAngleKey = L"Angle";

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

bool EqualsIgnoringCase(const std::wstring& a, const wchar_t* b) {
    return std::wcslen(b) == a.size() && std::equal(a.begin(), a.end(), b, [](wchar_t x, wchar_t y) {
               return std::towlower(x) == std::towlower(y);
           });
}

}  // namespace

double NormalizeDegrees(double degrees) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below. A tiny negative value can round
    // up to exactly 360 in that addition, which the last line turns into 0.
    double d = std::fmod(degrees, kFullCircle);
    if (d < 0.0) d += kFullCircle;
    return d >= kFullCircle ? 0.0 : d;
}

double DegreesPerMetre(GeoPoint point) {
    const double metres = GeoDistanceFlat(point, point.x + kProbeStep, point.y + kProbeStep);
    // A measured distance of zero would divide by zero, so a small positive scale is returned
    // instead.
    return metres > 0.0 ? kProbeDiagonal / metres : kProbeDiagonal * kNoDistanceScale;
}

bool InCourseWindow(double bearing, double heading, double courseDifference) {
    const double b = NormalizeDegrees(bearing);
    const double h = NormalizeDegrees(heading);
    const double low = h - courseDifference;
    const double high = h + courseDifference;
    // With heading 350 and difference 20 the window is 330 to 370: bearing 340 passes here,
    // bearing 5 only in the last test, as 5 <= 10. Heading 10 gives -10 to 30, and the second test
    // admits 355.
    if (b >= std::max(low, 0.0) && b <= std::min(high, kFullCircle)) return true;
    if (low < 0.0 && b >= low + kFullCircle && b <= kFullCircle) return true;
    return high > kFullCircle && b >= 0.0 && b <= high - kFullCircle;
}

POIDirection ReadPOIDirection(const std::wstring& text) {
    POIDirection direction;
    bool inWarnerSection = false;
    size_t start = 0;
    // The <= lets an empty text or a trailing separator yield one last empty entry; start then
    // passes the size and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find(kEntrySeparator, start);
        if (end == std::wstring::npos) end = text.size();
        const KeyValueEntry entry(text.substr(start, end - start));
        if (entry.KeyEquals(kSectionKey)) {
            inWarnerSection = EqualsIgnoringCase(entry.GetValue(), kWarnerSection);
        } else if (inWarnerSection && entry.KeyEquals(kDirectionKey)) {
            direction.bothWays = entry.GetValue() == L"1";
        } else if (inWarnerSection && entry.KeyEquals(kAngleKey)) {
            const wchar_t* begin = entry.GetValue().c_str();
            wchar_t* stop = nullptr;
            const double angle = std::wcstod(begin, &stop);
            // Text that is no number, or an infinity or NaN, leaves the angle found so far,
            // initially the negative "no direction".
            if (stop != begin && std::isfinite(angle)) direction.angle = angle;
        }
        start = end + 1;
    }
    return direction;
}

bool MatchesPOIDirection(const POIDirection& direction, double heading, double marginCosine) {
    if (direction.angle < 0.0) return true;
    const double cosine = std::cos(Radians(NormalizeDegrees(std::fabs(heading - direction.angle))));
    // Heading 90 against angle 270 differs by 180, cosine -1, and passes. Heading 270 gives cosine
    // 1 and passes only with bothWays.
    return cosine <= -marginCosine || (direction.bothWays && cosine >= marginCosine);
}

GeoRect SpeedRectangle(GeoPoint at, double heading, double half, double length) {
    // Headings run clockwise but the rotation is anticlockwise, hence the subtraction: heading 90
    // gives 270, which turns the corner (0, length) to (length, 0), east of the point.
    const double a = Radians(kFullCircle - NormalizeDegrees(heading));
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double corners[4][2] = {{-half, 0.0}, {half, 0.0}, {half, length}, {-half, length}};
    GeoRect box;
    for (int i = 0; i < 4; ++i) {
        const double x = corners[i][0];
        const double y = corners[i][1];
        const GeoPoint p{static_cast<float>(x * c - y * s + at.x),
                         static_cast<float>(y * c + x * s + at.y)};
        if (i == 0) {
            box = GeoRect{p.x, p.y, p.x, p.y};
        } else {
            box.Extend(p);
        }
    }
    box.Normalize();
    return box;
}

std::vector<int32_t> TypesToRanges(const std::set<int32_t>& types) {
    std::vector<int32_t> ranges;
    for (const int32_t code : types) {
        if (code == -1) continue;
        // The set iterates in ascending order, so comparing with the last end is enough to merge:
        // {5, 6, 7, 10} gives 5, 8, 10, 11.
        if (!ranges.empty() && ranges.back() == code) {
            ++ranges.back();
        } else {
            ranges.push_back(code);
            ranges.push_back(code + 1);
        }
    }
    return ranges;
}

}  // namespace poiwarner
