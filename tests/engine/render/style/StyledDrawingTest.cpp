// The style sheet drawing onto a map layer: icons and their shadows and perspective, line
// passes and widths, the route ramp, one-way arrows, areas, deferred icons, and the element
// routines that call the sheet.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/map/ElementPointIterator.h"
#include "engine/render/map/MapDrawResources.h"
#include "engine/render/map/MapElementRoutines.h"
#include "engine/render/style/IconTiltScale.h"
#include "engine/render/style/OneWayArrows.h"
#include "platform/kit/KitModes.h"
#include "tests/engine/render/map/LayerFixture.h"

namespace {

using namespace rendertest;


class StyledDrawingTest : public LayerFixture {
protected:
    void BeginFlat() {
        projection_ = FlatProjection(kFrameWidth, kFrameHeight);
        ASSERT_EQ(Begin(*projection_), 1);
        Target().Clear(Native(kBackground));
    }
    void BeginTilted(int32_t tilt) {
        projection_ = TiltedProjection(kFrameWidth, kFrameHeight, tilt);
        ASSERT_EQ(Begin(*projection_), 1);
        Target().Clear(Native(kBackground));
    }
    GeoPointMicro At(int32_t x, int32_t y) const { return GeoAt(*projection_, x, y); }
    int Count(uint32_t bgr) {
        int n = 0;
        for (int32_t y = 0; y < kFrameHeight; ++y)
            for (int32_t x = 0; x < kFrameWidth; ++x) n += Frame().GetPixel(x, y) == Native(bgr);
        return n;
    }
    // The kit buffers that draw() draws.
    template <class Draw>
    std::vector<std::wstring> KitCalls(Draw draw) {
        std::vector<std::wstring> calls = TracedKitCalls(draw);
        std::erase_if(calls, [](const std::wstring& call) { return call.rfind(L"DrawBuffer", 0) != 0; });
        return calls;
    }

    std::unique_ptr<IProjection> projection_;
};

TEST_F(StyledDrawingTest, PlainIconIsDrawnUnscaledWithoutShadowInBothViews) {
    for (const int32_t tilt : {0, 40}) {
        if (tilt == 0)
            BeginFlat();
        else
            BeginTilted(tilt);
        const FakeElement poi('t', kPlainIconClass, {At(80, 100)});
        EXPECT_FALSE(DrawPointElement(poi.Shape(), layer_));
        EXPECT_EQ(Count(0x00FF00), 16 * 16) << tilt;
        EXPECT_EQ(Count(kBackground), kFrameWidth * kFrameHeight - 16 * 16) << tilt;
    }
}

TEST_F(StyledDrawingTest, LargerIconGetsItsBoxShadowInTheFlatView) {
    BeginFlat();
    const FakeElement poi('t', kBigIconClass, {At(80, 60)});
    (void)DrawPointElement(poi.Shape(), layer_);
    EXPECT_EQ(Count(0xFF0000), 24 * 24);  // blue
    // The shadow shows 3 pixels right of and below the icon, darker than the background.
    const uint32_t shadow = Frame().GetPixel(80 + 13, 60 + 13);
    EXPECT_NE(shadow, Native(kBackground));
    EXPECT_NE(shadow, Native(0xFF0000));
    EXPECT_EQ(Frame().GetPixel(80 + 16, 60 + 16), Native(kBackground));
}

TEST_F(StyledDrawingTest, DetailLimitZeroShowsNoIconInThreeD) {
    BeginTilted(40);
    const FakeElement hidden('t', kNoDetailClass, {At(80, 100)});
    (void)DrawPointElement(hidden.Shape(), layer_);
    EXPECT_EQ(Count(kBackground), kFrameWidth * kFrameHeight);
}

TEST_F(StyledDrawingTest, TiltedIconScaleFromHorizonToBottom) {
    const IconTiltView steep{20, 120, 160, 70};
    // 100 x 100 pixels, its top edge just below the horizon: scaled to 0.15 and shrunk.
    const IconTiltResult top = TiltedIconScale({13000, 2100 + 5000}, 100, 100, steep);
    EXPECT_EQ(top.width, 14);  // 100 x 0.15 in single precision
    EXPECT_TRUE(top.shrunk);
    EXPECT_FLOAT_EQ(top.transparency, 0.0f);
    // At the bottom edge the factor is 1.5, which leaves the size alone, and faded 0.85.
    const IconTiltResult bottom = TiltedIconScale({13000, 11900 + 5000}, 100, 100, steep);
    EXPECT_EQ(bottom.width, 100);
    EXPECT_FALSE(bottom.shrunk);
    EXPECT_NEAR(bottom.transparency, 0.85, 0.01);
    // At or above the horizon: not drawn.
    EXPECT_EQ(TiltedIconScale({13000, 2000 + 5000}, 100, 100, steep).width, 0);
    // Flat: no scaling.
    EXPECT_EQ(TiltedIconScale({13000, 2100 + 5000}, 100, 100, {20, 120, 160, 0}).width, 100);
}

TEST_F(StyledDrawingTest, LinePassesAnswerByInnerLineAndLimit) {
    BeginFlat();
    struct Case {
        uint16_t typeCode;
        bool drawnAgain;
    } cases[] = {{1010, true}, {1020, false}, {1100, false}, {1200, false}};
    for (const Case& c : cases) {
        const FakeElement road('l', c.typeCode, {At(10, 20), At(150, 20)});
        EXPECT_EQ(DrawLineElement(road.Shape(), layer_, 0, 0), c.drawnAgain) << c.typeCode;
    }
    // A segment that projects onto one point draws nothing and needs no second pass.
    layer_.DrawPendingPolyline(0, true);
    const FakeElement dot('l', 1010, {At(40, 40), At(40, 40)});
    EXPECT_FALSE(DrawLineElement(dot.Shape(), layer_, 0, 0));
    EXPECT_TRUE(Resources().polylineAccumulator.Points().empty());
    const FakeElement empty('p', 1010, {});
    EXPECT_FALSE(DrawPolylineElement(empty.Shape(), layer_, 0, 0));
    EXPECT_FALSE(ElementPointIterator(empty.Shape()).HasMore());
}

TEST_F(StyledDrawingTest, PolylineElementsJoinInOneBatchAndAskForTheInnerPass) {
    BeginFlat();
    const FakeElement a('p', 1010, {At(10, 60), At(50, 60), At(80, 30)});
    const FakeElement b('p', 1010, {At(80, 30), At(150, 30)});
    EXPECT_TRUE(DrawPolylineElement(a.Shape(), layer_, 0, 0));
    EXPECT_TRUE(DrawPolylineElement(b.Shape(), layer_, 0, 0));
    EXPECT_EQ(Resources().polylineAccumulator.Points().size(), 4u);
    // Drawn and kept, then drawn and emptied.
    EXPECT_EQ(KitCalls([&] { layer_.DrawPendingPolyline(0, false); }).size(), 1u);
    EXPECT_EQ(Resources().polylineAccumulator.Points().size(), 4u);
    const auto calls = KitCalls([&] { layer_.DrawPendingPolyline(0, true); });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(Resources().polylineAccumulator.Points().empty());
    EXPECT_EQ(Frame().GetPixel(30, 60), Native(kMotorwayCasing));
    (void)DrawPolylineElement(a.Shape(), layer_, 1, 0);
    layer_.DrawPendingPolyline(1, true);
    EXPECT_EQ(Frame().GetPixel(30, 60), Native(kMotorwayInner));
    EXPECT_GT(Count(kMotorwayCasing), 100);
}

TEST_F(StyledDrawingTest, RouteClassRampPasses) {
    const std::vector<ScreenPoint> line = {{1000, 6000}, {15000, 6000}};
    for (const bool inner : {true, false}) {
        LoadSheet(sheet_, TestStyle(inner));
        BeginFlat();
        const auto calls = KitCalls([&] { sheet_.DrawBatch(layer_, 1100, 0, 0, line); });
        // Twice: the main line, then the textured inner line (or 80 % of the main line).
        EXPECT_EQ(calls.size(), 2u) << inner;
        EXPECT_EQ(Target().GetState(kit::kStateLineWidth), (inner ? 3 : 4) << 16) << inner;
        EXPECT_EQ(Target().GetState(kit::kStateLineTexturing), 0);
        EXPECT_EQ(sheet_.PenClass(), 0);
        if (!inner) {
            EXPECT_EQ(sheet_.PenWidth(), 4);
        }
    }
}

TEST_F(StyledDrawingTest, OneWayArrowsBySummedSegmentLengths) {
    EXPECT_EQ(ArrowSegments({{0, 0}, {2500, 0}}), (std::vector<size_t>{1}));
    std::vector<ScreenPoint> steps;
    for (int32_t i = 0; i <= 13; ++i) steps.push_back({i * 1000, 0});
    EXPECT_EQ(ArrowSegments(steps), (std::vector<size_t>{6, 12}));
    // The tip at the midpoint; the backward arrow turned about it.
    const auto forward = ArrowShape({10, 40}, {35, 40}, true);
    EXPECT_EQ(forward[3].x, 22 * 65536 + 32768);
    EXPECT_EQ(forward[3].y, 40 * 65536);
    EXPECT_LT(forward[0].x, forward[3].x);
    const auto backward = ArrowShape({10, 40}, {35, 40}, false);
    EXPECT_GT(backward[0].x, backward[3].x);

    BeginFlat();
    sheet_.SetArrowsEnabled(true);
    const auto calls = KitCalls([&] { sheet_.DrawBatch(layer_, 1030, 1, 1, {{1000, 4000}, {3500, 4000}}); });
    // The inner line, then the arrow filled and outlined.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NE(calls[1].find(L"0x10104"), std::wstring::npos);
    EXPECT_NE(calls[2].find(L"0x1000A"), std::wstring::npos);
    sheet_.SetArrowsEnabled(false);
    EXPECT_EQ(KitCalls([&] { sheet_.DrawBatch(layer_, 1030, 1, 1, {{1000, 4000}, {3500, 4000}}); }).size(), 1u);
}

TEST_F(StyledDrawingTest, AreasFillInTheirClassColour) {
    BeginFlat();
    const FakeElement park('y', 2130, {At(20, 20), At(60, 20), At(60, 50), At(20, 50)});
    EXPECT_FALSE(DrawAreaElement(park.Shape(), layer_));
    EXPECT_EQ(Frame().GetPixel(40, 35), Native(kParkArea));
    EXPECT_EQ(Frame().GetPixel(70, 35), Native(kBackground));
    EXPECT_TRUE(sheet_.DrawCircleMarker(layer_, At(100, 80), 4, 0x0000FF));
    EXPECT_EQ(Frame().GetPixel(100, 80), Native(0x0000FF));
    EXPECT_EQ(Frame().GetPixel(110, 80), Native(kBackground));
}

TEST_F(StyledDrawingTest, DeferredIconsFollowTheirLabels) {
    fakeNames_->Add(1, L"Cafe", L"Cafe");
    fakeNames_->Add(2, L"Bar", L"Bar");
    fakeNames_->Add(3, L"Kiosk", L"Kiosk");
    BeginFlat();
    const FakeElement cafe('t', kPoiClass, {At(40, 40)}, 1);
    const FakeElement sameCafe('t', kPoiClass, {At(42, 41)}, 1);
    const FakeElement bar('t', kPoiClass, {At(110, 80)}, 2);
    const FakeElement kiosk('t', kTextOnlyClass, {At(111, 80)}, 3);
    const FakeElement unnamed('t', kPoiClass, {At(80, 100)}, 99);
    (void)DrawPointElement(cafe.Shape(), layer_);
    // Refused for the same text: its icon still comes.
    (void)DrawPointElement(sameCafe.Shape(), layer_);
    ASSERT_EQ(sheet_.DeferredIcons().size(), 2u);
    EXPECT_EQ(Resources().labelSet.GetLabelCount(), 1u);
    (void)DrawPointElement(bar.Shape(), layer_);
    EXPECT_EQ(sheet_.DeferredIcons().size(), 3u);
    // A label of higher rank pushes "Bar" out, and its icon with it.
    (void)DrawPointElement(kiosk.Shape(), layer_);
    (void)DrawPointElement(unnamed.Shape(), layer_);
    std::vector<std::wstring> texts;
    for (const DeferredIcon& d : sheet_.DeferredIcons()) texts.push_back(d.text);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Cafe", L"Cafe", L"Kiosk"}));
    EXPECT_EQ(Count(0x0000FF), 0);  // nothing drawn before the end of the map
    sheet_.DrawDeferredIcons(layer_);
    EXPECT_TRUE(sheet_.DeferredIcons().empty());
    EXPECT_EQ(Frame().GetPixel(40, 40), Native(0x0000FF));
    EXPECT_EQ(Frame().GetPixel(110, 80), Native(kBackground));
    // The next frame's icons are its own: none left over from the last, and an unnamed point
    // after a named one adds nothing of the named one's.
    Resources().labelSet.Clear();
    BeginFlat();
    (void)DrawPointElement(bar.Shape(), layer_);
    (void)DrawPointElement(unnamed.Shape(), layer_);
    texts.clear();
    for (const DeferredIcon& d : sheet_.DeferredIcons()) texts.push_back(d.text);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Bar"}));
    sheet_.DrawDeferredIcons(layer_);
    EXPECT_EQ(Frame().GetPixel(110, 80), Native(0x0000FF));
    EXPECT_EQ(Frame().GetPixel(40, 40), Native(kBackground));
}

TEST_F(StyledDrawingTest, LineLabelsAndShieldsFromLineElements) {
    fakeNames_->Add(5, L"A 8", L"A 8/E 52");
    fakeNames_->Add(6, L"Ring", L"Ring");
    BeginFlat();
    const FakeElement motorway('l', 1010, {At(10, 30), At(150, 30)}, 5);
    // Classes 1010 to 1030 take the shield path; a name label needs another class.
    const FakeElement street('p', 1100, {At(10, 90), At(80, 90), At(150, 90)}, 6);
    (void)DrawLineElement(motorway.Shape(), layer_, 0, 17);
    (void)DrawPolylineElement(street.Shape(), layer_, 0, 17);
    const std::vector<MapLabel>& labels = Resources().labelSet.Labels();
    ASSERT_EQ(labels.size(), 2u);
    const auto shield = std::find_if(labels.begin(), labels.end(), [](const MapLabel& l) { return l.flags & kLabelBoxed; });
    ASSERT_NE(shield, labels.end());
    EXPECT_EQ(shield->text, L"A 8");
    EXPECT_EQ(shield->priority, 1010u);
}

}  // namespace
