/*
 * Renders complete mini map frames and compares each with a stored golden frame and with a coarse
 * grid of letters. DrawScene sets up the engine, the traffic items and the route, sends a position
 * and waits for a finished frame, which Check then examines. The overlay factory is shared between
 * the fixture and the engine, so the traffic ids added to the engine lead to the messages
 * registered in the fixture's constructor.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/render/overlays/MapOverlayFactory.h"
#include "engine/render/overlays/TrafficItem.h"
#include "engine/routing/display/RouteShapeSet.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "tests/engine/render/overlays/TrafficFixture.h"
#include "tests/support/FakeRoute.h"
#include "tests/support/FrameCheck.h"

namespace {

using namespace overlaytest;

// The letter grids have 40 columns and 30 rows, so each letter covers 4 by 4 pixels of this frame.
constexpr int32_t kFrameW = 160, kFrameH = 120;
constexpr GeoPoint kVehicle{8.495f, 49.502f};
// Colours are written with blue in the high byte: 0xFF0000 is blue and 0x00FFFF is yellow.
constexpr uint32_t kOverlayAheadColour = 0xFF0000, kWholeColour = 0xFF8080;
constexpr uint32_t kPrimaryColour = 0x00FFFF, kSecondaryColour = 0x0080FF;

// Each style has a colour of its own, so the lines can be told apart in the frame. The legend has
// letters for 1001, 1003 and 1004 but none for the whole-route colour of 1002.
std::vector<testsupport::MplLineRecord> OverlayStyles() {
    return {rendertest::SheetLine(1001, 6, kOverlayAheadColour), rendertest::SheetLine(1002, 6, kWholeColour),
            rendertest::SheetLine(1003, 4, kPrimaryColour), rendertest::SheetLine(1004, 4, kSecondaryColour)};
}

// The real painters, with traffic items made for the messages given here.
class FrameOverlays : public MapOverlayFactory {
public:
    // An id without a registered message still gets an item, made with a null message, so the
    // engine receives a non-null item in either case.
    std::unique_ptr<ITrafficItem> MakeTrafficItem(int32_t id, MapDrawingEngine& engine,
                                                  const MapDatabasePtr& levelDatabase) override {
        const auto it = messages.find(id);
        return std::make_unique<TrafficItem>(it != messages.end() ? it->second : TmcMessagePtr(), id, engine,
                                             levelDatabase);
    }
    std::map<int32_t, TmcMessagePtr> messages;
};

// Real frames of the mini map with the route ahead of the vehicle, two traffic messages and
// the vehicle, drawn by the drawing thread in follow mode.
class OverlayFrameTest : public TrafficFixture {
protected:
    // The member initialiser of overlays_ has run by the time this body starts, so the map can be
    // filled here. The engine is created last and gets the same factory.
    OverlayFrameTest() : TrafficFixture(OverlayStyles(), false) {
        drawer_->forwardShapes = true;
        overlays_->messages[1] = Message(1, {Location(kSouthRoad, 1)}, {L"w20.bmp"}, false, true);
        overlays_->messages[2] = Message(2, {Location(kShortRoad2, 1)}, {}, true);
        engine_ = std::make_unique<MapDrawingEngine>(&site_, quor::MakeIntfPtr<IRenderMap>(drawerObject_), overlays_);
    }

    // The checks in here are EXPECTs because a fatal assertion cannot be used in a function that
    // returns a value. Callers therefore test the returned frame before using it.
    IBitmapContextFPtr DrawScene(bool tilted) {
        EXPECT_TRUE(engine_->Setup(kFrameW, kFrameH, nullptr));
        if (tilted) {
            engine_->Set3DMode(true);
            engine_->SetPerspectiveParams(PerspectiveParams{40, 200, 1});
        }
        engine_->SetScale(20.0);
        EXPECT_TRUE(engine_->SetTrafficService(TmcMessageService::Create()));
        // These ids are the keys under which the constructor stored the two messages. Any other id
        // would give an item without a message.
        EXPECT_TRUE(engine_->AddTrafficItem(1));
        EXPECT_TRUE(engine_->AddTrafficItem(2));
        // Section 1 lies behind the vehicle, section 2 ahead of it: east, then north.
        const GeoPoint vehicle = kVehicle;
        // Both sections contain the vehicle's point, so the part ahead begins exactly at the
        // vehicle. Their ids matter too: the position record names section 2, and the blue line
        // starts there.
        const RouteResult route = testsupport::MakeFakeRouteResult(
            {{1, 100, {{8.47f, 49.502f}, vehicle}}, {2, 100, {vehicle, {8.51f, 49.502f}, {8.51f, 49.508f}}}});
        engine_->SetRouteList(RouteDisplayListPtr(new RouteDisplayList({route}, true)));
        site_.routeOnTop = true;
        PositionInfo record = enginetest::Fix(vehicle.x, vehicle.y, 90, 30);
        record.onRoute = 1;
        record.segmentId = 2;
        // The site's fields are filled before the controller is set and the position sent, so a
        // frame started by either call finds them in place.
        site_.position = record;
        engine_->SetController(MapDrawingEngine::kFollowSlot, 0);
        engine_->OnPosition(record);
        // Drawing happens on another thread. Without this wait the bitmap could be taken before
        // anything has been drawn.
        EXPECT_TRUE(site_.signal.WaitFor([&] { return site_.frames >= 1; }));
        // Acquire and release form a pair. The smart pointer keeps the bitmap alive for the caller
        // after the release.
        IBitmapContextFPtr frame = engine_->AcquireBitmap();
        engine_->ReleaseBitmap();
        return frame;
    }

    // The table is built for each frame because the native value of a colour depends on that
    // frame's pixel format.
    std::vector<testsupport::FrameLegend> Legend(const IBitmapContext& frame) const {
        auto native = [&](uint32_t bgr) { return testsupport::NativeColour(frame.GetKitBitmap()->Pixels(), bgr); };
        return {{'.', native(rendertest::kBackground)},
                {'r', native(0x0000FF)},
                {'w', native(0xFFFFFF)},
                {'p', native(rendertest::kParkArea)},
                {'A', native(kOverlayAheadColour)},
                {'Y', native(kPrimaryColour)},
                {'O', native(kSecondaryColour)},
                {'V', native(0x00FF00)},
                {'g', native(0x646464)},
                {'k', native(0)},
                {'i', native(0x800080)}};
    }

    // Both comparisons answer with an empty string when they agree, so a failure prints their
    // text. The second one runs even if the first fails, which shows roughly where the picture
    // differs.
    void Check(const std::string& name, const IBitmapContext& frame, const std::vector<std::string>& coarse) {
        const gfx::Surface& pixels = frame.GetKitBitmap()->Pixels();
        EXPECT_EQ(testsupport::CheckGoldenFrame(name, pixels), "");
        EXPECT_EQ(testsupport::CheckCoarseFrame(pixels, Legend(frame), coarse, 30), "");
    }

    // Declared in this class rather than in a base, so it is destroyed before the base's members.
    // Shared ownership lets the factory outlast this pointer if another holder remains.
    std::shared_ptr<FrameOverlays> overlays_ = std::make_shared<FrameOverlays>();
};

TEST_F(OverlayFrameTest, FlatFrameWithRouteTrafficAndVehicle) {
    const IBitmapContextFPtr frame = DrawScene(false);
    ASSERT_TRUE(frame);
    // The vehicle (V) at the flat marker offset, the route (A) ahead of it along the road
    // (east, then north), the traffic lines (Y, O) under their arrows (k) and the icon (i).
    EXPECT_EQ(engine_->GeoToScreen(kVehicle), (ScreenPoint{kFrameW / 2, kFrameH / 2}));
    // To read the grid, divide pixels by 4. The vehicle at (80, 60) falls in column 20 of row 15,
    // counted from 0, and a V stands there. The route leaves to the right and turns up at column
    // 33.
    Check("overlays-flat", *frame,
          {
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              ".................................A......",
              ".................................A......",
              ".................................A......",
              "...................gkg...........A......",
              ".................gkkkkkkg........A......",
              ".................gkkkkkg.........A......",
              "...................gg........g...A......",
              ".................gpg......gg.g...A......",
              ".................gpVVpgAA..g.gAAAA......",
              ".................gpVVpgggggAAAAAAA......",
              ".................gpp...g..p.............",
              ".................g....g.ggp.............",
              ".....................giiiii.............",
              "...................ggkiiiiig............",
              "...............OOrkkkkiiiiikkrOOOO......",
              "...............gggggkkiiiiig............",
              "................g.....iiiii.............",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
          });
}

TEST_F(OverlayFrameTest, TiltedFrameWithRouteTrafficAndVehicle) {
    const IBitmapContextFPtr frame = DrawScene(true);
    ASSERT_TRUE(frame);
    // The vehicle at the tilted marker offset, 0.8 of the height down.
    EXPECT_EQ(engine_->GeoToScreen(kVehicle), (ScreenPoint{kFrameW / 2, kFrameH * 8 / 10}));
    // The vehicle's screen point is (80, 96), which is row 24, the lower of the two rows with a V.
    // The route ahead shows fewer rows than in the flat frame, since the tilt compresses distance
    // up the screen.
    Check("overlays-tilt40", *frame,
          {
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              "........................................",
              ".................................AA.....",
              ".................................AA.....",
              "...................ggg............A.....",
              "..................kkkkkgg.........A.....",
              "..................kkkkkkgO........AA....",
              ".................ggOgg..gg....g..gAA....",
              ".................gggg...g..gg.g..g.A....",
              ".................ggVpgAggggggAg.gg.A....",
              "..................gVpgAAiiiiAAAAAAAA....",
              "..................p.....rrrr............",
              "........................rrrr............",
              "........................rrrr............",
              "........................rrrr............",
              "........................................",
          });
}

}  // namespace
