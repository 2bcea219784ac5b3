/*
 * Writes iso layer files, adds them to an IsoLayerList with a resolution each, paints them into a
 * small map layer and reads single pixels back. The fixture's constructor begins the frame, which
 * has to happen before Paint or PixelAt, since both the drawing context and the target come from
 * that map layer. Shapes are given in screen pixels and turned into coordinates through the same
 * projection that later draws them, so a test can name the pixels it expects. Damage to a file
 * shows at one of two moments: when the list adds it, or while a tile's tree is painted.
 */
#include <gtest/gtest.h>
#include <cstdint>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/render/map/IsoLayer.h"
#include "engine/render/map/IsoLayerList.h"
#include "engine/render/map/MapLayer.h"
#include "engine/render/view/TiltedProjection.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "platform/windows/Window.h"
#include "tests/engine/render/canvas/ScreenBinding.h"
#include "tests/engine/render/map/RenderMapFixture.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/IsoLayerWriter.h"

using namespace rendertest;
using testsupport::IsoLayerDef;
using testsupport::IsoNodeDef;

namespace {

constexpr int32_t kIsoWidth = 160, kIsoHeight = 120;
constexpr uint32_t kIsoBackground = 0x00C0C0, kIsoInner = 0xC00000;

class IsoLayerTest : public ::testing::Test {
protected:
    IsoLayerTest() { (void)layer_.BeginDraw(options_, ScreenRect{0, 0, kIsoWidth, kIsoHeight}, *projection_, false); }
    ~IsoLayerTest() override {
        // Empties the message queue, because a key left in it by one test could stop the drawing
        // of the next.
        platform::Message m;
        while (platform::PeekMessage(&m, nullptr, 0, 0, platform::kPmRemove)) {
        }
    }

    // Screen points are in hundredths of a pixel: pixel (10, 20) goes in as (1000, 2000).
    GeoPointMicro At(int32_t x, int32_t y) const { return projection_->ScreenToGeo(ScreenPoint{x * 100, y * 100}); }
    // A square of screen pixels as a node.
    IsoNodeDef Square(int32_t x, int32_t y, int32_t size, int16_t colour) const {
        IsoNodeDef node;
        node.colour = colour;
        // The corners go round from the top left without repeating the first one, so the closing
        // side is implied.
        for (const auto& [px, py] : {std::pair{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}) {
            const GeoPointMicro g = At(px, py);
            node.points.emplace_back(g.x, g.y);
        }
        return node;
    }
    // Two tiles side by side covering the screen.
    IsoLayerDef ScreenLayer() const {
        IsoLayerDef def;
        const GeoPointMicro topLeft = At(0, 0), bottomRight = At(kIsoWidth, kIsoHeight);
        def.x0 = topLeft.x;
        // Latitude grows upwards while screen rows grow downwards, so the lower bound comes from
        // the bottom right corner and the upper one from the top left.
        def.y0 = bottomRight.y;
        def.x1 = bottomRight.x;
        def.y1 = topLeft.y;
        // The extra unit keeps the grid at two columns and one row when the division rounds down.
        // A span of 101 gives a width of 51, and two tiles cover 102; with 50 a strip would be
        // left for a third column.
        def.tileWidth = (def.x1 - def.x0) / 2 + 1;
        def.tileHeight = def.y1 - def.y0 + 1;
        def.colours = {kIsoBackground, kIsoInner};
        return def;
    }
    std::wstring WriteLayer(const std::wstring& name, const IsoLayerDef& def) {
        const std::wstring path = kMapFolder + L"\\" + name;
        root_.WriteFile(path, testsupport::WriteIsoLayer(def));
        return path;
    }
    uint32_t PixelAt(int32_t x, int32_t y) { return layer_.GetKitTarget()->Bitmap().Pixels().GetPixel(x, y); }
    uint32_t Native(uint32_t bgr) {
        // The lowest byte goes first: 0x00C0C0 becomes the components 0xC0, 0xC0 and 0.
        return layer_.GetKitTarget()->MakeColour(static_cast<uint8_t>(bgr), static_cast<uint8_t>(bgr >> 8),
                                                 static_cast<uint8_t>(bgr >> 16));
    }
    // Returns the position, counted from 1, of the layer that was painted, or 0 when none was. It
    // draws with the fixture's own projection, so another view has to call Draw itself.
    int Paint(IsoLayerList& list, float resolution, bool night = false) {
        return list.Draw(*layer_.GetDrawingContext(), ScreenRect{0, 0, kIsoWidth, kIsoHeight}, resolution, *projection_,
                         night);
    }

    // Members are destroyed from the last to the first: the map layer goes before the options and
    // projection it was begun with, and the cache before the device folder and the SFS module.
    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    ScreenBinding screen_;
    FileCachePtr cache_ = FileCache::Create(256);
    std::unique_ptr<IProjection> projection_ = MiniMapProjection(kIsoWidth, kIsoHeight, 5.0);
    MapDrawOptionsPtr options_ = CreateMapDrawOptions();
    MapLayer layer_;
};

TEST_F(IsoLayerTest, TheLastLayerBelowTheResolutionIsPainted) {
    IsoLayerDef def = ScreenLayer();
    def.tiles = {Square(10, 10, 20, 1), Square(100, 10, 20, 1)};
    const std::wstring path = WriteLayer(L"a.iso", def);
    IsoLayerList list(cache_);
    // The same file is added three times, so only the resolutions tell the entries apart. The
    // comparison is strict: 10.0 does not yet reach the layer added with 10.0 and paints the
    // first, while 10.5 paints the second.
    ASSERT_TRUE(list.Add(path, 1.0f, false));
    ASSERT_TRUE(list.Add(path, 10.0f, false));
    ASSERT_TRUE(list.Add(path, 100.0f, false));
    EXPECT_EQ(Paint(list, 1.0f), 0);
    EXPECT_NE(PixelAt(60, 60), Native(kIsoBackground));  // not even the background
    EXPECT_EQ(Paint(list, 10.0f), 1);
    EXPECT_EQ(Paint(list, 10.5f), 2);
    EXPECT_EQ(Paint(list, 1000.0f), 3);
    EXPECT_EQ(PixelAt(60, 60), Native(kIsoBackground));
    EXPECT_EQ(PixelAt(20, 20), Native(kIsoInner));
    EXPECT_EQ(PixelAt(110, 20), Native(kIsoInner));
    list.Erase();
    EXPECT_EQ(Paint(list, 1000.0f), 0);
}

TEST_F(IsoLayerTest, TheBackgroundFillsTheTiltedViewBelowTheHorizon) {
    auto tilted = std::make_unique<PerspectiveProjection>(MiniMapProjection(kIsoWidth, kIsoHeight, 5.0));
    tilted->SetScreenSize(kIsoWidth, kIsoHeight);
    tilted->SetViewDistance(3000);
    ASSERT_TRUE(tilted->SetTilt(50));
    const int32_t horizon = tilted->GetHorizonRow();
    // With the horizon at the top edge there would be no sky rows for the last check to look at.
    ASSERT_GT(horizon, 0);
    (void)layer_.BeginDraw(options_, ScreenRect{0, 0, kIsoWidth, kIsoHeight}, *tilted, false);
    IsoLayerDef def = ScreenLayer();
    // Without polygons, any pixel in the background colour comes from the background fill alone.
    def.tiles = {};
    IsoLayerList list(cache_);
    ASSERT_TRUE(list.Add(WriteLayer(L"t.iso", def), 1.0f, false));
    EXPECT_EQ(list.Draw(*layer_.GetDrawingContext(), ScreenRect{0, 0, kIsoWidth, kIsoHeight}, 5.0f, *tilted, false),
              1);
    // The first row under the horizon and the last row of the screen, each at both edges and in
    // the middle, where a fill that is too small would leave gaps.
    for (const int32_t y : {horizon + 1, kIsoHeight - 1})
        for (const int32_t x : {0, kIsoWidth / 2, kIsoWidth - 1}) EXPECT_EQ(PixelAt(x, y), Native(kIsoBackground)) << x << "," << y;
    EXPECT_NE(PixelAt(kIsoWidth / 2, horizon - 2), Native(kIsoBackground));
}

TEST_F(IsoLayerTest, APolygonWhosePointsRunOverAPageIsDrawnWhole) {
    // The first tree starts on the second page; 1200 points along a square's sides take
    // its last ones onto the third.
    constexpr int32_t kPerSide = 300;
    const GeoPointMicro corners[] = {At(10, 10), At(50, 10), At(50, 50), At(10, 50)};
    IsoNodeDef traced;
    traced.colour = 1;
    for (int side = 0; side < 4; ++side) {
        // The modulo leads the fourth side back to the first corner.
        const GeoPointMicro a = corners[side], b = corners[(side + 1) % 4];
        // Each side stops one step short of its end, which the next side adds as its own first
        // point, so four sides of 300 give 1200 points without duplicates. The product is taken in
        // 64 bits before the division.
        for (int32_t i = 0; i < kPerSide; ++i)
            traced.points.emplace_back(a.x + static_cast<int32_t>(int64_t{b.x - a.x} * i / kPerSide),
                                       a.y + static_cast<int32_t>(int64_t{b.y - a.y} * i / kPerSide));
    }
    IsoLayerDef def = ScreenLayer();
    def.tiles = {traced, Square(100, 10, 20, 1)};
    IsoLayerList list(cache_);
    ASSERT_TRUE(list.Add(WriteLayer(L"p.iso", def), 1.0f, false));
    ASSERT_EQ(Paint(list, 5.0f), 1);
    // Points two pixels inside each corner, then one in the second tile's square, which shows that
    // the tree after the long one is still read.
    for (const auto& [x, y] : {std::pair{12, 12}, {48, 12}, {12, 48}, {48, 48}, {110, 20}})
        EXPECT_EQ(PixelAt(x, y), Native(kIsoInner)) << x << "," << y;
    // Two pixels outside each side: points lost or misread at a page boundary would pull the
    // outline across them or leave part of the square unfilled.
    for (const auto& [x, y] : {std::pair{8, 30}, {52, 30}, {30, 8}, {30, 52}, {80, 80}})
        EXPECT_EQ(PixelAt(x, y), Native(kIsoBackground)) << x << "," << y;
}

TEST_F(IsoLayerTest, ColourTablesAndTheColourFile) {
    IsoLayerDef def = ScreenLayer();
    // The bytes show how night colours are made when the file gives none: each is halved and
    // rounded down, so FF, 80 and 01 become 7F, 40 and 00.
    def.colours = {0x00FF8001, kIsoInner};
    def.tiles = {Square(10, 10, 20, 1)};
    const std::wstring path = WriteLayer(L"c.iso", def);
    struct Case {
        std::string colours;  // empty: no file
        std::vector<uint32_t> day, night;
    };
    // Day entries replace the layer's one by one, with -1 and missing ones keeping the original
    // and surplus ones dropped. The night table with one entry for two colours is ignored, and the
    // halves are used. Those halves come from the layer's own colours: in the last case day colour
    // 0x222222 does not lead to night colour 0x111111.
    const Case cases[] = {
        {"", {0x00FF8001, kIsoInner}, {0x007F4000, 0x600000}},
        {testsupport::IsoColourFile({}, {0x111111}), {0x00FF8001, kIsoInner}, {0x007F4000, 0x600000}},
        {testsupport::IsoColourFile({0x222222}, {0x111111, 0x333333, 0x444444}), {0x222222, kIsoInner},
         {0x111111, 0x333333}},
        {testsupport::IsoColourFile({0x222222, -1, 0x555555}, {}), {0x222222, kIsoInner}, {0x007F4000, 0x600000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colours);
        // The file stays in the folder for the following cases, so the case without one has to
        // come first.
        if (!c.colours.empty()) root_.WriteFile(kMapFolder + L"\\Colors.ini", c.colours);
        IsoLayer layer(cache_);
        ASSERT_TRUE(layer.Open(path, false));
        EXPECT_EQ(layer.DayColours(), c.day);
        EXPECT_EQ(layer.NightColours(), c.night);
    }
}

TEST_F(IsoLayerTest, NightColoursAndAOneEntryTable) {
    IsoLayerDef def = ScreenLayer();
    def.tiles = {Square(10, 10, 20, 1)};
    IsoLayerList list(cache_);
    ASSERT_TRUE(list.Add(WriteLayer(L"n.iso", def), 1.0f, false));
    EXPECT_EQ(Paint(list, 5.0f, true), 1);
    // Each 0xC0 of the day colours is halved to 0x60.
    EXPECT_EQ(PixelAt(60, 60), Native(0x006060));
    EXPECT_EQ(PixelAt(20, 20), Native(0x600000));
    // With one colour only the background is painted.
    def.colours = {kIsoBackground};
    IsoLayerList single(cache_);
    ASSERT_TRUE(single.Add(WriteLayer(L"one.iso", def), 1.0f, false));
    EXPECT_EQ(Paint(single, 5.0f), 1);
    // The square still asks for colour 1, which a table of one entry does not hold, so its place
    // keeps the background.
    EXPECT_EQ(PixelAt(20, 20), Native(kIsoBackground));
}

TEST_F(IsoLayerTest, AQueuedEscapeAbortsEachTileWithinTenPolygons) {
    IsoLayerDef def = ScreenLayer();
    def.colours = {kIsoBackground, kIsoInner};
    for (int tile = 0; tile < 2; ++tile) {
        IsoNodeDef root;  // no points of its own
        // Five squares to a row, 15 pixels apart and 6 wide, with the second tile shifted by 80.
        // Child 7 of tile 1 starts at x = 80 + 4 + 2 * 15 = 114 and y = 4 + 15 = 19.
        for (int i = 0; i < 20; ++i) root.children.push_back(Square(tile * 80 + 4 + (i % 5) * 15, 4 + (i / 5) * 15, 6, 1));
        def.tiles.push_back(root);
    }
    IsoLayerList list(cache_);
    ASSERT_TRUE(list.Add(WriteLayer(L"abort.iso", def), 1.0f, false));
    ASSERT_TRUE(platform::PostMessage(nullptr, 0x100, 0x1B, 0));
    // An aborted drawing still reports its layer as painted.
    EXPECT_EQ(Paint(list, 5.0f), 1);
    auto painted = [&](int tile, int i) {
        // Samples three pixels into the square, its middle: (117, 22) for child 7 of tile 1.
        return PixelAt(tile * 80 + 7 + (i % 5) * 15, 7 + (i / 5) * 15) == Native(kIsoInner);
    };
    // The first tile stops within its first ten polygons; after that abort the next nine
    // calls do not look, so the second tile paints nine and stops at its tenth.
    for (int i = 9; i < 20; ++i) EXPECT_FALSE(painted(0, i)) << i;
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(painted(1, i)) << i;
    for (int i = 9; i < 20; ++i) EXPECT_FALSE(painted(1, i)) << i;
    // Other keys do not abort.
    platform::Message m;
    // The escape has to be out of the queue before the next paint, or that one could be aborted as
    // well.
    while (platform::PeekMessage(&m, nullptr, 0, 0, platform::kPmRemove)) {
    }
    ASSERT_TRUE(platform::PostMessage(nullptr, 0x100, 'A', 0));
    EXPECT_EQ(Paint(list, 5.0f), 1);
    // Children 9 to 19 of this tile were blank after the abort, so finding them painted shows that
    // the tree was walked to its end.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(painted(1, i)) << i;
}

TEST_F(IsoLayerTest, DamagedLayersAreRefusedOrEndTheirTile) {
    const IsoLayerDef good = [&] {
        IsoLayerDef d = ScreenLayer();
        d.tiles = {Square(10, 10, 20, 1), Square(100, 10, 20, 1)};
        return d;
    }();
    struct Refused {
        const char* what;
        std::function<void(IsoLayerDef&)> damage;
    };
    const Refused refused[] = {
        {"magic", [](IsoLayerDef& d) { d.magic = 0x22112001; }},
        {"tile width 0", [](IsoLayerDef& d) { d.tileWidth = 0; }},
        {"tile height negative", [](IsoLayerDef& d) { d.tileHeight = -5; }},
        {"header over a page", [](IsoLayerDef& d) { d.colours.assign(2040, 0); }},
        {"stated tiles beyond the page", [](IsoLayerDef& d) { d.statedTileCount = 5000; }},
        {"stated colours beyond the page", [](IsoLayerDef& d) { d.statedColourCount = 0x7FFFFFFF; }},
        {"offset beyond the file", [](IsoLayerDef& d) { d.offsets = {8192, 0x7FFFFFF8}; }},
        {"absurd point buffer", [](IsoLayerDef& d) { d.pointBuffer = 0xFFFFFFFF; }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        // Each case damages a fresh copy, so that one fault does not carry over into the next.
        IsoLayerDef d = good;
        r.damage(d);
        IsoLayerList list(cache_);
        EXPECT_FALSE(list.Add(WriteLayer(L"bad.iso", d), 1.0f, false));
    }
    root_.WriteFile(kMapFolder + L"\\short.iso", std::vector<uint8_t>(20, 0));
    IsoLayerList shortList(cache_);
    EXPECT_FALSE(shortList.Add(kMapFolder + L"\\short.iso", 1.0f, false));
    // Bounds over the whole coordinate range in tiles of one unit: more columns than an int
    // holds, so the grid must not wrap into negative tiles.
    IsoLayerDef wide = good;
    // The span from INT32_MIN to INT32_MAX is 4294967295 units, about twice the largest int32_t.
    // Adding such a layer succeeds, and the paint only has to come back; its result is not
    // checked.
    wide.x0 = INT32_MIN;
    wide.y0 = INT32_MIN;
    wide.x1 = INT32_MAX;
    wide.y1 = INT32_MAX;
    wide.tileWidth = 1;
    wide.tileHeight = 1;
    IsoLayerList wideList(cache_);
    ASSERT_TRUE(wideList.Add(WriteLayer(L"wide.iso", wide), 1.0f, false));
    (void)Paint(wideList, 5.0f);

    // Bad trees end their own tile only.
    struct Tree {
        const char* what;
        std::function<void(IsoNodeDef&)> damage;
    };
    IsoNodeDef deep;
    IsoNodeDef* at = &deep;
    // Builds a chain 200 levels deep below the root. The pointer stays valid because each children
    // vector receives just one element and never grows again.
    for (int i = 0; i < 200; ++i) {
        at->children.emplace_back();
        at = &at->children.back();
    }
    // These trees pass Add and are met only while painting. As a signed 16-bit number, 0x8000 is
    // -32768.
    const Tree trees[] = {
        {"count over the buffer", [](IsoNodeDef& n) { n.statedCount = 30000; }},
        {"negative count", [](IsoNodeDef& n) { n.statedCount = 0x8000; }},
        {"children past the end", [](IsoNodeDef& n) { n.statedChildren = 30000; }},
        {"deep", [&](IsoNodeDef& n) { n = deep; }},
    };
    for (const Tree& t : trees) {
        SCOPED_TRACE(t.what);
        IsoLayerDef d = good;
        std::swap(d.tiles[0], d.tiles[1]);  // the damaged tree last in the file
        t.damage(d.tiles[1]);
        std::swap(d.tiles[0], d.tiles[1]);
        IsoLayerList list(cache_);
        ASSERT_TRUE(list.Add(WriteLayer(L"tree.iso", d), 1.0f, false));
        EXPECT_EQ(Paint(list, 5.0f), 1);
        // This pixel lies in the right-hand square, whose own tree is intact, so it has to be
        // painted whatever happened to the other tile.
        EXPECT_EQ(PixelAt(110, 20), Native(kIsoInner));
    }
}

}  // namespace
