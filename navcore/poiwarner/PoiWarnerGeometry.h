#pragma once
// The POI warner's pure calculations: scales, the course window, the direction test, the
// speed rectangle, the POI's direction attributes and the type ranges of a category.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

namespace poiwarner {

// [0, 360).
double NormalizeDegrees(double degrees);

// Degrees of the map per metre near the point.
double DegreesPerMetre(GeoPoint point);

// Whether the bearing lies within courseDifference of the heading, ends included; the
// window wraps around north.
bool InCourseWindow(double bearing, double heading, double courseDifference);

struct POIDirection {
    bool bothWays = false;
    // Degrees; negative: the POI has no direction.
    double angle = -1.0;
};

// The "Direction" and "Angle" of section "POIWarner" in a POI's attribute text.
POIDirection ReadPOIDirection(const std::wstring& text);

// Driving against the POI's angle within the margin passes, and with bothWays driving along
// it too; a POI without an angle always passes.
bool MatchesPOIDirection(const POIDirection& direction, double heading, double marginCosine);

// The box of the rectangle half to each side of the point and length ahead of it along the
// heading, all in degrees.
GeoRect SpeedRectangle(GeoPoint at, double heading, double half, double length);

// Ascending codes as [first, end) pairs, runs of consecutive codes merged; -1 is skipped.
std::vector<int32_t> TypesToRanges(const std::set<int32_t>& types);

}  // namespace poiwarner
