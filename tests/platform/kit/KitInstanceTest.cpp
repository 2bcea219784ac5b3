/*
 * Covers the counted kit instance and the output around it: screens and their flips, trace lines,
 * and PNG frames. Acquire and Release are paired in each test that uses the instance, because the
 * count outlives a single test. Tracing and debug output are global as well, so the trace test
 * clears the lines first and switches tracing off again.
 */
#include "platform/kit/KitInstance.h"

#include <gtest/gtest.h>

#include "platform/debug/DebugOutput.h"
#include "platform/gfx/PngWriter.h"
#include "platform/kit/ImageSource.h"
#include "platform/kit/KitImageLoader.h"
#include "platform/kit/KitScreen.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitTrace.h"
#include "tests/support/TempDeviceRoot.h"

using namespace kit;

TEST(KitInstanceTest, CountedInstanceMakesA565Screen) {
    // Later counts are compared with this one, so acquisitions made elsewhere do not disturb the
    // result.
    const uint32_t before = KitInstance::AcquireCount();
    KitInstance& a = KitInstance::Acquire();
    KitInstance& b = KitInstance::Acquire();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(KitInstance::AcquireCount(), before + 2);
    EXPECT_EQ(a.ScreenFormat(), gfx::PixelFormat::RGB565);
    auto screen = a.CreateScreen(480, 272);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Format(), gfx::PixelFormat::RGB565);
    EXPECT_TRUE(a.CreateScreen(gfx::PixelFormat::XRGB8888, 800, 480));
    // A 24-bit screen and a zero width are refused with an empty result.
    EXPECT_FALSE(a.CreateScreen(gfx::PixelFormat::RGB888, 800, 480));
    EXPECT_FALSE(a.CreateScreen(0, 480));
    KitInstance::Release();
    KitInstance::Release();
    EXPECT_EQ(KitInstance::AcquireCount(), before);
}

TEST(KitInstanceTest, FlipShowsTheUnlockedArea) {
    auto screen = KitInstance::Acquire().CreateScreen(32, 16);
    // The screen goes on being used after its creator's count has been given back.
    KitInstance::Release();
    gfx::IntRect shown;
    int flips = 0;
    screen->SetPresenter([&](const gfx::Surface&, const gfx::IntRect& r) {
        shown = r;
        ++flips;
    });
    KitLock lock;
    ASSERT_TRUE(screen->Lock(lock));
    // 32 pixels of two bytes each make a 64-byte row.
    EXPECT_EQ(lock.pitch, 64);
    const gfx::IntRect dirty{2, 3, 10, 8};
    screen->Unlock(&dirty);
    screen->Flip();
    EXPECT_EQ(shown, dirty);
    screen->Flip();  // nothing changed since
    EXPECT_EQ(flips, 1);
    // The second flip is counted although the presenter was not called for it.
    EXPECT_EQ(screen->FlipCount(), 2u);
}

TEST(KitInstanceTest, TraceLinesAndDebugPrint) {
    platform::ClearDebugOutput();
    auto bitmap = KitBitmap::Create(gfx::PixelFormat::RGB565, 8, 8);
    KitTarget target(*bitmap);
    target.FillRect(1, 1, 0, 0, 0, 0);  // not traced while off
    KitTrace::SetEnabled(true);
    target.FillRect(4, 3, 2, 5, 0xF800, 0);
    KitTrace::SetEnabled(false);
    // Tracing is already off here, yet the line must appear: DebugPrint does not depend on the
    // switch.
    KitTrace::DebugPrint(L"hello");
    const auto lines = platform::DebugOutputLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], L"Kit: FillRect(4, 3, 2, 5, 0xF800, 0x0)");
    EXPECT_EQ(lines[1], L"DP: hello");
}

TEST(KitInstanceTest, PngFramesDecodeBackToTheSamePixels) {
    auto bitmap = KitBitmap::Create(gfx::PixelFormat::RGB565, 5, 3);
    KitTarget target(*bitmap);
    // PNG has no 5-6-5 layout, so the colour is widened on writing and packed again on loading;
    // the comparison holds only if that round trip loses nothing.
    target.FillRect(2, 2, 1, 1, target.MakeColour(255, 128, 0), 0);
    std::vector<uint8_t> png;
    ASSERT_TRUE(gfx::PngWriter::Encode(bitmap->Pixels(), png));
    const ImageSource source(png.data(), png.size());
    LoadedImage img;
    ASSERT_TRUE(KitImageLoader::Load(source, gfx::PixelFormat::RGB565, nullptr, 0, 0, img));
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(img.image->Pixels().GetPixel(x, y), bitmap->Pixels().GetPixel(x, y));
}

TEST(KitInstanceTest, FramesAreWrittenAsPngFiles) {
    TempDeviceRoot root;
    root.MakeDirectory(L"\\Frames");
    auto bitmap = KitBitmap::Create(gfx::PixelFormat::RGB565, 4, 4);
    // The directory was made as Frames and is found as frames, since device paths ignore case.
    ASSERT_TRUE(gfx::PngWriter::WriteFile(bitmap->Pixels(), L"\\frames\\one.png"));
    const std::vector<uint8_t> bytes = root.ReadFile(L"\\Frames\\one.png");
    // More than the eight signature bytes must be there, which also makes the index below valid.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_FALSE(gfx::PngWriter::WriteFile(bitmap->Pixels(), L"\\Missing\\one.png"));
}
