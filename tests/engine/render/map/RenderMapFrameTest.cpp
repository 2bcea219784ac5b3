/*
 * Draws three whole views of the mini map and compares each with a stored frame and with a coarse
 * letter picture kept in the test itself. The fixture class adds a named point, an iso background
 * and sky bitmaps to map_ in memory; a test may still replace the levels, then OpenMap writes the
 * folder and opens it. From there a projection goes through Frame into a new bitmap context, and
 * Check builds its legend from that same context before comparing. The setup is shared, so a
 * change to it can move several pictures at once.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/render/view/TiltedProjection.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/engine/render/map/RenderMapFixture.h"
#include "tests/support/FrameCheck.h"
#include "tests/support/writers/BmpWriter.h"
#include "tests/support/writers/ElementStoreWriter.h"
#include "tests/support/writers/IsoLayerWriter.h"

using namespace rendertest;

namespace {

// The letter pictures are tied to this size: each has 60 rows for 240 pixel lines, so one row
// stands for 4 lines. Another size means new pictures and new stored frames.
constexpr int32_t kFrameW = 320, kFrameH = 240;
// Both values read the same with their first and last bytes swapped, so they can serve as layer
// colours and as legend colours without caring about the channel order.
constexpr uint32_t kIsoLand = 0xB0E0B0, kIsoHill = 0x80B080;

// Runs on top of the base constructor, which has already put day.mpl, night.mpl and plain
// two-level text into map_. What is added here is also only in memory until OpenMap.
class RenderMapFrameTest : public RenderMapFixture {
protected:
    RenderMapFrameTest() {
        // Element coordinates are ten times coarser than the projection's: 850350 and 4950250
        // stand for 8503500 and 49502500. That is 2500 and 1500 away from the view centre 8501000,
        // 49501000, so the point falls near the middle of the frame.
        testsupport::ElementDef cafe = testsupport::PointElement(850350, 4950250, kPoiClass);
        // The name is stored first because the element carries a reference to it, and that
        // reference has to be set before the element is added to the map.
        cafe.nameRef = map_.names.Add("Cafe");
        (void)map_.Add(cafe);
        // The key is the file name in the map folder and must match the name given in the level
        // text, here Iso_Level_0=mini.iso.
        map_.extraFiles["mini.iso"] = testsupport::WriteIsoLayer(IsoLayer());
        testsupport::BmpImage sky;
        sky.width = 64;
        sky.height = 16;
        // The pixel count has to equal width times height, here 64 * 16 = 1024. One flat colour
        // fills the bitmap, so any part of it that lands in a frame maps to a single legend
        // letter.
        sky.pixels.assign(64 * 16, 0x3060C0);
        map_.extraFiles["skyday.bmp"] = testsupport::WriteBmp(sky);
        // Reuses the image for the night sky: the size stays valid because assign replaces the
        // pixels with the same number of new ones. The day file was already written out above, so
        // it keeps its own colour.
        sky.pixels.assign(64 * 16, 0x101040);
        map_.extraFiles["skynight.bmp"] = testsupport::WriteBmp(sky);
        // Replaces the text set by the base constructor. The iso lines come before [SKY_Profile]
        // so that they still belong to [PDA_Profile]; after that header they would be part of the
        // sky section. Only level 0 gets an iso layer.
        map_.levels = TwoLevels("Iso_Level_0=mini.iso\r\nIso_Resolution_0=1\r\n"
                                "[SKY_Profile]\r\nDay_Bitmap=skyday.bmp\r\nNight_Bitmap=skynight.bmp\r\n");
        // Set on the options object that each frame hands to BeginDraw, so the label pass is on in
        // all three tests, the tilted and the night view included.
        options_->labelPass = true;
    }

    // Land over the whole map with a hill in the middle, in two tiles.
    static testsupport::IsoLayerDef IsoLayer() {
        testsupport::IsoLayerDef def;
        // The extent is centred on the view: (8490000 + 8512000) / 2 = 8501000 and (49490000 +
        // 49512000) / 2 = 49501000, the centre that MiniMapProjection sets. Moving one without the
        // other shifts the ground under the map elements.
        def.x0 = 8490000;
        def.y0 = 49490000;
        def.x1 = 8512000;
        def.y1 = 49512000;
        // One more than half the extent of 22000, so two tiles span 22002 and the far edge x1
        // itself still lies in the second one. With 11000 the second tile would end exactly at
        // that edge.
        def.tileWidth = 11001;
        // The full height of 22000 plus one, so a single row of tiles holds both y0 and y1. Two
        // columns by one row make the two entries in tiles.
        def.tileHeight = 22001;
        def.colours = {kIsoLand, kIsoHill};
        // The entries follow the columns from left to right. 8498000 is 8000 from x0, inside the
        // first 11001; 8502000 is 12000 from x0 and so belongs to the second tile. A changed tile
        // width has to keep each square in its own tile.
        def.tiles = {testsupport::IsoSquare(8498000, 49498000, 2000, 1),
                     testsupport::IsoSquare(8502000, 49499000, 2000, 1)};
        return def;
    }

    IBitmapContextFPtr Frame(const IProjection& projection) { return DrawWholeFrame(projection); }

    // Built anew for each frame, because the colours are converted to the pixel format of that
    // frame's own bitmap and could not be compared with it as plain constants.
    std::vector<testsupport::FrameLegend> Legend(const IBitmapContext& frame) const {
        auto native = [&](uint32_t bgr) { return testsupport::NativeColour(frame.GetKitBitmap()->Pixels(), bgr); };
        // The letters n and N are the iso colours with each channel halved: 0xB0 becomes 0x58 and
        // 0xE0 becomes 0x70, so land 0xB0E0B0 gives 0x587058, and hill 0x80B080 gives 0x405840.
        // The letters s and S are the sky bitmaps with the outer bytes swapped, as the legend
        // takes blue first: 0x3060C0 is written 0xC06030 here. A changed iso or sky colour has to
        // be changed here too.
        return {{'.', native(kIsoLand)},  {'h', native(kIsoHill)},       {'b', native(kBackground)},
                {'r', native(0x0000FF)},  {'w', native(0xFFFFFF)},       {'p', native(kParkArea)},
                {'k', native(0)},         {'n', native(0x587058)},       {'N', native(0x405840)},
                {'s', native(0xC06030)},  {'S', native(0x401010)}};
    }

    // The name picks the stored frame. Legend and comparison use the same frame, so the letters
    // fit its pixel format. Mismatches are EXPECT failures, and the test carries on after them.
    void Check(const std::string& name, const IBitmapContext& frame, const std::vector<std::string>& coarse) {
        CheckWholeFrame(name, frame, Legend(frame), coarse);
    }
};

// Uses the levels as the constructor left them, with the iso layer on level 0, and draws the same
// view twice to show that drawing leaves nothing behind that changes the next frame.
TEST_F(RenderMapFrameTest, FlatFrameWithIsoBackgroundAndLabels) {
    // Nothing can be drawn from a map that did not open, so the test stops here instead of
    // reporting a row of pixel differences.
    ASSERT_TRUE(OpenMap());
    // The scale of 5.0 is also what the draw receives as its resolution, since DrawWholeFrame
    // reads it back from the projection.
    const auto projection = MiniMapProjection(kFrameW, kFrameH, 5.0);
    const IBitmapContextFPtr frame = Frame(*projection);
    // The frame is null when no bitmap context could be made, and Check dereferences it, so this
    // has to be an ASSERT.
    ASSERT_TRUE(frame);
    // The ground is '.', the iso land, out to all four edges, and there is no 'b': the iso layer
    // hides the style's background colour. No 's' appears either, although the levels name a sky
    // bitmap, because this view has no tilt.
    Check("render-map-flat", *frame,
          {
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "............................................hn...hn.............................",
         "............................................n..hhN.hh...........................",
         "............................................h.h..h.h............................",
         "...............................................hhhh.............................",
         "..............................................prrrr.............................",
         ".............................................hprrrr.............................",
         ".............................................pprrrr.............................",
         "............................................ppprrrr.............................",
         "...........................................hppp.................................",
         "...........................................pppp.................................",
         "..........................................ppppp.................................",
         ".........................................hppppp.................................",
         ".........................................phhhhp.................................",
         "........................................hhhphpp.................................",
         "........................................n.hpppp.................................",
         "........................................hhppppp.................................",
         "....................................h.hhhpppppp.................................",
         "....................................hh.hppppppphh...............................",
         "..................................hh..hpppppppphh...............................",
         "..................................hhhhppppppppphh...............................",
         "................................hhh.ppppppppppphh...............................",
         "..............................h.h..pppppppppppphh...............................",
         "............................hnhhh.hpppppppppppph................................",
         ".............................h.hhhppppppppppppp.................................",
         "...............................hhpppppppppppppp.................................",
         "...............................hhhh.............................................",
         "...............................hhhh.............................................",
         "...............................hhhh.............................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
         "................................................................................",
          });
    // The same view again gives the same pixels.
    const IBitmapContextFPtr again = Frame(*projection);
    // The second frame is a bitmap of its own, so the first one is still intact for the
    // comparison. Both go through the same layer_, render_ and file cache, and this time those
    // have already been used once.
    ASSERT_TRUE(again);
    // Digests cover the pixels themselves, so this catches a change too small to alter a letter in
    // the coarse picture.
    EXPECT_EQ(testsupport::FrameDigest(frame->GetKitBitmap()->Pixels()),
              testsupport::FrameDigest(again->GetKitBitmap()->Pixels()));
}

// Shows the sky above the horizon and the style's plain background below it, with the map elements
// drawn in perspective.
TEST_F(RenderMapFrameTest, TiltedFrameWithSky) {
    // Must come before OpenMap, which writes this text to the folder. The iso lines are left out,
    // so mini.iso is still written but no level names it, and the ground takes the background
    // colour of day.mpl.
    map_.levels = TwoLevels("[SKY_Profile]\r\nDay_Bitmap=skyday.bmp\r\nNight_Bitmap=skynight.bmp\r\n");
    ASSERT_TRUE(OpenMap());
    // The flat projection supplies centre and scale and is moved into the perspective one, which
    // owns it from then on. Later settings go through the outer object.
    auto projection = std::make_unique<PerspectiveProjection>(MiniMapProjection(kFrameW, kFrameH, 5.0));
    projection->SetScreenSize(kFrameW, kFrameH);
    projection->SetViewDistance(3000);
    // A refused tilt would leave a different view, and the picture below would then fail for a
    // reason that is hard to see, so the test stops here.
    ASSERT_TRUE(projection->SetTilt(50));
    const IBitmapContextFPtr frame = Frame(*projection);
    ASSERT_TRUE(frame);
    // The upper rows are 's', the day sky, and the rows below start with 'b'. The few '.' and 'h'
    // cells around the elements cannot be iso ground here, since no iso layer is loaded; those
    // letters only name the legend colour given to a cell.
    Check("render-map-tilted", *frame,
          {
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.p.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.ppp.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbh.bbbb.bbbbb.hpphp.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbb...h.bbnhh..hhhh.npphbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbb.hhhhbbnbh.hNhnhhnhpphbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbhh.hhhphhppphbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbrrrrhpppppppppppbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.rrrrpppppppppppppbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbrrrrrpppppppppppppp.bbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb...rrrrppppppppppppppp.bbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbhb.nnnnppppppppppppppppp.bbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbrbrnpppppppppppppppppppppp.bbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbrrppppppppppppppppppppppppphbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbppppppppppppppppppppppppppppphbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbb.ppppppppppppppppppppppppppppppphbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
          });
}

// Same view and same map as the flat test, so the differences between the two pictures come from
// night mode alone.
TEST_F(RenderMapFrameTest, NightFrame) {
    ASSERT_TRUE(OpenMap());
    // Done after the map is opened and before the frame is drawn. The 5.0 matches the scale of the
    // projection below, so the switch and the draw refer to the same resolution. A false answer
    // would leave the day view, hence the ASSERT.
    ASSERT_TRUE(render_->SetNightMode(5.0f, true));
    const auto projection = MiniMapProjection(kFrameW, kFrameH, 5.0);
    const IBitmapContextFPtr frame = Frame(*projection);
    ASSERT_TRUE(frame);
    // The ground is 'n', the halved land colour, where the flat picture has '.'. The night
    // background 0x202020 has no letter because the iso layer covers it. Elements keep their day
    // letters 'p' and 'r', as night.mpl is built from the same sheet as day.mpl and differs from
    // it only in the background colour.
    Check("render-map-night", *frame,
          {
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnhnnnnhnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnhnhhhhnhhnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnhhhhNhhhhnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnhhh..nhh.hnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnprrrrnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnpprrrrnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnpprrrrnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnppprrrrnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnppppnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnppppnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnpppppnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnpppppnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnpnnhnpnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnhppppnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnhNnppppnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnNnnpppppnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnhnnnnppppppnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnpppppppNNnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnhnppppppppNNnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnNhhhhpppppppppNNnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnhhnpppppppppppNNnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnhnnppppppppppppNNnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnhnhnnnppppppppppppnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnhNNNNpppppppppppppnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnNNppppppppppppppnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnNNNnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnNNNNnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnNNNNnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
          });
}

}  // namespace
