/*
 * Drives a map view through its public setters and checks what it shows and which listeners it
 * calls, in which order. The view delegates geometry to a projection that it owns and can
 * exchange, flat or tilted, and it converts between whole pixels and the projection's hundredths.
 * A recorder attached to the view's listener lists writes all notifications into one sequence, so
 * order across lists can be compared. Most tests share a fixture with a small screen over the
 * middle of a world two degrees wide, where scroll steps and fits can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/view/LinearProjection.h"
#include "engine/render/view/MapView.h"
#include "engine/render/view/TiltedProjection.h"
#include "engine/render/view/ScreenRounding.h"
#include "engine/routing/events/ConnectionList.h"
#include "foundation/components/FunctionListenerDelegate.h"

namespace {

constexpr GeoRectMicro kViewWorld{7000000, 49000000, 9000000, 51000000};
constexpr GeoPointMicro kWorldMiddle{8000000, 50000000};

// Records every notification of a view, in order.
class ViewRecorder : public EventTarget {
public:
    // Registers one listener on each list, so the recorded sequence is the order in which the view
    // fires its lists. The projection and rotation arguments are dropped, since only the fact of
    // those events is compared.
    explicit ViewRecorder(MapView& view) {
        // This list passes no argument, so it takes a member function directly instead of going
        // through Listen.
        EXPECT_TRUE(view.changeListeners.Add(*this, &ViewRecorder::OnChange));
        Listen(view.projectionListeners, "projection", [](const IProjection*) {});
        Listen(view.centerListeners, "center", [this](GeoPointMicro c) { centers.push_back(c); });
        Listen(view.scaleListeners, "scale", [this](double s) { scales.push_back(s); });
        Listen(view.scrollListeners, "scroll", [this](ViewScrollInfo i) { scrolls.push_back(i); });
        Listen(view.rotationListeners, "rotation", [](double) {});
    }
    void OnChange() { events.push_back("change"); }
    // Empties the names and the recorded arguments together, so that the next step of a test can
    // index from zero.
    void Clear() {
        events.clear();
        centers.clear();
        scales.clear();
        scrolls.clear();
    }

    std::vector<std::string> events;
    std::vector<GeoPointMicro> centers;
    std::vector<double> scales;
    std::vector<ViewScrollInfo> scrolls;

private:
    template <class Arg, class Then>
    void Listen(ListenerList<Arg>& list, const char* name, Then then) {
        // The closure outlives this call, so name and then are captured by value; a reference to
        // either parameter would dangle.
        EXPECT_TRUE(list.Add(MakeListenerDelegate<Arg>(this, [this, name, then](Arg argument) {
            events.push_back(name);
            then(argument);
        })));
    }
};

// 320 x 240 pixels at 10 metres per pixel over the middle of the world.
class MapViewTest : public ::testing::Test {
protected:
    // All set-up happens before a test can attach a recorder, so its notifications never appear in
    // a recorded sequence.
    MapViewTest() : view_(kViewWorld) {
        view_.SetScreenSize(320, 240);
        view_.SetCenter(kWorldMiddle);
        view_.SetScale(10.0);
    }

    // The map extent of the screen corners along x and y.
    GeoRectMicro CornerBox() const {
        // Starts inside out, with the minimum above the maximum, so the first corner replaces all
        // four sides.
        GeoRectMicro box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        // All four corners are needed because on a turned screen any of them may be the extreme
        // one. The corners use 320 and 240, the far edges of the screen, not the last pixels 319
        // and 239.
        for (const ScreenPoint corner : {ScreenPoint{0, 0}, {320, 0}, {0, 240}, {320, 240}}) {
            const GeoPointMicro p = view_.ScreenToGeo(corner);
            box = GeoRectMicro{std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
                               std::max(box.y1, p.y)};
        }
        return box;
    }

    // Both edges count as inside, since a scroll may stop exactly on the border.
    bool InsideWorld(GeoPointMicro p) const {
        return p.x >= kViewWorld.x0 && p.x <= kViewWorld.x1 && p.y >= kViewWorld.y0 && p.y <= kViewWorld.y1;
    }

    MapView view_;
};

using Events = std::vector<std::string>;

// The screen size that the view passed to its projection.
ScreenPoint ProjectionSize(const MapView& view) {
    ScreenPoint size;
    view.GetProjection().GetScreenSize(size.x, size.y);
    return size;
}

}  // namespace

TEST(MapViewStartTest, ANewViewHasAUnitLinearProjectionAndNoSize) {
    MapView view(kViewWorld);
    // Starting from -1 proves that the zeros were written by the view.
    int32_t width = -1;
    int32_t height = -1;
    view.GetScreenSize(width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    // The view reports size 0 while unset, but its projection already has 1 x 1, so the two sizes
    // must be checked separately.
    EXPECT_EQ(ProjectionSize(view), (ScreenPoint{1, 1}));
    EXPECT_NEAR(view.GetScale(), 1.0, 1e-12);
    // The starting centre lies outside this world: a new view does not move it in.
    EXPECT_EQ(view.GetCenter(), (GeoPointMicro{0, 0}));
    EXPECT_EQ(view.GetProjection().GetKind(), kLinearProjectionKind);
    EXPECT_FALSE(view.GetPerspectiveSettings().enabled);

    // Zero and negative sizes are raised to 1 for each side on its own.
    view.SetScreenSize(0, -5);
    view.GetScreenSize(width, height);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 1);
    EXPECT_EQ(ProjectionSize(view), (ScreenPoint{1, 1}));
}

TEST_F(MapViewTest, PixelsRoundTheProjectionsHundredths) {
    // The projection gives (16714, 10889) in hundredths here, which rounds to 167 and 109.
    EXPECT_EQ(view_.GeoToScreen({8001000, 50001000}), (ScreenPoint{167, 109}));
    EXPECT_EQ(view_.GeoToScreen(kWorldMiddle), (ScreenPoint{160, 120}));
    EXPECT_EQ(view_.ScreenToGeo({160, 120}), kWorldMiddle);
}

TEST_F(MapViewTest, SettersNotifyInTheirOrder) {
    ViewRecorder recorder(view_);
    view_.SetScale(20.0);
    // The place of the scroll event depends on the setter: it comes after scale here, but before
    // center and rotation below.
    EXPECT_EQ(recorder.events, (Events{"projection", "change", "scale", "scroll"}));
    // A rejected scale is heard as the one in force.
    view_.SetScale(-1.0);
    ASSERT_EQ(recorder.scales.size(), 2u);
    // The listener receives the scale that is in force, not the -1 that was passed in.
    EXPECT_DOUBLE_EQ(recorder.scales[1], recorder.scales[0]);
    EXPECT_NEAR(recorder.scales[1], 20.0, 1e-9);

    recorder.Clear();
    view_.SetCenter({8000100, 50000100});
    EXPECT_EQ(recorder.events, (Events{"projection", "change", "scroll", "center"}));
    EXPECT_EQ(recorder.centers, (std::vector<GeoPointMicro>{{8000100, 50000100}}));
    recorder.Clear();
    view_.SetRotation(15.0);
    EXPECT_EQ(recorder.events, (Events{"projection", "change", "scroll", "rotation"}));
    recorder.Clear();
    view_.SetScreenSize(100, 100);
    EXPECT_EQ(recorder.events, (Events{"projection", "change", "scroll"}));
}

TEST_F(MapViewTest, ScrollInfoOfTheWholeWorldAndOfAFlatWorld) {
    view_.SetScale(100000.0);  // far more than the world on screen
    const ViewScrollInfo whole = view_.GetScrollInfo();
    // The visible area is clipped to the world, which is why the position is 0 and the extent
    // reaches the full 32767.
    EXPECT_EQ(view_.GetVisibleArea(), kViewWorld);
    EXPECT_EQ(whole.horizontal, ViewScrollInfo::Pack(0, 32767));
    EXPECT_EQ(whole.vertical, ViewScrollInfo::Pack(0, 32767));

    view_.SetScale(10.0);
    const ViewScrollInfo part = view_.GetScrollInfo();
    const GeoRectMicro visible = view_.GetVisibleArea();
    // The position is the distance from the west edge as a share of the world's width, scaled to
    // 32767 and truncated. With the view in the middle and about 22396 units visible to the west,
    // that is 977604 / 2000000 of the range, or about 16016.
    EXPECT_EQ(ViewScrollInfo::Position(part.horizontal),
              static_cast<uint16_t>((visible.x0 - kViewWorld.x0) * 32767.0 / (kViewWorld.x1 - kViewWorld.x0)));
    // The vertical position counts down from the north edge, the way a scroll bar runs, so it uses
    // y1 and not y0.
    EXPECT_EQ(ViewScrollInfo::Position(part.vertical),
              static_cast<uint16_t>((kViewWorld.y1 - visible.y1) * 32767.0 / (kViewWorld.y1 - kViewWorld.y0)));
    EXPECT_GT(ViewScrollInfo::Extent(part.horizontal), 0);

    // A world without width or height has no scroll range along it.
    MapView line({8000000, 49000000, 8000000, 51000000});
    line.SetScreenSize(320, 240);
    line.SetCenter(kWorldMiddle);
    line.SetScale(100000.0);
    const ViewScrollInfo info = line.GetScrollInfo();
    // Dividing by a width of 0 has to be avoided, and both packed halves are 0 instead.
    EXPECT_EQ(info.horizontal, 0u);
    EXPECT_EQ(info.vertical, ViewScrollInfo::Pack(0, 32767));
}

TEST_F(MapViewTest, ScrollingMovesByATenthOfTheVisibleExtent) {
    // Measured before scrolling, because the expected step is taken from the view as it stood. The
    // width is 44791 units, so a step of 10 percent is 4479.
    const GeoRectMicro box = CornerBox();
    ViewRecorder recorder(view_);
    view_.ScrollHorizontal(10, 1);
    EXPECT_EQ(view_.GetCenter(), (GeoPointMicro{kWorldMiddle.x + (box.x1 - box.x0) / 10, kWorldMiddle.y}));
    // Scrolling reports center before scroll, the reverse of SetCenter.
    EXPECT_EQ(recorder.events, (Events{"projection", "change", "center", "scroll"}));

    // Going back to the middle makes the box measured at the start valid for the next step.
    view_.SetCenter(kWorldMiddle);
    view_.ScrollVertical(10, 1);
    EXPECT_EQ(view_.GetCenter(), (GeoPointMicro{kWorldMiddle.x, kWorldMiddle.y + (box.y1 - box.y0) / 10}));
    view_.SetCenter(kWorldMiddle);
    view_.ScrollVertical(10, -1);
    EXPECT_EQ(view_.GetCenter(), (GeoPointMicro{kWorldMiddle.x, kWorldMiddle.y - (box.y1 - box.y0) / 10}));
}

TEST_F(MapViewTest, ScrollingFollowsTheTurnedScreen) {
    // Turned 90 degrees clockwise, north points to the right: a horizontal scroll moves
    // north, by a tenth of the map's extent along the screen's width.
    view_.SetRotation(90.0);
    const GeoRectMicro box = CornerBox();
    view_.ScrollHorizontal(10, 1);
    // The 320 pixel width now spans latitude, so the step comes from the box's y extent: about
    // 28791 units, giving 2879.
    EXPECT_EQ(view_.GetCenter(), (GeoPointMicro{kWorldMiddle.x, kWorldMiddle.y + (box.y1 - box.y0) / 10}));
    view_.SetCenter(kWorldMiddle);
    view_.ScrollVertical(10, 1);  // up the screen is west now
    EXPECT_EQ(view_.GetCenter(), (GeoPointMicro{kWorldMiddle.x - (box.x1 - box.x0) / 10, kWorldMiddle.y}));
}

TEST_F(MapViewTest, ScrollingTowardAnEdgeInViewMovesNothingButStillNotifies) {
    // Only 100 units from the east edge, while the screen shows about 22395 units on each side of
    // its centre, so the edge is already in view.
    const GeoPointMicro nearEast{kViewWorld.x1 - 100, kWorldMiddle.y};
    view_.SetCenter(nearEast);
    ViewRecorder recorder(view_);
    view_.ScrollHorizontal(10, 1);
    EXPECT_EQ(view_.GetCenter(), nearEast);
    EXPECT_EQ(recorder.events, (Events{"projection", "change", "center", "scroll"}));
    // Away from the edge it moves.
    view_.ScrollHorizontal(10, -1);
    EXPECT_LT(view_.GetCenter().x, nearEast.x);
}

TEST_F(MapViewTest, ScrollingFarKeepsTheCentreInTheWorld) {
    // The screen spans 44791 units: the east edge is out of view, a whole screen beyond it.
    const GeoPointMicro nearEast{kViewWorld.x1 - 30000, kWorldMiddle.y};
    view_.SetCenter(nearEast);
    // A full screen of 44791 units from a point 30000 units short of the edge would end 14791
    // units outside. The centre is held on the edge instead.
    view_.MoveCenterX(100, 1);
    EXPECT_EQ(view_.GetCenter().x, kViewWorld.x1);
}

TEST_F(MapViewTest, SettingTheCurrentProjectionAgainDoesNothing) {
    const IProjection* current = &view_.GetProjection();
    ViewRecorder recorder(view_);
    // The temporary pointer claims an object that the view already owns. The view has to release
    // it without deleting it, or the checks below and the fixture's destructor would use a
    // destroyed projection.
    view_.SetProjection(std::unique_ptr<IProjection>(const_cast<IProjection*>(current)));
    view_.SetProjection(nullptr);
    EXPECT_EQ(&view_.GetProjection(), current);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(MapViewTest, ANewProjectionTakesScaleCentreAndSizeButNotRotation) {
    view_.SetRotation(30.0);
    // The reversed corners are sorted by the new projection, so the world bounds checked below
    // equal the fixture's.
    view_.SetProjection(std::make_unique<LinearProjection>(GeoRectMicro{9000000, 51000000, 7000000, 49000000}));
    EXPECT_NEAR(view_.GetScale(), 10.0, 1e-9);
    EXPECT_EQ(view_.GetCenter(), kWorldMiddle);
    // The rotation is the new projection's own, 0, and the 30 degrees set on the old one are lost.
    EXPECT_EQ(view_.GetRotation(), 0.0);
    EXPECT_EQ(view_.GetWorldBounds(), kViewWorld);
    EXPECT_EQ(ProjectionSize(view_), (ScreenPoint{320, 240}));
}

TEST_F(MapViewTest, PerspectiveSettingsSwitchTheProjection) {
    ViewRecorder recorder(view_);
    // Equal to the stored record, or disabled while disabled: nothing, not even stored.
    view_.SetPerspectiveSettings(PerspectiveSettings{});
    // Stays disabled, so the changed tilt and band count must not reach the stored record.
    PerspectiveSettings other;
    other.tilt = 40;
    other.detailBands = 3;
    view_.SetPerspectiveSettings(other);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(view_.GetPerspectiveSettings(), PerspectiveSettings{});

    // In order: enabled, tilt in degrees, view distance and cut offset in pixels, and the number
    // of detail bands. The projection holds the two lengths in hundredths, so 200 becomes 20000.
    PerspectiveSettings on{true, 30, 200, 0, 4};
    view_.SetRotation(20.0);
    // Drops the events of the rotation, so that only those of the switch are compared.
    recorder.Clear();
    view_.SetPerspectiveSettings(on);
    EXPECT_EQ(recorder.events, (Events{"projection", "change", "scroll"}));
    const auto* perspective = dynamic_cast<const PerspectiveProjection*>(&view_.GetProjection());
    ASSERT_NE(perspective, nullptr);
    EXPECT_EQ(perspective->GetTilt(), 30);
    EXPECT_EQ(perspective->GetViewDistance(), 20000);
    EXPECT_EQ(perspective->GetCutRow(), 50000);
    EXPECT_EQ(perspective->GetDetailBandCount(), 4);
    EXPECT_EQ(view_.GetRotation(), 20.0);  // the clone keeps the flat projection's rotation
    recorder.Clear();
    view_.SetPerspectiveSettings(on);
    EXPECT_TRUE(recorder.events.empty());

    // Still on: the same projection is reconfigured; an angle out of range leaves the tilt.
    on.tilt = 80;
    // A negative distance is ignored like the tilt of 80, while the valid cut offset in the same
    // record is still applied: 5 pixels become 500 hundredths.
    on.viewDistance = -1;
    on.cutOffset = 5;
    view_.SetPerspectiveSettings(on);
    EXPECT_EQ(&view_.GetProjection(), perspective);
    EXPECT_EQ(perspective->GetTilt(), 30);
    EXPECT_EQ(perspective->GetViewDistance(), 20000);
    EXPECT_EQ(perspective->GetCutOffset(), 500);
    EXPECT_EQ(recorder.events, (Events{"projection", "change", "scroll"}));

    // Off: a fresh linear projection with scale, centre and size, rotation 0.
    view_.SetPerspectiveSettings(PerspectiveSettings{});
    // The view now has a different projection object, so the perspective pointer from above must
    // not be used after this point.
    EXPECT_NE(dynamic_cast<const LinearProjection*>(&view_.GetProjection()), nullptr);
    EXPECT_DOUBLE_EQ(view_.GetScale(), 10.0);
    EXPECT_EQ(view_.GetCenter(), kWorldMiddle);
    EXPECT_EQ(view_.GetRotation(), 0.0);
    EXPECT_EQ(ProjectionSize(view_), (ScreenPoint{320, 240}));
}

TEST_F(MapViewTest, ShowAreaCentresAndFitsAFlatArea) {
    const GeoRectMicro area{7990000, 49995000, 8030000, 50015000};
    ViewRecorder recorder(view_);
    view_.ShowArea(area);
    EXPECT_EQ(view_.GetCenter(), area.Center());
    // Scale and centre change together, yet each listener hears of it once.
    EXPECT_EQ(recorder.events, (Events{"projection", "change", "scale", "scroll", "center"}));
    int onBorder = 0;
    for (const GeoPointMicro corner : {GeoPointMicro{area.x0, area.y0}, {area.x0, area.y1}, {area.x1, area.y0},
                                       {area.x1, area.y1}}) {
        const ScreenPoint p = view_.GeoToScreen(corner);
        EXPECT_TRUE(p.x >= 0 && p.x <= 320 && p.y >= 0 && p.y <= 240) << p.x << "," << p.y;
        // Adds 1 for each corner that touches a screen edge. At 10 metres per pixel the area takes
        // about 286 of 320 columns and 222 of 240 rows, so the height is the tighter side and
        // limits the enlargement.
        onBorder += p.x == 0 || p.x == 320 || p.y == 0 || p.y == 240;
    }
    EXPECT_GT(onBorder, 0);
}

TEST_F(MapViewTest, ShowAreaEndsOnEveryScreenAndArea) {
    // Unset or too small a screen: nothing changes, nobody hears of it.
    for (const int32_t size : {0, 2}) {
        MapView view(kViewWorld);
        // Size 0 skips the call, which leaves the view with its size unset rather than raised to
        // 1.
        if (size > 0) view.SetScreenSize(size, 100);
        view.SetScale(10.0);
        ViewRecorder recorder(view);
        view.ShowArea({7990000, 49995000, 8030000, 50015000});
        EXPECT_NEAR(view.GetScale(), 10.0, 1e-9) << size;
        EXPECT_TRUE(recorder.events.empty()) << size;
    }
    // An area wider than the greatest scale can show, flat and tilted.
    const GeoRectMicro everything{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    view_.ShowArea(everything);
    view_.SetPerspectiveSettings(PerspectiveSettings{true, 50, 200, 0, 1});
    view_.ShowArea(everything);
    // Arriving here is the result being tested: the search for a fitting scale must come to an
    // end.
    SUCCEED();
}

TEST_F(MapViewTest, ShowAreaOnATiltedViewKeepsTheNorthernCornersOnScreen) {
    view_.SetPerspectiveSettings(PerspectiveSettings{true, 50, 200, 0, 1});
    const GeoRectMicro area{7990000, 49995000, 8030000, 50015000};
    view_.ShowArea(area);
    // The horizon row is negative when it lies above the screen, as at 30 degrees, so the top
    // limit is the lower of the horizon and row 0.
    const int32_t top = std::max(view_.GetProjection().GetHorizonRow(), 0);
    for (const GeoPointMicro corner : {GeoPointMicro{area.x0, area.y1}, {area.x1, area.y1}}) {
        const ScreenPoint p = view_.GeoToScreen(corner);
        EXPECT_TRUE(p.x >= 0 && p.x <= 320 && p.y >= top && p.y <= 240) << p.x << "," << p.y;
    }
}

TEST_F(MapViewTest, SteepTiltsNeverScrollTheCentreOutOfTheWorld) {
    view_.SetScale(500.0);
    view_.SetPerspectiveSettings(PerspectiveSettings{true, 70, 200, 0, 1});
    // The world ends 1000000 units north of the start, about 222 untilted rows at this scale, so
    // the later steps push against the edge. The horizontal direction alternates to test both
    // sides at each latitude.
    for (int i = 0; i < 20; ++i) {
        view_.ScrollVertical(50, 1);
        EXPECT_TRUE(InsideWorld(view_.GetCenter())) << i;
        view_.ScrollHorizontal(50, i % 2 == 0 ? 1 : -1);
        EXPECT_TRUE(InsideWorld(view_.GetCenter())) << i;
    }
    for (int i = 0; i < 20; ++i) {
        view_.ScrollVertical(50, -1);
        EXPECT_TRUE(InsideWorld(view_.GetCenter())) << i;
    }
}

TEST_F(MapViewTest, AnUntiltablePointRoundsWithoutOverflow) {
    view_.SetPerspectiveSettings(PerspectiveSettings{true, 30, 200, 0, 1});
    // Far south: below the cut row.
    EXPECT_EQ(view_.GeoToScreen({kWorldMiddle.x, kViewWorld.y0}), (ScreenPoint{21474836, 21474836}));
}
