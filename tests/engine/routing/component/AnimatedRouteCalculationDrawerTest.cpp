// The map screen's drawer: freezing the plan's area as the picture, and the zoom from the
// map view to the vehicle position.
#include <gtest/gtest.h>

#include "engine/routing/plan/RouteManagerImpl.h"
#include "engine/routing/targets/Target.h"
#include "tests/engine/routing/component/DrawerFixture.h"

namespace routingtest {
namespace {

using PixelRect = AnimatedRouteCalculationDrawer::PixelRect;

class ShowPlanAreaTest : public DrawerFixture {
protected:
    IRouteManagerPtr PlanThrough(std::vector<GeoPoint> points) {
        IRouteManagerPtr plan = RouteManagerImpl::Create(targets_.link);
        for (const GeoPoint& at : points) {
            ITargetPtr stop = Target::Create(targets_.link);
            EXPECT_TRUE(stop->SetKind(ITarget::kCurrentPosition, &at));
            EXPECT_TRUE(plan->Insert(std::move(stop), IRouteManager::kAppend));
        }
        return plan;
    }

    targettest::LinkHolder targets_;
};

TEST_F(ShowPlanAreaTest, ShowsThePlanAndDrawsWithTheManagersListenerOff) {
    CountingListener listener(*link_);
    listener.Connect();
    manager.listener = &listener;
    manager.mapRect = ScreenRect{10, 20, 300, 200};
    controller.plan = PlanThrough({{8.4f, 47.4f}, {8.6f, 47.6f}});

    drawer.ShowPlanArea();

    GeoRect expected;
    controller.plan->GetBoundingRect(&expected, false);
    ASSERT_EQ(Map().shown.size(), 1u);
    EXPECT_EQ(Map().shown[0].first, expected);
    EXPECT_EQ(Map().shown[0].second, manager.mapRect);
    EXPECT_EQ(log, (std::vector<std::string>{"show", "suspend", "redraw 1 listeners 0", "resume"}));
    EXPECT_EQ(Map().listeners.Count(), 1u);

    // The snapshot: a picture of its own in the map bitmap's size.
    IBitmapContextFPtr picture;
    drawer.GetCurrentBitmap(picture);
    drawer.ReleaseCurrentBitmap();
    ASSERT_TRUE(picture);
    EXPECT_NE(picture.Get(), Map().bitmap.Get());
    EXPECT_EQ(picture->GetWidth(), kWidth);
    EXPECT_EQ(picture->GetHeight(), kHeight);
    EXPECT_EQ(Map().locks, Map().unlocks);
}

TEST_F(ShowPlanAreaTest, WithoutMapRectangleShowsOnTheWholeViewAndKeepsAPictureItHas) {
    controller.plan = PlanThrough({{8.4f, 47.4f}, {8.6f, 47.6f}});
    const IBitmapContextFPtr own = CreateBitmapContext(8, 8);
    drawer.SetCurrentBitmap(own);
    drawer.ShowPlanArea();
    ASSERT_EQ(Map().shown.size(), 1u);
    EXPECT_FALSE(Map().shown[0].second.has_value());
    IBitmapContextFPtr picture;
    drawer.GetCurrentBitmap(picture);
    drawer.ReleaseCurrentBitmap();
    EXPECT_EQ(picture.Get(), own.Get());
}

TEST_F(ShowPlanAreaTest, MissingMapControlOrMapBitmapGivesNoPicture) {
    Map().bitmap = IBitmapContextFPtr();
    drawer.ShowPlanArea();
    EXPECT_FALSE(drawer.HasCurrentBitmap());
    EXPECT_EQ(Map().locks, Map().unlocks);

    link_->withMapControl = false;
    drawer.ShowPlanArea();
    drawer.ZoomToPosition();
    EXPECT_FALSE(drawer.HasCurrentBitmap());
}

using ZoomToPositionTest = DrawerFixture;

TEST_F(ZoomToPositionTest, FramesCloseInOnThePositionThenTheZoomedMapGrowsOut) {
    SetFix(8.5f, 47.5f);
    RunZoom(500);

    const PixelRect target = drawer.GetTargetRect();
    // The vehicle's 0.0004 x 0.0004 degrees are a tenth of the view's width and a fifth of
    // its height (about 640 x 640 in single precision); widened to the canvas's 2:1.
    EXPECT_NEAR(target.bottom - target.top, 640, 10);
    EXPECT_NEAR(target.right - target.left, 2 * (target.bottom - target.top), 2);
    EXPECT_NEAR((target.left + target.right) / 2, kWidth * 50, 4);
    EXPECT_NEAR((target.top + target.bottom) / 2, kHeight * 50, 4);

    // Phase 1: frames for 100, 75, 50, 25 and the final 0, each black, then white 2 pixels
    // right and down.
    const std::vector<Polyline>& lines = canvas->lines;
    ASSERT_EQ(lines.size(), 10u);
    std::vector<PixelRect> frames;
    for (size_t i = 0; i < lines.size(); i += 2) {
        const Polyline& black = lines[i];
        const Polyline& white = lines[i + 1];
        EXPECT_EQ(black.colour, 0x000000u);
        EXPECT_EQ(white.colour, 0xFFFFFFu);
        EXPECT_EQ(black.width, AnimatedRouteCalculationDrawer::kFrameLineWidth);
        ASSERT_EQ(black.points.size(), 5u);
        EXPECT_EQ(black.points.front(), black.points.back());
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(white.points[k], (ViewPoint{black.points[k].x + 200, black.points[k].y + 200}));
        }
        frames.push_back(PixelRect{black.points[0].x, black.points[0].y, black.points[2].x, black.points[2].y});
    }
    EXPECT_EQ(frames.front(), (PixelRect{0, 0, kWidth * 100, kHeight * 100}));
    EXPECT_EQ(frames[2], AnimatedRouteCalculationDrawer::FrameRect(target, kWidth, kHeight, 50));
    EXPECT_EQ(frames.back(), target);

    // Each phase-1 round first lays the map down; phase 2 then stretches the zoomed map
    // from the target rectangle out to the whole canvas.
    ASSERT_EQ(canvas->scaled.size(), 10u);
    const ScaledDraw& whole = canvas->scaled[0];
    EXPECT_EQ(whole.centre, (ViewPoint{kWidth * 50, kHeight * 50}));
    const ScaledDraw& first = canvas->scaled[5];
    EXPECT_EQ(first.width, (target.right - target.left) / 100);
    EXPECT_EQ(first.height, (target.bottom - target.top) / 100);
    const ScaledDraw& last = canvas->scaled.back();
    EXPECT_EQ(last.centre, (ViewPoint{kWidth * 50, kHeight * 50}));
    EXPECT_EQ(last.width, kWidth);
    EXPECT_EQ(last.height, kHeight);

    EXPECT_EQ(canvas->locks, canvas->unlocks);
    EXPECT_EQ(Map().locks, Map().unlocks);
    EXPECT_EQ(Map().surfaceSizes, (std::vector<std::pair<int, int>>{{kWidth, kHeight}}));
    EXPECT_EQ(manager.viewChanges, 11);  // a refresh per round and one for the plain map
    ASSERT_FALSE(Map().shown.empty());
    EXPECT_NEAR(Map().shown.back().first.x0, 8.4998f, 1e-5f);
    EXPECT_TRUE(drawer.HasCurrentBitmap());
}

// The drawing thread locks the canvas, then the map bitmap: no round may lock them the other
// way round, or the two threads wait for each other.
TEST_F(ZoomToPositionTest, NoRoundLocksTheCanvasWhileHoldingTheMapBitmap) {
    canvas->mapBitmapHeld = [this] { return Map().locks > Map().unlocks; };
    SetFix(8.5f, 47.5f);
    RunZoom(500);
    ASSERT_GT(canvas->scaled.size(), 2u);
    EXPECT_EQ(canvas->locksUnderMapBitmap, 0);
    EXPECT_EQ(Map().locks, Map().unlocks);
}

TEST_F(ZoomToPositionTest, EachPhaseLastsItsTimeInTenMillisecondWaits) {
    SetFix(8.5f, 47.5f);
    RunZoom(AnimatedRouteCalculationDrawer::kFrameWaitMs);
    // 200 rounds per phase at 10 ms (the last at 99), then one more for 0 and for 100.
    EXPECT_EQ(canvas->lines.size(), 402u);
    EXPECT_EQ(clock.Now(), 4000u);
    EXPECT_EQ(canvas->lines[400].points[0], (ViewPoint{drawer.GetTargetRect().left, drawer.GetTargetRect().top}));
}

TEST_F(ZoomToPositionTest, ResetDropsTheCanvasSoTheNextZoomMakesANewOne) {
    SetFix(8.5f, 47.5f);
    RunZoom(1000);
    drawer.Reset();
    EXPECT_FALSE(drawer.HasCurrentBitmap());
    RunZoom(1000);
    EXPECT_EQ(Map().surfaceSizes.size(), 2u);
}

TEST_F(ZoomToPositionTest, WithoutAFixOnlyTheMapIsDrawn) {
    RunZoom(500);
    EXPECT_EQ(log, (std::vector<std::string>{"redraw 1 listeners 0"}));
    EXPECT_TRUE(canvas->lines.empty());
    EXPECT_FALSE(drawer.HasCurrentBitmap());
}

TEST_F(ZoomToPositionTest, NoAnimationWhenThePositionCrossesTheViewOrHasNoHeight) {
    SetFix(kView.x0 + 0.0001f, 47.5f);
    RunZoom(500);
    EXPECT_TRUE(canvas->lines.empty());
    EXPECT_TRUE(Map().surfaceSizes.empty());

    // A rectangle that projects onto one row would divide by zero.
    SetFix(8.5f, 47.5f);
    canvas->flat = true;
    RunZoom(500);
    EXPECT_TRUE(canvas->lines.empty());
    EXPECT_TRUE(Map().shown.empty());
}

TEST(AnimatedDrawerAspect, RectanglesOrCanvasesWithoutHeightAreNotFitted) {
    PixelRect rect{0, 0, 100, 0};
    EXPECT_FALSE(AnimatedRouteCalculationDrawer::FitToAspect(rect, 64, 32));
    rect = PixelRect{0, 0, 100, 100};
    EXPECT_FALSE(AnimatedRouteCalculationDrawer::FitToAspect(rect, 64, 0));
    ASSERT_TRUE(AnimatedRouteCalculationDrawer::FitToAspect(rect, 32, 64));
    EXPECT_EQ(rect, (PixelRect{0, -50, 100, 150}));
}

}  // namespace
}  // namespace routingtest
