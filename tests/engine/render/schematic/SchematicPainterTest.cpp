// The schematic painter: which pictogram goes into which picture, what reaches the targets,
// and what a style without route width leaves out.
#include "engine/render/schematic/SchematicPainter.h"

#include <gtest/gtest.h>

#include "foundation/gfx/IBitmapContext.h"
#include "platform/gfx/PixelFormat.h"
#include "platform/kit/KitBitmap.h"
#include "tests/engine/render/schematic/GuidanceViewFakes.h"

namespace {

using guidanceviewtest::MakeAdvice;
using guidanceviewtest::MakePictogram;

constexpr PictureSize kPainterSize{64, 64};
// Fills the pictures before drawing, so that untouched pixels can be counted. It must differ from
// every colour a test draws with.
constexpr uint16_t kPainterMarker = 0x1234;

// Style colours keep red in the lowest byte: 0x0080FF is red 255, green 128, blue 0. The pictures
// hold 16-bit pixels, so expected colours must pass through here before they are compared.
uint16_t PainterNative(uint32_t bgr) { return gfx::Pack565(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

class SchematicPainterTest : public ::testing::Test {
protected:
    SchematicPainterTest() {
        primary_ = CreateBitmapContext(kPainterSize.width, kPainterSize.height);
        secondary_ = CreateBitmapContext(kPainterSize.width, kPainterSize.height);
        Mark(*primary_);
        Mark(*secondary_);
    }

    static void Mark(IBitmapContext& picture) {
        picture.GetKitBitmap()->Pixels().Fill(picture.GetKitBitmap()->Pixels().Bounds(), kPainterMarker);
    }
    static uint32_t At(const IBitmapContextFPtr& picture, int32_t x, int32_t y) {
        return picture->GetKitBitmap()->Pixels().GetPixel(x, y);
    }
    // Right and bottom are exclusive: {0, 24, 30, 40} covers columns 0 to 29 and rows 24 to 39.
    // The default area is the whole picture, 4096 pixels.
    static int Count(const IBitmapContextFPtr& picture, uint32_t value, gfx::IntRect area = {0, 0, 64, 64}) {
        int n = 0;
        for (int32_t y = area.top; y < area.bottom; ++y)
            for (int32_t x = area.left; x < area.right; ++x) n += At(picture, x, y) == value;
        return n;
    }
    // Returns the painter's own result, which the tests expect to be the number of pictograms in
    // the advice. The advice stays alive until the drawing is done.
    int32_t Draw(const PictogramList& pictograms) {
        const auto advice = MakeAdvice(1, 2, pictograms);
        return painter_.Draw(advice.get(), primary_.Get(), kPainterSize, secondary_.Get(), kPainterSize);
    }

    SchematicPainter painter_;
    IBitmapContextFPtr primary_;
    IBitmapContextFPtr secondary_;
};

TEST_F(SchematicPainterTest, AnAdviceWithoutPictogramsLeavesBothTargets) {
    EXPECT_EQ(Draw({}), 0);
    // A null advice is handled like one without pictograms: the result is 0 and not even the
    // background is painted.
    EXPECT_EQ(painter_.Draw(nullptr, primary_.Get(), kPainterSize, secondary_.Get(), kPainterSize), 0);
    EXPECT_EQ(Count(primary_, kPainterMarker), 64 * 64);
    EXPECT_EQ(Count(secondary_, kPainterMarker), 64 * 64);
}

TEST_F(SchematicPainterTest, OnePictogramFillsThePrimaryOnly) {
    EXPECT_EQ(Draw({MakePictogram(11, 0.0f)}), 1);
    // No marker pixel is left, so the background covers the whole picture and not just the
    // surroundings of the arrow.
    EXPECT_EQ(Count(primary_, kPainterMarker), 0);
    EXPECT_EQ(At(primary_, 1, 1), PainterNative(0xDEDAD5));
    EXPECT_EQ(Count(secondary_, kPainterMarker), 64 * 64);
}

TEST_F(SchematicPainterTest, EveryFurtherPictogramGoesIntoTheSecondary) {
    // Left, then right: both exits show in the secondary, with the secondary's colours.
    EXPECT_EQ(Draw({MakePictogram(11, 0.0f), MakePictogram(0, -90.0f), MakePictogram(0, 90.0f)}), 3);
    const uint16_t route = PainterNative(0x0080FF);
    // The two areas leave out columns 30 to 33, where the entry line comes up the middle, so the
    // pixels counted belong to the exits. More than 10 is enough to prove an exit is there without
    // fixing its shape.
    const int left = Count(secondary_, route, {0, 24, 30, 40});
    const int right = Count(secondary_, route, {34, 24, 64, 40});
    EXPECT_GT(left, 10);
    EXPECT_GT(right, 10);
    EXPECT_EQ(At(secondary_, 1, 1), PainterNative(0xDEDAD5));
    // The primary shows only its own straight arrow: no route to the sides.
    EXPECT_EQ(Count(primary_, route, {0, 24, 24, 40}), 0);
    // The areas for the primary keep further from the middle, columns 0 to 23 and 40 to 63, so
    // that the straight arrow's own width is not counted.
    EXPECT_EQ(Count(primary_, route, {40, 24, 64, 40}), 0);
}

TEST_F(SchematicPainterTest, LaterPictogramsOfTheSecondaryLieOverEarlierOnes) {
    SchematicStyle first = SchematicStyle::PrimaryDefaults();
    SchematicStyle second = SchematicStyle::SecondaryDefaults();
    // Sizes the secondary's drawing for the 64 x 64 picture used here, so that the exit arm
    // reaches into the area counted below.
    second.radius = 20;
    second.routeWidth = 6;
    painter_.SetStyles(first, second);
    // A right turn, then a U-turn whose left leg crosses the turn's exit arm.
    ASSERT_EQ(Draw({MakePictogram(11, 0.0f), MakePictogram(0, 90.0f), MakePictogram(12, -180.0f)}), 3);
    const uint16_t route = PainterNative(0x0080FF);
    // The turn's exit arm is still there after the U-turn was drawn, so the background is not
    // painted again between two pictograms of the secondary.
    EXPECT_GT(Count(secondary_, route, {40, 24, 64, 40}), 10);
}

TEST_F(SchematicPainterTest, NoRouteWidthDrawsBranchesAndTheArrowFillOnly) {
    SchematicStyle style = SchematicStyle::PrimaryDefaults();
    style.routeWidth = 0;
    style.allWidth = 3;
    style.allColor = 0x00FF00;
    // Branch, route and border each get a colour of their own, so every count below can be tied to
    // one part of the drawing.
    style.lineBorderColor = 0xFF0000;
    painter_.SetStyles(style, style);
    // A right turn with a branch to the left.
    ASSERT_EQ(Draw({MakePictogram(0, 90.0f, {-90.0f})}), 1);
    const uint16_t route = PainterNative(style.routeColor);
    const uint16_t branch = PainterNative(style.allColor);
    EXPECT_GT(Count(primary_, branch, {10, 28, 30, 36}), 10) << "the branch to the left";
    EXPECT_GT(Count(primary_, route, {44, 24, 60, 40}), 10) << "the arrow head's fill at the exit's end";
    // No entry line from the bottom, no exit line and no outline.
    EXPECT_EQ(Count(primary_, route, {28, 36, 36, 64}), 0);
    // Columns 33 to 39, between the centre and the arrow head, where the exit line would run.
    EXPECT_EQ(Count(primary_, route, {33, 30, 40, 34}), 0);
    EXPECT_EQ(Count(primary_, PainterNative(style.lineBorderColor), {28, 36, 36, 64}), 0);

    // A U-turn draws nothing at all.
    Mark(*primary_);
    ASSERT_EQ(Draw({MakePictogram(12, 180.0f)}), 1);
    // The picture was marked again before this draw, so a full count of background shows that it
    // was repainted. The result is still 1, because it counts pictograms and not strokes.
    EXPECT_EQ(Count(primary_, PainterNative(style.backgroundColor)), 64 * 64);
}

TEST_F(SchematicPainterTest, PicturesAreCopiedAtTheCorner) {
    IBitmapContextFPtr approach = CreateBitmapContext(8, 8);
    // An 8 x 8 picture in a single colour: exactly 64 matching pixels mean it was copied once and
    // unscaled. (7, 7) is its last pixel and (8, 8) the first one outside.
    approach->GetKitBitmap()->Pixels().Fill({0, 0, 8, 8}, 0x0F0F);
    SchematicStyle style = SchematicStyle::PrimaryDefaults();
    style.approachPicture = approach;
    painter_.SetStyles(style, SchematicStyle::SecondaryDefaults());
    ASSERT_EQ(Draw({MakePictogram(1, 0.0f)}), 1);
    EXPECT_EQ(Count(primary_, 0x0F0F), 64);
    EXPECT_EQ(At(primary_, 7, 7), 0x0F0Fu);
    EXPECT_EQ(At(primary_, 8, 8), PainterNative(0xDEDAD5));
    // Kind 2 without a reach picture: the background only.
    ASSERT_EQ(Draw({MakePictogram(2, 0.0f)}), 1);
    // The full count also shows that nothing of the approach picture from the previous draw
    // remains.
    EXPECT_EQ(Count(primary_, PainterNative(0xDEDAD5)), 64 * 64);
}

}  // namespace
