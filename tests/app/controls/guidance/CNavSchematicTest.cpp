/*
 * Builds CNavSchematic controls from stream descriptions and checks how they draw a segmented bar
 * and a picture or overlay, and how they hold and give back images. A test adjusts the description
 * from Desc, turns it into a control through Streamed, draws it, and reads the outcome as blit
 * lines, screen pixels, lock counters or logged errors. Coordinates are checked on the recording
 * wrapper; the pixel test swaps it for a headless screen through UseScreen. The fake core is
 * shared by the controls of one test, so its lock and unlock counters add up over several draws.
 */
#include "app/controls/guidance/CNavSchematic.h"

#include <gtest/gtest.h>

#include "foundation/gfx/IBitmapContext.h"
#include "gui/framework/CGUIText.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/app/controls/guidance/GuidanceFixture.h"
#include "tests/gui/framework/GfxWrapFixture.h"

namespace {

// Image IDs. SetUp gives them four different sizes, so an unscaled blit line tells the image both
// by its ID and by its size.
constexpr int32_t kBackground = 30, kEmpty = 31, kFull = 32, kOverlay = 33;

class NavSchematicTest : public GuidanceTest {
protected:
    void SetUp() override {
        GuidanceTest::SetUp();
        Image(kBackground, 100, 80);
        // The empty image's height of 3 is the step between bar segments. The full image is 5
        // high, so each full segment reaches 2 pixels into the step below it.
        Image(kEmpty, 4, 3);
        Image(kFull, 6, 5);
        Image(kOverlay, 10, 10);
    }
    // At (20, 10), 100 x 80; bar at (2, 4) with 10 segments; area (5, 5) 40 x 20.
    static testsupport::NavSchematicDesc Desc(int32_t source = 2) {
        // The default source 2 selects neither of the two pictures, so a plain Desc() leaves just
        // the bar to be drawn. Tests that want a picture pass 0 or 1.
        testsupport::NavSchematicDesc desc;
        desc.barEmpty = kEmpty;
        desc.barFull = kFull;
        desc.barX = 2;
        desc.barY = 4;
        desc.segments = 10;
        desc.areaX = 5, desc.areaY = 5, desc.areaWidth = 40, desc.areaHeight = 20;
        desc.source = source;
        // Bar and area offsets count from this corner: the bar starts at (20 + 2, 10 + 4) = (22,
        // 14) and the area at (25, 15).
        desc.button.object = testsupport::GuiPlain(20, 10, 100, 80, 174);
        return desc;
    }
    // The description is written out and read back, so every control made here passes through
    // ReadFromStream. A refused stream surfaces as a CGUIException thrown from this call.
    std::unique_ptr<CNavSchematic> Streamed(const testsupport::NavSchematicDesc& desc) {
        return LoadAs<CNavSchematic>(desc, &testsupport::WriteNavSchematicElement);
    }
    // A 20 x 10 picture for the source: its left half in `left`, its right half in `right`.
    void GivePicture(int index, uint32_t left, uint32_t right) {
        // The picture goes straight into the fake core, where the control fetches it while
        // drawing. The ASSERT below leaves just this helper, so after a failure the calling test
        // still runs on.
        core->schematicBitmaps[index] = CreateBitmapContext(20, 10);
        ASSERT_TRUE(core->schematicBitmaps[index]);
        kit::KitTarget& target = *core->schematicBitmaps[index]->GetKitImage();
        target.Clear(left);
        // Clear painted all 20 columns, so this fill has to come second; it takes columns 10 to 19
        // and leaves 0 to 9 in the left colour.
        target.FillRect(10, 10, 10, 0, right, 0);
    }
};

// Yields the same form as Placed, so the two can be compared as strings: Segment(kFull, 41) gives
// "32@22,41 6x5". It holds for the unscaled control of Desc only, as x is fixed at 22.
std::string Segment(int32_t image, int32_t y) {
    return std::to_string(image) + "@22," + std::to_string(y) + (image == kEmpty ? " 4x3" : " 6x5");
}

TEST_F(NavSchematicTest, TheBarFillsFromTheBottomInStepsOfTheEmptyImagesHeight) {
    // 0 and 100 are the ends of the range, 50 falls exactly on a segment, and 55 falls between
    // two.
    for (int32_t percent : {50, 0, 100, 55}) {
        SCOPED_TRACE(percent);
        auto schematic = Streamed(Desc());
        ASSERT_NE(schematic, nullptr);
        schematic->SetBarPercent(percent);
        Blits();
        ASSERT_TRUE(schematic->DoDraw());
        // Integer division drops the remainder: 55 gives 550 / 100 = 5 full segments, as many as
        // 50 does. A segment is full or empty, never partly filled.
        const int32_t filled = 10 * percent / 100;
        // The order counts too, since whole vectors are compared: the blits must run from the
        // lowest segment at y 41 up to the highest at y 14.
        std::vector<std::string> expected;
        // Segment 1 is the lowest: 10 + 4 + 9 x 3.
        for (int32_t i = 1; i <= 10; ++i) expected.push_back(Segment(i <= filled ? kFull : kEmpty, 14 + (10 - i) * 3));
        EXPECT_EQ(Placed(), expected);
    }
}

TEST_F(NavSchematicTest, OnAScaledScreenSegmentsGrowButTheStepStaysTheStoredHeight) {
    Configure(2.0f, 1.5f);
    auto schematic = Streamed(Desc());
    ASSERT_NE(schematic, nullptr);
    // 10 percent of 10 segments is one, so the first blit shows the full image and the other nine
    // the empty one.
    schematic->SetBarPercent(10);
    Blits();
    ASSERT_TRUE(schematic->DoDraw());
    const std::vector<std::string> placed = Placed();
    // Has to be fatal, because the lines below index up to placed[9].
    ASSERT_EQ(placed.size(), 10u);
    // Control at (40, 15), bar at (4, 6); the empty image is 3 pixels high as stored.
    EXPECT_EQ(placed[0], "32@44,48 12x0x78000");
    // The width is 4 x 2 = 8, and the height 3 x 1.5 = 4.5 is 0x48000 in 16.16 fixed point. The y
    // still drops by the stored 3, from 48 to 45, and not by 4.5.
    EXPECT_EQ(placed[1], "31@44,45 8x0x48000");
    // Nine steps of 3 above the lowest segment: 48 - 27 = 21.
    EXPECT_EQ(placed[9], "31@44,21 8x0x48000");
}

TEST_F(NavSchematicTest, NoSegmentIsDrawnWhenTheBarIsHiddenLacksAnImageOrHasNoSegments) {
    // Each row spoils one condition and leaves the others valid, so a failing row names the
    // condition that was not honoured.
    const struct {
        const char* name;
        bool hidden;
        int32_t empty, full, segments;
    } cases[] = {{"hidden", true, kEmpty, kFull, 10},
                 {"no empty image", false, 0, kFull, 10},
                 {"no full image", false, kEmpty, 0, 10},
                 {"no segments", false, kEmpty, kFull, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::NavSchematicDesc desc = Desc();
        // At 50 percent a working bar would show five full and five empty segments, so an empty
        // result can only come from the spoiled condition.
        desc.barEmpty = c.empty, desc.barFull = c.full, desc.segments = c.segments, desc.percent = 50;
        auto schematic = Streamed(desc);
        ASSERT_NE(schematic, nullptr);
        schematic->SetBarHidden(c.hidden);
        Blits();
        // A bar that cannot be shown does not count as a failed draw, so the result stays true.
        ASSERT_TRUE(schematic->DoDraw());
        EXPECT_TRUE(Placed().empty());
    }
}

TEST_F(NavSchematicTest, EachSourceBlitsItsOwnPictureThroughItsMaskIntoTheArea) {
    MakeSchematicViews();
    // From here on gfx is null, because UseScreen deletes the recording wrapper; blits are judged
    // by pixels and kit calls instead.
    CGfxWrapeGMLwin& device = UseScreen();
    kit::KitTarget& screenTarget = *device.ScreenTarget();
    // The colours are made by the screen target itself, so they are in its own pixel format and
    // can be compared directly with what ScreenPixel returns.
    const uint32_t red = screenTarget.MakeColour(255, 0, 0), blue = screenTarget.MakeColour(0, 0, 255),
                   green = screenTarget.MakeColour(0, 255, 0);
    // Both pictures have a blue right half, so the left half alone tells which source was drawn.
    GivePicture(0, red, blue);
    GivePicture(1, green, blue);
    for (int source : {0, 1}) {
        SCOPED_TRACE(source);
        auto schematic = Streamed(Desc(source));
        ASSERT_NE(schematic, nullptr);
        const CGUIRect area = schematic->GetSchematicRect();
        // The left edge is 20 + 5 = 25 and the lower edge 10 + 5 + 20 = 35.
        EXPECT_EQ(area.GetX1(), Px(25));
        EXPECT_EQ(area.GetY2(), Px(35));
        // Wipes the previous round, whose pixels could otherwise pass for a blit that did not
        // happen.
        screenTarget.Clear(0);
        // The blit keeps to the clip: the area's lowest row stays out.
        device.SetCliprect(CGUIRect(0, 0, Px(480), Px(34)));
        // The core's counters carry over from round to round, so the checks below compare with the
        // values just before this draw.
        const int locks[2] = {core->schematicLocks[0], core->schematicLocks[1]};
        std::vector<std::string> kitCalls;
        {
            // The lines must be copied out inside this block, because the recorder is gone at its
            // end.
            gfxtest::KitCalls calls;
            ASSERT_TRUE(schematic->DoDraw());
            kitCalls = calls.Lines();
        }
        EXPECT_NE(std::find(kitCalls.begin(), kitCalls.end(), "StretchblitAlpha(20 x 10 to 40 x 20 at 25, 15)"),
                  kitCalls.end());
        // The picture's left half, opaque, stretched twice: the source starts at (0, 0).
        EXPECT_EQ(ScreenPixel(25, 15), source == 0 ? red : green);
        // Last pixel of the left half inside the clip: column 25 + 10 x 2 - 1 = 44, and row 33,
        // the last above the clip edge at 34.
        EXPECT_EQ(ScreenPixel(44, 33), source == 0 ? red : green);
        EXPECT_EQ(ScreenPixel(45, 15), blue);
        EXPECT_EQ(ScreenPixel(64, 33), blue);
        // Column 65 = 25 + 40 is the first one right of the area and must keep the cleared value.
        EXPECT_EQ(ScreenPixel(65, 15), 0u);
        EXPECT_EQ(ScreenPixel(30, 34), 0u) << "outside the clip";
        EXPECT_EQ(core->schematicLocks[source], locks[source] + 1);
        // The other source's picture must not even be locked, let alone drawn.
        EXPECT_EQ(core->schematicLocks[1 - source], locks[1 - source]);
        EXPECT_EQ(core->schematicUnlocks[0], core->schematicLocks[0]);
        EXPECT_EQ(core->schematicUnlocks[1], core->schematicLocks[1]);
    }
}

TEST_F(NavSchematicTest, AnOverlayTakesThePicturesPlaceAndOtherSourcesTakeNothing) {
    MakeSchematicViews();
    // A picture is ready for source 0, so the zero lock count below is due to the overlay. The
    // colours do not matter, as no pixel is read.
    GivePicture(0, 1, 2);
    testsupport::NavSchematicDesc desc = Desc(0);
    desc.overlay = kOverlay;
    auto overlaid = Streamed(desc);
    ASSERT_NE(overlaid, nullptr);
    Blits();
    ASSERT_TRUE(overlaid->DoDraw());
    // The 10 x 10 overlay is stretched to the whole 40 x 20 area, and it comes first, ahead of the
    // bar's segments.
    EXPECT_EQ(Placed().front(), "33@25,15 40x20");
    EXPECT_EQ(core->schematicLocks[0], 0);

    auto none = Streamed(Desc(2));
    ASSERT_NE(none, nullptr);
    ASSERT_TRUE(none->DoDraw());
    // The counters cover both draws of this test, so zero here speaks for the overlay control as
    // well as for source 2.
    EXPECT_EQ(core->schematicLocks[0] + core->schematicLocks[1], 0);
    EXPECT_EQ(core->schematicUnlocks[0] + core->schematicUnlocks[1], 0);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(NavSchematicTest, APictureIsGivenBackOnceAlsoWhenNoneCameOrTheBlitFails) {
    MakeSchematicViews();
    auto schematic = Streamed(Desc(1));
    ASSERT_NE(schematic, nullptr);
    // No finished picture: taken and given back, nothing logged.
    ASSERT_TRUE(schematic->DoDraw());
    EXPECT_EQ(core->schematicLocks[1], 1);
    EXPECT_EQ(core->schematicUnlocks[1], 1);
    EXPECT_TRUE(errors.Errors().empty());

    // The recording wrapper has no screen: the blit throws while the picture is held.
    GivePicture(1, 1, 2);
    testsupport::NavSchematicDesc desc = Desc(1);
    desc.secondText = testsupport::GuiTextDesc{};
    auto labelled = Streamed(desc);
    ASSERT_NE(labelled, nullptr);
    // DoDraw deals with the exception itself: it logs the message checked below and still reports
    // success.
    EXPECT_TRUE(labelled->DoDraw());
    EXPECT_TRUE(Logged("CNavSchematic::DoDraw: Problem with blitting images! Not set or image not loaded?.\n"));
    // One lock from the first draw and one from this. The equal unlock count shows that the
    // picture is given back on the failing path too.
    EXPECT_EQ(core->schematicLocks[1], 2);
    EXPECT_EQ(core->schematicUnlocks[1], 2);
}

TEST_F(NavSchematicTest, ReadRefusesANewerVersionAndSegmentCountsOutsideTheBar) {
    // Taken before any stream is read, as the baseline that must be reached again once the refused
    // controls are gone.
    const auto counts = UseCounts({kBackground, kEmpty, kFull, kOverlay});
    testsupport::NavSchematicDesc newer = Desc();
    newer.version = 2;
    EXPECT_THROW(Streamed(newer), CGUIException);
    EXPECT_TRUE(Logged("CNavSchematic::ReadFromStream: Incompatible class version! Current version is 1, read "
                       "version is 2.\n"));
    // -1 and 256 lie just outside the range on either side. 70000 does not fit into 16 bits, and
    // the message must still show it in full.
    for (int32_t segments : {-1, 256, 70000}) {
        SCOPED_TRACE(segments);
        testsupport::NavSchematicDesc desc = Desc();
        desc.segments = segments;
        errors.Clear();
        EXPECT_THROW(Streamed(desc), CGUIException);
        EXPECT_TRUE(Logged("CNavSchematic::ReadFromStream: The bar segment count " + std::to_string(segments) +
                           " is outside 0 to 255.\n"));
    }
    // The upper bound belongs to the range, so 255 loads.
    testsupport::NavSchematicDesc full = Desc();
    full.segments = 255;
    EXPECT_NE(Streamed(full), nullptr);
    // An image ID outside the table fails the read and holds nothing.
    testsupport::NavSchematicDesc badImage = Desc();
    // A valid background accompanies the bad overlay, so an image left held by the failed read
    // would show up in the use counts.
    badImage.background = kBackground;
    badImage.overlay = 1704;
    EXPECT_THROW(Streamed(badImage), CGUIException);
    EXPECT_EQ(UseCounts({kBackground, kEmpty, kFull, kOverlay}), counts);
}

TEST_F(NavSchematicTest, ImagesAreHeldWhileSetAndAllGivenBackWithTheControl) {
    const auto counts = UseCounts({kBackground, kEmpty, kFull, kOverlay});
    testsupport::NavSchematicDesc desc = Desc();
    desc.background = kBackground;
    desc.overlay = kOverlay;
    desc.secondText = testsupport::GuiTextDesc{};
    auto schematic = Streamed(desc);
    ASSERT_NE(schematic, nullptr);
    ASSERT_NE(schematic->GetSecondText(), nullptr);
    EXPECT_EQ(schematic->GetSecondText()->GetOwner(), schematic.get());
    EXPECT_EQ(Resources().GetImageUseCount(kOverlay), counts.at(kOverlay) + 1);
    // Each slot holds its image separately: kFull in both slots counts twice, while kEmpty falls
    // back to its baseline.
    schematic->SetBarImages(kFull, kFull);
    EXPECT_EQ(Resources().GetImageUseCount(kEmpty), counts.at(kEmpty));
    EXPECT_EQ(Resources().GetImageUseCount(kFull), counts.at(kFull) + 2);
    schematic->SetOverlayImage(0);
    // Setting a new background gives the old one back and takes a hold on kOverlay, which the
    // overlay slot released one line earlier.
    schematic->SetBackgroundImage(kOverlay);
    EXPECT_EQ(Resources().GetImageUseCount(kBackground), counts.at(kBackground));
    // At this point the control still holds kOverlay as background and kFull twice; destroying it
    // must return these as well.
    schematic.reset();
    EXPECT_EQ(UseCounts({kBackground, kEmpty, kFull, kOverlay}), counts);
}

}  // namespace
