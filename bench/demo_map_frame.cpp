// The town-centre frame of the demo map and of a region laid out 4 x 4 times, flat and
// tilted, at 480 x 272 and 800 x 480, drawn by mapshot's render map (goal: under 5 ms).
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bench/BenchFiles.h"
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

// Arguments: region scale, width, height, tilt.
void BM_DemoMapFrame(benchmark::State& state) {
    DemoScene& scene = Scene(static_cast<int>(state.range(0)));
    mapshot::ShotView view;
    view.width = static_cast<int32_t>(state.range(1));
    view.height = static_cast<int32_t>(state.range(2));
    view.tilt = static_cast<int32_t>(state.range(3));
    view.centre = {kTownX, kTownY};
    std::string error;
    for (auto _ : state) {
        IBitmapContextFPtr frame = scene.shot.Draw(view, error);
        if (!frame) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(BM_DemoMapFrame)
    ->ArgNames({"scale", "w", "h", "tilt"})
    ->ArgsProduct({{1, 4}, {480}, {272}, {0, 50}})
    ->ArgsProduct({{1, 4}, {800}, {480}, {0, 50}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
