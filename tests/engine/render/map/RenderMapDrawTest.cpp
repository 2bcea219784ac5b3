/*
 * Runs whole drawing passes over a small test map and checks what the draw filter is told, what it
 * may draw itself and when a pass stops. A recording filter gets its answers beforehand as sets of
 * flags; the pass acts on them to announce, skip or draw classes and elements, while the filter
 * notes the calls and cancel checks it receives. The map has to be opened before a frame is drawn,
 * and the result of DrawFrame tells a completed pass from one that was cancelled or had no map.
 */
#include <gtest/gtest.h>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/render/style/MapStyleSheet.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/engine/render/map/RenderMapFixture.h"
#include "tests/support/writers/ElementStoreWriter.h"

using namespace rendertest;

namespace {

constexpr int32_t kDrawWidth = 160, kDrawHeight = 120;

class RenderMapDrawTest : public RenderMapFixture {
protected:
    std::unique_ptr<IProjection> projection_ = MiniMapProjection(kDrawWidth, kDrawHeight, 5.0);
};

TEST_F(RenderMapDrawTest, DrawingNothingStillSetsStyleAndNames) {
    ASSERT_TRUE(OpenMap());
    RecordingFilter filter;
    // Drawing nothing outweighs the other two flags: neither a class nor the end of the pass is
    // reported, although both were asked for.
    filter.beginAnswer = DrawFilter::kDrawNothing | DrawFilter::kAnnounceClasses | DrawFilter::kWantEndDraw;
    EXPECT_TRUE(DrawFrame(*projection_, &filter));
    EXPECT_EQ(filter.calls, std::vector<std::string>{"begin"});
    EXPECT_NE(layer_.GetStyleSheet(), nullptr);
    EXPECT_TRUE(layer_.GetNameSource());
    // Outside a pass the filter's drawing is refused.
    EXPECT_FALSE(render_->DrawShape({{8500000, 49500000}, {8501000, 49501000}}, 3));
    const int32_t ids[] = {128};
    EXPECT_FALSE(render_->DrawElements(ids, 1, 4, 0xFF));
}

TEST_F(RenderMapDrawTest, AClosedMapDrawsNothing) {
    RecordingFilter filter;
    // OpenMap was not called, so the frame fails before the filter hears even of its beginning.
    EXPECT_FALSE(DrawFrame(*projection_, &filter));
    EXPECT_TRUE(filter.calls.empty());
}

TEST_F(RenderMapDrawTest, TheMiddleKeyComesBeforeTheFirstClassAboveSixOrAtTheEnd) {
    // The order of the two rounds matters: the added element stays in the map, so the round
    // without it has to come first. The map is closed after each round so that the next OpenMap
    // takes in the addition.
    for (const bool high : {false, true}) {
        SCOPED_TRACE(high);
        if (high) {
            testsupport::ElementDef late = testsupport::Polyline({{850010, 4950010}, {850150, 4950090}}, 3);
            late.roadClass = 8;
            (void)map_.Add(late);
        }
        ASSERT_TRUE(OpenMap());
        RecordingFilter filter;
        filter.beginAnswer = DrawFilter::kAnnounceClasses | DrawFilter::kWantEndDraw;
        filter.classAnswer = DrawFilter::kWantEndClass;
        EXPECT_TRUE(DrawFrame(*projection_, &filter));
        // Class 0 is keyed by its first element's shape (the street: a line).
        const std::vector<uint32_t> expected = high ? std::vector<uint32_t>{0x10000, 0x10006, 0x10008, 0x300FF}
                                                    : std::vector<uint32_t>{0x10000, 0x10006, 0x300FF};
        // The low byte carries the class: 0x10008 is the added line's class 8. The middle key
        // 0x10006 goes in front of it, or directly before the closing 0x300FF when no class lies
        // above six.
        EXPECT_EQ(filter.classKeys, expected);
        EXPECT_EQ(filter.calls.back(), "end");
        // There is one end of class fewer than there are keys: 3 for four keys and 2 for three.
        EXPECT_EQ(std::count(filter.calls.begin(), filter.calls.end(), "endclass"), high ? 3 : 2);
        render_->Close();
    }
}

TEST_F(RenderMapDrawTest, ElementsAreAskedAsTheClassAnswerWants) {
    ASSERT_TRUE(OpenMap());
    RecordingFilter filter;
    filter.beginAnswer = DrawFilter::kAnnounceClasses;
    filter.classAnswer = DrawFilter::kAskElementType | DrawFilter::kAskElement;
    EXPECT_TRUE(DrawFrame(*projection_, &filter));
    // The two flags are independent, so each of the map's three elements is asked about twice,
    // once by type and once as an element.
    EXPECT_EQ(std::count(filter.calls.begin(), filter.calls.end(), "type"), 3);
    EXPECT_EQ(std::count(filter.calls.begin(), filter.calls.end(), "element"), 3);
    // Skipped elements are not drawn, so no cancel check follows them.
    RecordingFilter skipping;
    skipping.beginAnswer = DrawFilter::kAnnounceClasses;
    skipping.classAnswer = DrawFilter::kAskElementType;
    skipping.elementTypeAnswer = DrawFilter::kSkipElement;
    EXPECT_TRUE(DrawFrame(*projection_, &skipping));
    EXPECT_EQ(skipping.cancelChecks, 0);
    RecordingFilter skipClass;
    skipClass.beginAnswer = DrawFilter::kAnnounceClasses;
    skipClass.classAnswer = DrawFilter::kSkipClass;
    EXPECT_TRUE(DrawFrame(*projection_, &skipClass));
    EXPECT_EQ(skipClass.cancelChecks, 0);
}

TEST_F(RenderMapDrawTest, ACancelledPassReturnsFalseAndEndsThePass) {
    ASSERT_TRUE(OpenMap());
    RecordingFilter filter;
    filter.beginAnswer = DrawFilter::kWantEndDraw;
    // With 0 the very first check cancels, which comes after the first drawn element; hence the
    // single check counted below.
    filter.cancelAfter = 0;
    EXPECT_FALSE(DrawFrame(*projection_, &filter));
    EXPECT_EQ(filter.cancelChecks, 1);
    // A cancelled pass does not report its end, even to a filter that asked for it.
    EXPECT_EQ(filter.calls.back(), "begin");
    EXPECT_FALSE(render_->DrawShape({{8500000, 49500000}, {8501000, 49501000}}, 3));
    // With drawComplete the filter is not asked.
    options_->drawComplete = true;
    RecordingFilter again;
    again.cancelAfter = 0;
    EXPECT_TRUE(DrawFrame(*projection_, &again));
    // The same filter would have cancelled at once, yet the frame is completed without a single
    // check.
    EXPECT_EQ(again.cancelChecks, 0);
}

TEST_F(RenderMapDrawTest, ElementsThatAskForItAreDrawnAgainAfterTheirClass) {
    // The street's style decides whether its routine asks for the second pass (with an
    // inner line it does); each drawing there is followed by a cancel check like the first.
    for (const bool inner : {true, false}) {
        SCOPED_TRACE(inner);
        testsupport::MplFile style = MiniMapStyle();
        if (!inner) style.lines.records[0].innerWidth = 0;
        // The style is read when the map opens, so it must be in place before OpenMap, and the map
        // is closed at the end of each round.
        map_.extraFiles["day.mpl"] = testsupport::WriteMpl(style);
        ASSERT_TRUE(OpenMap());
        RecordingFilter filter;
        EXPECT_TRUE(DrawFrame(*projection_, &filter));
        // Three elements give three checks; the street's second drawing adds the fourth.
        EXPECT_EQ(filter.cancelChecks, inner ? 4 : 3);
        // Cancelled during the second pass.
        RecordingFilter cancel;
        // Three checks pass and the fourth cancels. Without the inner line there is no fourth
        // check, so that frame completes.
        cancel.cancelAfter = 3;
        EXPECT_EQ(DrawFrame(*projection_, &cancel), !inner);
        render_->Close();
    }
}

TEST_F(RenderMapDrawTest, ResolutionsAtOrBeyondTheStyleLimitDrawNoElements) {
    ASSERT_TRUE(OpenMap());
    for (const float resolution : {100.0f, 200.0f}) {
        RecordingFilter filter;
        filter.beginAnswer = DrawFilter::kAnnounceClasses;
        EXPECT_TRUE(DrawFrame(*projection_, &filter, resolution));
        // The limit itself already counts as beyond, as the run at 100 shows. No class with
        // elements is announced, but the middle and closing keys still are, so a filter can draw
        // at those points at any of these resolutions.
        EXPECT_EQ(filter.classKeys, (std::vector<uint32_t>{0x10006, 0x300FF})) << resolution;
    }
}

TEST_F(RenderMapDrawTest, FilterDrawingDuringThePass) {
    const int32_t first = map_.Add(testsupport::Polyline({{850000, 4950150}, {850200, 4950150}}, 3));
    const int32_t second = map_.Add(testsupport::Polyline({{850000, 4950250}, {850200, 4950250}}, 3));
    ASSERT_TRUE(OpenMap());
    RecordingFilter filter;
    filter.beginAnswer = DrawFilter::kAnnounceClasses;
    // Each flag starts at the opposite of what is expected, so a callback that never ran would
    // fail the checks.
    bool shape = false, elements = false, empty = true;
    filter.onClass = [&](IMapLayer&, uint32_t key) {
        if (key != DrawFilter::kEndKey) return;
        shape = render_->DrawShape({{8500000, 49500500}, {8502000, 49500500}}, 3);
        // The last id belongs to no element; it is passed over and does not make the call fail.
        const int32_t ids[] = {first, second, 999999};
        elements = render_->DrawElements(ids, 3, 4, 0x00FF00);
        const int32_t other[] = {second};
        // The call stands before the && so that it runs even if the first one failed.
        elements = render_->DrawElements(other, 1, 4, 0xFF00FF) && elements;
        empty = render_->DrawElements(ids, 0, 4, 0xFF);
    };
    ASSERT_TRUE(DrawFrame(*projection_, &filter));
    EXPECT_TRUE(shape);
    EXPECT_TRUE(elements);
    EXPECT_FALSE(empty);
    IBitmapContextFPtr frame = CreateBitmapContext(kDrawWidth, kDrawHeight);
    ASSERT_TRUE(frame);
    // The pixels are read from this bitmap, so the frame has to be ended into it first.
    ASSERT_EQ(layer_.EndDraw(*frame), 1);
    const kit::KitTarget& t = *frame->GetKitImage();
    const gfx::Surface& pixels = frame->GetKitBitmap()->Pixels();
    auto rowHas = [&](const GeoPointMicro& g, uint32_t bgr) {
        // The result is in hundredths of a pixel; adding 50 before the division below rounds to
        // the nearest one.
        const ScreenPoint p = projection_->GeoToScreen(g);
        // Red is in the low byte. The colour is converted to the target's own format, since the
        // pixels are compared in that form.
        const uint32_t native = t.MakeColour(static_cast<uint8_t>(bgr), static_cast<uint8_t>(bgr >> 8),
                                             static_cast<uint8_t>(bgr >> 16));
        // Three rows either way allow for the line's width and for rounding.
        for (int32_t dy = -3; dy <= 3; ++dy)
            if (pixels.GetPixel((p.x + 50) / 100, (p.y + 50) / 100 + dy) == native) return true;
        return false;
    };
    // Each highlighted line in its own colour.
    EXPECT_TRUE(rowHas({8501000, 49501500}, 0x00FF00));
    EXPECT_FALSE(rowHas({8501000, 49501500}, 0xFF00FF));
    // This line was in both calls, so the colour of the later one must be found here.
    EXPECT_TRUE(rowHas({8501000, 49502500}, 0xFF00FF));
}

}  // namespace
