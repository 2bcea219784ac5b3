/*
 * Checks the eGML-based wrapper at three levels: its image table, the kit calls that drawing
 * produces, and the pixels that reach the screen target. Drawing tests either record the kit calls
 * of one step as text or read the target bitmap, which shows whether clipping and exclusive bounds
 * hold. Image decoding is also driven directly through a static function guarded by a named
 * semaphore, and several tests finish by proving that the semaphore is free again. The wrapper is
 * a single shared instance, created and removed around each fixture test.
 */
#include "gui/framework/CGfxWrapeGML.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "foundation/errors/CGUIException.h"
#include "foundation/gfx/GUIBitmapPair.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "foundation/threads/CGUISemaphore.h"
#include "gui/framework/EllipsePolygonBuilder.h"
#include "platform/gfx/FixedTrig.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "tests/gui/framework/GfxWrapFixture.h"
#include "tests/support/writers/BmpWriter.h"

namespace {

using gfxtest::kOne;

// The image resources and the error capture are members, so they exist before SetUp runs and
// outlive TearDown, which still uses the wrapper.
class GfxWrapeGMLTest : public ::testing::Test {
protected:
    // The order matters: the instance must exist before Init, and the screen must exist before
    // anything is drawn. Invalidating the full 480 x 272 area last lets a clip set by a test take
    // effect, because clips are cut to that area.
    void SetUp() override {
        ASSERT_TRUE(CGfxWrapeGML::CreateInstance());
        gfx = static_cast<CGfxWrapeGML*>(CGfxWrap::GetInstance());
        ASSERT_TRUE(gfx->Init());
        ASSERT_TRUE(gfx->CreateScreen(480, 272));
        gfx->SetInvalidatedRect(0, 0, 480 * kOne, 272 * kOne);
    }
    // DeInit goes through gfx, so it has to come before DeleteInstance, after which the pointer is
    // no longer usable.
    void TearDown() override {
        gfx->DeInit();
        CGfxWrap::DeleteInstance();
    }
    // The kit calls of one drawing step.
    template <class Draw>
    std::vector<std::string> CallsOf(Draw draw) {
        // The recorder is created right before the draw, so image loading and clip changes made
        // earlier in a test do not show up in the returned lines.
        gfxtest::KitCalls calls;
        draw();
        return calls.Lines();
    }

    gfxtest::ImageResources resources;
    testsupport::ErrorCapture errors;
    CGfxWrapeGML* gfx = nullptr;
};

TEST_F(GfxWrapeGMLTest, ImageTableLoadsOnceAndKeepsOccupants) {
    // A picture with alpha is stored as two bitmaps, an RGB565 colour part and an A8 mask, both
    // owned by the table entry.
    gfx->LoadImg(CGUIString("alpha.png"), 5);
    GUIBitmapPair* first = gfx->GetImage(5);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsOwned());
    EXPECT_EQ(first->Bitmap()->Format(), gfx::PixelFormat::RGB565);
    ASSERT_NE(first->Mask(), nullptr);
    EXPECT_EQ(first->Mask()->Format(), gfx::PixelFormat::A8);
    gfx->LoadImg(CGUIString("plain.png"), 5);
    EXPECT_EQ(gfx->GetImage(5), first) << "a loaded ID is not decoded again";

    gfx->UnloadImg(6);  // nothing there
    EXPECT_EQ(gfx->GetImage(6), nullptr);

    // SetImage takes the unique_ptr by reference, and the slot decides who owns the entry
    // afterwards. For occupied slot 5 it returns the occupant and leaves other untouched; for free
    // slot 7 it returns null and empties other, because the table has taken the entry over.
    auto other = std::make_unique<GUIBitmapPair>();
    GUIBitmapPair* raw = other.get();
    EXPECT_EQ(gfx->SetImage(other, 5), first);
    EXPECT_EQ(other.get(), raw) << "the refused entry stays with the caller";
    EXPECT_EQ(gfx->GetImage(5), first);
    EXPECT_EQ(gfx->SetImage(other, 7), nullptr);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(gfx->GetImage(7), raw);

    gfx->UnloadImg(5);
    EXPECT_EQ(gfx->GetImage(5), nullptr);
}

TEST_F(GfxWrapeGMLTest, SecondCreateInstanceKeepsTheFirst) {
    // A refused creation must leave the existing instance in place, since gfx and the teardown
    // both depend on it.
    EXPECT_FALSE(CGfxWrapeGML::CreateInstance());
    EXPECT_EQ(CGfxWrap::GetInstance(), gfx);
}

TEST_F(GfxWrapeGMLTest, SizeQueriesCheckIdsAndTheDummyImage) {
    // Valid IDs run from -47 to 1703. The IDs one step outside, -48 and 1704, report an error and
    // yield 0, while an empty slot inside the range, including both ends, also yields 0.
    EXPECT_EQ(gfx->GetImgWidth(1704), 0);
    EXPECT_EQ(errors.Last(), "CGfxWrapeGML::GetImgWidth: Illegal image ID (1704) supplied.\n");
    EXPECT_EQ(gfx->GetImgWidth(-48), 0);
    EXPECT_EQ(errors.Last(), "CGfxWrapeGML::GetImgWidth: Illegal image ID (-48) supplied.\n");
    EXPECT_EQ(gfx->GetImgHeight(1704), 0);
    EXPECT_EQ(errors.Last(), "CGfxWrapeGML::GetImgHeight: Illegal ImageID (1704) supplied.\n");
    EXPECT_EQ(gfx->ComputeImageSize(-48), 0);
    EXPECT_EQ(errors.Last(), "CGfxWrapeGML::ComputeImageSize: Illegal ImageID (-48) supplied.\n");
    EXPECT_EQ(gfx->GetImgWidth(0), 0);
    EXPECT_EQ(gfx->GetImgWidth(-47), 0);
    EXPECT_EQ(gfx->GetImgWidth(1703), 0);

    // Loading into both end slots shows that the range check and the table size agree.
    gfx->LoadImg(CGUIString("alpha.png"), 1703);
    gfx->LoadImg(CGUIString("plain.png"), -47);
    EXPECT_EQ(gfx->GetImgWidth(1703), 10);
    EXPECT_EQ(gfx->GetImgHeight(-47), 10);
    // The size is counted as 4 bytes per pixel, not the 2 that RGB565 occupies: 10 x 10 x 4 is 400
    // for the plain picture, and the masked one comes to 100 more, one byte per pixel.
    EXPECT_EQ(gfx->ComputeImageSize(1703), 500);
    EXPECT_EQ(gfx->ComputeImageSize(-47), 400);

    // ID 0 changes behaviour once its slot is filled: empty it gave 0 above, but with a picture
    // loaded the size queries throw, so a control whose image was not set is noticed.
    gfx->LoadImg(CGUIString("plain.png"), CGfxWrapeGML::DUMMY_IMAGE);
    EXPECT_THROW(gfx->GetImgWidth(0), CGUIException);
    EXPECT_EQ(errors.Last(), "CGfxWrapeGML::GetImgWidth: Tried to acess DUMMY_IMAGE! ImageResource is not set!\n");
    EXPECT_THROW(gfx->GetImgHeight(0), CGUIException);
    EXPECT_EQ(errors.Last(), "CGfxWrapeGML::GetImgHeight: Tried to access DUMMY_IMAGE! ImageResource is not set!\n");
    EXPECT_THROW(gfx->ComputeImageSize(0), CGUIException);
}

TEST_F(GfxWrapeGMLTest, TableOperationsRefuseIdsOutsideTheTable) {
    // Besides the nearest invalid IDs, the integer limits are tried, since a negative first ID
    // calls for an offset and adding one to INT32_MAX before the range check would overflow.
    for (int32_t id : {-48, 1704, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(id);
        errors.Clear();
        gfx->LoadImg(CGUIString("plain.png"), id);
        EXPECT_EQ(errors.Last(), "CGfxWrapeGML::LoadImg: Illegal image ID (" + std::to_string(id) + ") supplied.\n");
        EXPECT_EQ(gfx->GetImage(id), nullptr);
        gfx->UnloadImg(id);
        auto entry = std::make_unique<GUIBitmapPair>();
        // Null is also what a successful store into a free slot returns, so the return value alone
        // cannot show a refusal. The caller still holding the entry does.
        EXPECT_EQ(gfx->SetImage(entry, id), nullptr);
        EXPECT_NE(entry, nullptr) << "nothing was stored";
    }
}

TEST_F(GfxWrapeGMLTest, CorruptImageLeavesTheSlotEmptyAndTheSemaphoreFree) {
    gfx->LoadImg(CGUIString("corrupt.png"), 3);
    EXPECT_EQ(gfx->GetImage(3), nullptr);
    EXPECT_EQ(errors.Last(), "CGfxWrapeGML::LoadImg: eGML could not load image 'corrupt.png'.\n");
    gfx->LoadImg(CGUIString("missing.png"), 4);
    EXPECT_EQ(errors.Last(), "CGfxWrapeGML::LoadImg: eGML could not load image 'missing.png'.\n");

    // The probe uses the name the loader uses and waits with a zero timeout, so the wait fails at
    // once if a failed load kept the semaphore. Release then hands it back for later tests.
    CGUISemaphore probe;
    ASSERT_TRUE(probe.Create(CGfxWrapeGML::kSemaphoreName));
    EXPECT_TRUE(probe.Wait(0));
    EXPECT_TRUE(probe.Release());
}

// A stream whose reading fails with an exception.
class ThrowingStream : public CGUIMemoryFile {
public:
    // The base class is constructed before bytes_, so at this point the array offers its address
    // and its 16 byte size but not yet its zeroed contents.
    ThrowingStream() : CGUIMemoryFile(bytes_, sizeof bytes_, CGUIStream::kRead) {}
    // The thrown type is deliberately not CGUIException, so catching a CGUIException in the test
    // proves that the decoder replaced it.
    uint32_t ReadBytes(void*, uint32_t) override { throw std::runtime_error("device gone"); }

private:
    uint8_t bytes_[16] = {};
};

TEST_F(GfxWrapeGMLTest, ExceptionInsideDecodingIsReplacedAndReleasesTheSemaphore) {
    ThrowingStream stream;
    EXPECT_THROW(CGfxWrapeGML::LoadImageThreadsafe(&stream), CGUIException);
    EXPECT_EQ(errors.Last(), "CGfxWrapeGML::LoadImageThreadsafe: Caught an exception.\n");
    // A null stream is answered with a null picture rather than an exception, and the probe below
    // covers this path as well.
    EXPECT_EQ(CGfxWrapeGML::LoadImageThreadsafe(nullptr), nullptr);
    CGUISemaphore probe;
    ASSERT_TRUE(probe.Create(CGfxWrapeGML::kSemaphoreName));
    EXPECT_TRUE(probe.Wait(0));
    EXPECT_TRUE(probe.Release());
}

// A picture without alpha gets its mask from the key colour 0x808000: matching pixels become 0x00,
// the rest 0xFF. In the second case 0x808080 differs from the key in the blue byte alone, which
// must not count as a match, so no mask exists at all.
TEST_F(GfxWrapeGMLTest, BmpPicturesGetTheirKeyColourAsMask) {
    constexpr uint32_t kKey = 0x808000, kRed = 0xFF0000;
    struct Case {
        std::vector<uint32_t> pixels;
        std::vector<uint32_t> mask;  // empty: no mask
    };
    const Case cases[] = {
        {{kKey, kRed, kKey}, {0x00, 0xFF, 0x00}},
        {{kRed, 0x808080, kRed}, {}},  // without the key no mask is made: a plain blit
    };
    for (const Case& c : cases) {
        testsupport::BmpImage image;
        image.width = 3;
        image.height = 1;
        image.pixels = c.pixels;
        std::vector<uint8_t> bytes = testsupport::WriteBmp(image);
        CGUIMemoryFile stream(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead);
        const std::unique_ptr<GUIBitmapPair> picture = CGfxWrapeGML::LoadImageThreadsafe(&stream);
        ASSERT_NE(picture, nullptr);
        if (c.mask.empty()) {
            EXPECT_EQ(picture->Mask(), nullptr);
            // With no mask expected there is nothing further to compare, and reading it below
            // would dereference null.
            continue;
        }
        ASSERT_NE(picture->Mask(), nullptr);
        for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(picture->Mask()->Pixels().GetPixel(x, 0), c.mask[x]) << x;
    }
}

TEST_F(GfxWrapeGMLTest, PartBlitsScaleOnlyWhenTheSizesDiffer) {
    gfx->LoadImg(CGUIString("alpha.png"), 1);
    gfx->LoadImg(CGUIString("plain.png"), 2);
    // Source rectangles are whole pixels, while the target position and size are fixed point. The
    // source stays 10 x 10 throughout, so the requested size and the picture's mask decide which
    // kit call appears.
    const auto blit = [&](int32_t id, int32_t width, int32_t height) {
        return CallsOf([&] { gfx->BlitImgExt(id, 0, 0, 10, 10, 4 * kOne, 5 * kOne, width, height, 255); });
    };
    EXPECT_EQ(blit(2, 10 * kOne, 10 * kOne), std::vector<std::string>{"Blit(10 x 10 from 0, 0 to 4, 5)"});
    EXPECT_EQ(blit(1, 10 * kOne, 10 * kOne), std::vector<std::string>{"BlitAlpha(10 x 10 from 0, 0 to 4, 5)"});
    // Sizes are compared in fixed point, before rounding to pixels: one unit above 10 already
    // selects the stretching call, even though both sides are then logged as 10 x 10.
    EXPECT_EQ(blit(2, 10 * kOne + 1, 10 * kOne), std::vector<std::string>{"Stretchblit(10 x 10 to 10 x 10 at 4, 5)"});
    EXPECT_EQ(blit(1, 20 * kOne, 10 * kOne),
              std::vector<std::string>{"StretchblitAlpha(10 x 10 to 20 x 10 at 4, 5)"});
    EXPECT_TRUE(blit(0, 10 * kOne, 10 * kOne).empty());
    EXPECT_TRUE(blit(9, 10 * kOne, 10 * kOne).empty()) << "unloaded";

    // Unstretched into a smaller box: the top-left part only.
    EXPECT_EQ(CallsOf([&] { gfx->BlitImg(2, 0, 0, 4 * kOne, 3 * kOne, false, 255); }),
              std::vector<std::string>{"Blit(4 x 3 from 0, 0 to 0, 0)"});
    EXPECT_EQ(CallsOf([&] { gfx->BlitImg(2, 0, 0, 4 * kOne, 3 * kOne, true, 255); }),
              std::vector<std::string>{"Stretchblit(10 x 10 to 4 x 3 at 0, 0)"});
    EXPECT_TRUE(CallsOf([&] { gfx->BlitImg(0, 0, 0, 4 * kOne, 3 * kOne, false, 255); }).empty());
}

TEST_F(GfxWrapeGMLTest, EllipsesAreDotsOrSixtyFivePointPolygons) {
    // The colour is read back from the wrapper because it depends on the target's pixel format, so
    // a literal would tie the expected text to one depth.
    const uint32_t white = gfx->DrawingColour();
    char expected[96];
    std::snprintf(expected, sizeof expected, "FilledDot(%d, %d, %d, 0x%X, 0x0)", 15 * kOne, 15 * kOne, 5 * kOne,
                  white);
    // Corners 10 and 20 give centre 15 and radius 5. The dot shortcut needs equal width and height
    // as well as filling: the outlined circle and the 20 x 10 filled ellipse below both become
    // polygons, told apart by their last argument.
    EXPECT_EQ(CallsOf([&] { gfx->Ellipse(10 * kOne, 10 * kOne, 20 * kOne, 20 * kOne, true); }),
              std::vector<std::string>{expected});
    std::snprintf(expected, sizeof expected, "FillPolygon(65 points, 0x%X, 0x10002)", white);
    EXPECT_EQ(CallsOf([&] { gfx->Ellipse(10 * kOne, 10 * kOne, 20 * kOne, 20 * kOne, false); }),
              std::vector<std::string>{expected});
    std::snprintf(expected, sizeof expected, "FillPolygon(65 points, 0x%X, 0x10004)", white);
    EXPECT_EQ(CallsOf([&] { gfx->Ellipse(10 * kOne, 10 * kOne, 30 * kOne, 20 * kOne, true); }),
              std::vector<std::string>{expected});
}

TEST(EllipsePolygonBuilderTest, TableAndShapes) {
    const EllipseSineTable& table = EllipseSineTable::Get();
    for (int32_t i : {0, 10, 1024}) EXPECT_EQ(table.Entry(i), gfx::FixedSin(i * 401)) << i;

    constexpr int32_t kDeg = 0x10000;
    // A full turn in 64 steps gives 64 + 1 points. The closing point falls back near the first one
    // but not necessarily on it, hence the tolerance of 0.02 pixels.
    const auto full = EllipsePolygonBuilder::Build(0, 0, 20 * kOne, 10 * kOne, 2, 64, 0, 360 * kDeg, 0);
    ASSERT_EQ(full.size(), 65u);
    EXPECT_NEAR(full.front().x, 20 * kOne, 16);  // cos 0 = 1 at the right side
    EXPECT_EQ(full.front().y, 5 * kOne);
    EXPECT_NEAR(full.back().x, full.front().x, 2 * kOne / 100);
    // A quarter arc in 8 steps has 9 points, and the fifth argument decides what is added: 3 adds
    // none, 2 adds one for 10, and 1 puts the centre (10, 5) at both ends for 11. The full turn
    // above, also built with 2, gets no extra point.
    EXPECT_EQ(EllipsePolygonBuilder::Build(0, 0, 20 * kOne, 10 * kOne, 2, 8, 0, 90 * kDeg, 0).size(), 10u);
    const auto pie = EllipsePolygonBuilder::Build(0, 0, 20 * kOne, 10 * kOne, 1, 8, 0, 90 * kDeg, 0);
    ASSERT_EQ(pie.size(), 11u);
    EXPECT_EQ(pie.front(), (gfx::Point16{10 * kOne, 5 * kOne}));
    EXPECT_EQ(pie.back(), pie.front());
    EXPECT_EQ(EllipsePolygonBuilder::Build(0, 0, 20 * kOne, 10 * kOne, 3, 8, 0, 90 * kDeg, 0).size(), 9u);
}

TEST_F(GfxWrapeGMLTest, RectanglesKeepToTheirBounds) {
    // Reversed bounds on either axis draw nothing, but equal left and right edges still reach the
    // kit as a fill of width 0.
    EXPECT_TRUE(CallsOf([&] { gfx->FilledRect(10 * kOne, 0, 9 * kOne, 5 * kOne); }).empty());
    EXPECT_TRUE(CallsOf([&] { gfx->FilledRect(0, 10 * kOne, 5 * kOne, 9 * kOne); }).empty());
    const auto zero = CallsOf([&] { gfx->FilledRect(10 * kOne, 0, 10 * kOne, 5 * kOne); });
    ASSERT_EQ(zero.size(), 1u);
    // Matching the prefix leaves the trailing arguments, which this test does not depend on,
    // unchecked.
    EXPECT_EQ(zero[0].rfind("FillRect(0, 5, 10, 0, ", 0), 0u) << zero[0];

    gfx->SetForegroundColor(0xFF0000u);
    // Right and bottom are exclusive, so the outline occupies columns 2 to 5 and rows 2 to 4. The
    // bottom edge is therefore read at row 4 and the right edge at column 5.
    gfx->Rect(2 * kOne, 2 * kOne, 6 * kOne, 5 * kOne);
    const gfx::Surface& pixels = gfx->ScreenTarget()->Bitmap().Pixels();
    const uint32_t red = gfx->DrawingColour();
    EXPECT_EQ(pixels.GetPixel(3, 2), red);
    EXPECT_EQ(pixels.GetPixel(3, 4), red);
    EXPECT_EQ(pixels.GetPixel(5, 3), red);
    for (int32_t y = 0; y < 10; ++y) {
        for (int32_t x = 0; x < 10; ++x) {
            if (x >= 2 && x < 6 && y >= 2 && y < 5) continue;
            EXPECT_NE(pixels.GetPixel(x, y), red) << x << ", " << y << " lies outside the exclusive bounds";
        }
    }
}

TEST_F(GfxWrapeGMLTest, ClipFollowsTheInvalidatedArea) {
    gfx->SetInvalidatedRect(0, 0, 100 * kOne, 100 * kOne);
    // No overlap with the invalidated area leaves an empty clip, which inclusive kit coordinates
    // cannot express, so it shrinks to the single pixel (0, 0).
    gfx->SetCliprect(CGUIRect(200 * kOne, 200 * kOne, 300 * kOne, 300 * kOne));
    EXPECT_EQ(gfx->ScreenTarget()->Clip(), (gfx::IntRect{0, 0, 1, 1})) << "kit clip (0, 0, 0, 0), inclusive";
    gfx->SetCliprect(CGUIRect(10 * kOne, 20 * kOne, 30 * kOne, 40 * kOne));
    EXPECT_EQ(gfx->ScreenTarget()->Clip(), (gfx::IntRect{10, 20, 30, 40})) << "kit clip (10, 20, 29, 39)";
}

TEST_F(GfxWrapeGMLTest, ImageBlitsHonourTheClip) {
    gfx->LoadImg(CGUIString("plain.png"), 2);
    gfx->LoadImg(CGUIString("alpha.png"), 1);
    gfx->SetCliprect(CGUIRect(0, 0, 5 * kOne, 5 * kOne));
    const gfx::Surface& pixels = gfx->ScreenTarget()->Bitmap().Pixels();
    // Two pictures at two sizes cover the plain, masked, stretched and masked stretched blits, and
    // none of them may write outside the 5 x 5 clip.
    for (int32_t id : {1, 2}) {
        gfx->BlitImgExt(id, 0, 0, 10, 10, 0, 0, 10 * kOne, 10 * kOne, 255);
        gfx->BlitImgExt(id, 0, 0, 10, 10, 0, 0, 20 * kOne, 20 * kOne, 255);
    }
    // Without this check the loop below would also pass if nothing had been drawn.
    EXPECT_NE(pixels.GetPixel(2, 2), 0u);
    for (int32_t y = 0; y < 20; ++y) {
        for (int32_t x = 0; x < 20; ++x) {
            if (x < 5 && y < 5) continue;
            EXPECT_EQ(pixels.GetPixel(x, y), 0u) << x << ", " << y;
        }
    }
}

TEST_F(GfxWrapeGMLTest, EightThreadsDecodeWhileTheGuiThreadLoads) {
    const std::vector<uint8_t> png = gfxtest::TestPng(true);
    std::atomic<int> decoded{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 10; ++i) {
                // A private copy and stream for each decode leaves the decoder and its semaphore
                // as what the threads compete for.
                std::vector<uint8_t> copy = png;
                CGUIMemoryFile stream(copy.data(), static_cast<uint32_t>(copy.size()), CGUIStream::kRead);
                if (CGfxWrapeGML::LoadImageThreadsafe(&stream)) ++decoded;
            }
        });
    }
    for (int i = 0; i < 20; ++i) {
        gfx->LoadImg(CGUIString("plain.png"), 100 + i);
        EXPECT_NE(gfx->GetImage(100 + i), nullptr);
        gfx->UnloadImg(100 + i);
    }
    // Joining comes before the count is read and before png and decoded, which the threads hold by
    // reference, go out of scope. Eight threads with ten decodes each must give 80, so a single
    // failed decode shows.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(decoded.load(), 80);
    CGUISemaphore probe;
    ASSERT_TRUE(probe.Create(CGfxWrapeGML::kSemaphoreName));
    EXPECT_TRUE(probe.Wait(0));
    EXPECT_TRUE(probe.Release());
}

}  // namespace
