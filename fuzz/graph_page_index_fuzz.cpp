// libFuzzer entry for the page index reader: the input is a page index file, loaded as the
// stores load it (whole, through the archive file system) and queried with a few rectangles.
// It is then the index of real levels (the grid level of the test network, written once,
// both plain and packed, and a larger level of many pages laid out by its own index): both
// stores open each level with it, and walks over areas of the level go cell by cell through
// the pages its leaves name, as the route search and the nearest-node search walk them. The
// grid's paged store walks with a cache of two pages, as under memory pressure, so that
// pages are reclaimed and read again during a walk; the large level is only paged, as the
// routing network pages a level larger than its cache share.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/mapdb/network/AreaWalker.h"
#include "engine/mapdb/network/LoadedRoadGraphStore.h"
#include "engine/mapdb/network/PageIndexTree.h"
#include "engine/mapdb/network/PagedRoadGraphStore.h"
#include "engine/mapdb/network/SfsBufferStream.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"
#include "fuzz/PageIndexPlan.h"
#include "tests/support/RoadNetworkFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

SfsModuleInit s_graphPageIndexSfs;
constexpr int kMaxWalkedNodes = 64;
// Kilobytes of the grid's paged cache: two pages, too few for a walk. The large level's
// walks keep the store's own cache: with pages reclaimed, every record costs a read.
constexpr int kGridCacheKb = 1;

// A key's number in the level description the planned network writes.
double DescriptionValue(const std::string& text, const std::string& key) {
    const size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) std::abort();
    return std::stod(text.substr(at + key.size() + 2));
}

// The large level, copied into the entry's root, with its values as its description gives them.
GraphLevelFiles PlanLevel() {
    const std::string& root = fuzzinput::DeviceRoot();
    {
        TempDeviceRoot temp;
        (void)testsupport::WritePlannedNetwork(temp, L"\\plan", {fuzzinput::PageIndexPlanLevel()});
        std::filesystem::copy(
            temp.Path() + "/plan", root + "/plan",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    std::ifstream in(root + "/plan/plan.rd", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    GraphLevelFiles files;
    files.graphPath = L"\\plan\\plan0.dat";
    files.indexPath = L"\\index.idx";
    files.pageSize = static_cast<int>(DescriptionValue(text, "Page Size"));
    files.crossings = static_cast<int>(DescriptionValue(text, "Crossings"));
    files.separated = true;
    files.lastPage = static_cast<uint16_t>(DescriptionValue(text, "Last page"));
    files.lastOffset = static_cast<uint16_t>(DescriptionValue(text, "Last offset"));
    files.rect = GeoRect{static_cast<float>(DescriptionValue(text, "x1")), static_cast<float>(DescriptionValue(text, "y1")),
                         static_cast<float>(DescriptionValue(text, "x2")), static_cast<float>(DescriptionValue(text, "y2"))};
    return files;
}

// The grid level, plain and packed, copied from a temporary root into the entry's own.
std::vector<GraphLevelFiles> GridLevels() {
    const std::string& root = fuzzinput::DeviceRoot();
    std::vector<GraphLevelFiles> levels;
    for (const bool packed : {false, true}) {
        const std::wstring folder = packed ? L"\\packedgrid" : L"\\grid";
        TempDeviceRoot temp;
        const testsupport::RoadNetwork net = testsupport::WriteThreeLevelNetwork(temp, folder, packed);
        const std::string name(folder.begin() + 1, folder.end());
        std::filesystem::copy(
            temp.Path() + "/" + name, root + "/" + name,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        GraphLevelFiles files = net.levels[0].files;
        files.indexPath = L"\\index.idx";
        levels.push_back(files);
    }
    levels.push_back(PlanLevel());
    return levels;
}

// large: without the walks by link ID, which test every node of the large level.
void WalkLevel(RoadGraphStore& store, bool large) {
    const GeoRect level = store.Rect();
    const float w = level.x1 - level.x0, h = level.y1 - level.y0;
    const GeoRect queries[] = {level, GeoRect{level.x0 + w / 2, level.y0 + h / 2, level.x1, level.y1},
                               GeoRect{level.x0 + w / 8, level.y0, level.x0 + w / 4, level.y1},
                               GeoRect{level.x0 - w, level.y0 - h, level.x0 + w / 16, level.y0 + h / 16}};
    for (const GeoRect& q : queries) {
        for (const int filter : {-1, -2, 5}) {
            if (large && filter == 5) continue;
            AreaWalker walker(&store, q, GraphAddress{0, 0}, filter, false);
            for (int n = 0; walker.Record().IsValid() && n < kMaxWalkedNodes; walker.Next(), ++n) {
                (void)walker.Address();
            }
        }
    }
    GraphAddress out;
    GeoPoint p{level.x0 + w * 0.6f, level.y0 + h * 0.6f};
    (void)store.FindNearestNode(out, p, 5000, -1);
    p = GeoPoint{level.x0 + w * 0.6f, level.y0 + h * 0.25f};
    (void)store.FindNearestNode(out, p, 5000, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<GraphLevelFiles> levels = GridLevels();
    fuzzinput::WriteDeviceFile("index.idx", data, size);
    SfsBufferStream stream;
    if (!OpenPath(stream, L"\\index.idx", 0)) return 0;
    PageIndexTree tree;
    tree.Load(stream);
    const GeoRect level{0.0f, 0.0f, 8.0f, 8.0f};
    for (const GeoRect& q : {level, GeoRect{1.0f, 1.0f, 2.0f, 2.0f}, GeoRect{4.0f, 0.0f, 8.0f, 4.0f}}) {
        (void)tree.CollectCells(q, level);
    }
    for (const GraphLevelFiles& files : levels) {
        const bool large = &files == &levels.back();
        // Without cells every walk of the large level goes through all of it; the grid's
        // walks take that path.
        if (large && tree.IsEmpty()) continue;
        if (!large) {
            LoadedRoadGraphStore loaded;
            if (loaded.Open(files)) WalkLevel(loaded, false);
        }
        PagedRoadGraphStore paged;
        if (paged.Open(files)) {
            if (!large) paged.SetCacheSize(kGridCacheKb);
            WalkLevel(paged, large);
        }
    }
    return 0;
}
