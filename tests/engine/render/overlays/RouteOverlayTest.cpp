/*
 * Draws routes through RouteOverlay and reads back the polylines that reach the fixture's drawer.
 * Test data is written in screen pixels: Geo converts it to geographic points, Shape and List wrap
 * it for the overlay, and Runs turns the captured points back into pixels. Runs also empties the
 * capture, so draws that have not been read yet pile up in it.
 */
#include "engine/render/overlays/RouteOverlay.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/routing/display/RouteShapeSet.h"
#include "engine/routing/position/PositionInfo.h"
#include "tests/engine/render/engine/EngineFixture.h"
#include "tests/support/FakeRoute.h"

namespace {

using Pixels = std::vector<ScreenPoint>;
using testsupport::FakeRouteItem;
using testsupport::MakeFakeRouteResult;

// The overlay over the engine of the mini map (320 x 240), routes given in screen pixels.
class RouteOverlayTest : public enginetest::EngineFixture {
protected:
    // The overlay needs the engine, so the engine is set up first. Shapes captured during that
    // setup are dropped, so the first Runs sees the test's own drawing.
    RouteOverlayTest() {
        SetUpEngine(false);
        overlay_ = std::make_unique<RouteOverlay>(*engine_, MapDatabasePtr());
        drawer_->shapes.clear();
    }

    // The conversion uses the engine's present view. A test that changes the view has to do so
    // before it builds its routes. Pixels outside the view, such as x -500, are allowed.
    std::vector<GeoPoint> Geo(const Pixels& pixels) {
        std::vector<GeoPoint> points;
        for (const ScreenPoint& p : pixels) points.push_back(engine_->ScreenToGeo(p));
        return points;
    }
    // One item (or section) per pixel list, ids from firstId up.
    RouteResult Route(const std::vector<Pixels>& items, int32_t firstId = 1) {
        std::vector<FakeRouteItem> fake;
        for (const Pixels& item : items) fake.push_back(FakeRouteItem{firstId++, 10, Geo(item)});
        return MakeFakeRouteResult(fake);
    }
    RouteShapePtr Shape(const std::vector<Pixels>& items, int32_t firstId = 1) {
        return RouteShapePtr(new RouteShape(Route(items, firstId), true));
    }
    RouteDisplayListPtr List(std::vector<RouteShapePtr> shapes) {
        return RouteDisplayListPtr(new RouteDisplayList(std::move(shapes)));
    }
    // The drawn runs in pixels, repeated points once; each run must have the code.
    std::vector<Pixels> Runs(uint16_t code = IRouteOverlay::kWholeStyle) {
        std::vector<Pixels> runs;
        for (const auto& [points, type] : drawer_->shapes) {
            EXPECT_EQ(type, code);
            Pixels run;
            for (const GeoPointMicro& p : points) {
                const ScreenPoint pixel = engine_->GeoToScreen(p.ToGeoPoint());
                // Only neighbouring repeats are merged, so a run that returns to an earlier pixel
                // keeps it.
                if (run.empty() || !(run.back() == pixel)) run.push_back(pixel);
            }
            runs.push_back(run);
        }
        // Emptied here so that the next draw is judged alone.
        drawer_->shapes.clear();
        return runs;
    }
    // A null context is enough, because the lines are taken from the fixture's drawer.
    void Whole(const std::vector<RouteShapePtr>& shapes) {
        overlay_->DrawWhole(nullptr, List(shapes), IRouteOverlay::kWholeStyle);
    }

    std::unique_ptr<RouteOverlay> overlay_;
};

TEST_F(RouteOverlayTest, ARouteOutsideTheViewDrawsNothing) {
    Whole({Shape({{{-500, 100}, {-400, 100}, {-300, 120}}})});
    EXPECT_TRUE(Runs().empty());
    // Crossing the view without a point inside is drawn.
    Whole({Shape({{{-100, 100}, {400, 100}}})});
    // Both ends lie outside the 320 pixel width and come back unchanged: the line is not clipped
    // to the view.
    EXPECT_EQ(Runs(), (std::vector<Pixels>{{{-100, 100}, {400, 100}}}));
}

TEST_F(RouteOverlayTest, PointsWithinFivePixelsOfTheLastKeptOneAreDropped) {
    struct Case {
        Pixels route;
        Pixels drawn;
    };
    // Distance is measured from the last point kept, not from the previous one. In the last case
    // (104, 98) and (101, 103) are about 5.8 pixels apart, yet both go because each is within 5 of
    // (100, 100). The end point (121, 100) goes as well, being 1 pixel from the kept (120, 100).
    const Case cases[] = {
        {{{100, 100}, {105, 100}, {140, 100}}, {{100, 100}, {140, 100}}},
        {{{100, 100}, {106, 100}, {140, 100}}, {{100, 100}, {106, 100}, {140, 100}}},
        {{{100, 100}, {103, 104}, {140, 100}}, {{100, 100}, {140, 100}}},  // 5 px diagonally
        // Wandering near the last kept point: one segment to the first point farther away.
        {{{100, 100}, {102, 101}, {104, 98}, {101, 103}, {120, 100}, {121, 100}}, {{100, 100}, {120, 100}}},
    };
    for (const Case& c : cases) {
        Whole({Shape({c.route})});
        EXPECT_EQ(Runs(), (std::vector<Pixels>{c.drawn})) << c.route.size() << " points";
    }
}

TEST_F(RouteOverlayTest, ThreeUnseenSegmentsEndTheRunTwoDoNot) {
    const Pixels in{{100, 100}, {150, 100}};
    const Pixels back{{150, 150}, {100, 150}};
    // The number of unseen segments is one less than the number of outside points. Three points at
    // x 400, 450 and 500 give two such segments, because the segments leaving and re-entering the
    // view are partly visible.
    auto route = [&](int outside) {
        Pixels points = in;
        for (int k = 0; k < outside; ++k) points.push_back(ScreenPoint{400 + 50 * k, 100});
        points.insert(points.end(), back.begin(), back.end());
        return points;
    };
    Whole({Shape({route(3)})});  // two unseen segments
    EXPECT_EQ(Runs().size(), 1u);
    Whole({Shape({route(4)})});  // three
    const std::vector<Pixels> runs = Runs();
    // Fatal, because the next lines index both runs.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].front(), (ScreenPoint{100, 100}));
    EXPECT_EQ(runs[1].back(), (ScreenPoint{100, 150}));
}

TEST_F(RouteOverlayTest, AheadStartsAtTheVehiclesSectionWholeAtTheFirstPoint) {
    // The sections get the ids 4, 5 and 6. With section 5 current, the part ahead starts at (40,
    // 50).
    const RouteShapePtr route = Shape({{{10, 10}, {40, 10}}, {{40, 50}, {80, 50}}, {{80, 90}, {120, 90}}}, 4);
    PositionInfo record;
    record.onRoute = 1;
    record.segmentId = 5;
    record.segmentId2 = 6;
    overlay_->OnPosition(record);
    EXPECT_EQ(overlay_->RouteSectionId(), 5);
    overlay_->DrawAhead(nullptr, List({route}), IRouteOverlay::kAheadStyle);
    EXPECT_EQ(Runs(IRouteOverlay::kAheadStyle),
              (std::vector<Pixels>{{{40, 50}, {80, 50}, {80, 90}, {120, 90}}}));
    // The same list drawn whole ignores the vehicle. The three sections form one run although they
    // share no end points.
    Whole({route});
    EXPECT_EQ(Runs(), (std::vector<Pixels>{{{10, 10}, {40, 10}, {40, 50}, {80, 50}, {80, 90}, {120, 90}}}));
    // Off the route the second id names the section.
    record.onRoute = 0;
    overlay_->OnPosition(record);
    overlay_->DrawAhead(nullptr, List({route}), IRouteOverlay::kAheadStyle);
    EXPECT_EQ(Runs(IRouteOverlay::kAheadStyle), (std::vector<Pixels>{{{80, 90}, {120, 90}}}));
}

TEST_F(RouteOverlayTest, TheWalkGoesOnThroughTheListUntilAGap) {
    const RouteShapePtr a = Shape({{{10, 10}, {60, 10}}});
    const RouteShapePtr b = Shape({{{60, 100}, {110, 100}}});
    // A null entry before the first route is skipped, but one after a drawn route ends the walk,
    // so b is missing in the second draw. Without a gap the two routes are joined by a segment
    // from (60, 10) to (60, 100).
    Whole({nullptr, a, b});
    EXPECT_EQ(Runs(), (std::vector<Pixels>{{{10, 10}, {60, 10}, {60, 100}, {110, 100}}}));
    Whole({a, nullptr, b});
    EXPECT_EQ(Runs(), (std::vector<Pixels>{{{10, 10}, {60, 10}}}));
    Whole({});
    overlay_->DrawWhole(nullptr, RouteDisplayListPtr(), IRouteOverlay::kWholeStyle);
    overlay_->DrawAhead(nullptr, RouteDisplayListPtr(), IRouteOverlay::kAheadStyle);
    // One check covers all three draws above: an empty list, and a null list for each of the two
    // operations.
    EXPECT_TRUE(Runs().empty());
    // Routes without points are passed over, not gaps.
    Whole({a, Shape({}), b});
    EXPECT_EQ(Runs().size(), 1u);
}

TEST_F(RouteOverlayTest, DegenerateRoutesDrawWithoutFault) {
    Whole({Shape({{}})});
    EXPECT_TRUE(Runs().empty());
    // A lone point shows nothing.
    Whole({Shape({{{100, 100}}})});
    EXPECT_TRUE(Runs().empty());
    // The same pixel repeated across two items still has no length, so nothing appears.
    Whole({Shape({{{100, 100}, {100, 100}, {100, 100}}, {{100, 100}}})});
    EXPECT_TRUE(Runs().empty());
    Whole({Shape({{{100, 100}, {100, 100}, {130, 100}, {130, 100}}})});
    EXPECT_EQ(Runs(), (std::vector<Pixels>{{{100, 100}, {130, 100}}}));
}

TEST_F(RouteOverlayTest, TheTiltedViewTestsSegmentsOnTheScreen) {
    // The tilt has to be set before the routes are built, since their pixels are converted with
    // the view then in force.
    engine_->Set3DMode(true);
    engine_->SetPerspectiveParams(PerspectiveParams{40, 200, 1});
    Whole({Shape({{{100, 200}, {200, 200}, {200, 150}}})});
    const std::vector<Pixels> runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_GE(runs[0].size(), 2u);
    // The row y 200 lies within the height of the view, so these points are outside by their x
    // alone.
    Whole({Shape({{{-900, 200}, {-800, 200}, {-700, 200}}})});
    EXPECT_TRUE(Runs().empty());
}

}  // namespace
