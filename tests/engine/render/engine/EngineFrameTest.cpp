#include <gtest/gtest.h>

#include "engine/render/view/IProjection.h"
#include "platform/time/Clock.h"
#include "tests/engine/render/engine/EngineFixture.h"

using namespace enginetest;

namespace {

// Real frames of the mini map, drawn by the drawing thread, against the render map's own.
class EngineFrameTest : public EngineFixture {
protected:
    EngineFrameTest() { SetUpEngine(false); }

    platform::VirtualClock clock_;
};

TEST_F(EngineFrameTest, PositionDrawsTheRenderMapsFrameOfTheView) {
    engine_->SetController(MapDrawingEngine::kPositionWatchSlot, 0);
    engine_->OnPosition(Fix(centre_.x, centre_.y, 0, 30));
    ASSERT_TRUE(site_.signal.WaitFor([&] { return site_.frames == 1; }));
    const std::string engineFrame = BitmapDigest();
    std::unique_ptr<IProjection> projection = engine_->GetProjection();
    EXPECT_EQ(engineFrame, DirectDigest(*projection));
    EXPECT_EQ(drawer_->draws, 1);
    // The frame shows the map's elements: elsewhere it looks different.
    projection->SetCenter(GeoPointMicro{world_.x0 + 1000, world_.y0 + 1000});
    EXPECT_NE(engineFrame, DirectDigest(*projection));
}

TEST_F(EngineFrameTest, AnimationDrawsTenFramesEndingAtTheLastPrediction) {
    engine_->SetAnimatedDrawing(true);
    engine_->SetController(MapDrawingEngine::kFollowSlot, 0);
    const PositionInfo record = Fix(centre_.x, centre_.y, 0, 30);
    engine_->OnPosition(record);
    // One 80 ms slot per drawn frame, once the thread sleeps on the clock.
    int advancedFor = 0;
    while (site_.frames < 10) {
        ASSERT_TRUE(site_.signal.WaitFor([&] { return site_.frames > advancedFor; }));
        if (site_.frames == 10) break;
        ASSERT_TRUE(clock_.WaitForWaiters(1));
        advancedFor = site_.frames;
        clock_.Advance(80);
    }
    const GeoPoint last = record.predictedPoints[9];
    EXPECT_EQ(engine_->GeoToScreen(last), (ScreenPoint{kWidth / 2, kHeight / 2}));
    const std::string engineFrame = BitmapDigest();
    std::unique_ptr<IProjection> projection = engine_->GetProjection();
    EXPECT_EQ(engineFrame, DirectDigest(*projection));
    engine_.reset();
    EXPECT_EQ(site_.frames, 10);
    EXPECT_EQ(drawer_->draws, 10);
}

}  // namespace
