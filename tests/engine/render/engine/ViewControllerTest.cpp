/*
 * Checks the controllers that turn a position fix into a change of rotation, scale or centre.
 * MakeViewController picks one by mode number and tilt, and Apply returns true when the view
 * changed or a redraw is worthwhile. Most tests go through the fixture's Apply, which makes a new
 * controller for each fix, so what carries over between calls is the engine's own state. The
 * position watch is the exception: it remembers its last fix and is kept across calls.
 */
#include <gtest/gtest.h>

#include "engine/render/engine/ViewController.h"
#include "tests/engine/render/engine/EngineFixture.h"

using namespace enginetest;

namespace {

// The values are the mode numbers handed to MakeViewController; numbers outside 0 to 4, such as 5
// and -1, give no controller.
enum Kind { kNorthUp = 0, kHeadingUp = 1, kAutoZoom = 2, kFollow = 3, kPositionWatch = 4 };

class ViewControllerTest : public EngineFixture {
protected:
    ViewControllerTest() {
        SetUpEngine();
        // The default lower limit of about 0.55 would clamp the 0.2 expected at standstill, so the
        // limits are opened first.
        engine_->SetScaleLimits(0.01, 6400.0);
    }
    bool Apply(int kind, const PositionInfo& record, bool tilted = false) {
        ViewControllerPtr controller = MakeViewController(*engine_, kind, tilted);
        EXPECT_TRUE(controller);
        // A missing controller yields false as well as a test failure, so the body goes on without
        // a null access.
        return controller && controller->Apply(PositionDrawRequest(record));
    }
    PositionInfo AtCentre(int16_t heading, int16_t speed) { return Fix(centre_.x, centre_.y, heading, speed); }
};

TEST_F(ViewControllerTest, FactoryPicksTheVariantOfTheMode) {
    EXPECT_FALSE(MakeViewController(*engine_, 5, false));
    EXPECT_FALSE(MakeViewController(*engine_, -1, true));
    struct Case {
        int kind;
        bool tilted;
        bool renews;
    };
    // Heading-up and position watch are the two that need no renewal on a mode change, shown here
    // with the tilted flag set.
    for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{2, false, true}, Case{2, true, true},
                          Case{3, false, true}, Case{3, true, true}, Case{4, true, false}}) {
        ViewControllerPtr controller = MakeViewController(*engine_, c.kind, c.tilted);
        ASSERT_TRUE(controller) << c.kind;
        EXPECT_EQ(controller->RenewOnModeChange(), c.renews) << c.kind;
    }
    // Auto zoom and follow have separate flat and perspective classes, so the tilted flag decides
    // the type.
    EXPECT_NE(dynamic_cast<PerspectiveAutoZoomController*>(MakeViewController(*engine_, 2, true).Get()), nullptr);
    EXPECT_NE(dynamic_cast<FlatAutoZoomController*>(MakeViewController(*engine_, 2, false).Get()), nullptr);
    EXPECT_NE(dynamic_cast<PerspectiveFollowController*>(MakeViewController(*engine_, 3, true).Get()), nullptr);
    EXPECT_NE(dynamic_cast<FlatFollowController*>(MakeViewController(*engine_, 3, false).Get()), nullptr);
}

TEST_F(ViewControllerTest, OrientationControllers) {
    EXPECT_FALSE(Apply(kNorthUp, AtCentre(0, 0)));
    // Speed 1 is too slow for the heading to count, while speed 2 is enough.
    EXPECT_FALSE(Apply(kHeadingUp, AtCentre(90, 1)));  // not moving fast enough
    EXPECT_EQ(engine_->GetRotation(), 0.0);
    EXPECT_TRUE(Apply(kHeadingUp, AtCentre(90, 2)));
    // The map turns against the heading: 360 - 90 = 270.
    EXPECT_EQ(engine_->GetRotation(), 270.0);
    engine_->SetRotation(270.3);
    // A difference of 0.3 degrees is ignored, and the rotation is left as it was, not snapped to
    // 270.
    EXPECT_FALSE(Apply(kHeadingUp, AtCentre(90, 2)));
    EXPECT_EQ(engine_->GetRotation(), 270.3);
    EXPECT_TRUE(Apply(kNorthUp, AtCentre(90, 2)));
    EXPECT_EQ(engine_->GetRotation(), 0.0);
}

TEST_F(ViewControllerTest, FlatZoomInterpolatesOverTheSquaredSpeed) {
    struct Case {
        double before;
        int16_t speed;
        bool changed;
        double after;
    };
    // The scale runs from 0.2 at standstill to 4.0 at speed 120. Speed 60 gives (60 / 120)^2 =
    // 0.25, so 0.2 + 0.25 * 3.8 = 1.15; speed 200 stays at the top value.
    for (const Case& c : {Case{10.0, 60, true, 1.15}, Case{10.0, 200, true, 4.0}, Case{10.0, 0, true, 0.2},
                          Case{4.0, 120, false, 4.0}}) {
        engine_->SetScale(c.before);
        EXPECT_EQ(Apply(kAutoZoom, AtCentre(0, c.speed)), c.changed) << c.speed;
        EXPECT_DOUBLE_EQ(engine_->GetScale(), c.after) << c.speed;
    }
    // Changes of at most 5 per cent of the new scale are not worth a frame.
    ASSERT_TRUE(engine_->SetAutoZoomTable({{10, 2.0, 1.0, {}}, {0, 1.0, 1.0, {}}}));  // 1 + v^2 / 100
    engine_->SetScale(1.0);
    EXPECT_FALSE(Apply(kAutoZoom, AtCentre(0, 2)));  // 1.04
    ASSERT_TRUE(engine_->SetAutoZoomTable({{10, 11.0, 1.0, {}}, {0, 1.0, 1.0, {}}}));  // 1 + v^2 / 10
    EXPECT_TRUE(Apply(kAutoZoom, AtCentre(0, 1)));  // 1.10
    EXPECT_DOUBLE_EQ(engine_->GetScale(), 1.1);
    EXPECT_FALSE(engine_->SetAutoZoomTable({}));
    // The refused empty table has also displaced the former one, which would have moved the scale
    // from 1.1 to 11 at this speed.
    EXPECT_FALSE(Apply(kAutoZoom, AtCentre(0, 50)));
}

TEST_F(ViewControllerTest, PerspectiveZoomTakesTheFirstBandAtOrBelowTheSpeed) {
    engine_->Set3DMode(true);
    // The tilted variant takes a band's values as they stand, without interpolation, and sets tilt
    // along with scale.
    EXPECT_TRUE(Apply(kAutoZoom, AtCentre(0, 100), true));
    EXPECT_NEAR(engine_->GetScale(), 2.0, 1e-9);
    EXPECT_EQ(engine_->GetPerspectiveParams(), (PerspectiveParams{52, 150, 0}));
    EXPECT_EQ(engine_->GetProjection()->GetTilt(), 52);
    // Speed 95 leads to the same band as 100, so the view already fits.
    EXPECT_FALSE(Apply(kAutoZoom, AtCentre(0, 95), true));
    EXPECT_TRUE(Apply(kAutoZoom, AtCentre(0, 130), true));
    EXPECT_NEAR(engine_->GetScale(), 3.0, 1e-9);
    EXPECT_EQ(engine_->GetPerspectiveParams().tilt, 54);
    EXPECT_FALSE(Apply(kAutoZoom, AtCentre(0, -5), true));  // below every band
}

TEST_F(ViewControllerTest, FollowKeepsTheVehicleAtTheMarker) {
    // The vehicle is already at the middle, the default marker position, so nothing moves.
    EXPECT_FALSE(Apply(kFollow, AtCentre(0, 30)));
    const GeoPoint east{centre_.x + 0.002f, centre_.y};
    EXPECT_TRUE(Apply(kFollow, Fix(east.x, east.y)));
    EXPECT_EQ(engine_->GeoToScreen(east), (ScreenPoint{kWidth / 2, kHeight / 2}));
    site_.settings.markerOffset2DX = 0.25f;
    site_.settings.markerOffset2DY = 0.75f;
    EXPECT_TRUE(Apply(kFollow, Fix(east.x, east.y)));
    // The offsets are fractions of the window: 0.25 of the width and 0.75 of the height.
    EXPECT_EQ(engine_->GeoToScreen(east), (ScreenPoint{kWidth / 4, kHeight * 3 / 4}));
    engine_->Set3DMode(true);  // the 3-D offset (0.5, 0.8) of the settings
    EXPECT_TRUE(Apply(kFollow, Fix(east.x, east.y), true));
    const ScreenPoint marker = engine_->GeoToScreen(east);
    // With the tilted projection the vehicle may land a pixel beside the marker.
    EXPECT_NEAR(marker.x, kWidth / 2, 1);
    EXPECT_NEAR(marker.y, kHeight * 8 / 10, 1);
}

TEST_F(ViewControllerTest, PositionWatchReportsMovesOnOrNearTheScreen) {
    // Kept for several calls, because the watch compares each fix with the one before.
    ViewControllerPtr watch = MakeViewController(*engine_, kPositionWatch, false);
    const PositionInfo here = AtCentre(10, 30);
    EXPECT_TRUE(watch->Apply(PositionDrawRequest(here)));
    EXPECT_FALSE(watch->Apply(PositionDrawRequest(here)));
    // Same place, but the heading went from 10 to 20, which is enough for a report.
    EXPECT_TRUE(watch->Apply(PositionDrawRequest(AtCentre(20, 30))));
    const GeoPoint moved = engine_->ScreenToGeo({kWidth / 2 + 3, kHeight / 2});
    EXPECT_TRUE(watch->Apply(PositionDrawRequest(Fix(moved.x, moved.y, 20, 30))));
    // 40 pixels beyond the left edge still counts as near the screen; the 60 pixels used below do
    // not.
    const GeoPoint near = engine_->ScreenToGeo({-40, 100});
    EXPECT_TRUE(watch->Apply(PositionDrawRequest(Fix(near.x, near.y, 20, 30))));
    // A fresh watch has no earlier fix and would report its first one if near, so the false result
    // comes from the distance alone.
    ViewControllerPtr fresh = MakeViewController(*engine_, kPositionWatch, false);
    const GeoPoint off = engine_->ScreenToGeo({-60, 100});
    EXPECT_FALSE(fresh->Apply(PositionDrawRequest(Fix(off.x, off.y, 20, 30))));
}

}  // namespace
