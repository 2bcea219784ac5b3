// The map screen's route calculation drawer: the progress line on the frozen map, the
// overlays on top and the map view change after each frame, over a recording canvas.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/map/CMapRouteCalculationDrawer.h"
#include "app/shell/map/CPositionArrowOverlay.h"
#include "engine/routing/component/IRouteDrawingContext.h"
#include "engine/routing/component/IRouteDrawingSurface.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/targets/Target.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "tests/app/shell/map/MapManagerFixture.h"
#include "tests/engine/render/overlays/RecordingContext.h"
#include "tests/support/FrameCheck.h"
#include "tests/support/MapControlStub.h"

namespace maptest {
namespace {

// A line as the canvas received it, joined with the colour and width in force at that moment,
// since DrawLine itself carries neither.
struct Stroke {
    ViewPoint from;
    ViewPoint to;
    uint32_t colour;
    int32_t width;
    uint32_t style;
    // Compares the ends in order, so a line drawn from a to b does not equal the same line drawn
    // from b to a.
    bool operator==(const Stroke&) const = default;
};

// Degrees project linearly: (8, 47) is the origin, a degree is 10000 hundredths of a pixel.
// Records the lines and, in order, what was drawn: "line", and "view <width>" or "geo <width>"
// for a picture at a view point (the map, the flags) or a geographic one (the arrow).
class ProgressCanvas final : public overlaytest::RecordingContext {
public:
    // The comma expression stores the value and then yields true. Colour and width stay in force
    // until set again, so a stroke can inherit them from an earlier one.
    bool SetLineColor(uint32_t colour) override { return colour_ = colour, true; }
    bool SetLineWidth(int32_t width) override { return width_ = width, true; }
    void DrawLine(ViewPoint a, ViewPoint b, uint32_t flags) override {
        strokes.push_back({a, b, colour_, width_, flags});
        drawn.push_back("line");
    }
    // The view point overload is the one that also keeps the centre and the picture's address,
    // which lets a test tell the live map bitmap from a copy of the same size.
    bool DrawBitmap(ViewPoint centre, const IBitmapContextFPtr& image, float) override {
        pictureDraws.push_back({centre, image.Get()});
        drawn.push_back("view " + WidthOf(image));
        return true;
    }
    bool DrawBitmap(GeoPoint, const IBitmapContextFPtr& image) override {
        drawn.push_back("geo " + WidthOf(image));
        return true;
    }
    // Rounds instead of truncating, because a float difference can land just below a whole number.
    // Longitude 8.5 and latitude 47.25 give (5000, 2500). The last argument has no influence here.
    bool ProjectPoint(GeoPoint point, ViewPoint& out, int32_t) override {
        out = ViewPoint{static_cast<int32_t>(std::lround((point.x - 8.0f) * 10000.0f)),
                        static_cast<int32_t>(std::lround((point.y - 47.0f) * 10000.0f))};
        return true;
    }

    std::vector<Stroke> strokes;
    // The pointers are not owned. They serve for identity checks while the test still holds the
    // bitmap.
    std::vector<std::pair<ViewPoint, IBitmapContext*>> pictureDraws;
    std::vector<std::string> drawn;

private:
    // Yields -1 for an empty pointer or a context without a bitmap, so such a draw shows up in the
    // log as "view -1" or "geo -1" instead of crashing the test.
    static std::string WidthOf(const IBitmapContextFPtr& image) {
        return std::to_string(image && image->GetKitBitmap() ? image->GetKitBitmap()->Width() : -1);
    }

    uint32_t colour_ = 0;
    int32_t width_ = 0;
};

// Plays both the surface and the context that Lock hands out. The context's own line and picture
// calls succeed but record nothing; what the tests see has to pass through GetRendererContext to
// the canvas. The context base is private, so outside code gets it through Lock.
class ProgressSurface final : public IRouteDrawingSurface, private IRouteDrawingContext {
public:
    // Notes the target but writes no pixels into it, so colours found in the target afterwards
    // must have another source.
    bool EndDraw(IBitmapContext& target) override {
        rendered.push_back(&target);
        return true;
    }
    IRouteDrawingContext* Lock() override {
        ++locks;
        return this;
    }
    void Unlock() override { ++unlocks; }

    ProgressCanvas canvas;
    std::vector<IBitmapContext*> rendered;
    int locks = 0;
    int unlocks = 0;

private:
    bool SetLineColor(uint32_t) override { return true; }
    bool SetLineWidth(int32_t) override { return true; }
    bool DrawPolyline(const ViewPoint*, int32_t, int32_t) override { return true; }
    bool DrawBitmapScaled(const ViewPoint&, const IBitmapContextFPtr&, int32_t, int32_t, int32_t) override {
        return true;
    }
    // Refuses to project, so usable view points come from the canvas, not from this context.
    bool ProjectPoint(const GeoPoint&, ViewPoint&) override { return false; }
    IDrawingContext* GetRendererContext() override { return &canvas; }
};

// Map control whose bitmap and surface the fixture supplies. It returns the same surface for each
// request and notes the requested size, so the length of surfaceSizes tells how often a canvas was
// asked for.
class LiveMap final : public testsupport::MapControlStub {
public:
    void SetHighlightedElements(const std::vector<RouteBlockEntry>&) override {}
    void Redraw(bool) override {}
    IBitmapContextFPtr LockMapBitmap() override { return bitmap; }
    void UnlockMapBitmap() override {}
    GeoRect GetVisibleArea() override { return {}; }
    bool ShowAreaInScreenRect(const GeoRect&, const ScreenRect*) override { return true; }
    quor::IntfPtr<IRouteDrawingSurface> CreateDrawingSurface(int width, int height) override {
        surfaceSizes.emplace_back(width, height);
        return surface;
    }
    MapListeners& GetMapListeners() override { return listeners; }

    IBitmapContextFPtr bitmap;
    quor::IntfPtr<IRouteDrawingSurface> surface;
    std::vector<std::pair<int, int>> surfaceSizes;
    MapListeners listeners;
};

// Copies out whatever position holds at the time of the call, so a test can move the vehicle or
// lose the signal between two frames.
class PositionSource final : public IGPSManager {
public:
    quor::IntfPtr<IGPSPosition> GetPositionObject() override { return {}; }
    void GetCurrentPosition(PositionInfo& out) override { out = position; }
    PositionInfo position;
};

// Offers just the receiver and the map; the other services come back empty. Both are members
// handed out by address, so they live exactly as long as the link.
class DrawerLink final : public RoutingCoreLink {
public:
    bool IsCoreOpen() const override { return true; }
    std::unique_ptr<IServerObject> GetServerObject() override { return nullptr; }
    Onboard::IOnboardServer* GetOnboardServer() override { return nullptr; }
    RouterServicePtr GetRouterService() override { return {}; }
    IGPSManager* GetGPSManager() override { return &gps; }
    ITMCManager* GetTMCManager() override { return nullptr; }
    IMapControl* GetMapControl() override { return &map; }
    IAppFunctionality* GetAppFunctionality() override { return nullptr; }
    bool GetSpeedLimitData(int32_t, SpeedLimitData&) override { return false; }

    PositionSource gps;
    LiveMap map;
};

constexpr uint32_t kMapColour = 0x3366CC;

class MapRouteDrawerTest : public MapManagerTest {
protected:
    // The surface and the bitmap are in place before a manager exists, because the drawer is made
    // later through the makeDrawer callback. The bitmap gets one flat colour, so any pixel of a
    // copy can stand for the whole.
    void SetUp() override {
        MapManagerTest::SetUp();
        surface_ = quor::RefCntPtr<ProgressSurface>(new ProgressSurface());
        link_->map.surface = quor::MakeIntfPtr<IRouteDrawingSurface>(surface_);
        link_->map.bitmap = CreateBitmapContext(480, 272);
        const gfx::Surface& pixels = link_->map.bitmap->GetKitBitmap()->Pixels();
        pixels.Fill(gfx::IntRect{0, 0, 480, 272}, testsupport::NativeColour(pixels, kMapColour));
        // The callback captures the fixture and runs when the manager asks for its drawer, so
        // link_ has to be set up by then.
        core->makeDrawer = [this](CMapControlManager& m) {
            return MakeMapRouteCalculationDrawer(quor::MakeIntfPtr<RoutingCoreLink>(link_), m, core.get(), nullptr);
        };
    }
    // The manager goes before the base fixture is torn down, because the drawer was given the core
    // as a plain pointer.
    void TearDown() override {
        manager.reset();
        MapManagerTest::TearDown();
    }
    // The manager with its map view, which brings the drawer.
    IRouteCalculationDrawer& Drawer() {
        // Made on first use, so a test can prepare pictures or the link before the manager comes
        // to life.
        if (!manager) MakeManager();
        IRouteCalculationDrawer* drawer = manager->GetRouteCalculationDrawer();
        EXPECT_NE(drawer, nullptr);
        return *drawer;
    }
    static ITargetPtr At(float x, float y) {
        ITargetPtr target = Target::Create(nullptr);
        const GeoPoint at{x, y};
        EXPECT_TRUE(target->SetKind(ITarget::kCurrentPosition, &at));
        return target;
    }
    // Pairs the get with its release and hands back a counted pointer, which stays valid for
    // comparing frames. It is empty if the drawer supplied no picture.
    IBitmapContextFPtr Picture(IRouteCalculationDrawer& drawer) {
        IBitmapContextFPtr picture;
        drawer.GetCurrentBitmap(picture);
        drawer.ReleaseCurrentBitmap();
        return picture;
    }
    ProgressCanvas& Canvas() { return surface_->canvas; }

    quor::RefCntPtr<DrawerLink> link_{new DrawerLink()};
    quor::RefCntPtr<ProgressSurface> surface_;
};

TEST_F(MapRouteDrawerTest, TheProgressLineFillsFromTheStartOnTheFrozenMap) {
    IRouteCalculationDrawer& drawer = Drawer();
    EXPECT_EQ(core->drawersMade, 1);
    ASSERT_TRUE(manager->RegisterUpdateCommand(CMapControlManager::kEventMapView, probe.Make("view")));
    // Clears out what is already queued, so later runs show just the events that the drawer
    // causes.
    RunQueued();

    // No first target, then a leg at progress 0: nothing drawn, no picture.
    drawer.SetLegProgress(30);
    // The 30 given before the leg must not carry over to it: if it did, a surface would be locked
    // and lines would appear here.
    drawer.SetLeg(At(8.0f, 47.0f), At(9.0f, 47.0f));
    EXPECT_FALSE(drawer.HasCurrentBitmap());
    EXPECT_EQ(surface_->locks, 0);
    EXPECT_TRUE(Canvas().drawn.empty());
    EXPECT_TRUE(RunQueued().empty());

    drawer.SetLegProgress(30);
    const IBitmapContextFPtr frozen = Picture(drawer);
    ASSERT_TRUE(frozen);
    // The picture has to be a separate bitmap, otherwise the drawing would change the live map.
    EXPECT_NE(frozen.Get(), link_->map.bitmap.Get());
    EXPECT_EQ(frozen->GetWidth(), 480);
    EXPECT_EQ(frozen->GetHeight(), 272);
    const gfx::Surface& copy = frozen->GetKitBitmap()->Pixels();
    // The fake surface never writes pixels, so this colour proves that the map's content was
    // copied into the frozen picture.
    EXPECT_EQ(copy.GetPixel(17, 201), testsupport::NativeColour(copy, kMapColour));
    EXPECT_EQ(link_->map.surfaceSizes, (std::vector<std::pair<int, int>>{{480, 272}}));

    const ViewPoint f{0, 0};
    const ViewPoint t{10000, 0};
    // The leg from (8, 47) to (9, 47) projects to x 0 to 10000. Two strokes of falling width cover
    // all of it, and the narrowest covers the part done: 30 percent of 10000 is 3000. Order
    // matters, as a later stroke lies on top of the earlier ones.
    EXPECT_EQ(Canvas().strokes, (std::vector<Stroke>{{t, f, 0x61C3, 13, 36},
                                                     {t, f, 0x7CFF, 9, 36},
                                                     {ViewPoint{3000, 0}, f, 0xCBBF2, 6, 36}}));
    EXPECT_EQ(Canvas().drawn, (std::vector<std::string>{"view 480", "line", "line", "line"}));
    ASSERT_EQ(Canvas().pictureDraws.size(), 1u);
    // The centre of a 480 by 272 picture in hundredths of a pixel: 240 * 100 and 136 * 100.
    EXPECT_EQ(Canvas().pictureDraws[0].first, (ViewPoint{24000, 13600}));
    EXPECT_EQ(Canvas().pictureDraws[0].second, link_->map.bitmap.Get());
    EXPECT_EQ(surface_->rendered, std::vector<IBitmapContext*>{frozen.Get()});
    EXPECT_EQ(surface_->locks, surface_->unlocks);
    EXPECT_EQ(RunQueued(), std::vector<std::string>{"view"});
    // The last 3D setting must be off; the size test comes first because back() on an empty vector
    // is undefined.
    EXPECT_TRUE(core->view3DSet.size() >= 1 && !core->view3DSet.back());

    // The next frame keeps the frozen picture and the canvas.
    Canvas().strokes.clear();
    // At 100 percent the third stroke reaches the far end t. The strokes were cleared before, so
    // the count of three belongs to this frame alone.
    drawer.SetLegProgress(100);
    EXPECT_EQ(Picture(drawer).Get(), frozen.Get());
    EXPECT_EQ(link_->map.surfaceSizes.size(), 1u);
    ASSERT_EQ(Canvas().strokes.size(), 3u);
    EXPECT_EQ(Canvas().strokes[2].from, t);
    EXPECT_EQ(RunQueued(), std::vector<std::string>{"view"});
}

// With a null second target the vehicle's position becomes the near end, and the first target the
// far end. Half of the way from (5000, 2500) to (10000, 10000) is (7500, 6250), so the progress is
// applied to both axes.
TEST_F(MapRouteDrawerTest, WithoutADestinationTheLineRunsFromTheVehicle) {
    IRouteCalculationDrawer& drawer = Drawer();
    link_->gps.position.longitude = 8.5f;
    link_->gps.position.latitude = 47.25f;
    link_->gps.position.hdop = 1.0f;
    drawer.SetLeg(At(9.0f, 48.0f), nullptr);
    drawer.SetLegProgress(50);
    const ViewPoint f{5000, 2500};
    const ViewPoint t{10000, 10000};
    ASSERT_EQ(Canvas().strokes.size(), 3u);
    EXPECT_EQ(Canvas().strokes[0].from, t);
    EXPECT_EQ(Canvas().strokes[0].to, f);
    EXPECT_EQ(Canvas().strokes[2].from, (ViewPoint{7500, 6250}));
}

TEST_F(MapRouteDrawerTest, ThePositionArrowOnlyWithAGpsPositionAndTheFlagsOnTop) {
    WriteOverlayPictures();
    IRouteCalculationDrawer& drawer = Drawer();
    manager->LoadMapSettings();
    ProgressCanvas scratch;
    // Gives the overlay a position and course 0 in advance, using a scratch canvas so that nothing
    // of it enters the log under test.
    ASSERT_TRUE(manager->GetPositionOverlay()->OnPosition(scratch, GeoPoint{8.5f, 47.0f}, 0));
    core->targets = {RouteFlagTarget{0, true, GeoPoint{9.0f, 47.0f}}};
    drawer.SetLeg(At(8.0f, 47.0f), At(9.0f, 47.0f));

    // The receiver gives no data.
    link_->gps.position.hdop = GpsFix::kHdopNoData;
    drawer.SetLegProgress(10);
    // The map, the three strokes, the flags of the one target (start and destination).
    EXPECT_EQ(Canvas().drawn, (std::vector<std::string>{"view 480", "line", "line", "line", "view 30", "view 32"}));

    // Starts a new log, so the next comparison covers a single frame.
    Canvas().drawn.clear();
    link_->gps.position.longitude = 8.5f;
    link_->gps.position.latitude = 47.0f;
    link_->gps.position.hdop = 1.0f;
    drawer.SetLegProgress(20);
    // The arrow of course 0 between the line and the flags.
    EXPECT_EQ(Canvas().drawn,
              (std::vector<std::string>{"view 480", "line", "line", "line", "geo 40", "view 30", "view 32"}));
}

// Repeating the same leg and progress after the reset asks for a second surface, which shows that
// the old canvas was not reused.
TEST_F(MapRouteDrawerTest, ResetDropsThePictureAndTheCanvas) {
    IRouteCalculationDrawer& drawer = Drawer();
    drawer.SetLeg(At(8.0f, 47.0f), At(9.0f, 47.0f));
    drawer.SetLegProgress(40);
    ASSERT_TRUE(drawer.HasCurrentBitmap());
    drawer.Reset();
    EXPECT_FALSE(drawer.HasCurrentBitmap());
    drawer.SetLeg(At(8.0f, 47.0f), At(9.0f, 47.0f));
    drawer.SetLegProgress(40);
    EXPECT_TRUE(drawer.HasCurrentBitmap());
    EXPECT_EQ(link_->map.surfaceSizes.size(), 2u);
}

}  // namespace
}  // namespace maptest
