/*
 * Generates a repeatable map, writes it to disk and draws it through the full renderer. MapScene's
 * constructor fills the element store, writes the files that refer to each other, and only then
 * opens the map and the iso layer. MapProjection supplies the view, flat or tilted, which the
 * caller passes to Draw. Draw runs one begin, map, end cycle into the bitmap target. TheMapScene
 * shares a single scene among its callers, so changes to its options carry over from one benchmark
 * to the next.
 */
#pragma once
// A generated map for the renderer's benchmarks: level file, element store, names and
// styles in a temporary device root; 10,000 lines (1,000 roads of 10 segments), 2,000
// areas and 1,000 named points around 8.5 E, 49.5 N, and a 100-tile iso layer, opened
// through a render map and framed at 800 x 480 and 10 metres per pixel.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/render/map/IsoLayerList.h"
#include "engine/render/map/MapLayer.h"
#include "engine/render/map/RenderMapImpl.h"
#include "engine/render/view/LinearProjection.h"
#include "engine/render/view/TiltedProjection.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/display/WindowSurface.h"
#include "tests/support/MapLayerScene.h"
#include "tests/support/writers/ElementStoreWriter.h"
#include "tests/support/writers/IsoLayerWriter.h"
#include "tests/support/writers/MplWriter.h"
#include "tests/support/writers/NameFileWriter.h"

namespace benchscene {

constexpr int32_t kFrameWidth = 800, kFrameHeight = 480;
constexpr int kRoadCount = 1000, kSegments = 10, kAreaCount = 2000, kPointCount = 1000;
// File units (0.00001 degree) of the map's centre; the view is 10 m per pixel.
constexpr int32_t kCentreX = 850000, kCentreY = 4950000;

// Returns the flat projection for tilt 0, otherwise a perspective one wrapped around it. The shift
// is added to the x centre in micro-degrees, so 1000 moves the view 0.001 degree east.
inline std::unique_ptr<IProjection> MapProjection(int32_t tilt, int32_t shift) {
    auto flat = std::make_unique<LinearProjection>(GeoRectMicro{7000000, 49000000, 9000000, 51000000});
    (void)flat->SetScale(10.0);
    // File units are 0.00001 degree and the projection takes micro-degrees, hence the factor 10:
    // 850000 * 10 = 8500000, which is 8.5 degrees.
    flat->SetCenter({kCentreX * 10 + shift, kCentreY * 10});
    flat->SetScreenSize(kFrameWidth, kFrameHeight);
    if (tilt == 0) return flat;
    // Ownership of the flat projection moves into the tilted one, so flat is null from here on.
    // Scale and centre therefore have to be set before this line.
    auto tilted = std::make_unique<PerspectiveProjection>(std::move(flat));
    tilted->SetScreenSize(kFrameWidth, kFrameHeight);
    (void)tilted->SetTilt(tilt);
    return tilted;
}

struct MapScene {
    // extraLines: further line classes of the style (overlay classes, for instance).
    explicit MapScene(const std::vector<testsupport::MplLineRecord>& extraLines = {})
        : root(benchfiles::MakeDeviceRoot()) {
        platform::display::WindowSurface::Bind(nullptr,
                                               platform::display::WindowSurface::Create(kFrameWidth, kFrameHeight, 16));
        // The fixed seed gives the same map on each run with the same standard library. Roads,
        // areas and points draw from one sequence, so changing the number of roads also moves the
        // areas and points that follow.
        std::mt19937 random(7);
        // The frame spans about 0.11 x 0.043 degrees; elements fill a little more.
        std::uniform_int_distribution<int32_t> x(kCentreX - 6500, kCentreX + 6500), y(kCentreY - 2600, kCentreY + 2600);
        // At most 0.0015 degree per axis, which in latitude is about 167 metres or 17 pixels at
        // this scale.
        std::uniform_int_distribution<int32_t> step(-150, 150);
        testsupport::ElementStoreWriter store;
        store.mapKind = 1;  // no area database: the map opens without its optional files
        testsupport::NameFileWriter names;
        const uint16_t roadClasses[] = {1010, 1020, 1030, 1100};
        for (int r = 0; r < kRoadCount; ++r) {
            // A road is a chain of separate two-point lines: each one ends where the next begins,
            // because px and py take over the end point at the bottom of the loop.
            int32_t px = x(random), py = y(random);
            for (int s = 0; s < kSegments; ++s) {
                const int32_t qx = px + step(random), qy = py + step(random);
                // The class array and roadClass cycle together with r % 4: road 5 gets class 1020
                // and roadClass 2.
                testsupport::ElementDef line = testsupport::Polyline({{px, py}, {qx, qy}}, roadClasses[r % 4]);
                line.roadClass = static_cast<uint8_t>(1 + r % 4);
                store.elements.push_back(line);
                px = qx;
                py = qy;
            }
        }
        for (int a = 0; a < kAreaCount; ++a) {
            const int32_t ax = x(random), ay = y(random);
            testsupport::ElementDef area =
                testsupport::Polyline({{ax, ay}, {ax + 150, ay}, {ax + 180, ay + 120}, {ax, ay + 140}, {ax, ay}}, 2130);
            area.letter = 'y';
            store.elements.push_back(area);
        }
        for (int i = 0; i < kPointCount; ++i) {
            testsupport::ElementDef point =
                testsupport::PointElement(x(random), y(random), i % 3 == 0 ? rendertest::kBigIconClass
                                                                           : rendertest::kPoiClass);
            point.roadClass = 8;
            // The reference returned by names ties the element to its text, so map.nam must be
            // built from this same writer, after the loop.
            point.nameRef = names.Add("P" + std::to_string(i));
            store.elements.push_back(point);
        }
        const testsupport::ElementStoreFiles files = store.Build();
        benchfiles::WriteBytes(root + "/map.rid", files.rid);
        benchfiles::WriteBytes(root + "/map.dat", files.dat);
        benchfiles::WriteBytes(root + "/map.nam", names.Build());
        WriteText("MapInfo.txt", "[MapImport]\r\nVersion=6.3\r\n[PostImport]\r\nVersion=6.3\r\n");
        // The level file points to map.rid and day.mpl by name; renaming either file means
        // changing this text as well. All of the files must be on disk before map.Open.
        WriteText("map.lvl", "[PDA_Profile]\r\nYLevel_0=map.rid\r\nLevel_0=map.rid\r\nDay_Style_0=day.mpl\r\n"
                             "Resolution_0=1000\r\n");
        testsupport::MplFile style = rendertest::TestStyle();
        // The extra classes are appended, so the records of the test style keep their positions.
        style.lines.records.insert(style.lines.records.end(), extraLines.begin(), extraLines.end());
        benchfiles::WriteBytes(root + "/day.mpl", testsupport::WriteMpl(style));
        benchfiles::WriteBytes(root + "/iso.iso", testsupport::WriteIsoLayer(IsoTiles()));
        if (!map.Open(L"\\map.lvl", 0)) {
            const IErrorInfo* info = GetThreadErrorInfo();
            throw std::runtime_error("cannot open the map: error " +
                                     std::to_string(info != nullptr ? info->GetComponent() : 0) + "/" +
                                     std::to_string(info != nullptr ? info->GetCode() : 0));
        }
        if (!iso.Add(L"\\iso.iso", 1.0f, false)) throw std::runtime_error("cannot open the iso layer");
        target = CreateBitmapContext(kFrameWidth, kFrameHeight);
        options->showLabels = true;
        options->labelPass = true;
    }
    ~MapScene() {
        // The map and the iso layer are closed before their folder is deleted. The error_code
        // overload keeps a failed removal from throwing out of the destructor.
        map.Close();
        iso.Erase();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // 10 x 10 tiles over the frame, each with a square holding a nested square.
    static testsupport::IsoLayerDef IsoTiles() {
        testsupport::IsoLayerDef def;
        def.x0 = (kCentreX - 7000) * 10;
        def.y0 = (kCentreY - 3000) * 10;
        def.x1 = (kCentreX + 7000) * 10;
        def.y1 = (kCentreY + 3000) * 10;
        // The added 1 makes ten tiles cover the whole extent despite integer division: 140000 / 10
        // + 1 = 14001, and ten of those span 140010.
        def.tileWidth = (def.x1 - def.x0) / 10 + 1;
        def.tileHeight = (def.y1 - def.y0) / 10 + 1;
        def.colours = {0xB0E0B0, 0x80B080};
        // Tiles are appended row by row, with the column changing fastest.
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                def.tiles.push_back(testsupport::IsoSquare(def.x0 + c * def.tileWidth + 1000,
                                                           def.y0 + r * def.tileHeight + 1000,
                                                           def.tileWidth - 2000, 1));
        return def;
    }
    void WriteText(const std::string& name, const std::string& text) {
        benchfiles::WriteBytes(root + "/" + name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // Draws the map only; the iso layer is opened by the scene but takes no part here. The layer
    // collects between BeginDraw and EndDraw, and EndDraw is the step that receives the target.
    void Draw(const IProjection& projection) {
        (void)layer.BeginDraw(options, ScreenRect{0, 0, kFrameWidth, kFrameHeight}, projection, true);
        (void)map.Draw(layer, static_cast<float>(projection.GetScale()), nullptr);
        (void)layer.EndDraw(*target);
    }

    // Members are built in this order and destroyed in reverse: the module guard comes first and
    // goes last, and the cache must precede the map and the iso list, whose initialisers take it.
    SfsModuleInit sfs;
    std::string root;
    FileCachePtr cache = FileCache::Create(4096);
    RenderMapImpl map{cache};
    IsoLayerList iso{cache};
    MapDrawOptionsPtr options = CreateMapDrawOptions();
    MapLayer layer;
    IBitmapContextFPtr target;
};

inline MapScene& TheMapScene() {
    // Built on the first call and destroyed at program exit. If the constructor throws, the
    // exception reaches the caller and the next call tries again.
    static MapScene scene;
    return scene;
}

}  // namespace benchscene
