/*
 * Supplies the waiting helpers, sample positions, fakes and base fixture that the engine tests
 * share. The fixture opens the mini map, wraps it in the fake drawer and builds an engine that
 * calls the drawer, the site and the overlays. Those calls may come from the drawing thread, so
 * the log is locked, counters are atomic, and tests wait on the site's signal before they look at
 * results. Frames are compared by pixel digest, the engine's bitmap against one drawn directly by
 * the render map. Scripts and settings should be in place before the frame that uses them is
 * requested.
 */
#pragma once
// The drawing engine over the mini map: a map drawer that forwards to a real render map
// unless a test scripts its Draw, a site that records the engine's calls, and overlay
// painters that write what they were asked into one log.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/render/control/MapViewSettings.h"
#include "engine/render/engine/DrawRequest.h"
#include "engine/render/engine/IMapDrawingSite.h"
#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/render/engine/MapOverlays.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "tests/engine/render/map/RenderMapFixture.h"
#include "tests/support/FrameCheck.h"

namespace enginetest {

// Waits (really, bounded) until a condition holds.
class Signal {
public:
    void Notify() {
        // Taking the mutex keeps a notification from falling between a waiter's check and its
        // sleep, where it would be lost. The caller must change the watched state before calling;
        // that state is not guarded by this mutex.
        std::lock_guard<std::mutex> guard(mutex_);
        cv_.notify_all();
    }
    template <class Predicate>
    bool WaitFor(Predicate predicate, int seconds = 10) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate runs with mutex_ held, so it must not call Notify. On a timeout the result
        // is the predicate's last value, so a condition met at the last moment still counts.
        return cv_.wait_for(lock, std::chrono::seconds(seconds), predicate);
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
};

// Polls (yielding, bounded) for a state that no signal announces.
template <class Predicate>
bool Eventually(Predicate predicate, int seconds = 10) {
    // Uses the steady clock, so the limit passes in real time even while a virtual clock stands
    // still.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The state is checked before the deadline, so a condition that already holds succeeds at
    // once.
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// A usable fix at (x, y) degrees; predicted step k lies k + 1 thousandths east.
inline PositionInfo Fix(float x, float y, int16_t heading = 0, int16_t speed = 0) {
    PositionInfo record;
    record.longitude = x;
    record.latitude = y;
    // Counts as a fix; tests that need an invalid position overwrite it with kHdopNoFix.
    record.hdop = 1.0f;
    record.matchedPoint = GeoPoint{x, y};
    record.matchedHeading = heading;
    record.matchedSpeed = speed;
    for (int k = 0; k < PositionInfo::kPredictedCount; ++k) {
        // For Fix(8.5, 49.5, 30, 50) slot 0 lies at 8.501 with heading 30 and speed 50, and slot 9
        // at 8.510 with heading 39 and speed 59. Distinct values let a test tell which slot was
        // read.
        record.predictedPoints[k] = GeoPoint{x + 0.001f * static_cast<float>(k + 1), y};
        record.predictedHeadings[k] = static_cast<int16_t>(heading + k);
        record.predictedSpeeds[k] = static_cast<int16_t>(speed + k);
    }
    return record;
}

// Text entries in the order in which they were added, from whichever thread added them.
class OverlayLog {
public:
    void Add(const std::string& entry) {
        std::lock_guard<std::mutex> guard(mutex_);
        entries_.push_back(entry);
    }
    std::vector<std::string> Take() {
        std::lock_guard<std::mutex> guard(mutex_);
        // Moves the entries out while the lock is held and leaves the log empty, so the next Take
        // returns only what was added since.
        return std::move(entries_);
    }

private:
    std::mutex mutex_;
    std::vector<std::string> entries_;
};

// The painters made here keep a reference to the log, not to the factory, so the log must outlive
// each of them.
class FakeOverlays : public IMapOverlayFactory {
public:
    explicit FakeOverlays(OverlayLog& log) : log_(log) {}

    std::unique_ptr<IVehicleSymbolPainter> MakeVehicleSymbol(MapDrawingEngine&, bool tilted,
                                                             IExternalSymbolPainter*) override {
        struct Symbol : IVehicleSymbolPainter {
            OverlayLog& log;
            bool tilted;
            Symbol(OverlayLog& l, bool t) : log(l), tilted(t) {}
            void Draw(IDrawingContext*, const DrawRequest& request) override {
                // The prefix shows which kind of symbol the engine asked for: heading 12 gives
                // "vehicle 12" when flat and "vehicle3d 12" when tilted.
                log.Add((tilted ? "vehicle3d " : "vehicle ") + std::to_string(request.Heading()));
            }
        };
        return std::make_unique<Symbol>(log_, tilted);
    }
    std::unique_ptr<IRouteOverlay> MakeRouteOverlay(MapDrawingEngine&, const MapDatabasePtr&) override {
        struct Route : IRouteOverlay {
            OverlayLog& log;
            explicit Route(OverlayLog& l) : log(l) {}
            void OnPosition(const PositionInfo& record) override {
                // Logged when the position is reported, not when a frame is drawn, so a test can
                // tell the two apart.
                log.Add("route position " + std::to_string(record.segmentId));
            }
            void DrawAhead(IDrawingContext*, const RouteDisplayListPtr&, int style) override {
                log.Add("ahead " + std::to_string(style));
            }
            void DrawWhole(IDrawingContext*, const RouteDisplayListPtr&, int style) override {
                log.Add("whole " + std::to_string(style));
            }
        };
        return std::make_unique<Route>(log_);
    }
    std::unique_ptr<ITrafficItem> MakeTrafficItem(int32_t id, MapDrawingEngine&, const MapDatabasePtr&) override {
        struct Item : ITrafficItem {
            OverlayLog& log;
            int32_t id;
            Item(OverlayLog& l, int32_t i) : log(l), id(i) {}
            void DrawLines(IDrawingContext*, int flags) override {
                log.Add("lines " + std::to_string(id) + " " + std::to_string(flags));
            }
            void DrawDecorations(IDrawingContext*, int flags) override {
                log.Add("decorations " + std::to_string(id) + " " + std::to_string(flags));
            }
        };
        // Lets a test see whether the engine made a new item or kept using one it had.
        ++itemsMade;
        return std::make_unique<Item>(log_, id);
    }

    int itemsMade = 0;

private:
    OverlayLog& log_;
};

// The public fields are the test's controls and results: it sets the answers the engine gets and
// reads the frame count back.
class FakeSite : public IMapDrawingSite {
public:
    explicit FakeSite(OverlayLog& log) : log_(log) {}

    bool IsRouteOnTop() override { return routeOnTop; }
    void OnBeginClass(IDrawingContext*, uint32_t shapes, uint32_t drawClass) override {
        // Class calls are logged only on request, so that tests of the overlays need not list
        // them.
        if (logClasses) log_.Add("site begin " + std::to_string(shapes) + ":" + std::to_string(drawClass));
    }
    int OnEndClass(IDrawingContext*, uint32_t shapes, uint32_t drawClass) override {
        if (logClasses) log_.Add("site end " + std::to_string(shapes) + ":" + std::to_string(drawClass));
        return 0;
    }
    int OnEndDraw(IDrawingContext*) override {
        log_.Add("site end draw");
        return 0;
    }
    void OnFrameReady() override {
        // The count rises before the hook and the notification, so both the hook and a woken
        // waiter see the new frame. The hook runs on the thread that reports the frame.
        ++frames;
        if (onFrame) onFrame();
        signal.Notify();
    }
    bool GetCurrentPosition(PositionInfo& out) override {
        // The position is written even when the answer is false. Until a test sets one, the
        // default record has no fix and the engine is told there is no position.
        out = position;
        return out.GetFixState() == PositionInfo::kFixStateFix;
    }
    std::shared_ptr<const MapViewSettings> GetViewSettings() override {
        // Hands out a fresh copy, so a later edit of settings does not alter a record the engine
        // already holds.
        return std::make_shared<const MapViewSettings>(settings);
    }

    std::atomic<bool> routeOnTop{false};
    bool logClasses = false;
    std::atomic<int> frames{0};
    std::function<void()> onFrame;
    PositionInfo position;
    MapViewSettings settings;
    Signal signal;

private:
    OverlayLog& log_;
};

// Forwards to a render map; a test may script Draw with class keys and element types.
class FakeMapDrawer : public IRenderMap {
public:
    // The map is not owned and must outlive this object; the fixture keeps it in its base class,
    // which is destroyed later.
    explicit FakeMapDrawer(RenderMapImpl* map) : map(map) {}

    const wchar_t* GetVersion() const override { return map->GetVersion(); }
    const IErrorInfo* GetErrorInfo() const override { return map->GetErrorInfo(); }
    bool Open(const wchar_t* path, int profile) override { return map->Open(path, profile); }
    // The closed flag lets a test present a closed map while the real one stays open.
    bool IsOpen() override { return !closed && map->IsOpen(); }
    void Close() override { map->Close(); }
    bool LoadLandmarks(const wchar_t* path) override { return map->LoadLandmarks(path); }
    bool HasLandmarks() override { return map->HasLandmarks(); }
    void ClearLandmarks() override { map->ClearLandmarks(); }
    bool Draw(IMapLayer& target, float resolution, DrawFilter* filter) override {
        // Counts each call, scripted, failed or forwarded, and then runs the hook, so the hook
        // sees the call it belongs to.
        ++draws;
        if (onDraw) onDraw();
        // A script replaces the real map completely and uses the filter without a null check, so a
        // scripted draw must be given one.
        if (!scriptedKeys.empty()) return Script(target, *filter);
        // When drawResult is false the map is not called at all.
        return drawResult && map->Draw(target, resolution, filter);
    }
    IMapElementPtr FindNearestElement(const GeoRect& rect, float resolution, uint32_t maxType) override {
        return map->FindNearestElement(rect, resolution, maxType);
    }
    MapDatabasePtr GetLevelDatabase(float resolution, float* levelResolution) override {
        return map->GetLevelDatabase(resolution, levelResolution);
    }
    const wchar_t* GetLevelStylePath(float resolution, bool night) override {
        return map->GetLevelStylePath(resolution, night);
    }
    bool SetNightMode(float resolution, bool night) override { return map->SetNightMode(resolution, night); }
    bool ApplyStyleSet(const wchar_t* path) override { return map->ApplyStyleSet(path); }
    bool DrawShape(const std::vector<GeoPointMicro>& points, uint16_t typeCode) override {
        // Shapes pile up over all calls, whereas the highlighted ids below are replaced by each
        // call.
        shapes.push_back({points, typeCode});
        return forwardShapes ? map->DrawShape(points, typeCode) : true;
    }
    bool DrawElements(const int32_t* ids, int count, uint32_t, uint32_t) override {
        highlighted.assign(ids, ids + count);
        return true;
    }

    RenderMapImpl* map;
    std::atomic<bool> closed{false};
    std::atomic<bool> drawResult{true};
    // Shapes are drawn into the frame too, not only recorded.
    bool forwardShapes = false;
    std::atomic<int> draws{0};
    std::function<void()> onDraw;
    // Keys announced in order; each asked type goes through OnElementType.
    std::vector<uint32_t> scriptedKeys;
    std::vector<uint32_t> scriptedTypes;
    // How often the end of the draw is announced to a filter that asked for it; other values play
    // a map that announces it repeatedly or not at all.
    int scriptedEndDraws = 1;
    std::vector<uint32_t> drawnTypes;  // the scripted types the filter did not skip
    std::vector<std::pair<std::vector<GeoPointMicro>, uint16_t>> shapes;
    std::vector<int32_t> highlighted;

private:
    // Plays the filter protocol without drawing: begin, then each key with its types, then the end
    // calls the filter asked for in its answers. The types are repeated for each key, so two keys
    // and three types can give up to six entries in drawnTypes.
    bool Script(IMapLayer& target, DrawFilter& filter) {
        drawnTypes.clear();
        const uint32_t begin = filter.OnBeginDraw(target, &filter);
        for (uint32_t key : scriptedKeys) {
            const uint32_t answer = filter.OnBeginClass(target, key, nullptr);
            for (uint32_t type : scriptedTypes) {
                const bool asked = (answer & DrawFilter::kAskElementType) != 0;
                // A filter that did not ask for element types is not consulted, and the type
                // counts as drawn.
                if (!asked || (filter.OnElementType(target, type) & DrawFilter::kSkipElement) == 0) {
                    drawnTypes.push_back(type);
                }
            }
            if ((answer & DrawFilter::kWantEndClass) != 0) filter.OnEndClass(target, key);
        }
        if ((begin & DrawFilter::kWantEndDraw) != 0) {
            for (int i = 0; i < scriptedEndDraws; ++i) filter.OnEndDraw(target);
        }
        return drawResult;
    }
};

constexpr int32_t kWidth = 320, kHeight = 240;

class EngineFixture : public rendertest::RenderMapFixture {
protected:
    // extra: further elements inside the world, their ids in extraIds_; lineStyles: further
    // line classes of the day style.
    explicit EngineFixture(const std::vector<testsupport::ElementDef>& extra = {},
                           const std::vector<testsupport::MplLineRecord>& lineStyles = {}) {
        if (!lineStyles.empty()) {
            testsupport::MplFile day = rendertest::MiniMapStyle();
            // The extra classes go behind the standard ones, so the existing records keep their
            // places. The style has to be replaced before the map is opened below.
            day.lines.records.insert(day.lines.records.end(), lineStyles.begin(), lineStyles.end());
            map_.extraFiles["day.mpl"] = testsupport::WriteMpl(day);
        }
        // Two corner points widen the map's world to 0.2 degrees around its elements.
        (void)map_.Add(testsupport::PointElement(840000, 4940000, 7));
        (void)map_.Add(testsupport::PointElement(860000, 4960000, 7));
        // Ids are kept in the order of extra, so extraIds_[0] belongs to its first element.
        for (const testsupport::ElementDef& element : extra) extraIds_.push_back(map_.Add(element));
        EXPECT_TRUE(OpenMap());
        // The counted pointer keeps the drawer alive for the engine, while drawer_ gives tests
        // plain access to its scripts and records.
        drawerObject_ = quor::RefCntPtr<FakeMapDrawer>(new FakeMapDrawer(render_.get()));
        drawer_ = drawerObject_.Get();
        const GeoRect bounds = render_->GetLevelDatabase(0.0f, nullptr)->GetBounds();
        world_ = bounds.ToMicroDegrees();
        centre_ = world_.Center().ToGeoPoint();
    }
    // The engine goes first, because it works with the site, the drawer and the overlays held
    // here.
    ~EngineFixture() override { engine_.reset(); }

    // With overlays unless told otherwise.
    void MakeEngine(bool withOverlays = true) {
        // Creation is kept apart from Setup so that a test can examine an engine that has no
        // bitmap size yet.
        engine_ = std::make_unique<MapDrawingEngine>(&site_, quor::MakeIntfPtr<IRenderMap>(drawerObject_),
                                                     withOverlays ? overlays_ : nullptr);
    }
    void SetUpEngine(bool withOverlays = true) {
        MakeEngine(withOverlays);
        ASSERT_TRUE(engine_->Setup(kWidth, kHeight, nullptr));
    }
    // The bitmap's pixels digest, or "" without a valid bitmap.
    std::string BitmapDigest() {
        IBitmapContextFPtr bitmap = engine_->AcquireBitmap();
        // The pixels are read between acquiring and releasing the bitmap, so the digest belongs to
        // one finished state. The release follows even when no bitmap was given.
        std::string digest = bitmap ? testsupport::FrameDigest(bitmap->GetKitBitmap()->Pixels()) : "";
        engine_->ReleaseBitmap();
        return digest;
    }
    // The render map's own frame of the projection, as the engine's options draw it.
    std::string DirectDigest(const IProjection& projection) {
        MapLayer layer;
        MapDrawOptionsPtr options = CreateMapDrawOptions();
        // These options have to match the engine's own, or equal views would give different
        // digests.
        options->labelPass = true;
        options->drawComplete = true;
        EXPECT_GE(layer.BeginDraw(options, ScreenRect{0, 0, kWidth, kHeight}, projection, false), 0);
        // Drawn at the projection's scale and without a filter, so nothing is left out. The bitmap
        // gets its pixels only from EndDraw below.
        EXPECT_TRUE(render_->Draw(layer, static_cast<float>(projection.GetScale()), nullptr));
        IBitmapContextFPtr frame = CreateBitmapContext(kWidth, kHeight);
        EXPECT_EQ(layer.EndDraw(*frame), 1);
        return testsupport::FrameDigest(frame->GetKitBitmap()->Pixels());
    }

    // Declared before the overlays and the site, whose initialisers take a reference to it.
    OverlayLog log_;
    std::shared_ptr<FakeOverlays> overlays_ = std::make_shared<FakeOverlays>(log_);
    FakeSite site_{log_};
    quor::RefCntPtr<FakeMapDrawer> drawerObject_;
    FakeMapDrawer* drawer_ = nullptr;
    GeoRectMicro world_;
    GeoPoint centre_;
    std::vector<int32_t> extraIds_;
    // Declared last, so that it depends only on members that already exist.
    std::unique_ptr<MapDrawingEngine> engine_;
};

}  // namespace enginetest
