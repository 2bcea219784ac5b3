// libFuzzer entry for the screenshot index "ShotIndex.bin": byte 0 (its low two bits) says how
// many screenshots already lie at the numbers from the stored one on, the rest is the index
// file. Two screenshots of a small main window are taken after it, numbered from the index.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/settings/SettingsStore.h"
#include "fuzz/FuzzInputFiles.h"
#include "navcore/gui/ScreenshotKeyListener.h"
#include "platform/display/WindowSurface.h"
#include "platform/gdi/Gdi.h"
#include "platform/windows/Window.h"

namespace {

constexpr wchar_t kShotWindow[] = L"Wayfarix 6";
constexpr int32_t kShotWidth = 5;
constexpr int32_t kShotHeight = 3;

// The main window the screenshots copy, and the base path they go below: once per run.
void OpenShotWindow() {
    static const bool opened = [] {
        SettingsStore::ResetInstanceForTesting();
        SettingsStore::GetInstance()->SetBasePath(L"\\shot\\");
        platform::WindowClass cls;
        cls.procedure = &platform::DefWindowProc;
        cls.className = kShotWindow;
        (void)platform::RegisterClass(cls);
        platform::WindowHandle window = platform::CreateWindow(kShotWindow, kShotWindow, 0, 0, 0, kShotWidth, kShotHeight);
        static std::shared_ptr<platform::display::WindowSurface> surface =
            platform::display::WindowSurface::Create(kShotWidth, kShotHeight, 16);
        platform::display::WindowSurface::Bind(window, surface);
        return true;
    }();
    (void)opened;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 64) return 0;
    OpenShotWindow();
    const std::string folder = fuzzinput::DeviceRoot() + "/shot";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    const std::string shots = fuzzinput::MakeDeviceFolder("shot/NaviShots");
    fuzzinput::WriteHostFile(shots + "/ShotIndex.bin", data + 1, size - 1);
    if (size >= 5) {
        const int32_t stored = static_cast<int32_t>(data[1] | data[2] << 8 | data[3] << 16 | static_cast<uint32_t>(data[4]) << 24);
        for (int32_t n = 0; n < (data[0] & 3) && stored > 0 && stored <= INT32_MAX - n; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "/NaviShot%03d.bmp", stored + n);
            fuzzinput::WriteHostFile(shots + name, data, 1);
        }
    }
    ScreenshotKeyListener listener;
    static_cast<void>(listener.TakeScreenshot());
    static_cast<void>(listener.TakeScreenshot());
    return 0;
}
