// libFuzzer entry for iso background layers: the input is written as a layer file, opened
// through a file cache of its own and, when it opens, painted into a small map layer flat
// and tilted, by day and by night, so that the header's counts, the tile offsets and every
// node's point and child counts reach the code that uses them.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/render/map/IsoLayerList.h"
#include "engine/render/map/MapDrawOptions.h"
#include "engine/render/map/MapLayer.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"
#include "platform/display/WindowSurface.h"
#include "tests/support/ViewProjection.h"

namespace {

SfsModuleInit s_isoLayerSfs;

constexpr int32_t kIsoFuzzWidth = 64, kIsoFuzzHeight = 48;
// The view the seeds are laid out round (millionths of a degree), 5 m per pixel.
constexpr int32_t kIsoFuzzCentreX = 8501000, kIsoFuzzCentreY = 49501000;


// One layer and its views for the whole run.
struct IsoFuzzScene {
    IsoFuzzScene() {
        platform::display::WindowSurface::Bind(
            nullptr, platform::display::WindowSurface::Create(kIsoFuzzWidth, kIsoFuzzHeight, 16));
    }
    std::unique_ptr<IProjection> flat =
        rendertest::ViewProjection({kIsoFuzzCentreX, kIsoFuzzCentreY}, 5.0, kIsoFuzzWidth, kIsoFuzzHeight);
    std::unique_ptr<IProjection> tilted =
        rendertest::ViewProjection({kIsoFuzzCentreX, kIsoFuzzCentreY}, 5.0, kIsoFuzzWidth, kIsoFuzzHeight, 50);
    MapDrawOptionsPtr options = CreateMapDrawOptions();
    MapLayer layer;
    IBitmapContextFPtr target = CreateBitmapContext(kIsoFuzzWidth, kIsoFuzzHeight);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static IsoFuzzScene scene;
    fuzzinput::WriteDeviceFile("layer.iso", data, size);
    IsoLayerList list(FileCache::Create(64));
    if (!list.Add(L"\\layer.iso", 1.0f, false)) return 0;
    const ScreenRect view{0, 0, kIsoFuzzWidth, kIsoFuzzHeight};
    for (const IProjection* projection : {scene.flat.get(), scene.tilted.get()}) {
        if (scene.layer.BeginDraw(scene.options, view, *projection, true) == 0) continue;
        for (const bool night : {false, true})
            (void)list.Draw(*scene.layer.GetDrawingContext(), view, 5.0f, *projection, night);
        (void)scene.layer.EndDraw(*scene.target);
    }
    return 0;
}
