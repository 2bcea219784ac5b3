// Whole schematic pictures of the GUI's default primary style, 64 x 64: a right turn at a
// T-junction, a roundabout left at the third exit and a U-turn, each against a coarse
// picture (route, border, background) and its digest in the frame manifest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/schematic/SchematicPainter.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "tests/engine/render/schematic/GuidanceViewFakes.h"
#include "tests/support/FrameCheck.h"

namespace {

using guidanceviewtest::MakeAdvice;
using guidanceviewtest::MakePictogram;

constexpr PictureSize kFrameSize{64, 64};

class SchematicFrameTest : public ::testing::Test {
protected:
    IBitmapContextFPtr Draw(std::shared_ptr<const Pictogram> pictogram) {
        IBitmapContextFPtr target = CreateBitmapContext(kFrameSize.width, kFrameSize.height);
        IBitmapContextFPtr secondary = CreateBitmapContext(32, 32);
        const auto advice = MakeAdvice(7, 1, {std::move(pictogram)});
        EXPECT_EQ(painter_.Draw(advice.get(), target.Get(), kFrameSize, secondary.Get(), PictureSize{32, 32}), 1);
        return target;
    }
    void Check(const std::string& name, const IBitmapContextFPtr& frame, const std::vector<std::string>& coarse) {
        const gfx::Surface& pixels = frame->GetKitBitmap()->Pixels();
        const std::vector<testsupport::FrameLegend> legend = {
            {'.', testsupport::NativeColour(pixels, 0xDEDAD5)},
            {'A', testsupport::NativeColour(pixels, 0x0080FF)},
            {'w', testsupport::NativeColour(pixels, 0xFFFFFF)},
        };
        EXPECT_EQ(testsupport::CheckGoldenFrame(name, pixels), "");
        EXPECT_EQ(testsupport::CheckCoarseFrame(pixels, legend, coarse, 6), "");
    }

    SchematicPainter painter_;
};

TEST_F(SchematicFrameTest, RightTurnAtATJunction) {
    // The route (A) up from the bottom and out to the right, its arrow head at the arm's end,
    // the white branch to the left.
    Check("schematic-t-junction-right", Draw(MakePictogram(0, 90.0f, {-90.0f})),
          {
              "................",
              "................",
              "................",
              "................",
              "................",
              "................",
              "...........w....",
              "........AAAAA...",
              "...wwwwAAAAAAA..",
              ".......AAw......",
              ".......AA.......",
              ".......AA.......",
              ".......AA.......",
              ".......w........",
              "................",
              "................",
          });
}

TEST_F(SchematicFrameTest, RoundaboutLeftAtTheThirdExit) {
    // Up into the circle, round it by the right and the top (right-hand traffic), out to the
    // left with the arrow head; white stubs of the exits passed.
    Check("schematic-roundabout-third-exit", Draw(MakePictogram(10, -90.0f, {90.0f, 0.0f}, {}, 1)),
          {
              "................",
              "................",
              "................",
              "........w.......",
              "................",
              "......AAAA......",
              ".....AA..AA.....",
              "...AAA....AAw...",
              "...AAA...wAAw...",
              ".....ww.wAA.....",
              ".....ww.AAA.....",
              ".......AA.......",
              ".......AA.......",
              ".......w........",
              "................",
              "................",
          });
}

TEST_F(SchematicFrameTest, UTurn) {
    // Up the right leg, over the top, down the left leg to the arrow head pointing down.
    Check("schematic-u-turn", Draw(MakePictogram(12, -180.0f)),
          {
              "................",
              "................",
              "................",
              "................",
              "......AAAA......",
              ".....AA..AA.....",
              ".....AA...A.....",
              "....wA.w..A.....",
              ".....AA...A.....",
              ".....A....A.....",
              "..........A.....",
              ".....w....A.....",
              "..........A.....",
              "..........w.....",
              "................",
              "................",
          });
}

}  // namespace
