#pragma once
// What the desktop tests share: the stand-in library loaded by path with its control
// export, a script reset around every test, and a temporary device root with
// "Mounted Volume" (nested folders, a read-only file, a 300000-byte file, two "*.txt").
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/rapistandin/StandInControl.h"
#include "desktop/remote/RemoteApi.h"
#include "tests/desktop/StandInPaths.h"
#include "tests/support/TempDeviceRoot.h"

namespace desktoptest {

// The control export of the library at the path; null when it does not load.
inline QelmoRapiStandInControlFn* ControlOf(const char* path) {
    void* library = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    // Kept loaded, as the binding keeps it.
    return reinterpret_cast<QelmoRapiStandInControlFn*>(::dlsym(library, kStandInControlName));
}

class StandInTest : public ::testing::Test {
protected:
    static constexpr uint32_t kLargeSize = 300000;

    void SetUp() override {
        control = ControlOf(StandInLibrary());
        ASSERT_NE(control, nullptr);
        Script(rapistandin::Script());
        device.MakeDirectory(L"\\Mounted Volume\\sub\\deeper");
        device.WriteFile(L"\\Mounted Volume\\sub\\a.txt", std::string("alpha"));
        device.WriteFile(L"\\Mounted Volume\\sub\\b.txt", std::string("beta"));
        device.WriteFile(L"\\Mounted Volume\\sub\\c.bin", std::string("gamma"));
        device.WriteFile(L"\\Mounted Volume\\large.bin", std::vector<uint8_t>(kLargeSize, 0x5A));
        device.WriteFile(L"\\Mounted Volume\\sub\\locked.txt", std::string("locked"));
        std::filesystem::permissions(device.LinuxPath("Mounted Volume/sub/locked.txt"),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    }
    void TearDown() override {
        if (control != nullptr) Script(rapistandin::Script());
    }

    void Script(const rapistandin::Script& script) { ASSERT_EQ(control(&script, nullptr), 0); }
    rapistandin::Counters Counters() {
        rapistandin::Counters counters;
        static_cast<void>(control(nullptr, &counters));
        return counters;
    }
    bool Exists(const std::string& relative) { return std::filesystem::exists(device.LinuxPath(relative)); }

    TempDeviceRoot device;
    QelmoRapiStandInControlFn* control = nullptr;
};

}  // namespace desktoptest
