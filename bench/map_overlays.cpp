// The overlays of the main map at 800 x 480 (the generated map of bench/RenderMapScene.h):
// a route of 5,000 points in 50 sections drawn ahead of the vehicle after every line class,
// 50 traffic messages of ten road elements each with arrows and an icon, and the vehicle
// symbol, in one synchronous engine frame. The peer is the same engine frame without
// overlays: the ratio (below 1) shows what the overlays add to a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "bench/RatioReporter.h"
#include "bench/RenderMapScene.h"
#include "engine/render/control/MapViewSettings.h"
#include "engine/render/engine/IMapDrawingSite.h"
#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/render/overlays/MapOverlayFactory.h"
#include "engine/render/overlays/TrafficItem.h"
#include "engine/routing/display/RouteShapeSet.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/tmc/TmcMessage.h"
#include "engine/tmc/icons/TmcEventIconStore.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "foundation/icons/IconBitmapCache.h"
#include "tests/support/FakeRoute.h"

namespace {

// Times one engine frame in two runs that differ in whether the engine gets an overlay factory,
// traffic items and a route. The map scene is static and shared, while the site, factory and
// engine are built anew for each run. The site supplies position and settings, and BenchOverlays
// turns a message id into a traffic item by looking it up in its own map, so messages are stored
// before their ids are added. The icon store and bitmap cache are process-wide: they are set up
// before the engine and cleared after the loop.
constexpr int kRoutePoints = 5000, kSections = 50, kMessages = 50, kElementsPerMessage = 10;
constexpr float kCentreX = 8.5f, kCentreY = 49.5f;
// Element ids of the scene: its roads come first, ten segments each, from 128 up.
constexpr int32_t kFirstElementId = 128;

class OverlaySite : public IMapDrawingSite {
public:
    bool IsRouteOnTop() override { return true; }
    void OnBeginClass(IDrawingContext*, uint32_t, uint32_t) override {}
    int OnEndClass(IDrawingContext*, uint32_t, uint32_t) override { return 0; }
    int OnEndDraw(IDrawingContext*) override { return 0; }
    void OnFrameReady() override {}
    bool GetCurrentPosition(PositionInfo& out) override {
        out = position;
        return out.GetFixState() == PositionInfo::kFixStateFix;
    }
    std::shared_ptr<const MapViewSettings> GetViewSettings() override { return settings; }

    PositionInfo position;
    std::shared_ptr<const MapViewSettings> settings = std::make_shared<const MapViewSettings>();
};

class IconReader : public IIconImageReader {
public:
    bool ReadImage(const std::string&, IconImage& out) override {
        out.width = out.height = 20;
        // One colour for 20 * 20 = 400 pixels, so this count must follow the size. The path is
        // ignored, so no image file is needed.
        out.pixels.assign(400, 0xC00000);
        return true;
    }
};

class BenchOverlays : public MapOverlayFactory {
public:
    std::unique_ptr<ITrafficItem> MakeTrafficItem(int32_t id, MapDrawingEngine& engine,
                                                  const MapDatabasePtr& levelDatabase) override {
        return std::make_unique<TrafficItem>(messages[id], id, engine, levelDatabase);
    }
    std::map<int32_t, TmcMessagePtr> messages;
};

// A non-owning pointer with the Get and bool members of a smart pointer. The map it points at
// belongs to the static scene, which outlives the engine.
struct SceneMap {
    IRenderMap* map;
    IRenderMap* Get() const { return map; }
    explicit operator bool() const { return map != nullptr; }
};

benchscene::MapScene& OverlayScene() {
    static benchscene::MapScene scene({rendertest::SheetLine(1001, 6, 0xFF0000), rendertest::SheetLine(1002, 6, 0xFF8080),
                                       rendertest::SheetLine(1003, 4, 0x00FFFF), rendertest::SheetLine(1004, 4, 0x0080FF)});
    return scene;
}

// A route winding across the frame, west to east.
RouteResult WindingRoute() {
    std::vector<testsupport::FakeRouteItem> items;
    // 5000 / 50 = 100 points per section. The division has to come out even, or the route would
    // have fewer points than kRoutePoints.
    const int perSection = kRoutePoints / kSections;
    for (int s = 0; s < kSections; ++s) {
        testsupport::FakeRouteItem item{s + 1, 100, {}};
        for (int k = 0; k < perSection; ++k) {
            // Counts on across sections, so the curve continues from one to the next: section 1
            // starts at 100. Longitude runs from 0.05 degrees west of the centre to just short of
            // 0.05 east, with i = 2500 at the centre, and 5,000 steps of 0.01 rad make about eight
            // waves.
            const int i = s * perSection + k;
            item.shape.push_back(GeoPoint{kCentreX - 0.05f + 0.1f * static_cast<float>(i) / kRoutePoints,
                                          kCentreY + 0.015f * std::sin(static_cast<float>(i) * 0.01f)});
        }
        items.push_back(std::move(item));
    }
    return testsupport::MakeFakeRouteResult(items);
}

TmcMessagePtr Message(int32_t id, int road) {
    TmcMessageContent content;
    content.events.emplace_back(101, TmcEventInfo{}, L"jam.bmp");
    for (int s = 0; s < kElementsPerMessage; ++s) {
        // With ten segments to a road, a message covers one whole road. Message 3 is built with
        // road 60 and takes ids 128 + 600 = 728 to 737.
        content.locations.push_back(
            RouteBlockEntry::Make(static_cast<uint32_t>(kFirstElementId + road * benchscene::kSegments + s), 1));
    }
    content.boundingRect = GeoRect{kCentreX - 0.07f, kCentreY - 0.03f, kCentreX + 0.07f, kCentreY + 0.03f};
    content.doubleArrows = id % 2 == 0;
    return TmcMessagePtr(new TmcMessage(id, std::move(content)));
}

// range(0): 1 with overlays, 0 the plain frame.
void BM_EngineFrame(benchmark::State& state) {
    benchscene::MapScene& scene = OverlayScene();
    const bool overlays = state.range(0) != 0;
    auto factory = std::make_shared<BenchOverlays>();
    for (int m = 0; m < kMessages; ++m) factory->messages[m] = Message(m, m * 20);
    TmcEventIconStore::CreateInstance();
    IconBitmapCache::Instance().SetImageReader(std::make_shared<IconReader>());
    TmcEventIconStore::GetInstance()->SetFolder(L"\\Icons");
    // The engine is given this object's address, so it is declared first and destroyed after the
    // engine.
    OverlaySite site;
    site.position.longitude = kCentreX;
    site.position.latitude = kCentreY;
    site.position.hdop = 1.0f;
    // The vehicle is put at the point the view is centred on, so its position falls inside the
    // frame.
    site.position.matchedPoint = GeoPoint{kCentreX, kCentreY};
    site.position.matchedHeading = 90;
    site.position.matchedSpeed = 50;
    MapDrawingEngine engine(&site, quor::MakeIntfPtr<IRenderMap>(SceneMap{&scene.map}),
                            overlays ? factory : nullptr);
    if (!engine.Setup(benchscene::kFrameWidth, benchscene::kFrameHeight, nullptr)) {
        state.SkipWithError("set-up failed");
        return;
    }
    engine.SetScale(10.0);
    engine.SetCenter(GeoPoint{kCentreX, kCentreY});
    if (overlays) {
        if (!engine.SetTrafficService(TmcMessageService::Create())) state.SkipWithError("no traffic");
        for (int m = 0; m < kMessages; ++m) static_cast<void>(engine.AddTrafficItem(m));
        engine.SetRouteList(RouteDisplayListPtr(new RouteDisplayList({WindingRoute()}, true)));
    }
    for (auto _ : state) {
        engine.Draw(false);
        benchmark::ClobberMemory();
    }
    // SetFolder goes through the instance, so it has to come before DestroyInstance.
    TmcEventIconStore::GetInstance()->SetFolder(L"");
    TmcEventIconStore::DestroyInstance();
    IconBitmapCache::Instance().SetImageReader(nullptr);
}
// Measures wall-clock time, so any work done on other threads while Draw waits would count too.
BENCHMARK(BM_EngineFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"frame with overlays", "BM_EngineFrame/1", "BM_EngineFrame/0"}});
}
