// Whole frames through the map layer: an area, a casing road with its inner line and a
// shield, a one-way road with arrows, a labelled point with its icon and the compass rose,
// flat and tilted with the sky, against the golden manifest and coarse pictures.
#include <gtest/gtest.h>

#include "engine/render/map/MapElementRoutines.h"
#include "foundation/gfx/IBitmapContext.h"
#include "tests/engine/render/map/LayerFixture.h"
#include "tests/support/FrameCheck.h"

namespace {

using namespace rendertest;

constexpr int32_t kGermany = 17;
constexpr uint32_t kOneWayForward = 1;

// Draws one and the same scene under two projections. The tests differ in the view, the legend and
// the expected pictures.
class LayerSceneTest : public LayerFixture {
protected:
    LayerSceneTest() {
        // The numbers 5 and 6 are the name references that the motorway and the cafe carry in
        // DrawScene; the one-way roads carry -1 and have no entry here. The motorway's two texts
        // differ, the cafe's are the same.
        fakeNames_->Add(5, L"A 8", L"A 8/E 52");
        fakeNames_->Add(6, L"Cafe", L"Cafe");
        // The compass and the arrows are switched on before a frame begins, so both pictures
        // contain them.
        options_->showCompass = true;
        sheet_.SetArrowsEnabled(true);
    }

    // The frame as the drawing pass makes it: background, areas, lines in two passes,
    // points, deferred icons, then the labels and the compass at the end.
    IBitmapContextFPtr DrawScene(const IProjection& projection) {
        // Positions are always taken through the flat projection, even when the scene is drawn
        // tilted. Both frames therefore show the same ground; using the projection passed in would
        // put the elements under the same pixels again and hide the effect of the tilt.
        const auto at = [&](int32_t x, int32_t y) { return GeoAt(*FlatProjection(kFrameWidth, kFrameHeight), x, y); };
        const FakeElement park('y', 2130, {at(10, 70), at(60, 70), at(60, 112), at(10, 112)});
        // The motorway starts left of column 0 and ends beyond the right edge, so it crosses the
        // whole flat frame and neither of its ends shows there.
        const FakeElement motorway('p', 1010, {at(-5, 40), at(70, 36), at(165, 44)}, 5);
        const FakeElement oneWayA('l', 1030, {at(80, 112), at(100, 85)}, -1, kOneWayForward);
        // Starts at (100, 85), where the other one-way road ends, so the two meet in one shared
        // point.
        const FakeElement oneWayB('l', 1030, {at(100, 85), at(155, 85)}, -1, kOneWayForward);
        const FakeElement cafe('t', kPoiClass, {at(125, 104)}, 6);
        // Has to come first: it opens the frame and only then gives the layer its style sheet and
        // name source, which the element passes work with.
        EXPECT_EQ(Begin(projection), 1);
        layer_.SetDayMode(true);
        // The background goes before the sky, since clearing afterwards would wipe the sky out.
        // Both go before the elements, which lie on top.
        layer_.ClearBackground();
        layer_.DrawSky();
        std::vector<const FakeElement*> again;
        DrawElementPasses(layer_, sheet_, {&park}, {&motorway, &oneWayA, &oneWayB}, {&cafe}, kGermany, again);
        // Three is the number of lines in the scene, the elements that are drawn in two passes.
        EXPECT_EQ(again.size(), 3u);
        IBitmapContextFPtr target = CreateBitmapContext(kFrameWidth, kFrameHeight);
        // A bitmap that could not be made is returned as null, with the frame left unended. The
        // tests stop on that before they reach for its pixels.
        if (target) {
            EXPECT_EQ(layer_.EndDraw(*target), 1);
        }
        return target;
    }

    // The scene's colours; the sky's two ends in the tilted frame.
    std::vector<testsupport::FrameLegend> Legend(const IBitmapContext& frame, bool sky) const {
        // Colours are converted to the format of the frame's own surface, because that is how its
        // pixels are stored; the plain values would not match them in another format.
        auto native = [&](uint32_t bgr) { return testsupport::NativeColour(frame.GetKitBitmap()->Pixels(), bgr); };
        std::vector<testsupport::FrameLegend> legend = {{'.', native(kBackground)},     {'p', native(kParkArea)},   {'c', native(kMotorwayCasing)},
                {'m', native(kMotorwayInner)},  {'o', native(kOneWayRoad)}, {'i', native(kOneWayInner)},
                {'r', native(0x0000FF)},        {'k', native(0)},           {'s', native(0xFF0000)},
                {'y', native(0x00C8FF)},        {'w', native(0xFFFFFF)}};
        // T stands for the upper end of the sky and S for the one towards the horizon. In the
        // tilted picture S also appears among the road cells below the horizon, so these letters
        // are not proof of sky there. Leaving both out keeps them from turning up in the flat
        // picture, which has no sky.
        if (sky) legend.insert(legend.end(), {{'S', native(0xFFBEBE)}, {'T', native(0xCC0000)}});
        return legend;
    }
};

TEST_F(LayerSceneTest, FlatFrame) {
    const auto projection = FlatProjection(kFrameWidth, kFrameHeight);
    const IBitmapContextFPtr frame = DrawScene(*projection);
    // Without a frame the lines below would dereference null, so this has to end the test and not
    // just mark it as failed.
    ASSERT_TRUE(frame);
    // The shield of the motorway and the point's label were placed.
    EXPECT_EQ(Resources().labelSet.GetLabelCount(), 2u);
    const gfx::Surface& pixels = frame->GetKitBitmap()->Pixels();
    EXPECT_EQ(testsupport::CheckGoldenFrame("layer-scene-flat", pixels), "");
    // One letter covers a block of 4 by 4 pixels, so 40 letters by 30 rows make 160 by 120. The
    // park's corner at (10, 70) falls into column 2 of row 17, counted from 0. The compass circle,
    // with its centre at (85, 45) and a radius of 70, touches column 3 on the left (x = 15) and
    // column 38 on the right (x = 155). Its top lies above the frame, which is why the picture
    // shows it open there.
    EXPECT_EQ(testsupport::CheckCoarseFrame(pixels, Legend(*frame, false),
                                            {
                                                ".......oi..........io.o...........ii....",
                                                "......pi...........ioio............oi...",
                                                ".....io............iioo............io...",
                                                ".....oi............iioo.............ii..",
                                                "....io.............iiio..............o..",
                                                "....oi.............ii.i..............oi.",
                                                "....o................................ii.",
                                                "....o.................................o.",
                                                "...ii..iiiiiiiiimmmiiiii.ssssssssi....o.",
                                                "mmmommmmmmmocommmmmmmmmmmssssssossii..o.",
                                                "mmmomiiiiiipoooi....iiiiiiscssoocommmmom",
                                                "...ooooopiocii...........sscssssosoooocm",
                                                "...o........ioci...........i.ii.i.....o.",
                                                "...ii....ioooii.......................o.",
                                                "...ii.................................o.",
                                                "....o.................................o.",
                                                "....o................................ii.",
                                                "..iippiiiiiiiii....iooi..............oi.",
                                                "..ippcppppppppp....ii...............io..",
                                                "..ippoppppppppp....ipii.............oi..",
                                                "..ipppcpppppppp....iiio..iipioiipiiioii.",
                                                "..ippppoppppppp.......o.iipiiiiopiioiiii",
                                                "..ippppoppppppp....ioooii.iiiooiiioi....",
                                                "..ipppppcpppppp......iiii........pi.....",
                                                "..ippppppcppppp......oii.....rrrcp......",
                                                "..ipppppppooppp.....iop......rrcri......",
                                                "..ipppppppppcpp.....poi.....iocrri......",
                                                "..ipppppppppppoii..iio....ioorrrri......",
                                                "...............iioooooooooii............",
                                                "....................i...................",
                                            },
                                            4), "");
}

TEST_F(LayerSceneTest, TiltedFrameWithSky) {
    // A short view distance puts the horizon inside the frame.
    const auto projection = TiltedProjection(kFrameWidth, kFrameHeight, 40, 3000);
    // Makes sure that more than ten pixel rows of sky are there; with the horizon at or above the
    // top edge, the sky letters would have nothing to match.
    ASSERT_GT(projection->GetHorizonRow(), 10);
    const IBitmapContextFPtr frame = DrawScene(*projection);
    ASSERT_TRUE(frame);
    const gfx::Surface& pixels = frame->GetKitBitmap()->Pixels();
    EXPECT_EQ(testsupport::CheckGoldenFrame("layer-scene-tilt40", pixels), "");
    // The first six rows are sky, 24 pixels high, three of them nearer to each end of its range.
    // The park is a plain rectangle in the flat picture; here it spreads over the lower left and
    // runs out of the frame, because the same ground is now seen at an angle and its near part
    // comes out larger. A change that moves the horizon or the tilt shifts nearly every row, while
    // a change to one element stays local, which helps to tell the two apart when this check
    // fails.
    EXPECT_EQ(testsupport::CheckCoarseFrame(pixels, Legend(*frame, true),
                                            {
                                                "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
                                                "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
                                                "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",
                                                "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
                                                "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
                                                "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS",
                                                "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
                                                "........................................",
                                                "........................................",
                                                "...............iSooooooSi...............",
                                                "...........iSoopS..kci.iSooSi...........",
                                                ".........Sopi.iiiiioc......iSoS.........",
                                                "....iimoopmiiiiiiiiSSiimmmmmmmooopiii...",
                                                "....iooi..ioSi..................iSopi...",
                                                "..iooSSiiSSoooS..........SoocooiiSSooS..",
                                                "iooSSSSSioooSi............oiio.ooSSSSSoS",
                                                "o.......iSoooi............ii.ii.i......S",
                                                "iiiiipooppiiii..........................",
                                                "pppppppppppppi..........................",
                                                "ppppppppppppp...........................",
                                                "ppppppppppppi...........................",
                                                "pppppppppppp............................",
                                                "pppppppppppi........................ii..",
                                                "ppppppppppi..................iiiiiSSSooS",
                                                "pppppppppp...................opppoiwwwww",
                                                "pppppppppi.......poooopi.....oiiiiiiwwww",
                                                "ppppppppp....................oipoooowwww",
                                                "ppppppppi....................oioSSSSSSSS",
                                                "pppppppp.....................oipi......o",
                                                "pppppppi.....................oiSS......S",
                                            },
                                            4), "");
}

}  // namespace
