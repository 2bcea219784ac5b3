/*
 * Checks the symbols that mark the vehicle: a flat arrow, an arrow lying on the tilted ground, and
 * one left to an external painter. Draw feeds a symbol one position and returns the calls it made,
 * which are compared with points worked out from Origin and the engine's projection. A symbol
 * remembers its last accepted heading between draws, so the order of draws on the same symbol
 * matters. The last test covers the choice between the kinds and the overlay factory.
 */
#include "engine/render/overlays/VehicleSymbol.h"

#include <gtest/gtest.h>

#include "engine/render/engine/DrawRequest.h"
#include "engine/render/overlays/MapOverlayFactory.h"
#include "engine/render/overlays/RouteOverlay.h"
#include "engine/render/overlays/TrafficItem.h"
#include "engine/render/view/IProjection.h"
#include "tests/engine/render/engine/EngineFixture.h"
#include "tests/engine/render/overlays/RecordingContext.h"

namespace {

using enginetest::Fix;
using overlaytest::RecordedCall;
using overlaytest::RecordingContext;

// Fill of the larger arrow, which is drawn first and shows as a rim around the green one.
constexpr uint32_t kGrey = 0x646464;
constexpr uint32_t kGreen = 0x00FF00;

class VehicleSymbolTest : public enginetest::EngineFixture {
protected:
    VehicleSymbolTest() { SetUpEngine(false); }

    // The vehicle's screen point in hundredths.
    ViewPoint Origin() {
        // Taken from whole pixels, so the result is a multiple of 100. It depends on the current
        // view and must be read after the view was changed.
        const ScreenPoint pixel = engine_->GeoToScreen(centre_);
        return ViewPoint{pixel.x * 100, pixel.y * 100};
    }
    std::vector<RecordedCall> Draw(VehicleSymbol& symbol, int16_t heading, int16_t speed) {
        // A new context for each draw keeps the calls of earlier draws out of the result.
        RecordingContext target;
        symbol.Draw(&target, PositionDrawRequest(Fix(centre_.x, centre_.y, heading, speed)));
        return target.calls;
    }
    void UseTilt() {
        engine_->Set3DMode(true);
        // The 40 is the tilt that the external symbol's state reports back.
        engine_->SetPerspectiveParams(PerspectiveParams{40, 200, 1});
    }
};

TEST_F(VehicleSymbolTest, FlatArrowTurnsWithHeadingAndMapRotation) {
    struct Case {
        double rotation;
        int16_t heading;
        ViewPoint tip;  // of the inner arrow, from the vehicle
    };
    // Heading and map rotation add up: 45 + 45 = 90 points right, the same as heading 90 on an
    // unrotated map. Screen y grows downwards, so straight ahead is (0, -1000), ten pixels up.
    const Case cases[] = {{0.0, 0, {0, -1000}}, {0.0, 90, {1000, 0}}, {90.0, 0, {1000, 0}}, {0.0, 180, {0, 1000}},
                          {45.0, 45, {1000, 0}}, {0.0, -90, {-1000, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        engine_->SetRotation(c.rotation);
        FlatVehicleSymbol symbol(*engine_);
        const std::vector<RecordedCall> calls = Draw(symbol, c.heading, 5);
        // The order counts: the grey arrow comes first so that the smaller green one lies on top
        // of it.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].fillColour, kGrey);
        EXPECT_EQ(calls[1].fillColour, kGreen);
        for (const RecordedCall& call : calls) {
            EXPECT_EQ(call.kind, RecordedCall::kPolygon);
            EXPECT_EQ(call.flags, DrawFlagFlat | DrawFlagKitAntiAliased);
            ASSERT_EQ(call.points.size(), 5u);
            // The polygon is closed by repeating its first point, so five points describe four
            // corners; index 3 is the tip.
            EXPECT_EQ(call.points.front(), call.points.back());
        }
        const ViewPoint o = Origin();
        EXPECT_EQ(calls[1].points[3], (ViewPoint{o.x + c.tip.x, o.y + c.tip.y}));
        // The outline is the larger arrow: 1400 from the vehicle.
        const ViewPoint outerTip{calls[0].points[3].x - o.x, calls[0].points[3].y - o.y};
        // Compares the ratio 1400 to 1000 in integers: 1400 * 10 equals 1000 * 14.
        EXPECT_EQ(outerTip.x * 10, c.tip.x * 14);
        EXPECT_EQ(outerTip.y * 10, c.tip.y * 14);
    }
}

TEST_F(VehicleSymbolTest, HeadingIsTakenOnlyAboveTheSpeedThreshold) {
    // One symbol goes through all the steps, because each step depends on the heading kept from
    // those before.
    FlatVehicleSymbol symbol(*engine_);
    EXPECT_EQ(symbol.LastHeading(), 0);
    struct Step {
        int16_t heading;
        int16_t speed;
        int16_t used;
    };
    // Speed 2 is the lowest here that lets a heading through. At 1, 0 or -5 the previous one
    // stays: heading 10 at speed 1 still draws 270.
    const Step steps[] = {{90, 1, 0}, {90, 2, 90}, {180, 0, 90}, {180, -5, 90}, {270, 3, 270}, {10, 1, 270}};
    for (const Step& s : steps) {
        const std::vector<RecordedCall> calls = Draw(symbol, s.heading, s.speed);
        EXPECT_EQ(symbol.LastHeading(), s.used) << s.heading << " at " << s.speed;
        // A new symbol given the expected heading at speed 5 takes it over at once, so its calls
        // show what the first symbol should have drawn.
        FlatVehicleSymbol fresh(*engine_);
        // The arrow drawn is the one of the heading used.
        EXPECT_EQ(calls, Draw(fresh, s.used, 5));
    }
}

TEST_F(VehicleSymbolTest, TiltedArrowLiesOnTheGround) {
    UseTilt();
    GroundVehicleSymbol symbol(*engine_);
    EXPECT_EQ(symbol.InnerShape()[3], (ViewPoint{0, -600}));
    const std::vector<RecordedCall> calls = Draw(symbol, 0, 0);
    ASSERT_EQ(calls.size(), 2u);
    const std::unique_ptr<IProjection> projection = engine_->GetProjection();
    // The arrow is laid out on the ground: the vehicle's screen point is taken back to the
    // untilted plane, the shape's points are added there, and each sum is tilted again. Adding
    // them to the screen point directly would give an arrow without perspective.
    const ViewPoint ground = projection->UntiltPoint(Origin());
    // Same order as the calls, outer arrow first.
    const std::vector<ViewPoint>* shapes[] = {&symbol.OuterShape(), &symbol.InnerShape()};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(calls[k].flags, DrawFlagScreen | DrawFlagKitAntiAliased);
        ASSERT_EQ(calls[k].points.size(), shapes[k]->size());
        for (size_t i = 0; i < shapes[k]->size(); ++i) {
            const ViewPoint p = (*shapes[k])[i];
            EXPECT_EQ(calls[k].points[i], projection->TiltPoint(ViewPoint{ground.x + p.x, ground.y + p.y})) << i;
        }
    }
    // The tilt squeezes the arrow along the view: its tip is less than 6 pixels ahead.
    EXPECT_GT(calls[1].points[3].y, Origin().y - 600);
}

// Stands in for an external painter, keeping what it was handed and returning a result the test
// can set.
class RecordingPainter : public IExternalSymbolPainter {
public:
    bool Draw(IDrawingContext* target, const IVehicleSymbolState& state) override {
        ++calls;
        lastTarget = target;
        // The state is only lent for the call, so a clone is kept. Each call replaces the clone,
        // and references into the earlier one then dangle.
        copy = state.Clone();
        return answer;
    }
    int calls = 0;
    bool answer = true;
    IDrawingContext* lastTarget = nullptr;
    std::unique_ptr<IVehicleSymbolState> copy;
};

TEST_F(VehicleSymbolTest, ExternalSymbolHandsItsStateToThePainter) {
    ExternalVehicleSymbol lone(*engine_, nullptr, false);
    // Without a painter nothing is drawn, and the result counts as false.
    EXPECT_TRUE(Draw(lone, 90, 5).empty());
    EXPECT_FALSE(lone.LastResult());

    // Declared before the symbols that are given its address, so it outlives them.
    RecordingPainter painter;
    engine_->SetRotation(30.0);
    ExternalVehicleSymbol flat(*engine_, &painter, false);
    EXPECT_TRUE(Draw(flat, 90, 5).empty());
    ASSERT_EQ(painter.calls, 1);
    EXPECT_TRUE(flat.LastResult());
    // Refers into the painter's present clone and must not be used after the next draw; the later
    // checks read painter.copy again.
    const IVehicleSymbolState& state = *painter.copy;
    EXPECT_FALSE(state.IsTilted());
    EXPECT_EQ(*state.GetPosition(), centre_);
    EXPECT_EQ(*state.GetHeading(), 90);
    EXPECT_EQ(*state.GetScreenPoint(), Origin());
    EXPECT_EQ(*state.GetRotation(), 30.0f);
    EXPECT_EQ(*state.GetTilt(), 0.0f);
    EXPECT_EQ(*state.GetScreenSize(), (ScreenPoint{enginetest::kWidth, enginetest::kHeight}));
    painter.answer = false;
    static_cast<void>(Draw(flat, 10, 0));
    EXPECT_FALSE(flat.LastResult());
    // The speed threshold holds for external symbols too: heading 10 at speed 0 is ignored and 90
    // stays.
    EXPECT_EQ(*painter.copy->GetHeading(), 90);

    UseTilt();
    ExternalVehicleSymbol tilted(*engine_, &painter, true);
    static_cast<void>(Draw(tilted, 0, 0));
    EXPECT_TRUE(painter.copy->IsTilted());
    EXPECT_EQ(*painter.copy->GetTilt(), 40.0f);
    // In the tilted view the painter gets the point on the untilted plane, not the one on the
    // screen.
    EXPECT_EQ(*painter.copy->GetScreenPoint(), engine_->GetProjection()->UntiltPoint(Origin()));
}

// A painter takes precedence: with one given, the external symbol is made whether the view is
// tilted or not.
TEST_F(VehicleSymbolTest, MakersPickTheKind) {
    RecordingPainter painter;
    EXPECT_NE(dynamic_cast<FlatVehicleSymbol*>(MakeVehicleSymbol(*engine_, false, nullptr).get()), nullptr);
    EXPECT_NE(dynamic_cast<GroundVehicleSymbol*>(MakeVehicleSymbol(*engine_, true, nullptr).get()), nullptr);
    EXPECT_NE(dynamic_cast<ExternalVehicleSymbol*>(MakeVehicleSymbol(*engine_, true, &painter).get()), nullptr);
    EXPECT_NE(dynamic_cast<ExternalVehicleSymbol*>(MakeVehicleSymbol(*engine_, false, &painter).get()), nullptr);
    // The engine's factory makes the same painters.
    MapOverlayFactory factory;
    EXPECT_NE(dynamic_cast<GroundVehicleSymbol*>(factory.MakeVehicleSymbol(*engine_, true, nullptr).get()), nullptr);
    EXPECT_NE(dynamic_cast<RouteOverlay*>(factory.MakeRouteOverlay(*engine_, MapDatabasePtr()).get()), nullptr);
    const std::unique_ptr<ITrafficItem> item = factory.MakeTrafficItem(12, *engine_, MapDatabasePtr());
    // An assertion that stops the test, since the static_cast below relies on the type.
    ASSERT_NE(dynamic_cast<TrafficItem*>(item.get()), nullptr);
    EXPECT_EQ(static_cast<TrafficItem*>(item.get())->MessageId(), 12);
}

}  // namespace
