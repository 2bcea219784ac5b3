/*
 * Tests how the engine reacts to positions: which of them become frames, which controllers and
 * thread it uses, and what the vehicle overlay is asked to draw. A position enters through
 * OnPosition, passes the redraw interval and is drawn by the drawing thread, which reports the
 * frame to the site. The tests wait for that report and then read the overlay log. Map content is
 * scripted away, so the log and the frame count are what is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/engine/ViewController.h"
#include "tests/engine/render/engine/EngineFixture.h"

using namespace enginetest;

namespace {

class EnginePositionTest : public EngineFixture {
protected:
    EnginePositionTest() {
        SetUpEngine();
        drawer_->scriptedKeys = {DrawFilter::kEndKey};  // frames without map content
    }
    // The vehicle headings drawn so far, from the overlay log.
    std::vector<std::string> Vehicles() {
        // Take empties the log, so the headings are gathered in vehicles_ and repeated calls still
        // return the full list. Entries of both flat and tilted vehicles pass, as both start with
        // "vehicle".
        for (const std::string& entry : log_.Take()) {
            if (entry.rfind("vehicle", 0) == 0) vehicles_.push_back(entry);
        }
        return vehicles_;
    }
    // The place stays the same, so the heading is what tells one position from another.
    void Feed(int16_t heading) { engine_->OnPosition(Fix(centre_.x, centre_.y, heading, 30)); }
    bool WaitForFrames(int frames) {
        // Waits for the exact count: one frame too many makes the wait time out instead of
        // passing.
        return site_.signal.WaitFor([&] { return site_.frames == frames; });
    }

    std::vector<std::string> vehicles_;
};

// With an interval of 3, position 1 is posted, 2 and 3 are held back and 4 is posted. Going back
// to 1 after position 6 makes position 7 count at once.
TEST_F(EnginePositionTest, IntervalPostsTheFirstAndEveryNthPosition) {
    engine_->SetController(MapDrawingEngine::kPositionWatchSlot, 0);
    ASSERT_TRUE(engine_->SetPositionRedrawInterval(3));
    Feed(1);
    // Each wait lets the posted position be drawn before the next is fed; otherwise a later post
    // could replace it.
    ASSERT_TRUE(WaitForFrames(1));
    Feed(2);
    Feed(3);
    Feed(4);
    ASSERT_TRUE(WaitForFrames(2));
    Feed(5);
    Feed(6);
    ASSERT_TRUE(engine_->SetPositionRedrawInterval(1));
    Feed(7);
    ASSERT_TRUE(WaitForFrames(3));
    EXPECT_EQ(Vehicles(), (std::vector<std::string>{"vehicle 1", "vehicle 4", "vehicle 7"}));
    EXPECT_FALSE(engine_->SetPositionRedrawInterval(0));
    EXPECT_FALSE(engine_->SetPositionRedrawInterval(-2));
}

// With an interval of 5 the second position is not due for a frame, yet the route overlay must
// hear of it. The log is read without waiting, so the report has to happen inside OnPosition.
TEST_F(EnginePositionTest, RouteOverlaySeesEveryPosition) {
    ASSERT_TRUE(engine_->SetPositionRedrawInterval(5));
    PositionInfo record = Fix(centre_.x, centre_.y);
    for (int32_t section : {3, 4}) {
        record.segmentId = section;
        engine_->OnPosition(record);
    }
    EXPECT_EQ(log_.Take(), (std::vector<std::string>{"route position 3", "route position 4"}));
}

TEST_F(EnginePositionTest, AnimationAndIntervalExcludeEachOther) {
    DrawingThread* plain = engine_->GetDrawingThread();
    ASSERT_TRUE(engine_->SetPositionRedrawInterval(4));
    engine_->SetAnimatedDrawing(true);
    DrawingThread* animated = engine_->GetDrawingThread();
    EXPECT_NE(animated, plain);
    ASSERT_NE(animated, nullptr);
    EXPECT_TRUE(animated->IsAnimated());
    // Asking for the mode already in use keeps the thread, and whatever it is playing.
    engine_->SetAnimatedDrawing(true);
    EXPECT_EQ(engine_->GetDrawingThread(), animated);
    // Setting an interval, even another one, switches the animation off and brings back a plain
    // thread.
    ASSERT_TRUE(engine_->SetPositionRedrawInterval(2));
    EXPECT_FALSE(engine_->IsAnimatedDrawing());
    ASSERT_NE(engine_->GetDrawingThread(), nullptr);
    EXPECT_FALSE(engine_->GetDrawingThread()->IsAnimated());
}

TEST_F(EnginePositionTest, ControllerSlots) {
    for (int slot = 0; slot < MapDrawingEngine::kControllerSlots; ++slot) EXPECT_FALSE(engine_->GetController(slot));
    engine_->SetController(MapDrawingEngine::kOrientationSlot, 0);
    // Holding the old controller keeps its memory in use, so the new one cannot get the same
    // address and pass for it.
    ViewControllerPtr northUp = engine_->GetController(MapDrawingEngine::kOrientationSlot);
    engine_->SetController(MapDrawingEngine::kOrientationSlot, 0);
    EXPECT_NE(engine_->GetController(MapDrawingEngine::kOrientationSlot).Get(), northUp.Get());
    engine_->SetController(MapDrawingEngine::kOrientationSlot, 1);
    ViewControllerPtr headingUp = engine_->GetController(MapDrawingEngine::kOrientationSlot);
    EXPECT_NE(dynamic_cast<HeadingUpController*>(headingUp.Get()), nullptr);
    // For the orientation slot 0 is north up, 1 heading up and 2 empties the slot.
    engine_->SetController(MapDrawingEngine::kOrientationSlot, 2);
    EXPECT_FALSE(engine_->GetController(MapDrawingEngine::kOrientationSlot));

    engine_->SetController(MapDrawingEngine::kFollowSlot, 0);
    ViewControllerPtr follow = engine_->GetController(MapDrawingEngine::kFollowSlot);
    // The follow slot differs from the orientation slot: repeating 0 keeps the controller, 2 is
    // ignored and 1 empties the slot.
    engine_->SetController(MapDrawingEngine::kFollowSlot, 0);
    EXPECT_EQ(engine_->GetController(MapDrawingEngine::kFollowSlot).Get(), follow.Get());
    engine_->SetController(MapDrawingEngine::kFollowSlot, 2);
    EXPECT_EQ(engine_->GetController(MapDrawingEngine::kFollowSlot).Get(), follow.Get());
    engine_->SetController(MapDrawingEngine::kFollowSlot, 1);
    EXPECT_FALSE(engine_->GetController(MapDrawingEngine::kFollowSlot));
    // No check follows these two calls; the test only requires that unknown slots do no harm on
    // return.
    engine_->SetController(7, 0);
    engine_->SetController(-1, 0);
}

TEST_F(EnginePositionTest, ThreeDModeRenewsZoomFollowAndTheVehicle) {
    engine_->SetController(MapDrawingEngine::kOrientationSlot, 1);
    engine_->SetController(MapDrawingEngine::kZoomSlot, 0);
    engine_->SetController(MapDrawingEngine::kFollowSlot, 0);
    ViewControllerPtr orientation = engine_->GetController(MapDrawingEngine::kOrientationSlot);
    // Zoom and follow depend on the projection and are exchanged for their perspective kinds,
    // while the orientation controller stays the same object.
    engine_->Set3DMode(true);
    EXPECT_EQ(engine_->GetController(MapDrawingEngine::kOrientationSlot).Get(), orientation.Get());
    EXPECT_NE(dynamic_cast<PerspectiveAutoZoomController*>(engine_->GetController(MapDrawingEngine::kZoomSlot).Get()),
              nullptr);
    EXPECT_NE(dynamic_cast<PerspectiveFollowController*>(engine_->GetController(MapDrawingEngine::kFollowSlot).Get()),
              nullptr);
    site_.position = Fix(centre_.x, centre_.y, 12, 30);
    // Draws on the calling thread from the site's position, so the log can be read without a wait.
    engine_->Draw(false);
    EXPECT_EQ(Vehicles(), std::vector<std::string>{"vehicle3d 12"});
}

TEST_F(EnginePositionTest, CheckRedrawNeedsAValidPosition) {
    engine_->SetController(MapDrawingEngine::kPositionWatchSlot, 0);
    // The site has no fix yet. Once it has one the first check reports a change, and the second
    // finds the same position and reports none.
    EXPECT_FALSE(engine_->CheckRedraw());
    site_.position = Fix(centre_.x, centre_.y, 12, 30);
    EXPECT_TRUE(engine_->CheckRedraw());
    EXPECT_FALSE(engine_->CheckRedraw());
}

TEST_F(EnginePositionTest, AutoZoomTableStartsWithTheFiveDefaults) {
    const AutoZoomTable& table = engine_->GetAutoZoomTable();
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table.front().speed, 120);
    EXPECT_EQ(table.back().flatScale, 0.2);
    EXPECT_EQ(table[1].params, (PerspectiveParams{52, 150, 0}));
    // An empty table is answered with false but still replaces the defaults, so the table is empty
    // afterwards.
    EXPECT_FALSE(engine_->SetAutoZoomTable({}));
    EXPECT_TRUE(engine_->GetAutoZoomTable().empty());
}

TEST_F(EnginePositionTest, SuspendedThreadMovesTheViewWithoutFrames) {
    engine_->SetController(MapDrawingEngine::kFollowSlot, 0);
    engine_->SuspendDrawing(true);
    const GeoPoint east{centre_.x + 0.002f, centre_.y};
    engine_->OnPosition(Fix(east.x, east.y, 0, 30));
    // No frame is drawn, so no signal comes and the view has to be polled. The new position must
    // arrive at the middle of the 320 by 240 view, at (160, 120).
    EXPECT_TRUE(Eventually([&] { return engine_->GeoToScreen(east) == ScreenPoint{kWidth / 2, kHeight / 2}; }));
    EXPECT_EQ(drawer_->draws, 0);
    engine_->SuspendDrawing(false);
    engine_->RequestRedraw();
    // The position held back while suspended may draw a frame of its own before the request's,
    // so drawing has resumed once there is at least one.
    EXPECT_TRUE(site_.signal.WaitFor([&] { return site_.frames >= 1; }));
}

}  // namespace
