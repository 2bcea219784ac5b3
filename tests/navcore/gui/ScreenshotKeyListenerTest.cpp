/*
 * Takes screenshots of a test window through ScreenshotKeyListener and checks the written files
 * byte by byte, along with their numbering and what remains after a failure. The fixture points
 * the settings store at a temporary device root, and OpenWindow draws a known picture on a surface
 * bound to the window. ReadBmp then checks the file's header and gives access to its rows, which
 * are compared with the surface's own pixels. The settings store and the bound surface are shared
 * by the whole process, so the destructor resets both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "foundation/settings/SettingsStore.h"
#include "navcore/gui/ScreenshotKeyListener.h"
#include "platform/display/WindowSurface.h"
#include "platform/gdi/Gdi.h"
#include "platform/windows/Window.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using namespace platform;
using namespace platform::gdi;
namespace fs = std::filesystem;

constexpr wchar_t kMain[] = L"Wayfarix 6";

// Reads the low byte first: {0xE9, 0x03} gives 0x03E9, which is 1001. at() throws past the end, so
// a truncated file fails the test instead of being read out of bounds.
uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return b.at(at) | (b.at(at + 1) << 8); }
uint32_t U32(const std::vector<uint8_t>& b, size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

// What the test reads back of a bitmap file, after checking its fixed fields.
struct Bmp {
    int32_t width = 0, height = 0, bits = 0;
    // rowBytes includes the padding at the end of a row; offset is where the pixel data begins.
    uint32_t colours = 0, offset = 0, rowBytes = 0;
    // The whole file with its header, which is why Row adds offset. Rows are stored bottom up:
    // with a height of 3, Row(0) starts 2 * rowBytes after offset and Row(2) at offset itself.
    std::vector<uint8_t> bytes;
    // Row y from the top.
    const uint8_t* Row(int32_t y) const { return bytes.data() + offset + size_t(height - 1 - y) * rowBytes; }
};

// The checks are EXPECT and not ASSERT because a fatal assertion can only be used in a function
// returning void. A file shorter than its 54 header bytes gives a Bmp whose sizes are all 0.
Bmp ReadBmp(const std::vector<uint8_t>& b) {
    Bmp bmp;
    bmp.bytes = b;
    EXPECT_GE(b.size(), 54u);
    if (b.size() < 54) return bmp;
    // The bytes 'B' and 'M', read low byte first.
    EXPECT_EQ(U16(b, 0), 0x4D42u);
    EXPECT_EQ(U32(b, 6), 0u);
    EXPECT_EQ(U32(b, 14), 40u);
    bmp.width = static_cast<int32_t>(U32(b, 18));
    bmp.height = static_cast<int32_t>(U32(b, 22));
    // In a bitmap file a positive height means that the bottom row comes first; Row relies on it.
    EXPECT_GT(bmp.height, 0);
    EXPECT_EQ(U16(b, 26), 1u);
    bmp.bits = static_cast<int32_t>(U16(b, 28));
    // Compression, image size, the two resolutions and the number of important colours. Zero is
    // valid for all of them in an uncompressed bitmap.
    for (size_t at : {30u, 34u, 38u, 42u, 50u}) EXPECT_EQ(U32(b, at), 0u) << at;
    bmp.colours = U32(b, 46);
    bmp.offset = U32(b, 10);
    // A palette entry takes 4 bytes, so 256 colours put the pixels at 1078, and a file without a
    // palette has them at 54.
    EXPECT_EQ(bmp.offset, 54 + bmp.colours * 4);
    // Rows are rounded up to whole 4-byte units. 241 pixels of 16 bits are 3856 bits; (3856 + 31)
    // / 32 is 121, times 4 is 484 bytes.
    bmp.rowBytes = static_cast<uint32_t>((bmp.width * bmp.bits + 31) / 32 * 4);
    EXPECT_EQ(U32(b, 2), bmp.offset + bmp.rowBytes * uint32_t(bmp.height));
    EXPECT_EQ(b.size(), size_t{U32(b, 2)});
    return bmp;
}

class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() {
        SettingsStore::ResetInstanceForTesting();
        SettingsStore::GetInstance()->SetBasePath(L"\\Wayfarix\\");
        root_.MakeDirectory(L"\\Wayfarix");
        WindowClass cls;
        cls.procedure = &DefWindowProc;
        cls.className = kMain;
        (void)RegisterClass(cls);
    }
    ~ScreenshotTest() override {
        // A test that stopped early may have left an injected failure, which must not reach the
        // next one.
        ClearGdiFailures();
        CloseWindow();
        SettingsStore::ResetInstanceForTesting();
    }

    // The main window with bands of colour and marked corners.
    void OpenWindow(int32_t width, int32_t height, int32_t bits = 16) {
        window_ = CreateWindow(kMain, kMain, 0, 0, 0, width, height);
        surface_ = display::WindowSurface::Create(width, height, bits);
        ASSERT_NE(surface_, nullptr);
        // An 8-bit surface holds palette indices, so the palette has to be in place before the
        // colours are drawn.
        if (bits == 8) surface_->SetPalette(Palette());
        // Bound before GetDC, so that the drawing lands in surface_, the picture the file is later
        // compared with.
        display::WindowSurface::Bind(window_, surface_);
        HDC dc = GetDC(window_);
        ASSERT_NE(dc, nullptr);
        for (int i = 0; i < 8; ++i) {
            HBRUSH brush = CreateSolidBrush(Rgb(uint8_t(i * 32), uint8_t(255 - i * 30), uint8_t(i * 17 + 5)));
            // Multiplying before dividing makes each band start where the last one ended and the
            // final one reach the edge. At width 241 the first band covers 0 to 30 and the last
            // 210 to 241.
            const Rect band{width * i / 8, 0, width * (i + 1) / 8, height};
            FillRect(dc, &band, brush);
            DeleteObject(brush);
        }
        // Two different corners show up a picture that is upside down or mirrored.
        SetPixel(dc, 0, 0, Rgb(255, 0, 0));
        SetPixel(dc, width - 1, height - 1, Rgb(0, 0, 255));
        ReleaseDC(window_, dc);
    }
    void CloseWindow() {
        if (!window_) return;
        display::WindowSurface::Bind(nullptr, nullptr);
        DestroyWindow(window_);
        window_ = nullptr;
    }

    // 256 distinct colours; the bands and corners below use some of them exactly.
    static std::vector<RgbQuad> Palette() {
        std::vector<RgbQuad> p(256);
        // The first byte counts up with i, so no two entries can be equal. The mask keeps the
        // third within a byte: 200 * 7 = 1400 becomes 120.
        for (int i = 0; i < 256; ++i)
            p[size_t(i)] = RgbQuad{uint8_t(i), uint8_t(255 - i), uint8_t((i * 7) & 0xFF), 0};
        return p;
    }

    std::string Folder() const { return root_.LinuxPath("Wayfarix/NaviShots"); }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        // A missing folder counts as no files, so a test can ask before the first screenshot. The
        // names are sorted because directory iteration has no fixed order.
        if (!fs::is_directory(Folder())) return names;
        for (const auto& e : fs::directory_iterator(Folder())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<uint8_t> Read(const std::wstring& name) const {
        return root_.ReadFile(L"\\Wayfarix\\NaviShots\\" + name);
    }
    void WriteIndex(std::vector<uint8_t> bytes) const {
        root_.WriteFile(L"\\Wayfarix\\NaviShots\\ShotIndex.bin", bytes);
    }

    // The window's pixel as the 16-bit file stores it (5 bits per channel).
    uint16_t Expected555(int32_t x, int32_t y) {
        std::lock_guard<std::mutex> lock(surface_->Mutex());
        const uint32_t v = surface_->Pixels().GetPixel(x, y);
        // The surface has 5, 6 and 5 bits for red, green and blue. Red moves down by one bit and
        // green loses its lowest: pure red 0xF800 becomes 0x7C00, pure green 0x07E0 becomes
        // 0x03E0.
        return static_cast<uint16_t>(((v >> 11) << 10) | (((v >> 6) & 0x1F) << 5) | (v & 0x1F));
    }
    // Reads two bytes per pixel and therefore fits 16-bit files only. The padding after the last
    // pixel of a row is not compared.
    void ExpectRowsEqualWindow(const Bmp& bmp) {
        for (int32_t y = 0; y < bmp.height; ++y) {
            const uint8_t* row = bmp.Row(y);
            for (int32_t x = 0; x < bmp.width; ++x) {
                const uint16_t got = static_cast<uint16_t>(row[2 * x] | (row[2 * x + 1] << 8));
                ASSERT_EQ(got, Expected555(x, y)) << x << "," << y;
            }
        }
    }

    TempDeviceRoot root_;
    WindowHandle window_ = nullptr;
    std::shared_ptr<display::WindowSurface> surface_;
    ScreenshotKeyListener listener_;
};

TEST_F(ScreenshotTest, SelectorsGiveKeyCodesAndOnlyThatKeyShoots) {
    // 2 to 7 each have a code of their own; the other selectors tried, -1, 0, 1 and 9, all fall
    // back to 7.
    const std::pair<int32_t, int32_t> table[] = {{2, 6}, {3, 5}, {4, 16}, {5, 13}, {6, 8}, {7, 4}, {9, 7}, {0, 7},
                                                 {-1, 7}, {1, 7}};
    for (const auto& [selector, code] : table) {
        listener_.SetKeyCode(selector);
        EXPECT_EQ(listener_.GetKeyCode(), code) << selector;
    }
    OpenWindow(48, 8);
    listener_.SetKeyCode(4);
    // Selector 4 set the code to 16. The list holds its neighbours 15 and 17, the fallback 7, and
    // 0x80000010, which is 16 with the top bit set, so the comparison must cover all 32 bits.
    for (uint32_t key : {0u, 7u, 15u, 17u, 24u, 0xFFFFFFFFu, 0x80000010u}) listener_.OnHardwareKey(eHardwareKey(key));
    EXPECT_TRUE(Files().empty());
    listener_.OnHardwareKey(HK_HOME);
    EXPECT_EQ(Files(), (std::vector<std::string>{"NaviShot001.bmp", "ShotIndex.bin"}));
}

TEST_F(ScreenshotTest, NumberingFollowsTheIndexFile) {
    OpenWindow(16, 4);
    ASSERT_TRUE(listener_.TakeScreenshot());  // no folder yet: created
    EXPECT_EQ(Files(), (std::vector<std::string>{"NaviShot001.bmp", "ShotIndex.bin"}));
    // The index holds the number for the next screenshot as four bytes, low byte first.
    EXPECT_EQ(Read(L"ShotIndex.bin"), (std::vector<uint8_t>{2, 0, 0, 0}));

    // A larger stored number wins over the listener's.
    listener_.SetNextNumberForTesting(3);
    WriteIndex({7, 0, 0, 0});
    ASSERT_TRUE(listener_.TakeScreenshot());
    EXPECT_TRUE(fs::exists(Folder() + "/NaviShot007.bmp"));
    EXPECT_EQ(Read(L"ShotIndex.bin"), (std::vector<uint8_t>{8, 0, 0, 0}));

    // A short index reads as 1, so the listener's own number holds.
    ScreenshotKeyListener fresh;
    WriteIndex({9, 0, 0});
    ASSERT_TRUE(fresh.TakeScreenshot());
    // The listener begins at 1 and finds that file present, so it moves on to 2 and keeps 3 as its
    // next number.
    EXPECT_EQ(fresh.GetNextNumber(), 3);  // 001 exists: 002 taken
    EXPECT_TRUE(fs::exists(Folder() + "/NaviShot002.bmp"));

    fresh.SetNextNumberForTesting(1000);
    ASSERT_TRUE(fresh.TakeScreenshot());
    // Three digits are the minimum width, not a limit. The index then holds 1001, which is 0x03E9.
    EXPECT_TRUE(fs::exists(Folder() + "/NaviShot1000.bmp"));
    EXPECT_EQ(Read(L"ShotIndex.bin"), (std::vector<uint8_t>{0xE9, 0x03, 0, 0}));
}

TEST_F(ScreenshotTest, SixteenBitWindowGivesBottomUpBitmapWithoutPalette) {
    OpenWindow(480, 272);
    ASSERT_TRUE(listener_.TakeScreenshot());
    const Bmp bmp = ReadBmp(Read(L"NaviShot001.bmp"));
    EXPECT_EQ(bmp.width, 480);
    EXPECT_EQ(bmp.height, 272);
    EXPECT_EQ(bmp.bits, 16);
    EXPECT_EQ(bmp.colours, 0u);
    EXPECT_EQ(bmp.offset, 54u);
    // 480 pixels of 2 bytes make 960, already a multiple of 4, so these rows have no padding.
    EXPECT_EQ(bmp.bytes.size(), 54u + 960u * 272u);
    ExpectRowsEqualWindow(bmp);
    EXPECT_EQ(bmp.Row(0)[0] | (bmp.Row(0)[1] << 8), 0x7C00);  // red top left
}

TEST_F(ScreenshotTest, OddWidthRowsArePaddedInSizesAndData) {
    OpenWindow(241, 3);
    ASSERT_TRUE(listener_.TakeScreenshot());
    const Bmp bmp = ReadBmp(Read(L"NaviShot001.bmp"));
    EXPECT_EQ(bmp.width, 241);
    EXPECT_EQ(bmp.rowBytes, 484u);  // 482 bytes of pixels
    EXPECT_EQ(bmp.bytes.size(), 54u + 484u * 3u);
    ExpectRowsEqualWindow(bmp);
}

TEST_F(ScreenshotTest, EightBitWindowGivesItsPaletteAndPaddedIndexRows) {
    OpenWindow(241, 3, 8);
    {
        HDC dc = GetDC(window_);
        // Gives column x of the middle row the palette colour x, so the file must hold the index x
        // there. The 241 columns use entries 0 to 240.
        for (int32_t x = 0; x < 241; ++x) {
            const RgbQuad q = Palette()[size_t(x % 256)];
            SetPixel(dc, x, 1, Rgb(q.rgbRed, q.rgbGreen, q.rgbBlue));
        }
        ReleaseDC(window_, dc);
    }
    ASSERT_TRUE(listener_.TakeScreenshot());
    const Bmp bmp = ReadBmp(Read(L"NaviShot001.bmp"));
    EXPECT_EQ(bmp.bits, 8);
    EXPECT_EQ(bmp.colours, 256u);
    EXPECT_EQ(bmp.offset, 54u + 1024u);
    EXPECT_EQ(bmp.rowBytes, 244u);
    EXPECT_EQ(bmp.bytes.size(), 54u + 1024u + 244u * 3u);
    const std::vector<RgbQuad> palette = Palette();
    for (size_t i = 0; i < 256; ++i) {
        const uint8_t* q = bmp.bytes.data() + 54 + 4 * i;
        ASSERT_EQ((RgbQuad{q[0], q[1], q[2], q[3]}), palette[i]) << i;
    }
    // Held for the whole comparison. Expected555 takes the same mutex, which is not recursive, so
    // it must not be called in this block.
    std::lock_guard<std::mutex> lock(surface_->Mutex());
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 241; ++x) ASSERT_EQ(bmp.Row(y)[x], surface_->Pixels().GetPixel(x, y)) << x << "," << y;
    }
    // This value follows from the colours drawn above, so it does not depend on reading the
    // surface back.
    EXPECT_EQ(bmp.Row(1)[200], 200);
}

TEST_F(ScreenshotTest, DrawingFailuresWriteNothingAndReleaseEverything) {
    EXPECT_FALSE(listener_.TakeScreenshot());  // no main window
    OpenWindow(32, 4);
    // Counted after the window is open, so that its own objects belong to the baseline.
    const GdiCounts before = LiveGdiObjects();
    for (GdiFault fault : {GdiFault::CreateCompatibleDC, GdiFault::CreateDIBSection, GdiFault::SelectObject,
                           GdiFault::BitBlt}) {
        InjectGdiFailure(fault);
        EXPECT_FALSE(listener_.TakeScreenshot()) << static_cast<int>(fault);
        EXPECT_EQ(LiveGdiObjects(), before) << static_cast<int>(fault);
        EXPECT_TRUE(Files().empty()) << static_cast<int>(fault);
        // Without this the next round would run into the earlier failure as well as its own.
        ClearGdiFailures();
    }
    // With the faults gone the same listener succeeds, so the refusals came from the faults; the
    // success path has to release its objects too.
    ASSERT_TRUE(listener_.TakeScreenshot());
    EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_F(ScreenshotTest, ExistingFilesAreNeverOverwritten) {
    OpenWindow(16, 4);
    root_.WriteFile(L"\\Wayfarix\\NaviShots\\NaviShot001.bmp", std::string("keep"));
    ASSERT_TRUE(listener_.TakeScreenshot());
    EXPECT_EQ(Read(L"NaviShot001.bmp"), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
    EXPECT_TRUE(fs::exists(Folder() + "/NaviShot002.bmp"));
    // There was no index file, so number 1 was tried first, found taken, and 2 used; the next one
    // is 3.
    EXPECT_EQ(Read(L"ShotIndex.bin"), (std::vector<uint8_t>{3, 0, 0, 0}));
}

TEST_F(ScreenshotTest, TwoScreenshotsAtOnceGiveTwoFiles) {
    OpenWindow(64, 16);
    // A second listener with its own counter, so both threads may start from the same number. Two
    // files and two successes show that neither took the other's name.
    ScreenshotKeyListener other;
    std::atomic<bool> a{false}, b{false};
    std::thread first([&] { a = listener_.TakeScreenshot(); });
    std::thread second([&] { b = other.TakeScreenshot(); });
    first.join();
    second.join();
    EXPECT_TRUE(a && b);
    EXPECT_EQ(Files(), (std::vector<std::string>{"NaviShot001.bmp", "NaviShot002.bmp", "ShotIndex.bin"}));
}

TEST_F(ScreenshotTest, NoBasePathOrUnwritableFolderGivesFalseAndNoPartialFile) {
    OpenWindow(16, 4);
    SettingsStore::GetInstance()->SetBasePath(L"");
    EXPECT_FALSE(listener_.TakeScreenshot());
    SettingsStore::GetInstance()->SetBasePath(L"\\Missing\\");
    EXPECT_FALSE(listener_.TakeScreenshot());
    // The folder NaviShots is created when it is missing, but not the base path above it.
    EXPECT_FALSE(fs::exists(root_.LinuxPath("Missing")));

    // A file where the folder should be: nothing can be created below it.
    SettingsStore::GetInstance()->SetBasePath(L"\\Wayfarix\\");
    root_.WriteFile(L"\\Wayfarix\\NaviShots", std::string("not a folder"));
    EXPECT_FALSE(listener_.TakeScreenshot());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(root_.LinuxPath("Wayfarix"))) names.push_back(e.path().filename());
    // Only the blocking file itself may be there: no bitmap or index has been left beside it.
    EXPECT_EQ(names, (std::vector<std::string>{"NaviShots"}));
}

}  // namespace
