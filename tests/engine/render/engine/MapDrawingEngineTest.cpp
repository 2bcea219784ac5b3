/*
 * Exercises the engine as a whole against a scripted map drawer: set-up, bitmap validity, the
 * drawing thread, class filters, traffic and overlay order. The tests feed the drawer class keys,
 * object types or a failure, trigger Draw, then look at the drawer's counters, the bitmap digest
 * or the shared log. Frames come either from a direct Draw on the calling thread or from
 * RequestRedraw on the drawing thread, and the two must not overlap. Most tests call SetUpEngine
 * first; those about the state before set-up use MakeEngine.
 */
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "engine/render/engine/MainDrawingSurface.h"
#include "engine/routing/display/RouteShapeSet.h"
#include "engine/tmc/icons/TmcEventIconStore.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "foundation/threads/MapDrawingLock.h"
#include "platform/threads/Thread.h"
#include "tests/engine/render/engine/EngineFixture.h"

using namespace enginetest;

namespace {

// A key holds the shape class in its upper 16 bits and the draw class in the lower 16: 0x2000C is
// shape 2, draw class 12.
constexpr uint32_t kPointClass7 = 7;         // shape class 0
constexpr uint32_t kLineClass3 = 0x10003;    // shape class 1
constexpr uint32_t kLineClass0 = 0x10000;    // a line class without a draw class
constexpr uint32_t kAreaClass12 = 0x2000C;

class MapDrawingEngineTest : public EngineFixture {};

TEST_F(MapDrawingEngineTest, SetupRefusesEmptySizesAndASecondCall) {
    MakeEngine();
    EXPECT_FALSE(engine_->Setup(0, 240, nullptr));
    EXPECT_FALSE(engine_->Setup(320, 0, nullptr));
    // A refused Setup leaves no trace: the width still reads -1 and no drawing thread was started,
    // so a later valid call can succeed.
    EXPECT_EQ(engine_->GetWidth(), -1);
    EXPECT_EQ(engine_->GetDrawingThread(), nullptr);
    EXPECT_FALSE(engine_->Resize(100, 100));  // no bitmap yet
    EXPECT_FALSE(engine_->CreateDrawingSurface(10, 10));
    ASSERT_TRUE(engine_->Setup(kWidth, kHeight, nullptr));
    EXPECT_EQ(engine_->GetWidth(), kWidth);
    EXPECT_EQ(engine_->GetScale(), MapDrawingEngine::kSetupScale);
    EXPECT_EQ(engine_->GetCenter(), centre_);
    DrawingThread* thread = engine_->GetDrawingThread();
    ASSERT_NE(thread, nullptr);
    // The second call fails without replacing the running thread.
    EXPECT_FALSE(engine_->Setup(kWidth, kHeight, nullptr));
    EXPECT_EQ(engine_->GetDrawingThread(), thread);
}

TEST_F(MapDrawingEngineTest, BitmapIsValidFromTheFirstFrameUntilAResize) {
    SetUpEngine();
    EXPECT_EQ(BitmapDigest(), "");
    engine_->Draw(false);
    const std::string first = BitmapDigest();
    EXPECT_NE(first, "");
    // Resizing to the current size keeps the finished frame; a real change of size drops it until
    // the next Draw.
    EXPECT_TRUE(engine_->Resize(kWidth, kHeight));
    EXPECT_EQ(BitmapDigest(), first);
    EXPECT_TRUE(engine_->Resize(200, 100));
    EXPECT_EQ(BitmapDigest(), "");
    EXPECT_EQ(engine_->GetWidth(), 200);
    engine_->Draw(false);
    IBitmapContextFPtr bitmap = engine_->AcquireBitmap();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->GetWidth(), 200);
    EXPECT_EQ(bitmap->GetHeight(), 100);
    // Pairs with AcquireBitmap above; the bitmap is to be used between the two calls.
    engine_->ReleaseBitmap();
}

TEST_F(MapDrawingEngineTest, FailedFrameKeepsThePreviousBitmap) {
    SetUpEngine();
    engine_->Draw(false);
    const std::string first = BitmapDigest();
    engine_->SetNightMode(true);
    // The drawer now reports failure, so the new frame must not replace the last good one.
    drawer_->drawResult = false;
    engine_->Draw(false);
    EXPECT_EQ(BitmapDigest(), first);
}

TEST_F(MapDrawingEngineTest, MapChangeAndClosedDrawerDrawNothing) {
    SetUpEngine();
    engine_->BeginMapChange();
    engine_->Draw(false);
    EXPECT_EQ(drawer_->draws, 0);
    drawer_->closed = true;
    engine_->Draw(false);  // clears the flag
    EXPECT_EQ(drawer_->draws, 0);
    // No RebuildView follows: the draw on the closed drawer already ended the map change, so
    // reopening the drawer is enough to get a frame.
    drawer_->closed = false;
    engine_->Draw(false);
    EXPECT_EQ(drawer_->draws, 1);
    EXPECT_NE(BitmapDigest(), "");
}

TEST_F(MapDrawingEngineTest, SynchronousDrawWaitsForTheThreadsFrame) {
    SetUpEngine();
    const uint32_t drawingThread = engine_->GetDrawingThread()->GetThreadId();
    std::mutex mutex;
    std::vector<std::string> order;
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    Signal entered;
    // Runs inside each map drawing, on whichever thread makes it. It notes who came, and holds the
    // drawing thread, but not the caller, until the gate opens.
    drawer_->onDraw = [&] {
        const bool onThread = platform::GetCurrentThreadId() == drawingThread;
        {
            std::lock_guard<std::mutex> guard(mutex);
            order.push_back(onThread ? "thread" : "caller");
            // Only one map drawing at a time, under the process-wide lock.
            EXPECT_EQ(MapDrawingLock().GetDepth(), 1);
        }
        entered.Notify();
        if (onThread) opened.wait();
    };
    engine_->RequestRedraw();
    // Waits until the thread is inside its frame. Without this the caller's Draw could come first
    // and the expected order would be a matter of luck.
    ASSERT_TRUE(entered.WaitFor([&] { return drawer_->draws == 1; }));
    auto caller = std::async(std::launch::async, [&] { engine_->Draw(false); });
    // It does not matter whether the caller has reached Draw yet: the thread recorded its entry
    // before it signalled, so it stays first in the order.
    gate.set_value();
    caller.get();
    // The site is told of the frame after the drawing itself, possibly later than the caller's
    // return, so the count has to be waited for.
    ASSERT_TRUE(site_.signal.WaitFor([&] { return site_.frames == 1; }));
    EXPECT_EQ(order, (std::vector<std::string>{"thread", "caller"}));
    // Only the thread's frame is announced.
    EXPECT_EQ(site_.frames, 1);
}

// One visibility setting and the object types expected to pass it.
struct PoiCase {
    const char* name;
    bool show;
    std::set<uint32_t> categories;
    std::vector<uint32_t> drawn;
};

TEST_F(MapDrawingEngineTest, PointClassesFilterPoiCategories) {
    SetUpEngine();
    drawer_->scriptedKeys = {kPointClass7};
    drawer_->scriptedTypes = {7, 199, 200, 250, 300};
    // Types below 200 pass in every case. From 200 up they need show to be true, and a non-empty
    // set then lets through its members alone: {250, 300} drops 200. With show false the set has
    // no effect.
    const PoiCase cases[] = {
        {"hidden", false, {}, {7, 199}},
        {"hidden with a set", false, {250}, {7, 199}},
        {"shown", true, {}, {7, 199, 200, 250, 300}},
        {"shown with a set", true, {250, 300}, {7, 199, 250, 300}},
    };
    for (const PoiCase& c : cases) {
        engine_->SetPOIVisibility(c.show, c.categories);
        engine_->Draw(false);
        EXPECT_EQ(drawer_->drawnTypes, c.drawn) << c.name;
        EXPECT_EQ(engine_->ArePOIsVisible(), c.show);
    }
}

class TrafficTest : public MapDrawingEngineTest {
protected:
    // SetTrafficService succeeds only while the icon store exists, so the store is created before
    // a test sets up its engine.
    TrafficTest() { TmcEventIconStore::CreateInstance(); }
    ~TrafficTest() override {
        // The engine is destroyed before the store, so nothing in it can outlive the icons it may
        // use.
        engine_.reset();
        TmcEventIconStore::DestroyInstance();
    }
};

TEST_F(TrafficTest, ItemsExistOnlyWhileTrafficIsOnAndOncePerMessage) {
    SetUpEngine();
    EXPECT_FALSE(engine_->AddTrafficItem(5));
    EXPECT_FALSE(engine_->IsTrafficOn());
    ASSERT_TRUE(engine_->SetTrafficService(TmcMessageService::Create()));
    EXPECT_TRUE(engine_->IsTrafficOn());
    EXPECT_TRUE(engine_->AddTrafficItem(5));
    // The message id is the key: a second add of 5 is refused and makes no second overlay item, so
    // itemsMade stays at 1.
    EXPECT_FALSE(engine_->AddTrafficItem(5));
    EXPECT_EQ(overlays_->itemsMade, 1);
    EXPECT_TRUE(engine_->RemoveTrafficItem(5));
    EXPECT_FALSE(engine_->RemoveTrafficItem(5));
    EXPECT_TRUE(engine_->AddTrafficItem(6));
    // Clearing removes the items and switches traffic off too, hence item 6 is gone and item 7 is
    // refused.
    engine_->ClearTraffic();
    EXPECT_FALSE(engine_->IsTrafficOn());
    EXPECT_FALSE(engine_->RemoveTrafficItem(6));
    EXPECT_FALSE(engine_->AddTrafficItem(7));
}

TEST_F(MapDrawingEngineTest, TrafficNeedsTheIconStore) {
    SetUpEngine();
    // This test uses the plain fixture, which creates no icon store, so the service is refused and
    // traffic stays off.
    EXPECT_FALSE(engine_->SetTrafficService(TmcMessageService::Create()));
    EXPECT_FALSE(engine_->IsTrafficOn());
}

TEST_F(TrafficTest, OverlaysGoBetweenClassesAndOnceOnTop) {
    SetUpEngine();
    site_.position = Fix(centre_.x, centre_.y, 45, 30);
    ASSERT_TRUE(engine_->SetTrafficService(TmcMessageService::Create()));
    ASSERT_TRUE(engine_->AddTrafficItem(9));
    engine_->SetTrafficDisplayFlags(3);
    drawer_->scriptedKeys = {kLineClass0, kLineClass3, DrawFilter::kMiddleKey, kAreaClass12};
    // Three end-of-draw calls are scripted, yet the decorations, the vehicle and the site's own
    // end call must each appear once per frame.
    drawer_->scriptedEndDraws = 3;

    engine_->Draw(false);  // no route list: nothing reaches the route overlay
    // In the entries 9 is the traffic item, 3 the display flags and 45 the vehicle's heading. Take
    // also empties the log, so each comparison covers a single frame.
    EXPECT_EQ(log_.Take(), (std::vector<std::string>{"lines 9 3", "lines 9 3", "decorations 9 3", "vehicle 45",
                                                     "site end draw"}));

    engine_->SetRouteList(RouteDisplayListPtr(new RouteDisplayList({}, false)));
    engine_->Draw(false);
    // With a route list set, even an empty one, a route entry follows each traffic line pass.
    EXPECT_EQ(log_.Take(), (std::vector<std::string>{"lines 9 3", "whole 1002", "lines 9 3", "whole 1002",
                                                     "decorations 9 3", "vehicle 45", "site end draw"}));

    site_.routeOnTop = true;
    engine_->SetVehicleSymbolVisible(false);
    engine_->Draw(false);
    // routeOnTop turns the whole route (1002) into the part ahead (1001), and hiding the symbol
    // removes just the vehicle entry.
    EXPECT_EQ(log_.Take(), (std::vector<std::string>{"lines 9 3", "ahead 1001", "lines 9 3", "ahead 1001",
                                                     "decorations 9 3", "site end draw"}));
}

TEST_F(MapDrawingEngineTest, SiteHearsEveryClassWithItsShapeAndDrawClass) {
    SetUpEngine(false);
    site_.logClasses = true;
    drawer_->scriptedKeys = {kPointClass7, kAreaClass12};
    engine_->Draw(false);
    // The begin and end calls enclose one class at a time, written as shape:draw class, and the
    // frame's end comes last.
    EXPECT_EQ(log_.Take(), (std::vector<std::string>{"site begin 0:7", "site end 0:7", "site begin 2:12",
                                                     "site end 2:12", "site end draw"}));
}

TEST_F(MapDrawingEngineTest, ShapesAndElementsGoToTheMapDrawer) {
    SetUpEngine();
    engine_->DrawShape({GeoPoint{1.5f, -2.25f}}, 1003);
    ASSERT_EQ(drawer_->shapes.size(), 1u);
    // Degrees reach the drawer as micro-degrees: 1.5 becomes 1500000.
    EXPECT_EQ(drawer_->shapes[0].first, (std::vector<GeoPointMicro>{{1500000, -2250000}}));
    EXPECT_EQ(drawer_->shapes[0].second, 1003);
    engine_->DrawElements({}, 5, 0);
    EXPECT_TRUE(drawer_->highlighted.empty());
    engine_->DrawElements({4, 8}, 5, 0);
    EXPECT_EQ(drawer_->highlighted, (std::vector<int32_t>{4, 8}));
}

TEST_F(MapDrawingEngineTest, StreetNamesAndLabelFontReachTheOptions) {
    MakeEngine();
    EXPECT_FALSE(engine_->GetShowStreetNames());  // no options before set-up
    ASSERT_TRUE(engine_->Setup(kWidth, kHeight, nullptr));
    engine_->SetShowStreetNames(false);
    EXPECT_FALSE(engine_->GetShowStreetNames());
    engine_->SetShowStreetNames(true);
    EXPECT_TRUE(engine_->GetShowStreetNames());
    platform::gdi::LogFont font{};
    // The negative height must come back with its sign, since a LOGFONT height below zero means
    // character height, not cell height.
    font.lfHeight = -17;
    font.lfFaceName[0] = u'M';
    engine_->SetLabelFont(font, 0x123456, 0xABCDEF);
    platform::gdi::LogFont read{};
    uint32_t text = 0, halo = 0;
    engine_->GetLabelFont(read, text, halo);
    EXPECT_EQ(read.lfHeight, -17);
    EXPECT_EQ(text, 0x123456u);
    EXPECT_EQ(halo, 0xABCDEFu);
}

}  // namespace
