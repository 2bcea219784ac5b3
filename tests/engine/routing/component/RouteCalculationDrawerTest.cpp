// The drawer's shared state: leg progress, the picture hand-over and its lock, and the
// progress steps that the animated drawer redraws for.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "foundation/gfx/IBitmapContext.h"
#include "tests/engine/routing/component/DrawerFixture.h"
#include "tests/support/RealWait.h"

namespace routingtest {
namespace {

// Fills the pure virtual drawing calls with nothing, so these tests see the base class's own state
// and no redraw effects.
class PlainDrawer final : public IRouteCalculationDrawer {
public:
    void ShowPlanArea() override {}
    void ZoomToPosition() override {}
    void Redraw() override {}
};

TEST(RouteCalculationDrawerBase, ProgressCountsOnlyOnceTheLegsAreKnown) {
    PlainDrawer drawer;
    EXPECT_EQ(drawer.ReportLegProgress(50), -1);
    drawer.SetLegCount(3);
    // Three legs are known but none is current yet, so the report is still refused with -1 and its
    // 50 is not stored.
    EXPECT_EQ(drawer.ReportLegProgress(50), -1);
    EXPECT_EQ(drawer.GetLegProgress(), 0);
    EXPECT_EQ(drawer.GetOverallProgress(), 0);

    drawer.SetCurrentLeg(2);
    EXPECT_EQ(drawer.ReportLegProgress(50), 0);
    EXPECT_EQ(drawer.GetLegProgress(), 50);
    EXPECT_EQ(drawer.GetOverallProgress(), 50);  // (200 + 50 - 100) / 3
    drawer.ReportProgress(100);
    // (200 + 100 - 100) / 3 is 66 in whole numbers: two of three legs are done.
    EXPECT_EQ(drawer.GetOverallProgress(), 66);

    // No legs would divide by zero.
    drawer.SetLegCount(0);
    EXPECT_EQ(drawer.ReportLegProgress(10), -1);
    // The refused 10 leaves the 100 reported before in place.
    EXPECT_EQ(drawer.GetLegProgress(), 100);
}

TEST(RouteCalculationDrawerBase, SettingTheHeldPictureAgainChangesNothing) {
    PlainDrawer drawer;
    const IBitmapContextFPtr picture = CreateBitmapContext(8, 8);
    drawer.SetCurrentBitmap(picture);
    // The count before and after shows whether the second call takes an extra reference or drops
    // one, which the pointer alone would not reveal.
    const int32_t uses = picture.UseCount();
    drawer.SetCurrentBitmap(picture);
    EXPECT_EQ(picture.UseCount(), uses);
    IBitmapContextFPtr held;
    // Getting the picture also holds its lock, so each get needs its own release, or other threads
    // could never replace the picture.
    drawer.GetCurrentBitmap(held);
    EXPECT_EQ(held.Get(), picture.Get());
    drawer.ReleaseCurrentBitmap();

    drawer.SetCurrentBitmap(IBitmapContextFPtr());
    EXPECT_FALSE(drawer.HasCurrentBitmap());
}

TEST(RouteCalculationDrawerBase, ReplacingThePictureWaitsWhileAnotherThreadHoldsIt) {
    PlainDrawer drawer;
    const IBitmapContextFPtr first = CreateBitmapContext(8, 8);
    const IBitmapContextFPtr second = CreateBitmapContext(8, 8);
    drawer.SetCurrentBitmap(first);

    IBitmapContextFPtr held;
    drawer.GetCurrentBitmap(held);
    std::atomic<bool> started{false};
    std::atomic<bool> replaced{false};
    std::thread other([&] {
        // Raised before the call that blocks, so that the bounded wait below begins only once the
        // thread is running and isn't passed by a late start.
        started = true;
        drawer.SetCurrentBitmap(second);
        replaced = true;
    });
    ASSERT_TRUE(testsupport::WaitReally([&] { return started.load(); }));
    // Bounded: the replacement must not get through while the picture is held.
    EXPECT_FALSE(testsupport::WaitReally([&] { return replaced.load(); }, std::chrono::milliseconds(100)));
    IBitmapContextFPtr again;
    // The same thread may get the picture again while it holds it, so the lock must be recursive,
    // otherwise this would hang.
    drawer.GetCurrentBitmap(again);
    EXPECT_EQ(again.Get(), first.Get());
    drawer.ReleaseCurrentBitmap();
    // Two gets need two releases. Only after the second can the other thread go on, and the join
    // would wait forever without it.
    drawer.ReleaseCurrentBitmap();
    other.join();
    EXPECT_TRUE(replaced);
    drawer.GetCurrentBitmap(again);
    EXPECT_EQ(again.Get(), second.Get());
    drawer.ReleaseCurrentBitmap();
}

// Before the reset one leg of one stands at 40, so the zeros afterwards come from the reset and
// not from a state that was never filled.
TEST(RouteCalculationDrawerBase, ResetForgetsTheLegAndTheCancelRequest) {
    PlainDrawer drawer;
    drawer.SetLegCount(1);
    drawer.SetCurrentLeg(1);
    drawer.ReportProgress(40);
    drawer.Cancel();
    EXPECT_TRUE(drawer.IsCancelled());
    drawer.Reset();
    EXPECT_FALSE(drawer.IsCancelled());
    EXPECT_EQ(drawer.GetLegProgress(), 0);
    EXPECT_EQ(drawer.GetOverallProgress(), 0);
}

using AnimatedDrawerProgressTest = DrawerFixture;

TEST_F(AnimatedDrawerProgressTest, RedrawsOnlyForStepsWorthShowing) {
    drawer.SetLeg(ITargetPtr(), ITargetPtr());
    for (const int percent : {3, 7, 9, 12}) drawer.SetLegProgress(percent);
    // SetLeg draws the 0. Then 3 is too small a step, 7 is drawn, 9 is only 2 further, and 12 is
    // drawn for being 5 past 7. The step counts from the last value drawn, not the last reported:
    // from 9 to 12 it would be 3 and not enough.
    EXPECT_EQ(drawer.redraws, (std::vector<int>{0, 7, 12}));

    // Values above 100 are cut to 100. The second 100 is drawn although nothing has moved, so the
    // threshold doesn't hold back the full value.
    drawer.SetLegProgress(150);
    drawer.SetLegProgress(100);
    EXPECT_EQ(drawer.GetLegProgress(), 100);
    EXPECT_EQ(drawer.redraws, (std::vector<int>{0, 7, 12, 100, 100}));

    drawer.SetLeg(ITargetPtr(), ITargetPtr());
    EXPECT_EQ(drawer.GetLegProgress(), 0);
    EXPECT_EQ(drawer.redraws.back(), 0);
}

TEST_F(AnimatedDrawerProgressTest, ProgressReportsGoThroughTheThreshold) {
    drawer.SetLegCount(2);
    drawer.SetCurrentLeg(2);
    drawer.ReportProgress(3);
    drawer.ReportProgress(60);
    EXPECT_EQ(drawer.redraws, (std::vector<int>{60}));
    // (200 + 60 - 100) / 2 is 80.
    EXPECT_EQ(drawer.GetOverallProgress(), 80);  // the whole route moves on every report
}

TEST_F(AnimatedDrawerProgressTest, LegTakesTheVehiclePositionWhenThereIsOne) {
    SetFix(8.5f, 47.5f);
    // Both targets are null, so the position can't be taken from them.
    drawer.SetLeg(ITargetPtr(), ITargetPtr());
    EXPECT_EQ(drawer.GetVehiclePosition(), (GeoPoint{8.5f, 47.5f}));
}

TEST_F(AnimatedDrawerProgressTest, CalculationIsShownOnlyWithAPicture) {
    drawer.BeginCalculation();
    EXPECT_FALSE(drawer.IsCalculationShown());
    drawer.SetCurrentBitmap(CreateBitmapContext(8, 8));
    EXPECT_TRUE(drawer.IsCalculationShown());
    drawer.Reset();
    EXPECT_FALSE(drawer.HasCurrentBitmap());
    EXPECT_FALSE(drawer.IsCalculationShown());
    drawer.SetCurrentBitmap(CreateBitmapContext(8, 8));
    drawer.EndCalculation();
    // The picture is still set here, but it doesn't count once the calculation has ended.
    EXPECT_FALSE(drawer.IsCalculationShown());
}

}  // namespace
}  // namespace routingtest
