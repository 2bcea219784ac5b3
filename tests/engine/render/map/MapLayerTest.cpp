// The map layer: frame kinds and the labels they keep, background and sky once per frame,
// the panorama sky, and label texts from the name source.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/render/map/DrawType.h"
#include "engine/render/map/MapDrawResources.h"
#include "engine/render/view/ScreenRounding.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitImageLoader.h"
#include "tests/engine/render/map/LayerFixture.h"
#include "tests/support/writers/ImageWriters.h"

namespace {

using namespace rendertest;


// Returns a separate object on each call, so a test can change one view and still compare it with
// an unchanged one.
std::unique_ptr<IProjection> Flat() { return FlatProjection(kFrameWidth, kFrameHeight); }

class MapLayerTest : public LayerFixture {
protected:
    // A placed point label at a pixel.
    void PlaceLabel(int32_t x, int32_t y, const wchar_t* text) {
        // Screen points are in hundredths of a pixel: pixel (80, 60) becomes {8000, 6000}.
        ASSERT_TRUE(Resources().labelSet.AddPointLabel(ScreenPoint{x * 100, y * 100}, {}, 0.0, text, 5000, nullptr,
                                                       0, 0xFFFFFF, 0, nullptr, nullptr));
    }
    // Finishes the frame into a bitmap that is dropped on return. The point is the state the layer
    // and its resources keep, against which the next Begin decides its frame kind.
    void EndFrame() {
        IBitmapContextFPtr target = CreateBitmapContext(kFrameWidth, kFrameHeight);
        ASSERT_TRUE(target);
        (void)layer_.EndDraw(*target);
    }
};

struct FrameKindCase {
    const char* name;
    // Applied to a fresh flat projection, which then serves as the second frame; the first frame
    // uses an unchanged one.
    std::function<void(IProjection&)> change;
    int32_t expected;
    bool labelsKept;
};

// Draws a first frame with one label for each case, changes the view and looks at the kind of the
// second frame. Labels survive where the map stands still or is merely shifted; a change of scale
// or rotation drops them, since their places no longer follow from an offset.
TEST_F(MapLayerTest, FrameKindsDecideWhichLabelsStay) {
    auto moveBy = [](int32_t dx, int32_t dy) {
        // Pixel (80, 60) is the middle of the frame, so moveBy(20, 0) makes the point at {10000,
        // 6000} the new centre and the content moves 20 pixels to the left.
        return [dx, dy](IProjection& p) { p.SetCenter(p.ScreenToGeo(ScreenPoint{(80 + dx) * 100, (60 + dy) * 100})); };
    };
    // The flat view's own scale lies between 5 and 20, which is why the first is a zoom in and the
    // second a zoom out. In the last case the move comes before the zoom, so that its 20 pixels
    // are measured at the old scale.
    const FrameKindCase cases[] = {
        {"same", [](IProjection&) {}, eDT_Same, true},
        {"zoom in", [](IProjection& p) { (void)p.SetScale(5.0); }, eDT_Zoomin, false},
        {"zoom out", [](IProjection& p) { (void)p.SetScale(20.0); }, eDT_Zoomout, false},
        {"rotation", [](IProjection& p) { p.SetRotation(30.0); }, eDT_Rotation, false},
        {"rotation and scale", [](IProjection& p) { p.SetRotation(30.0), (void)p.SetScale(5.0); }, eDT_Complex, false},
        {"axis move", moveBy(20, 0), eDT_Scroll, true},
        {"diagonal move", moveBy(20, 15), eDT_Pan, true},
        {"move and zoom", [&](IProjection& p) { moveBy(20, 0)(p), (void)p.SetScale(5.0); }, eDT_Complexzoom, false},
    };
    for (const FrameKindCase& c : cases) {
        // The layer lives on through the loop, so it is the new record that makes the next frame a
        // first one again.
        options_ = CreateMapDrawOptions();
        const auto first = Flat();
        ASSERT_EQ(Begin(*first), 1) << c.name;
        EXPECT_EQ(layer_.GetDrawType(), eDT_First) << c.name;
        // The label sits in the middle so that the moves leave it in view: the diagonal one takes
        // it to (60, 45). A lost label is then due to the frame kind and not to the edge.
        PlaceLabel(80, 60, L"Mitte");
        EndFrame();
        auto next = Flat();
        c.change(*next);
        (void)Begin(*next);
        EXPECT_EQ(layer_.GetDrawType(), c.expected) << c.name;
        EXPECT_EQ(Resources().drawType, c.expected) << c.name;
        EXPECT_EQ(Resources().labelSet.GetLabelCount(), c.labelsKept ? 1u : 0u) << c.name;
        EndFrame();
    }
}

TEST_F(MapLayerTest, ClipTiltForcedAndUntrackedFrames) {
    const auto flat = Flat();
    (void)Begin(*flat);
    EndFrame();
    // A new view rectangle at the same scale, whatever else changed.
    auto turned = Flat();
    // The rotation alone would give a rotation frame; the changed rectangle takes precedence over
    // it.
    turned->SetRotation(10.0);
    (void)layer_.BeginDraw(options_, ScreenRect{0, 0, 100, 100}, *turned, false);
    EXPECT_EQ(layer_.GetDrawType(), eDT_ClipChanged);
    EndFrame();
    (void)Begin(*flat, true);
    // The force flag decides here. Without it, going back from the 100 x 100 rectangle would be
    // another clip change.
    EXPECT_EQ(layer_.GetDrawType(), eDT_Complex);
    EndFrame();
    // Tilted: a changed tilt, and then a rotation alone, are both complex.
    const auto tilted = TiltedProjection(kFrameWidth, kFrameHeight, 30);
    (void)Begin(*tilted);
    EXPECT_EQ(layer_.GetDrawType(), eDT_Complex);
    EndFrame();
    auto tiltedTurned = TiltedProjection(kFrameWidth, kFrameHeight, 30);
    // In the flat view a rotation has a kind of its own; with a tilt it counts as complex.
    tiltedTurned->SetRotation(20.0);
    (void)Begin(*tiltedTurned);
    EXPECT_EQ(layer_.GetDrawType(), eDT_Complex);
    EndFrame();
    // Without corner tracking a move at the same scale is a pan.
    (void)Begin(*flat);
    EndFrame();
    // The move below is the same 20 pixels along one axis that the table above classes as a
    // scroll. Telling a scroll from a pan needs the tracked corners.
    Resources().trackCorners = false;
    auto moved = Flat();
    moved->SetCenter(moved->ScreenToGeo(ScreenPoint{10000, 6000}));
    (void)Begin(*moved);
    EXPECT_EQ(layer_.GetDrawType(), eDT_Pan);
}

TEST_F(MapLayerTest, ScrollKeepsAndMovesLabelsOutsideTheUncoveredStrip) {
    const auto first = Flat();
    (void)Begin(*first);
    // With the content 10 pixels further left, L would be centred at 3 - 10 = -7, outside the
    // view, and is dropped. R goes from 80 to 70, which is 7000 in hundredths.
    PlaceLabel(3, 30, L"L");
    PlaceLabel(80, 90, L"R");
    EndFrame();
    // The content moves 10 pixels to the left.
    auto next = Flat();
    next->SetCenter(first->ScreenToGeo(ScreenPoint{9000, 6000}));
    (void)Begin(*next);
    ASSERT_EQ(layer_.GetDrawType(), eDT_Scroll);
    // The offset is positive for content that moves left. It is compared in whole pixels because
    // the new centre went through geographic coordinates and back; the label's box gets one pixel
    // of tolerance for the same reason.
    EXPECT_EQ(RoundHundredths(Resources().scrollOffset.x), 10);
    EXPECT_EQ(Resources().scrollOffset.y, 0);
    ASSERT_EQ(Resources().labelSet.GetLabelCount(), 1u);
    const MapLabel& kept = Resources().labelSet.Labels()[0];
    EXPECT_EQ(kept.text, L"R");
    EXPECT_NEAR(kept.box.Centre().x, 7000, 100);
}

TEST_F(MapLayerTest, EmptyViewRectangleIsDrawnAsTwoPixels) {
    const auto flat = Flat();
    // An empty rectangle is not refused: the call reports success and the frame goes on with right
    // and bottom set to 2.
    EXPECT_EQ(layer_.BeginDraw(options_, ScreenRect{0, 0, 0, 0}, *flat, false), 1);
    EXPECT_EQ(layer_.GetDrawType(), eDT_First);
    EXPECT_EQ(Resources().viewRect, (ScreenRect{0, 0, 2, 2}));
}

TEST_F(MapLayerTest, DaySkyGradientAndOncePerFrame) {
    // The last argument is the row of the horizon. The gradient runs from row 0 down to row 51,
    // and row 70 below it keeps the background.
    const HorizonProjection tilted(kFrameWidth, kFrameHeight, 51);
    (void)Begin(tilted);
    layer_.ClearBackground();
    EXPECT_EQ(Frame().GetPixel(100, 100), Native(kBackground));
    layer_.DrawSky();
    EXPECT_EQ(Frame().GetPixel(10, 0), Target().MakeColour(0, 0, 204));
    EXPECT_EQ(Frame().GetPixel(10, 51), Target().MakeColour(190, 190, 255));
    EXPECT_EQ(Frame().GetPixel(10, 70), Native(kBackground));
    // Painted over, a second call within the frame leaves the pixels alone.
    Target().Clear(Native(0x123456));
    layer_.ClearBackground();
    layer_.DrawSky();
    // Flushing labels follows the same rule: the first call in a frame does the work and returns
    // 1, a repeat returns 0.
    EXPECT_EQ(layer_.FlushLabels(), 1);
    EXPECT_EQ(layer_.FlushLabels(), 0);
    EXPECT_EQ(Frame().GetPixel(10, 0), Native(0x123456));
    EXPECT_EQ(Frame().GetPixel(100, 100), Native(0x123456));
    // The next frame draws them again, night colours now.
    layer_.SetDayMode(false);
    (void)Begin(tilted);
    // The view is the same as before and no EndDraw came in between, so it is Begin that allows
    // the sky to be drawn again, not a change of projection.
    layer_.DrawSky();
    EXPECT_EQ(Frame().GetPixel(10, 0), Target().MakeColour(0, 0, 50));
    EXPECT_EQ(Frame().GetPixel(10, 51), Target().MakeColour(0, 0, 150));
}

TEST_F(MapLayerTest, ReliefLeftInPlaceAndHandlesShareTheLayer) {
    const auto flat = Flat();
    (void)Begin(*flat);
    Target().Clear(Native(0x123456));
    // Marks the background as already dealt with, so that ClearBackground leaves in place what was
    // painted before it.
    layer_.SetBackgroundPending(false);
    layer_.ClearBackground();
    EXPECT_EQ(Frame().GetPixel(100, 100), Native(0x123456));
    const quor::IntfPtr<IMapLayer> handle = CreateMapLayer();
    ASSERT_TRUE(handle);
    const quor::IntfPtr<IMapLayer> copy = handle;
    EXPECT_EQ(copy.Get(), handle.Get());
    // A created layer has its drawing context before any BeginDraw.
    EXPECT_NE(handle->GetDrawingContext(), nullptr);
}

TEST_F(MapLayerTest, FlatViewHasNoSky) {
    const auto flat = Flat();
    (void)Begin(*flat);
    Target().Clear(Native(0x123456));
    layer_.DrawSky();
    EXPECT_EQ(Frame().GetPixel(10, 0), Native(0x123456));
}

// A 720 x 100 panorama: red in its left half, blue in its right half.
IBitmapContextFPtr Panorama() {
    imagetest::PngPicture png;
    png.width = 720;
    png.height = 100;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) {
            const bool left = x < 360;
            // Appends one RGB triple per pixel, row after row from the top, so the loops must run
            // over y outside and x inside.
            png.rows.insert(png.rows.end(), {static_cast<uint8_t>(left ? 255 : 0), 0, static_cast<uint8_t>(left ? 0 : 255)});
        }
    const kit::ImageSource source(imagetest::EncodePng(png));
    kit::LoadedImage loaded;
    if (!kit::KitImageLoader::Load(source, gfx::PixelFormat::RGB565, nullptr, 0, 0, loaded)) return nullptr;
    IBitmapContextFPtr picture = CreateBitmapContext();
    // The context is checked first, so the image leaves its owner only when there is something to
    // take it over.
    if (!picture || !picture->AttachKitBitmap(loaded.image.release(), true)) return nullptr;
    return picture;
}

TEST_F(MapLayerTest, PanoramaCrossingItsEdgeIsDrawnInTwoPieces) {
    const IBitmapContextFPtr panorama = Panorama();
    ASSERT_TRUE(panorama);
    layer_.SetSkyPanorama(panorama);
    // At rotation 50 the visible quarter starts at column 620: 100 columns of blue, then
    // 80 of red from the panorama's start.
    HorizonProjection tilted(kFrameWidth, kFrameHeight, 40);
    // 720 columns for 360 degrees make 2 per degree: (360 - 50) * 2 = 620, and the visible 90
    // degrees are 180 columns.
    tilted.SetRotation(50.0);
    (void)Begin(tilted);
    Target().Clear(Native(0x123456));
    layer_.DrawSky();
    // The 180 columns are fitted to the frame, so the seam lies at 100/180 of its width. In a
    // frame 160 wide that is near column 89, between the probes at 80 and 95.
    const uint32_t red = Target().MakeColour(255, 0, 0), blue = Target().MakeColour(0, 0, 255);
    // 41 rows centred on row 20 (integer halves): rows -1 to 39.
    for (int32_t row : {0, 20, 39}) {
        EXPECT_EQ(Frame().GetPixel(0, row), blue) << row;
        EXPECT_EQ(Frame().GetPixel(80, row), blue) << row;
        EXPECT_EQ(Frame().GetPixel(95, row), red) << row;
        EXPECT_EQ(Frame().GetPixel(kFrameWidth - 1, row), red) << row;
    }
    EXPECT_EQ(Frame().GetPixel(10, 41), Native(0x123456));
}

TEST_F(MapLayerTest, LabelTextsComeFromTheNameSource) {
    fakeNames_->Add(1, L"Hauptstrasse", L"Hauptstrasse");
    fakeNames_->Add(2, L"", L"B 27/A 8");
    fakeNames_->Add(3, L"/B 27", L"B 27/A 8");
    const auto flat = Flat();
    (void)Begin(*flat);
    const ScreenPoint road[] = {{1000, 6000}, {15000, 6000}};
    EXPECT_EQ(layer_.DrawLineLabel(1, road, 2, 1020), 1);
    std::vector<std::wstring> texts;
    bool same = true;
    EXPECT_EQ(layer_.DrawPointLabel(2, {8000, 2000}, {}, 20, nullptr, 0, 0xFFFFFF, &texts, &same), 1);
    // Name 2 has an empty name, so its full name is used as the label text.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"B 27/A 8"}));
    EXPECT_FALSE(same);
    // The same full text again: refused, and said so.
    EXPECT_EQ(layer_.DrawPointLabel(3, {8000, 10000}, {}, 5000, nullptr, 0, 0xFFFFFF, &texts, &same), 0);
    // A name the source cannot read gives no label.
    EXPECT_EQ(layer_.DrawLineLabel(99, road, 2, 1020), 0);
    EXPECT_EQ(layer_.DrawPointLabel(99, {8000, 4000}, {}, 20, nullptr, 0, 0xFFFFFF, &texts, &same), 0);
    EXPECT_EQ(layer_.DrawRouteNumberShield(99, road, 2, 17, 1010), 0);
    // The street label and the first point label are in; the four refused calls left nothing
    // behind.
    EXPECT_EQ(Resources().labelSet.GetLabelCount(), 2u);
    // A shield text of a thousand characters is boxed like any other.
    std::wstring routes;
    while (routes.size() < 1000) routes += L"A 1" + std::to_wstring(routes.size()) + L"/";
    // Each entry ends in the length reached so far, which keeps them distinct: A 10, A 15, A 110
    // and so on.
    fakeNames_->Add(4, L"A 1", routes);
    const ScreenPoint motorway[] = {{1000, 11000}, {15000, 11000}};
    EXPECT_EQ(layer_.DrawRouteNumberShield(4, motorway, 2, 17, 1010), 1);
    // The bound is a little under the 1000 characters put in: it shows that the text is not cut
    // short without fixing its exact form.
    EXPECT_GT(Resources().labelSet.Labels().back().text.size(), 900u);
    // Street names off: no line labels.
    options_->showStreetNames = false;
    const ScreenPoint other[] = {{1000, 10000}, {15000, 10000}};
    // The switch is read at the call, so it takes effect within a frame that has already begun.
    EXPECT_EQ(layer_.DrawLineLabel(1, other, 2, 1020), 0);
}

TEST_F(MapLayerTest, LabelTextsAreReadOncePerSourceAndFailuresAgainEveryTime) {
    fakeNames_->Add(1, L"Hauptstrasse", L"Hauptstrasse");
    fakeNames_->Add(2, L"", L"B 27/A 8");
    const auto flat = Flat();
    const ScreenPoint road[] = {{1000, 6000}, {15000, 6000}};
    const ScreenPoint other[] = {{1000, 10000}, {15000, 10000}};
    // Sorted, because the order in which the placer keeps its labels is not what is being tested.
    auto labelTexts = [&] {
        std::vector<std::wstring> texts;
        for (const MapLabel& label : Resources().labelSet.Labels()) texts.push_back(label.text);
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    (void)Begin(*flat);
    EXPECT_EQ(layer_.DrawLineLabel(1, road, 2, 1020), 1);
    EXPECT_EQ(layer_.DrawLineLabel(2, other, 2, 1020), 1);
    const int firstReads = fakeNames_->reads;
    EXPECT_EQ(firstReads, 3);  // the empty name's full name too
    // The next frame: the same texts without reading the names again, a missing name is
    // asked (and refused) every time.
    Resources().labelSet.Clear();
    (void)Begin(*flat);
    // The labels were cleared before this frame, so a result of 1 means the text was placed anew
    // and not left over from the frame before.
    EXPECT_EQ(layer_.DrawLineLabel(1, road, 2, 1020), 1);
    EXPECT_EQ(layer_.DrawLineLabel(2, other, 2, 1020), 1);
    EXPECT_EQ(fakeNames_->reads, firstReads);
    EXPECT_EQ(labelTexts(), (std::vector<std::wstring>{L"B 27/A 8", L"Hauptstrasse"}));
    EXPECT_EQ(layer_.DrawLineLabel(99, road, 2, 1020), 0);
    EXPECT_EQ(layer_.DrawLineLabel(99, road, 2, 1020), 0);
    // One read for each of the two failed calls: a failure is not remembered, so a name that
    // becomes readable later would be found.
    EXPECT_EQ(fakeNames_->reads, firstReads + 2);
    // Another source: its own texts.
    auto* second = new FakeNames();
    // The same id as in the first source with another text. Texts remembered by id alone would
    // still give Hauptstrasse.
    second->Add(1, L"Bahnhofstrasse", L"Bahnhofstrasse");
    Resources().labelSet.Clear();
    // The layer now holds the source, and the raw pointer is kept only to look at its read count
    // afterwards.
    layer_.SetNameSource(IMapDataAccessPtr(second));
    EXPECT_EQ(layer_.DrawLineLabel(1, road, 2, 1020), 1);
    EXPECT_EQ(labelTexts(), (std::vector<std::wstring>{L"Bahnhofstrasse"}));
    EXPECT_EQ(second->reads, 1);
}

TEST_F(MapLayerTest, ShieldsInTheTiltedViewNeedTwoProjectedPoints) {
    fakeNames_->Add(7, L"A 8", L"A 8");
    const auto tilted = TiltedProjection(kFrameWidth, kFrameHeight, 40);
    (void)Begin(*tilted);
    // Far beyond the view's cut row nothing of the road is left.
    const ScreenPoint behind[] = {{8000, 900000}, {9000, 900000}};
    EXPECT_EQ(layer_.DrawRouteNumberShield(7, behind, 2, 17, 1010), 0);
    const ScreenPoint near[] = {{2000, 11000}, {14000, 11000}};
    // The name is the one refused above, so it was the road's position that decided there.
    EXPECT_EQ(layer_.DrawRouteNumberShield(7, near, 2, 17, 1010), 1);
}

}  // namespace
