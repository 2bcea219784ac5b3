// The warner's calculations: the course window, the direction attributes, the type ranges,
// the scale and the speed rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "navcore/poiwarner/PoiWarnerGeometry.h"

namespace {

using namespace poiwarner;

struct WindowCase {
    double bearing;
    double heading;
    double course;
    bool inside;
};

// The course is the half width of the window in degrees: heading 0 with course 40 accepts 320
// through 40.
TEST(PoiWarnerGeometry, CourseWindowWrapsAroundNorthWithItsEndsIncluded) {
    // Bearing 30 at heading 350 is 40 degrees off across north and still inside, while 31 is 41
    // off and outside. Negative angles and 360 must work unnormalised, and a course of 180 covers
    // the full circle.
    const WindowCase cases[] = {
        {0.0, 0.0, 40.0, true},     {40.0, 0.0, 40.0, true},   {40.5, 0.0, 40.0, false},
        {320.0, 0.0, 40.0, true},   {319.5, 0.0, 40.0, false}, {360.0, 10.0, 40.0, true},
        {330.0, 10.0, 40.0, true},  {329.0, 10.0, 40.0, false}, {30.0, 350.0, 40.0, true},
        {31.0, 350.0, 40.0, false}, {310.0, 350.0, 40.0, true}, {309.0, 350.0, 40.0, false},
        {180.0, 90.0, 40.0, false}, {130.0, 90.0, 40.0, true},  {-30.0, -10.0, 40.0, true},
        {270.0, 90.0, 180.0, true},
    };
    for (const WindowCase& c : cases) {
        EXPECT_EQ(InCourseWindow(c.bearing, c.heading, c.course), c.inside)
            << "bearing " << c.bearing << " heading " << c.heading;
    }
}

struct DirectionCase {
    std::wstring text;
    double heading;
    bool passes;
};

TEST(PoiWarnerGeometry, DirectionAttributesDecideAgainstTheHeading) {
    // The margin is handed over as a cosine, about 0.866, not as degrees.
    const double margin = std::cos(30.0 * std::numbers::pi / 180.0);
    // With the angle alone, only driving against it passes: 245 is 25 degrees from the opposite
    // heading 270, but 235 is 35 degrees from it.
    const std::wstring oneWay = L"section=POIWarner~Angle=90";
    // With Direction=1, driving along the angle passes as well; 180 lies 90 degrees from both and
    // fails.
    const std::wstring bothWays = L"section=POIWarner~Direction=1~Angle=90";
    // Heading 90 shows whether a lone Angle=90 was read: if it was, the case fails, and if it was
    // ignored, the case passes. So the lower-case, spaced entry expects false, while entries
    // without a usable angle expect true. The 4000-character tail must not hide the keys before
    // it.
    const DirectionCase cases[] = {
        {L"", 0.0, true},
        {L"", 123.0, true},
        {oneWay, 270.0, true},
        {oneWay, 245.0, true},  // 155 degrees off: within the 30 degree margin of driving against
        {oneWay, 235.0, false},
        {oneWay, 90.0, false},
        {bothWays, 90.0, true},
        {bothWays, 270.0, true},
        {bothWays, 180.0, false},
        // Keys outside the warner's section, or before any section, do not count.
        {L"Angle=90", 90.0, true},
        {L"section=Other~Angle=90", 90.0, true},
        {L"section=poiwarner~angle = 90 ", 90.0, false},
        {L"no equals sign~~=~section", 90.0, true},
        {L"section=POIWarner~Angle=east", 90.0, true},
        {L"section=POIWarner~Direction=1~Angle=90~" + std::wstring(4000, L'x'), 180.0, false},
    };
    for (const DirectionCase& c : cases) {
        // Cuts the label to 40 characters to keep the long case readable.
        EXPECT_EQ(MatchesPOIDirection(ReadPOIDirection(c.text), c.heading, margin), c.passes)
            << std::string(c.text.begin(), c.text.begin() + std::min<size_t>(c.text.size(), 40)) << " at "
            << c.heading;
    }
}

TEST(PoiWarnerGeometry, ReadsTheAngleAndTheBothWaysFlag) {
    const POIDirection direction = ReadPOIDirection(L"name=x~section=POIWarner~Direction=1~Angle=12.5");
    EXPECT_TRUE(direction.bothWays);
    EXPECT_DOUBLE_EQ(direction.angle, 12.5);
    // An angle of -1 stands for none given.
    EXPECT_DOUBLE_EQ(ReadPOIDirection(L"section=POIWarner~Direction=2").angle, -1.0);
    // Only Direction=1 is expected to set the flag; 2 does not.
    EXPECT_FALSE(ReadPOIDirection(L"section=POIWarner~Direction=2").bothWays);
}

TEST(PoiWarnerGeometry, TypeSetsBecomeRangesOfConsecutiveCodes) {
    // The result is a flat list of pairs, each a first code and the code after the last: 101 to
    // 103 becomes 101, 104, and the single 105 becomes 105, 106.
    EXPECT_EQ(TypesToRanges({101, 102, 103, 105}), (std::vector<int32_t>{101, 104, 105, 106}));
    // The -1 is dropped and yields no range.
    EXPECT_EQ(TypesToRanges({-1, 7}), (std::vector<int32_t>{7, 8}));
    EXPECT_TRUE(TypesToRanges({}).empty());
}

// A degree here is about 111133 m, so roughly 9.0e-6 degrees per metre is expected, and the
// tolerance is about 0.1 percent of that.
TEST(PoiWarnerGeometry, DegreesPerMetreFollowThePlanarDistance) {
    // At the equator the probe's diagonal is as long in metres as along a meridian.
    const double metresPerDegree = std::numbers::pi / 180.0 * 6367444.0;
    // The probe step is a float step away from the point: a little off 0.0001.
    EXPECT_NEAR(DegreesPerMetre(GeoPoint{8.0f, 0.0f}), 1.0 / metresPerDegree, 1e-8);
    // Degrees of longitude shrink towards the poles, so a metre at latitude 60 spans more of them.
    EXPECT_GT(DegreesPerMetre(GeoPoint{8.0f, 60.0f}), DegreesPerMetre(GeoPoint{8.0f, 0.0f}));
}

// The last two arguments are the half width and the length, both in degrees. The tolerance of 1e-5
// leaves room for float coordinates, which near 47 step by about 4e-6.
TEST(PoiWarnerGeometry, SpeedRectangleLiesAheadAlongTheHeading) {
    const GeoPoint at{8.0f, 47.0f};
    const GeoRect north = SpeedRectangle(at, 0.0, 0.001, 0.01);
    EXPECT_NEAR(north.x0, 7.999, 1e-5);
    EXPECT_NEAR(north.x1, 8.001, 1e-5);
    EXPECT_NEAR(north.y0, 47.0, 1e-5);
    EXPECT_NEAR(north.y1, 47.01, 1e-5);
    // Turning east swaps the roles: the length now runs along x and the half width along y.
    const GeoRect east = SpeedRectangle(at, 90.0, 0.001, 0.01);
    EXPECT_NEAR(east.x0, 8.0, 1e-5);
    EXPECT_NEAR(east.x1, 8.01, 1e-5);
    EXPECT_NEAR(east.y0, 46.999, 1e-5);
    EXPECT_NEAR(east.y1, 47.001, 1e-5);
    // A heading of 585 must act like 225. With zero width the box is just that of the centre line,
    // reaching about 0.00707 degrees west, with its top edge at the start point.
    const GeoRect southWest = SpeedRectangle(at, 225.0 + 360.0, 0.0, 0.01);
    EXPECT_NEAR(southWest.x0, 8.0 - 0.01 / std::sqrt(2.0), 1e-5);
    EXPECT_NEAR(southWest.y1, 47.0, 1e-5);
}

}  // namespace
