// The town-centre frame of the demo map (2 m per pixel) and of a region laid out 4 x 4 times
// (zoomed out to the widest level-0 scale between two towns, about 10,000 elements in
// view), flat and tilted, at 480 x 272 and 800 x 480, drawn by mapshot's render map (goal:
// under 5 ms). The counter "elements" is the number of elements whose boxes meet the flat
// frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench/BenchFiles.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementStore.h"
#include "engine/render/map/ElementDrawList.h"
#include "engine/render/view/LinearProjection.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/display/WindowSurface.h"
#include "tools/mapc/MapFiles.h"
#include "tools/mapc/StyleStage.h"
#include "tools/mapc/TextFile.h"
#include "tools/mapshot/MapShot.h"
#include "tools/regiongen/RegionGen.h"
#include "tests/support/writers/OsmXmlWriter.h"

namespace {

// Lindenau's centre in the first copy of the region.
constexpr int32_t kTownX = 10040350, kTownY = 48150305;

std::string Source(const std::string& rel) {
    std::string text;
    if (!mapc::ReadTextFile(std::string(QELMO_SOURCE_DIR) + "/data/" + rel, text)) throw std::runtime_error(rel);
    return text;
}

// The demo region at a scale, compiled with its overview level and styles into the root.
class DemoScene {
public:
    explicit DemoScene(int scale) {
        const std::string root = benchfiles::MakeDeviceRoot();
        std::string error;
        regiongen::RegionPlan plan;
        mapc::MapDesc desc;
        mapc::MappingTable table;
        mapc::NameEncoder names;
        const std::string region = Source("region/demo.region");
        if (!regiongen::ParseRegion(region, "demo.region", plan, error) || !mapc::ParseMapDesc(region, "demo.region", desc, error) ||
            !mapc::ParseMapping(Source("map/mapping.txt"), "mapping.txt", table, error) ||
            !names.LoadTransliterations(Source("map/translit.txt"), "translit.txt", error))
            throw std::runtime_error(error);
        desc.overview = true;
        if (!mapc::ReadDrawClasses(std::string(QELMO_SOURCE_DIR) + "/data/map/styles", table, 2, desc, error))
            throw std::runtime_error(error);
        auto osm = mapc::MemorySource(osmxml::WriteOsmXml(regiongen::Generate(plan, scale).doc));
        mapc::Diagnostics diag;
        mapc::CompiledMap map = mapc::CompileFromOsm(*osm, "demo.osm", desc, table, names, diag);
        if (!map.ok || !mapc::AddStyleStage(std::string(QELMO_SOURCE_DIR) + "/data/map/styles", table, 2, map, error))
            throw std::runtime_error("the demo map does not compile: " + error);
        for (const auto& [name, bytes] : map.files) benchfiles::WriteBytes(root + "/" + name, bytes);
        platform::display::WindowSurface::Bind(nullptr, platform::display::WindowSurface::Create(800, 480, 16));
        if (!shot.Open(L"\\" + std::wstring(desc.mapId.begin(), desc.mapId.end()) + L".lvl"))
            throw std::runtime_error("the demo map does not open");
    }

    SfsModuleInit sfs;
    mapshot::MapShot shot;
};

DemoScene& Scene(int scale) {
    static std::map<int, std::unique_ptr<DemoScene>> scenes;
    auto& scene = scenes[scale];
    if (!scene) scene = std::make_unique<DemoScene>(scale);
    return *scene;
}

// Between Birkenfeld of the first copy and Lindenau of the copy east of it, at 10 m per
// pixel (the level-0 limit): two towns and the roads between them.
constexpr int32_t kBetweenTownsX = 10166000, kBetweenTownsY = 48149000;
constexpr double kTownScale = 2.0, kWideScale = 10.0;

// Elements of the drawn level whose boxes meet the flat frame's rectangle.
size_t ElementsInView(DemoScene& scene, const mapshot::ShotView& view) {
    LinearProjection flat(GeoRectMicro{-180000000, -90000000, 180000000, 90000000});
    if (!flat.SetScale(view.metresPerPixel)) return 0;
    flat.SetCenter(view.centre);
    flat.SetScreenSize(view.width, view.height);
    const GeoPointMicro a = flat.ScreenToGeo({0, 0});
    const GeoPointMicro b = flat.ScreenToGeo({view.width * 100, view.height * 100});
    const GeoRectMicro rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    float level = 0;
    const MapDatabasePtr db = scene.shot.Map().GetLevelDatabase(static_cast<float>(view.metresPerPixel), &level);
    if (!db) return 0;
    const std::unique_ptr<ElementResultSet> results = db->GetElementStore().QueryRect(rect);
    size_t count = 0;
    for (int i = 0; results && i < results->GetCount(); ++i) {
        const uint8_t* record = results->GetElementType(i);
        GeoRectMicro box;
        if (record != nullptr && results->GetElementBox(ElementType::FromBytes(record), &box) && BoxesMeet(box, rect)) ++count;
    }
    return count;
}

// Arguments: region scale, width, height, tilt.
void BM_DemoMapFrame(benchmark::State& state) {
    const int region = static_cast<int>(state.range(0));
    DemoScene& scene = Scene(region);
    mapshot::ShotView view;
    view.width = static_cast<int32_t>(state.range(1));
    view.height = static_cast<int32_t>(state.range(2));
    view.tilt = static_cast<int32_t>(state.range(3));
    view.centre = region == 1 ? GeoPointMicro{kTownX, kTownY} : GeoPointMicro{kBetweenTownsX, kBetweenTownsY};
    view.metresPerPixel = region == 1 ? kTownScale : kWideScale;
    std::string error;
    for (auto _ : state) {
        IBitmapContextFPtr frame = scene.shot.Draw(view, error);
        if (!frame) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(frame);
    }
    state.counters["elements"] = static_cast<double>(ElementsInView(scene, view));
}
BENCHMARK(BM_DemoMapFrame)
    ->ArgNames({"region", "w", "h", "tilt"})
    ->ArgsProduct({{1, 4}, {480}, {272}, {0, 50}})
    ->ArgsProduct({{1, 4}, {800}, {480}, {0, 50}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
