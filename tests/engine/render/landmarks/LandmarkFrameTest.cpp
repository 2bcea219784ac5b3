/*
 * Draws a small map with one landmark through the renderer and compares the frame with a picture
 * made of letters. Model, texture and icon files go into the map's extra files, the landmark list
 * is added, the map is opened, and a projection tilted by 45 degrees draws the frame. A legend
 * built from that frame's own colour format ties each letter to a colour. One test draws an
 * untextured cube, another two textured quads, and a third follows only the loading and dropping
 * of landmarks.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/render/landmarks/LandmarkShading.h"
#include "engine/render/view/TiltedProjection.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/engine/render/landmarks/LandmarkFileFixture.h"
#include "tests/engine/render/landmarks/LandmarkViewFixture.h"
#include "tests/engine/render/map/RenderMapFixture.h"
#include "tests/support/FrameCheck.h"

namespace {

// The expected pictures below have 80 columns and 60 rows, so a letter stands for a block of 4 by
// 4 pixels. Another frame size would need new pictures.
constexpr int32_t kLandmarkFrameW = 320, kLandmarkFrameH = 240;
// Pure red in 5-6-5 bits: the top five bits are set, green and blue are 0. The model and the
// shading functions take colours in this form, not as 8-bit RGB.
constexpr uint16_t kCubeColour = 0xF800;
// South-east of the mini map's elements.
constexpr int32_t kLandmarkX = 8501300, kLandmarkY = 49500800;

// The map's extra files are byte vectors, so the ini text is copied character by character,
// without a terminating zero.
std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Map and renderer come from the base class; the helpers here add the landmark, the tilted view
// and the colours to expect.
class LandmarkFrameTest : public rendertest::RenderMapFixture {
protected:
    // Fills the extra files before a test opens the map. The files of both models are there in
    // each test, and the ini that OpenWithLandmark writes selects the one to show.
    LandmarkFrameTest() {
        map_.extraFiles["cube.lmk"] = testsupport::WriteLmk(testsupport::UnitCubeModel(40.0f, kCubeColour));
        // The model names its textures with a tex folder, while the pictures are stored under
        // their bare names. The red, blue and yellow cells of the textured frame show that they
        // are found all the same.
        map_.extraFiles["quads.lmk"] =
            testsupport::WriteLmk(testsupport::TwoQuadModel(40.0f, "tex\\wall.png", "tex\\roof.png"));
        // Columns 0 to 49 are red and 50 to 99 blue, so a wall drawn mirrored or with the wrong
        // horizontal scale shows up in the frame.
        map_.extraFiles["wall.png"] =
            landmarktest::PngOf(100, 60, [](int x, int) { return x < 50 ? 0xFF0000u : 0x0000FFu; });
        // One plain colour is enough for the roof: yellow is found neither on the wall nor in the
        // map around it, so a Y cell can only come from this texture.
        map_.extraFiles["roof.png"] = landmarktest::PlainPng(64, 32, 0xFFFF00);
        // The icon that OpenWithLandmark enters in the list. Black has a letter of its own in the
        // legend, k, which keeps icon pixels apart from the model and the ground.
        map_.extraFiles["icon.png"] = landmarktest::PlainPng(12, 12, 0x000000);
    }

    bool OpenWithLandmark(const std::string& model) {
        // The entry is replaced on each call, so the list holds exactly one landmark, at the fixed
        // position.
        map_.extraFiles["Landmarks.ini"] =
            Bytes(landmarktest::LandmarksIni({{model, "icon.png", kLandmarkX, kLandmarkY}}));
        // The order matters: LoadLandmarks fails while no map is open, and && skips it when
        // OpenMap has failed. Either failure reaches the caller as false.
        return OpenMap() && render_->LoadLandmarks(rendertest::kMapLevelPath.c_str());
    }

    std::unique_ptr<PerspectiveProjection> Tilted45() const {
        auto projection = std::make_unique<PerspectiveProjection>(
            rendertest::MiniMapProjection(kLandmarkFrameW, kLandmarkFrameH, 1.0));
        projection->SetScreenSize(kLandmarkFrameW, kLandmarkFrameH);
        // A refused tilt is recorded as a test failure, but the projection is still returned, so
        // the caller goes on to draw with it.
        EXPECT_TRUE(projection->SetTilt(45));
        return projection;
    }

    // Turns a 5-6-5 colour into the value the frame's bitmap stores, whatever its pixel format, so
    // that legend entries can be compared with raw pixels.
    static uint32_t Native565(const kit::KitTarget& t, uint16_t v) {
        // A 5-6-5 bitmap stores the value as it is; expanding it and packing it again could only
        // lose precision.
        if (t.Bitmap().Format() == gfx::PixelFormat::RGB565) return v;
        // Each channel is stretched to 0..255 by its own maximum, 31 for red and blue and 63 for
        // green, rounding down. 0xF800 gives red 31 * 255 / 31 = 255 and nothing else; a red of 16
        // would give 131.
        return t.MakeColour(static_cast<uint8_t>(((v >> 11) & 31) * 255 / 31),
                            static_cast<uint8_t>(((v >> 5) & 63) * 255 / 63), static_cast<uint8_t>((v & 31) * 255 / 31));
    }

    // Has to be built for each frame, because the native value of a colour depends on the bitmap
    // it was drawn into.
    std::vector<testsupport::FrameLegend> Legend(const IBitmapContext& frame) const {
        const kit::KitTarget& t = *frame.GetKitImage();
        // These constants hold red in the lowest byte and blue in the third, the reverse of the
        // 0x00RRGGBB that PngOf takes. Mixing the two up would swap red and blue.
        auto native = [&](uint32_t bgr) {
            return t.MakeColour(static_cast<uint8_t>(bgr), static_cast<uint8_t>(bgr >> 8),
                                static_cast<uint8_t>(bgr >> 16));
        };
        // T and S are the cube's red shaded for a face looking along +y and one looking along +z,
        // with 0x10000 as length 1. They are computed by the shading functions, so the expectation
        // follows a change to the formula. R, B and Y are unshaded texture colours, written in
        // 5-6-5 form: 0xFF0000 in the PNG is 0xF800 here, 0x0000FF is 0x001F and 0xFFFF00 is
        // 0xFFE0.
        return {{'.', native(rendertest::kBackground)},
                {'p', native(rendertest::kParkArea)},
                {'T', Native565(t, ShadeRgb565(kCubeColour, ShadeFactor(FixVec3{0, 0x10000, 0})))},
                {'S', Native565(t, ShadeRgb565(kCubeColour, ShadeFactor(FixVec3{0, 0, 0x10000})))},
                {'R', Native565(t, 0xF800)},
                {'B', Native565(t, 0x001F)},
                {'Y', Native565(t, 0xFFE0)},
                {'k', native(0)},
                {'w', native(0xFFFFFF)}};
    }

    void Check(const std::string& name, const IBitmapContext& frame, const std::vector<std::string>& coarse) {
        CheckWholeFrame(name, frame, Legend(frame), coarse);
    }
};

// Walks the landmarks through their states: refused without a map, loaded, cleared, loaded again,
// and gone after Close.
TEST_F(LandmarkFrameTest, RenderMapLoadsHoldsAndClearsItsLandmarks) {
    EXPECT_FALSE(render_->LoadLandmarks(rendertest::kMapLevelPath.c_str()));  // not open
    ASSERT_TRUE(OpenWithLandmark("cube.lmk"));
    EXPECT_TRUE(render_->HasLandmarks());
    // Clearing drops only the landmarks. The map stays open, which is why the next LoadLandmarks
    // works without another OpenMap.
    render_->ClearLandmarks();
    EXPECT_FALSE(render_->HasLandmarks());
    ASSERT_TRUE(render_->LoadLandmarks(rendertest::kMapLevelPath.c_str()));
    // The landmarks were loaded again just before, so HasLandmarks turning false can only be the
    // work of Close.
    render_->Close();
    EXPECT_FALSE(render_->HasLandmarks());
}

// Counting rows from 0, the T block in rows 22 to 30 is the cube's upper face and the S block in
// rows 31 to 37 the side turned to the viewer. The upper face widens downwards because its lower
// edge is nearer.
TEST_F(LandmarkFrameTest, CubeTilted45) {
    ASSERT_TRUE(OpenWithLandmark("cube.lmk"));
    const auto projection = Tilted45();
    const IBitmapContextFPtr frame = DrawWholeFrame(*projection);
    // Must stop the test here, as the next statement dereferences the frame.
    ASSERT_TRUE(frame);
    // Not every red cell belongs to the cube. The R and S cells low on the left, around column 25,
    // appear in the textured frame as well, so they are part of the map's own drawing.
    Check("landmark-cube-tilt45", *frame,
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
         "...........................................................pp...................",
         "..........................................................pppp..................",
         ".........................................................pppppp.................",
         "........................................................ppppppp.................",
         ".......................................................ppppppppp................",
         "......................................................ppppppppppp...............",
         ".....................................................ppppppppppppp..............",
         ".....................................................ppppppppppppp..............",
         "....................................................ppppppppppppppp.............",
         "...................................................ppppppppppppppppp............",
         "..................................................pppppppppppppppppp............",
         ".................................................pppppppppppppppppppp...........",
         "................................................pppppppppppppppppppppp..........",
         ".........................................TTTTTTTTTTTppppppppppppppppppp.........",
         "........................................pTTTTTTTTTTTTpppppppppppppppppp.........",
         "........................................pTTTTTTTTTTTTppppppppppppppppppp........",
         "........................................pTTTTTTTTTTTTpppppppppppppppppppp.......",
         "........................................pTTTTTTTTTTTTpppppppppppppppppppp.......",
         "........................................pTTTTTTTTTTTTTpppppppppppppppppppp......",
         "........................................pTTTTTTTTTTTTTppppppppppppppppppppp.....",
         "........................................pTTTTTTTTTTTTTpppppppppppppppppppppp....",
         "........................................TTTTTTTTTTTTTTTppppppppppppppppppppp....",
         ".......................................pTSSSSSSSSSSSSSppppppppppppppppppppppp...",
         "......................................ppTSSSSSSSSSSSSSpppppppppppppppppppppppp..",
         ".....................................pppTSSSSSSSSSSSSTppppppppppppppppppppppppp.",
         "....................................ppppTSSSSSSSSSSSSpppppppppppppppppppppppppp.",
         "...................................pppppTSSSSSSSSSSSSppppppppppppppppppppppppppp",
         "..................................ppppppTSSSSSSSSSSSSppppppppppppppppppppppppppp",
         ".................................pppppppTSSSSSSSSSSSTppppppppppppppppppppppppppp",
         "................................pppppppppTTTTTTTTTTTpppppppppppppppppppppppppppp",
         "...............................ppppppppppppppppppppppppppppppppppppppppppppppppp",
         "..............................pppppppppppppppppppppppppppppppppppppppppppppppppp",
         ".............................pppppppppp..ppppppppppppppppppppppppppppppppppppppp",
         "............................pppppppppp.wwppppppppppppppppppppppppppppppppppppppp",
         "............................pppppppp.ww.pppppppppppppppppppppppppppppppppppppppp",
         "...........................ppppppp..ww.ppppppppppppppppppppppppppppppppppppppppp",
         "..........................ppppppp.ww.ppppppppppppppppppppppppppppppppppppppppppp",
         ".........................pppppp..ww.pppppppppppppppppppppppppppppppppppppppppppp",
         "..................p.....pppppp.pwwpppppppppppppppppppppppppppppppppppppppppppppp",
         "....................pp.pppp..p.p..pppppppppppppppppppppppppppppppppppppppppppppp",
         "..................ppp.ppppppppwppppppppppppppppppppppppppppppppppppppppppppppppp",
         ".....................pppp.www.pppppppppppppppppppppppppppppppppppppppppppppppppp",
         "....................pppp.RRRRppppppppppppppppppppppppppppppppppppppppppppppppppp",
         "...................ppp.w.RRRSppppppppppppppppppppppppppppppppppppppppppppppppppp",
         "..................ppp.ww.RRRSppppppppppppppppppppppppppppppppppppppppppppppppppp",
         ".................pp.www.RRRRSppppppppppppppppppppppppppppppppppppppppppppppppppp",
         "................pp.www.ppppppppppppppppppppppppppppppppppppppppppppppppppppppppp",
         ".................www..pppppppppppppppppppppppppppppppppppppppppppppppppppppppppp",
         "................www.pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp",
         "..............wwww.ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp",
         ".............www.ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp",
          });
}

// The quads are built with the same size value as the cube and stand at the same place, so the two
// frames can be compared: the roof fills the rows of the cube's upper face, the wall those of its
// side.
TEST_F(LandmarkFrameTest, TexturedQuads) {
    ASSERT_TRUE(OpenWithLandmark("quads.lmk"));
    const auto projection = Tilted45();
    const IBitmapContextFPtr frame = DrawWholeFrame(*projection);
    ASSERT_TRUE(frame);
    // The wall must read red on the left and blue on the right, as in its picture, with about half
    // of the width each. The T and S cells along its edges and at the colour change are no shaded
    // faces, since this model has no plain red; there the letters only mark blocks where colours
    // meet.
    Check("landmark-textured", *frame,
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
         "...........................................................pp...................",
         "..........................................................pppp..................",
         ".........................................................pppppp.................",
         "........................................................ppppppp.................",
         ".......................................................ppppppppp................",
         "......................................................ppppppppppp...............",
         ".....................................................ppppppppppppp..............",
         ".....................................................ppppppppppppp..............",
         "....................................................ppppppppppppppp.............",
         "...................................................ppppppppppppppppp............",
         "..................................................pppppppppppppppppp............",
         ".................................................pppppppppppppppppppp...........",
         "................................................pppppppppppppppppppppp..........",
         ".........................................YYYYYYYYYYYppppppppppppppppppp.........",
         ".........................................YYYYYYYYYYYYpppppppppppppppppp.........",
         ".........................................YYYYYYYYYYYYppppppppppppppppppp........",
         ".........................................YYYYYYYYYYYYpppppppppppppppppppp.......",
         ".........................................YYYYYYYYYYYYpppppppppppppppppppp.......",
         ".........................................YYYYYYYYYYYYYpppppppppppppppppppp......",
         ".........................................YYYYYYYYYYYYYppppppppppppppppppppp.....",
         "........................................YYYYYYYYYYYYYYpppppppppppppppppppppp....",
         "........................................pYYYYYYYYYYYYYpppppppppppppppppppppp....",
         ".......................................pTRRRRRRTBBBBBBppppppppppppppppppppppp...",
         "......................................ppTRRRRRRTBBBBBBpppppppppppppppppppppppp..",
         ".....................................pppTRRRRRRTBBBBBBppppppppppppppppppppppppp.",
         "....................................ppppTRRRRRRTBBBBBpppppppppppppppppppppppppp.",
         "...................................pppppTRRRRRRBBBBBBppppppppppppppppppppppppppp",
         "..................................ppppppTRRRRRRBBBBBBppppppppppppppppppppppppppp",
         ".................................pppppppTRRRRRSBBBBBBppppppppppppppppppppppppppp",
         "................................pppppppppSSSSSTBBBBBpppppppppppppppppppppppppppp",
         "...............................ppppppppppppppppppppppppppppppppppppppppppppppppp",
         "..............................pppppppppppppppppppppppppppppppppppppppppppppppppp",
         ".............................pppppppppp..ppppppppppppppppppppppppppppppppppppppp",
         "............................pppppppppp.wwppppppppppppppppppppppppppppppppppppppp",
         "............................pppppppp.ww.pppppppppppppppppppppppppppppppppppppppp",
         "...........................ppppppp..ww.ppppppppppppppppppppppppppppppppppppppppp",
         "..........................ppppppp.ww.ppppppppppppppppppppppppppppppppppppppppppp",
         ".........................pppppp..ww.pppppppppppppppppppppppppppppppppppppppppppp",
         "..................p.....pppppp.pwwpppppppppppppppppppppppppppppppppppppppppppppp",
         "....................pp.pppp..p.p..pppppppppppppppppppppppppppppppppppppppppppppp",
         "..................ppp.ppppppppwppppppppppppppppppppppppppppppppppppppppppppppppp",
         ".....................pppp.www.pppppppppppppppppppppppppppppppppppppppppppppppppp",
         "....................pppp.RRRRppppppppppppppppppppppppppppppppppppppppppppppppppp",
         "...................ppp.w.RRRSppppppppppppppppppppppppppppppppppppppppppppppppppp",
         "..................ppp.ww.RRRSppppppppppppppppppppppppppppppppppppppppppppppppppp",
         ".................pp.www.RRRRSppppppppppppppppppppppppppppppppppppppppppppppppppp",
         "................pp.www.ppppppppppppppppppppppppppppppppppppppppppppppppppppppppp",
         ".................www..pppppppppppppppppppppppppppppppppppppppppppppppppppppppppp",
         "................www.pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp",
         "..............wwww.ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp",
         ".............www.ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp",
          });
}

}  // namespace
