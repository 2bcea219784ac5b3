// The demo drive's walk along a route shape at the speed profile, on small shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/geo/GeoDistance.h"
#include "tools/demodata/DemoDrive.h"

namespace {

using demodata::DrivePiece;

demodata::DemoSource Profile() {
    demodata::DemoSource profile;
    profile.classSpeed = {120, 100, 90, 70, 60, 50, 20};
    profile.turnAcceleration = 0.5;
    profile.standSeconds = 10;
    return profile;
}

// About 1.1 km east, then (for a turn) 1.1 km north, on the given classes.
std::vector<DrivePiece> Shape(int firstClass, int secondClass, bool turn) {
    const GeoPoint a{10.0f, 48.0f}, b{10.015f, 48.0f};
    const GeoPoint c = turn ? GeoPoint{10.015f, 48.01f} : GeoPoint{10.03f, 48.0f};
    return {{a, b, firstClass, 1}, {b, c, secondClass, 2}};
}

double Metres(const testsupport::TrackPoint& p, GeoPoint q) { return GeoDistanceNear(p.longitude, p.latitude, q.x, q.y); }

TEST(DemoDriveTest, StandsThenDrivesWithinTheProfile) {
    const struct {
        const char* name;
        int first, second;
        bool turn;
    } cases[] = {{"straight, one class", 5, 5, false},
                 {"straight, into a slower class", 0, 6, false},
                 {"a right angle", 3, 3, true}};
    const demodata::DemoSource profile = Profile();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DrivePiece> pieces = Shape(c.first, c.second, c.turn);
        const std::vector<testsupport::TrackPoint> track = demodata::DriveAlong(pieces, profile, 43200.0);
        ASSERT_GT(track.size(), 20u);
        for (size_t i = 0; i < 10; ++i) {
            EXPECT_EQ(track[i].speedKmh, 0.0) << i;
            EXPECT_LE(Metres(track[i], pieces.front().from), 0.5) << i;
        }
        EXPECT_EQ(track.back().speedKmh, 0.0);
        EXPECT_LE(Metres(track.back(), pieces.back().to), 0.5);
        const double fastest = std::max(profile.classSpeed[static_cast<size_t>(c.first)], profile.classSpeed[static_cast<size_t>(c.second)]);
        for (size_t i = 1; i < track.size(); ++i) {
            EXPECT_DOUBLE_EQ(track[i].secondsOfDay - track[i - 1].secondsOfDay, 1.0) << i;
            EXPECT_LE(track[i].speedKmh, fastest + 1e-6) << i;
            // 0.5 m/s² is 1.8 km/h per second.
            EXPECT_LE(std::fabs(track[i].speedKmh - track[i - 1].speedKmh), 1.8 + 1e-6) << i;
            // Never further per second than the speed at either end allows.
            const double metres = GeoDistanceNear(track[i - 1].longitude, track[i - 1].latitude, track[i].longitude, track[i].latitude);
            EXPECT_LE(metres, std::max(track[i].speedKmh, track[i - 1].speedKmh) / 3.6 + 0.5) << i;
        }
        // The corner is passed at the slowest class speed; the slower road driven at its own.
        for (const testsupport::TrackPoint& p : track) {
            if (c.turn && Metres(p, pieces.front().to) < 1.0) {
                EXPECT_LE(p.speedKmh, profile.classSpeed[6] + 1.0);
            }
            const bool onSecond = p.longitude > pieces.back().from.x + 1e-5;
            if (!c.turn && onSecond) {
                EXPECT_LE(p.speedKmh, profile.classSpeed[static_cast<size_t>(c.second)] + 1.0);
            }
        }
    }
}

TEST(DemoDriveTest, NoShapeGivesNoFixes) {
    EXPECT_TRUE(demodata::DriveAlong({}, Profile(), 0.0).empty());
}

}  // namespace
