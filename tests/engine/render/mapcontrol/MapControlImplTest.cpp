/*
 * Drives the map control through its public calls and checks the modes, scale and centre it
 * reports, the controllers in the engine's slots and what reaches the fake drawer, core and
 * overlays. Nearly every case starts with InitControl, changes a field of a fake or calls a
 * setter, and redraws when the effect shows in a frame alone. A recurring theme is how calls
 * influence each other, for example a manual move that ends following. Tests that lend a route
 * plan take it back before it is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/engine/ViewController.h"
#include "engine/render/mapcontrol/IPoiCategoryTypes.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/tmc/icons/TmcEventIconStore.h"
#include "tests/engine/render/mapcontrol/MapControlFixture.h"
#include "tests/support/FakeRoute.h"

namespace {

using namespace mapcontroltest;

class MapControlTest : public MapControlFixture {
protected:
    bool HasController(int slot) { return static_cast<bool>(Engine().GetController(slot)); }
};

// An unknown mode differs from a real 0. The getter says 0 in both cases, but the controllers of
// the earlier mode stay in their slots, whereas setting follow mode 0 removes the follow
// controller.
TEST_F(MapControlTest, UnknownModesAreStoredAsZeroAndLeaveTheControllers) {
    InitControl();
    control_->SetFollowMode(1);
    control_->SetOrientationMode(2);
    ASSERT_TRUE(HasController(MapDrawingEngine::kFollowSlot));
    ASSERT_TRUE(HasController(MapDrawingEngine::kOrientationSlot));
    control_->SetFollowMode(5);
    control_->SetOrientationMode(7);
    EXPECT_EQ(control_->GetFollowMode(), 0);
    EXPECT_EQ(control_->GetOrientationMode(), 0);
    EXPECT_TRUE(HasController(MapDrawingEngine::kFollowSlot));
    EXPECT_TRUE(HasController(MapDrawingEngine::kOrientationSlot));
}

TEST_F(MapControlTest, FollowModesSetTheirControllers) {
    InitControl();
    struct Case {
        int mode;
        bool follow, zoom, watch;
    };
    // Mode 2 is mode 1 plus automatic zoom. The position watch exists in mode 0 alone, where
    // nothing follows the vehicle. Going through 0, 1 and 2 on one control also shows that each
    // change clears what the previous mode had set.
    for (const Case& c : {Case{0, false, false, true}, Case{1, true, false, false}, Case{2, true, true, false}}) {
        control_->SetFollowMode(c.mode);
        EXPECT_EQ(HasController(MapDrawingEngine::kFollowSlot), c.follow) << c.mode;
        EXPECT_EQ(HasController(MapDrawingEngine::kZoomSlot), c.zoom) << c.mode;
        EXPECT_EQ(HasController(MapDrawingEngine::kPositionWatchSlot), c.watch) << c.mode;
    }
}

TEST_F(MapControlTest, ManualZoomEndsAutomaticZoomAndMovesEndFollowing) {
    InitControl();
    control_->SetScale(100.0);
    control_->SetFollowMode(2);
    control_->ZoomIn();
    // Zooming by hand drops the automatic zoom but not the following, so mode 2 becomes 1 and not
    // 0.
    EXPECT_EQ(control_->GetFollowMode(), 1);
    // One zoom step is a factor of 4: 100 / 4 = 25, and 25 * 4 leads back to 100.
    EXPECT_DOUBLE_EQ(control_->GetScale(), 25.0);
    control_->ZoomOut();
    EXPECT_DOUBLE_EQ(control_->GetScale(), 100.0);
    control_->SetOrientationMode(2);
    control_->SetCenter(centre_);
    EXPECT_EQ(control_->GetFollowMode(), 0);
    EXPECT_EQ(control_->GetOrientationMode(), 0);
    // SetCenter has just cleared both modes, so they are set again to see that scrolling clears
    // them too.
    control_->SetFollowMode(1);
    control_->SetOrientationMode(2);
    control_->SetScale(5.0);  // small enough to scroll inside the map
    const GeoPoint before = control_->GetCenter();
    control_->ScrollUp();
    EXPECT_GT(control_->GetCenter().y, before.y);
    EXPECT_EQ(control_->GetFollowMode(), 0);
    EXPECT_EQ(control_->GetOrientationMode(), 0);
    control_->SetFollowMode(1);
    control_->ShowArea(GeoRect{8.45f, 49.45f, 8.55f, 49.55f});
    EXPECT_EQ(control_->GetFollowMode(), 0);
    // ShowArea ends following like the other moves but leaves orientation mode 1, where SetCenter
    // and scrolling leave 0.
    EXPECT_EQ(control_->GetOrientationMode(), 1);
}

TEST_F(MapControlTest, RotationReducesOnlyFullTurns) {
    InitControl();
    control_->SetOrientationMode(1);
    // Whole turns are taken off and the sign is kept: 725 - 2 * 360 = 5 and 360 gives 0, but -30
    // stays -30 and does not become 330.
    for (const auto& [angle, expected] : {std::pair{725.0, 5.0}, {360.0, 0.0}, {-30.0, -30.0}, {359.5, 359.5}}) {
        control_->SetRotation(angle);
        EXPECT_NEAR(control_->GetRotation(), expected, 1e-9) << angle;
        // Setting an angle by hand ends the orientation mode, which was 1 before the loop.
        EXPECT_EQ(control_->GetOrientationMode(), 0);
    }
}

TEST_F(MapControlTest, DragRectanglesZoomInOrOutAroundTheirCentre) {
    InitControl();
    control_->SetCenter(centre_);
    control_->SetScale(50.0);
    // An ordinary drag over a quarter of the screen shows that part.
    control_->ZoomToScreenRect(ScreenRect{80, 60, 160, 120});
    // A smaller scale shows a smaller area, so zooming in lowers the value.
    EXPECT_LT(control_->GetScale(), 50.0 * 0.5);
    const double zoomedIn = control_->GetScale();
    // Dragged from the lower right to the upper left: zooms out, the drag's centre stays.
    const ScreenRect back{160, 120, 80, 60};
    // Taken before the zoom, since the conversion depends on the current view. The middle of the
    // drag is (160 + 80) / 2 = 120 and (120 + 60) / 2 = 90.
    const GeoPoint dragCentre = control_->ScreenToGeo(ScreenPoint{120, 90});
    control_->ZoomToScreenRect(back);
    EXPECT_GT(control_->GetScale(), zoomedIn * 2.0);
    const GeoPoint centre = control_->GetCenter();
    EXPECT_NEAR(centre.x, dragCentre.x, 0.0005);
    EXPECT_NEAR(centre.y, dragCentre.y, 0.0005);
}

TEST_F(MapControlTest, AreaInAScreenPartScalesToThePartAndMovesItsCentre) {
    InitControl();
    const GeoRect area{8.48f, 49.49f, 8.52f, 49.51f};
    control_->ShowArea(area);
    const double whole = control_->GetScale();
    // The right half of the screen: the area gets the half's width.
    const ScreenRect half{enginetest::kWidth / 2, 0, enginetest::kWidth, enginetest::kHeight};
    EXPECT_TRUE(control_->ShowAreaInScreenRect(area, &half));
    // The same area has to fit into half the pixels across, so each pixel covers more ground and
    // the scale grows.
    EXPECT_GT(control_->GetScale(), whole);
    const ScreenPoint middle = control_->Engine().GeoToScreen(area.Center());
    // The area's centre moves to the middle of the right half, three quarters of the way across
    // the screen. Two pixels of tolerance allow for rounding.
    EXPECT_NEAR(middle.x, (half.left + half.right) / 2, 2);
    EXPECT_NEAR(middle.y, enginetest::kHeight / 2, 2);
}

TEST_F(MapControlTest, UnusableScreenRectanglesShowTheAreaOnTheWholeScreen) {
    InitControl();
    const GeoRect area{8.48f, 49.49f, 8.52f, 49.51f};
    control_->ShowArea(area);
    const double whole = control_->GetScale();
    const GeoPoint centre = control_->GetCenter();
    // Starts left of the screen, so it is refused although most of it is visible. The next two
    // have no height and no width, which would leave nothing to scale the area to.
    const ScreenRect outside{-10, 0, 100, 100};
    const ScreenRect flat{10, 50, 200, 50};
    const ScreenRect thin{10, 10, 10, 200};
    // The cast gives null the same type as the other entries; a braced list of mixed types would
    // not compile in this loop.
    for (const ScreenRect* rect : {static_cast<const ScreenRect*>(nullptr), &outside, &flat, &thin}) {
        // The scale is moved away each time, so the result of the previous round cannot pass for
        // this one's.
        control_->SetScale(3.0);
        EXPECT_TRUE(control_->ShowAreaInScreenRect(area, rect));
        EXPECT_NEAR(control_->GetScale(), whole, whole * 1e-9);
        EXPECT_EQ(control_->GetCenter(), centre);
        EXPECT_EQ(control_->GetOrientationMode(), 1);
    }
}

// A named road on which taps land.
class TapTest : public MapControlTest {
protected:
    TapTest() {
        // The road runs due east along latitude 49.50 from 8.49 to 8.51. It needs a name, because
        // the kind of result a tap gives depends on it.
        nearbytest::FakeElement& road = core_.map.Add(7, 1200, 1, {{8.49f, 49.50f}, {8.51f, 49.50f}});
        road.display = {L"Hauptstrasse"};
        core_.map.bounds = GeoRect{8.0f, 49.0f, 9.0f, 50.0f};
    }
};

TEST_F(TapTest, RepeatedTapsAnswerTheCachedTargetUntilTheScaleChanges) {
    InitControl();
    control_->SetScale(2.0);
    // 0.00002 degrees north of the road, about 2 metres, so the tap is near the line but not on
    // it.
    const GeoPoint tap{8.50f, 49.50002f};
    ITargetPtr first = control_->GetTargetAt(tap);
    ASSERT_TRUE(first);
    const size_t queries = core_.map.queries.size();
    ITargetPtr second = control_->GetTargetAt(tap);
    ASSERT_TRUE(second);
    EXPECT_EQ(core_.map.queries.size(), queries);
    EXPECT_EQ(core_.targetsMade, 1);
    // The stored answer saves the query and the call of the factory, yet the caller gets another
    // target object each time and does not share the first one.
    EXPECT_NE(first.Get(), second.Get());
    // The new scale makes the stored answer stale, so the same point is searched again and a
    // second target is made.
    control_->ZoomOut();
    EXPECT_TRUE(control_->GetTargetAt(tap));
    EXPECT_GT(core_.map.queries.size(), queries);
    EXPECT_EQ(core_.targetsMade, 2);
    // The line is named and not one of the unwrapped codes: a street element inside a
    // near-point result.
    GeoResultPtr result = second->GetSearchResult(false);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetKind(), 10);
    // The kind 10 result is the outer one, and the street element that was found is reached
    // through its parent.
    ASSERT_TRUE(result->GetParent());
    EXPECT_EQ(result->GetParent()->GetKind(), GeoResult::kStreetElement);
}

TEST_F(TapTest, WithoutAnOpenCoreTapsAndTrafficAnswerNothing) {
    InitControl();
    core_.open = false;
    // A traffic service is present, so the closed core is what keeps the traffic display off.
    core_.traffic = TmcMessageService::Create();
    EXPECT_FALSE(control_->FindElementAt(GeoPoint{8.50f, 49.50f}));
    EXPECT_FALSE(control_->GetTargetAt(GeoPoint{8.50f, 49.50f}));
    control_->SetTrafficDisplay(true);
    EXPECT_FALSE(control_->IsTrafficDisplayed());
    PositionInfo out;
    EXPECT_FALSE(control_->GetCurrentPosition(out));
    EXPECT_EQ(core_.targetsMade, 0);
}

TEST_F(MapControlTest, LandmarkFileEmptyKeepsAndAtSignUnloads) {
    // Init is left out: the file name can be set and read on a control that has not been
    // initialised.
    MakeControl();
    control_->SetLandmarkFile(L"\\lm\\city.lmk");
    EXPECT_EQ(control_->GetLandmarkFile(), L"\\lm\\city.lmk");
    // An empty name means no change. Unloading needs the at sign, after which the getter answers
    // an empty name.
    control_->SetLandmarkFile(L"");
    EXPECT_EQ(control_->GetLandmarkFile(), L"\\lm\\city.lmk");
    control_->SetLandmarkFile(L"@");
    EXPECT_EQ(control_->GetLandmarkFile(), L"");
}

// A category described either by a list of types or by a range from first to last. The flag
// chooses which description counts, and the range can still be read when the list is in force.
class Category final : public GeoResult, public IPoiCategoryTypes {
public:
    Category(int kind, std::vector<uint32_t> types, uint32_t first, uint32_t last, bool explicitSet)
        : GeoResult(kind), types_(std::move(types)), first_(first), last_(last), explicit_(explicitSet) {}
    // An explicit list has types if it is not empty. A range includes both ends, so first equal to
    // last is one type and first above last is none.
    bool HasTypes() override { return explicit_ ? !types_.empty() : first_ <= last_; }
    // Null tells the caller to use the range instead.
    const std::vector<uint32_t>* GetExplicitTypes() override { return explicit_ ? &types_ : nullptr; }
    uint32_t GetFirstType() override { return first_; }
    uint32_t GetLastType() override { return last_; }

private:
    std::vector<uint32_t> types_;
    uint32_t first_, last_;
    bool explicit_;
};

TEST_F(MapControlTest, PoiCategoriesGiveTheirExplicitSetOrTheirWholeRange) {
    InitControl();
    drawer_->scriptedKeys = {0};
    // The types on offer. 300, 303 and 401 are there to be left out: the first two lie in the
    // first category's range, which its explicit set overrides.
    drawer_->scriptedTypes = {300, 301, 302, 303, 400, 401, 500};
    const std::vector<GeoResultPtr> categories = {
        GeoResultPtr(new Category(13, {400}, 300, 303, true)),   // the set, not its range
        GeoResultPtr(new Category(14, {}, 301, 302, false)),     // both ends included
        GeoResultPtr(new Category(9, {}, 500, 500, false)),      // not a category
        nullptr,
    };
    control_->SetPOIVisibility(true, &categories);
    control_->Redraw(true);
    // 400 comes from the set and 301 and 302 from the range, while 500 is missing because kind 9
    // is ignored. The null entry is skipped. The order is ascending, not that of the categories.
    EXPECT_EQ(drawer_->drawnTypes, (std::vector<uint32_t>{301, 302, 400}));
    EXPECT_TRUE(Engine().ArePOIsVisible());
    control_->SetPOIVisibility(false, &categories);
    control_->Redraw(true);
    EXPECT_TRUE(drawer_->drawnTypes.empty());
    EXPECT_FALSE(Engine().ArePOIsVisible());
}

TEST_F(MapControlTest, NightModeAppliesTheModesLabelFontOnlyOnAChange) {
    InitControl();
    MapViewSettings settings;
    settings.dayLabelFont.apply = settings.dayLabelFont.useFont = true;
    settings.dayLabelFont.value1 = 11;
    settings.nightLabelFont.apply = settings.nightLabelFont.useFont = true;
    settings.nightLabelFont.value1 = 17;
    control_->SetViewSettings(settings);
    // The label text colour tells which setting was applied last.
    auto textColour = [&] {
        platform::gdi::LogFont font;
        uint32_t text = 0, halo = 0;
        Engine().GetLabelFont(font, text, halo);
        return text;
    };
    // The settings took effect at once: the control is in day mode, so the day colour 11 is in
    // use.
    EXPECT_EQ(textColour(), 11u);
    // 23 belongs to neither setting and is put into the engine behind the control's back. It
    // survives a switch to the mode already in force and is replaced by 17 on the real change.
    Engine().SetLabelFont(platform::gdi::LogFont(), 23, 0);
    control_->SetNightMode(false);
    EXPECT_EQ(textColour(), 23u);
    control_->SetNightMode(true);
    EXPECT_TRUE(control_->IsNightMode());
    EXPECT_EQ(textColour(), 17u);
}

class RouteTest : public MapControlTest {
protected:
    // A target with a route of one leg, in contrast to a bare Target::Create, which has none.
    ITargetPtr TargetWithRoute() {
        ITargetPtr target = Target::Create(nullptr);
        target->SetRouteResult(testsupport::MakeFakeRouteResult({{1, 100, {{8.49f, 49.50f}, {8.51f, 49.50f}}}}), false);
        return target;
    }
    // Routes handed to the overlay by one frame.
    std::vector<int> DrawnRoutes() {
        // Cleared first, so the answer covers this one frame. There is one entry for each drawing
        // call: {2} is one drawing with two routes, and {0} is a drawing with an empty list, which
        // differs from no drawing at all.
        recorder_->drawnRoutes.clear();
        control_->Redraw(true);
        return recorder_->drawnRoutes;
    }
};

TEST_F(RouteTest, RouteAvailabilityDrivesWhatIsDrawn) {
    InitControl();
    drawer_->scriptedKeys = {0x10001};
    auto* plan = new FakeRouteManager;
    std::unique_ptr<FakeRouteManager> owner(plan);
    // The first target has no route, so three targets give two routes to draw.
    plan->targets = {Target::Create(nullptr), TargetWithRoute(), TargetWithRoute()};
    plan->current = 2;
    control_->SetRouteManager(Borrow<IRouteManager>(plan));
    // No route available: every leg with a route, beneath the classes.
    EXPECT_EQ(DrawnRoutes(), (std::vector<int>{2}));
    // Availability alone does not change the list yet. The frame still holds both legs until
    // OnRouteChanged reduces it to the current one.
    control_->OnRouteAvailable(true);
    EXPECT_EQ(DrawnRoutes(), (std::vector<int>{2}));
    control_->OnRouteChanged();
    EXPECT_EQ(DrawnRoutes(), (std::vector<int>{1}));
    control_->OnRouteAvailable(false);
    // Withdrawing the route empties the list at once, without going back to the two legs shown at
    // first.
    EXPECT_EQ(DrawnRoutes(), (std::vector<int>{0}));
    // The control outlives this test body and the plan does not, so the borrowed pointer is taken
    // back.
    control_->SetRouteManager(nullptr);
}

TEST_F(RouteTest, RouteOverviewShowsThePlansBounds) {
    InitControl();
    auto plan = std::make_unique<FakeRouteManager>();
    control_->SetRouteManager(Borrow<IRouteManager>(plan.get()));
    // An empty plan has nothing to show, and the call answers false.
    EXPECT_FALSE(control_->ShowRouteOverview(true, nullptr));
    plan->targets = {TargetWithRoute()};
    plan->bounds = GeoRect{8.48f, 49.49f, 8.52f, 49.51f};
    EXPECT_TRUE(control_->ShowRouteOverview(true, nullptr));
    // The plan was asked for the bounds of all legs and not of the current one.
    EXPECT_FALSE(plan->boundsAskedForCurrentLeg);
    const GeoRect visible = control_->GetVisibleArea();
    // The shown area may be wider than the bounds, because the screen's shape differs from theirs,
    // but it must not cut them off.
    EXPECT_LE(visible.x0, 8.48f);
    EXPECT_GE(visible.x1, 8.52f);
    control_->SetRouteManager(nullptr);
}

TEST_F(MapControlTest, OnlyPositionsWithAFixAreKept) {
    InitControl();
    PositionInfo noFix = enginetest::Fix(8.6f, 49.6f);
    // This value alone turns the position into one without a fix, which the next line confirms
    // before the test relies on it.
    noFix.hdop = -100.0f;
    ASSERT_NE(noFix.GetFixState(), PositionInfo::kFixStateFix);
    control_->OnPosition(noFix);
    core_.gps = noFix;
    PositionInfo out;
    EXPECT_FALSE(control_->GetCurrentPosition(out));
    EXPECT_NE(out.GetFixState(), PositionInfo::kFixStateFix);
    control_->OnPosition(enginetest::Fix(8.5f, 49.5f));
    // False means that the core has no current fix, but out is still filled with the last kept
    // position, here 8.5. Callers can show a last known place and still tell that it is not live.
    EXPECT_FALSE(control_->GetCurrentPosition(out));
    EXPECT_FLOAT_EQ(out.longitude, 8.5f);
    core_.gps = enginetest::Fix(8.51f, 49.5f);
    // With a fix from the core the answer is true, and its 8.51 takes precedence over the kept
    // 8.5.
    EXPECT_TRUE(control_->GetCurrentPosition(out));
    EXPECT_FLOAT_EQ(out.longitude, 8.51f);
    core_.hasGps = false;
    EXPECT_FALSE(control_->GetCurrentPosition(out));
}

TEST_F(MapControlTest, HighlightedElementsKeepTheLow28Bits) {
    InitControl();
    drawer_->scriptedKeys = {0x10000, 0x10001};
    // 0x0ABCDEF1 uses all seven hex digits that 28 bits can hold. The second argument of Make
    // differs between the entries and must not show up in the ids that reach the drawer.
    control_->SetHighlightedElements({RouteBlockEntry::Make(0x0ABCDEF1, 1), RouteBlockEntry::Make(5, 0)});
    control_->Redraw(true);
    EXPECT_EQ(drawer_->highlighted, (std::vector<int32_t>{0x0ABCDEF1, 5}));
}

}  // namespace

namespace {

using namespace mapcontroltest;

class TrafficDisplayTest : public MapControlFixture {
protected:
    TrafficDisplayTest() { core_.traffic = TmcMessageService::Create(); }
    ~TrafficDisplayTest() override {
        // The control is destroyed before the icon store, so no traffic display is left when the
        // store goes. The store is shared by the whole process and would otherwise carry over into
        // the next test.
        control_.reset();
        TmcEventIconStore::DestroyInstance();
    }
    // Adds up all the listener lists of the service, so a listener left behind in any of them is
    // noticed.
    size_t Subscriptions() {
        TmcMessageService& service = *core_.traffic;
        return service.AddedListeners().Count() + service.ChangedListeners().Count() +
               service.RemovedListeners().Count() + service.EnumerationListeners().Count();
    }
};

TEST_F(TrafficDisplayTest, WithoutTheIconStoreNothingIsSubscribed) {
    // Makes sure that the store is absent, whatever ran before in the same process.
    TmcEventIconStore::DestroyInstance();
    InitControl();
    control_->SetTrafficDisplay(true);
    // Asking twice shows that the refused first attempt left nothing half switched on.
    control_->SetTrafficDisplay(true);
    EXPECT_FALSE(control_->IsTrafficDisplayed());
    EXPECT_EQ(Subscriptions(), 0u);
}

TEST_F(TrafficDisplayTest, OnSubscribesOnceAndOffLeavesEveryList) {
    TmcEventIconStore::CreateInstance();
    InitControl();
    control_->SetTrafficDisplay(true);
    control_->SetTrafficDisplay(true);
    EXPECT_TRUE(control_->IsTrafficDisplayed());
    // Three listeners after two calls: the second call added none. A second subscription would
    // give 6.
    EXPECT_EQ(Subscriptions(), 3u);
    // Reopening the map keeps the display on, and the count stays at 3, so no listener is lost or
    // doubled on the way.
    control_->OnMapReopened();
    EXPECT_TRUE(control_->IsTrafficDisplayed());
    EXPECT_EQ(Subscriptions(), 3u);
    control_->SetTrafficDisplay(false);
    EXPECT_FALSE(control_->IsTrafficDisplayed());
    EXPECT_EQ(Subscriptions(), 0u);
}

}  // namespace
