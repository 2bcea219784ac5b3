#include "platform/host/RunHost.h"

#include <unistd.h>

#include <string>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/drivers/BacklightDriver.h"
#include "platform/drivers/DeviceInfoDriver.h"
#include "platform/drivers/StreamDriver.h"
#include "platform/gdi/Gdi.h"
#include "platform/process/ProgramPath.h"
#include "platform/registry/Registry.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/time/Clock.h"
#include "platform/windows/Window.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using namespace platform;
using platform::host::RunHost;

intptr_t MainProcedure(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (message == kWmDestroy) PostQuitMessage(0);
    return DefWindowProc(window, message, wParam, lParam);
}

// A small program: a window, one red rectangle, a message loop until closed.
int TestEntry(Handle, Handle, const wchar_t* commandLine, int) {
    WindowClass cls;
    cls.procedure = &MainProcedure;
    cls.className = L"RunHostTestMain";
    (void)RegisterClass(cls);
    WindowHandle window = CreateWindow(cls.className, L"main");
    gdi::HDC dc = gdi::GetDC(window);
    if (!dc) return 10;
    gdi::HBRUSH red = gdi::CreateSolidBrush(gdi::Rgb(255, 0, 0));
    const gdi::Rect r{0, 0, 10, 10};
    gdi::FillRect(dc, &r, red);
    gdi::DeleteObject(red);
    const int bits = gdi::GetDeviceCaps(dc, gdi::kBitsPixel);
    gdi::ReleaseDC(window, dc);
    Message m;
    while (GetMessage(&m) > 0) {
        TranslateMessage(m);
        DispatchMessage(m);
    }
    UnregisterClass(cls.className);
    return std::wstring(commandLine) == L"-x" ? bits : 11;
}

// A window and its message loop; `before` runs once the window is there. The result is the
// number of close messages the window received, 0 when it ended some other way.
int closes = 0;
void (*beforeLoop)() = nullptr;

intptr_t CountingProcedure(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (message == kWmClose) ++closes;
    return MainProcedure(window, message, wParam, lParam);
}

int ClosedEntry(Handle, Handle, const wchar_t*, int) {
    WindowClass cls;
    cls.procedure = &CountingProcedure;
    cls.className = L"RunHostClosedMain";
    (void)RegisterClass(cls);
    closes = 0;
    (void)CreateWindow(cls.className, L"main");
    if (beforeLoop) beforeLoop();
    Message m;
    while (GetMessage(&m) > 0) {
        TranslateMessage(m);
        DispatchMessage(m);
    }
    UnregisterClass(cls.className);
    return closes;
}

// SIGINT and SIGTERM close the main window, as the user's power key does, so the program's
// own way out saves and closes what it has; afterwards the signals are the process's again.
TEST(RunHost, StopSignalsCloseTheMainWindowOnce) {
    for (int signal : {SIGTERM, SIGINT}) {
        static int raised;
        raised = signal;
        beforeLoop = [] { std::raise(raised); };
        // What the run found is given back (a background job starts with SIGINT ignored).
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        const char* argv[] = {"qelmo", "--display", "headless", "--font-engine", "fixed"};
        EXPECT_EQ(RunHost(static_cast<int>(std::size(argv)), argv, &ClosedEntry), 1) << signal;
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, before.sa_handler) << signal;
    }
    beforeLoop = nullptr;
}

// --run-seconds counts program time: the virtual clock passing the limit ends the run.
TEST(RunHost, RunSecondsCloseTheMainWindowOnProgramTime) {
    static VirtualClock* clock;
    VirtualClock virtualClock;
    clock = &virtualClock;
    beforeLoop = [] { clock->Advance(3600 * 1000); };
    const char* argv[] = {"qelmo", "--display", "headless", "--font-engine", "fixed", "--run-seconds", "3600"};
    EXPECT_EQ(RunHost(static_cast<int>(std::size(argv)), argv, &ClosedEntry), 1);
    beforeLoop = nullptr;
}

TEST(RunHost, HelpAndARefusedStartRunNothing) {
    beforeLoop = [] { ADD_FAILURE() << "the program ran"; };
    const char* help[] = {"qelmo", "--help"};
    EXPECT_EQ(RunHost(2, help, &ClosedEntry, true), 0);
    const char* unknown[] = {"qelmo", "--display", "headless", "--bogus"};
    EXPECT_EQ(RunHost(4, unknown, &ClosedEntry), 2);
    const char* noRoot[] = {"qelmo", "--display", "headless"};
    EXPECT_EQ(RunHost(3, noRoot, &ClosedEntry, true), 2);
    beforeLoop = nullptr;
}

TEST(RunHost, ScriptSnapsAFrameAndQuits) {
    const auto dir = std::filesystem::temp_directory_path() / ("qelmo-run-host-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "input.txt").string();
    std::ofstream(script) << "# snap then close\n20 snap shot.png\n40 quit\n";
    const std::string frames = dir.string();
    const char* argv[] = {"qelmo",    "--display",     "headless", "--input", script.c_str(),
                          "--frames", frames.c_str(),  "--bpp",    "32",      "--font-engine",
                          "fixed",    "-x"};
    EXPECT_EQ(RunHost(static_cast<int>(std::size(argv)), argv, &TestEntry), 32);
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
    std::filesystem::remove_all(dir);
}

TEST(RunHost, BadScriptStopsBeforeTheProgram) {
    const auto path = std::filesystem::temp_directory_path() / ("qelmo-bad-script-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(path) << "0 fly 1 2\n";
    const std::string p = path.string();
    const char* argv[] = {"qelmo", "--display", "headless", "--input", p.c_str()};
    EXPECT_EQ(RunHost(5, argv, &TestEntry), 2);
    std::filesystem::remove(path);
}

TEST(RunHost, AudioValueItCannotUseStopsBeforeTheProgram) {
    const char* argv[] = {"qelmo", "--display", "headless", "--audio", "speakers"};
    EXPECT_EQ(RunHost(5, argv, &TestEntry), 2);
}

// Reports what the program finds of the port table the host was given.
int SerialEntry(Handle, Handle, const wchar_t*, int) {
    if (ResolveSerialDeviceName(L"COM3:") != std::optional<std::string>("/dev/pts/9")) return 20;
    if (RegistryGetString(L"Drivers\\Active\\Serial03", L"Name") != std::optional<std::wstring>(L"COM3:")) return 21;
    if (RegistryGetString(L"Drivers\\BuiltIn\\Serial3", L"FriendlyName") != std::optional<std::wstring>(L"GPS Mouse"))
        return 22;
    return 0;
}

TEST(RunHost, SerialPortTableReachesTheProgramAndItsRegistry) {
    TempDeviceRoot root;
    const char* argv[] = {"qelmo", "--display", "headless", "--font-engine", "fixed",
                          "--serial-ports", "3=/dev/pts/9:GPS Mouse"};
    EXPECT_EQ(RunHost(static_cast<int>(std::size(argv)), argv, &SerialEntry), 0);
    (void)SetSerialPortTable({});
}

// The program's device path: "\Qelmo\qelmo" unless --module or QELMO_MODULE names another.
int ModuleEntry(Handle, Handle, const wchar_t* commandLine, int) {
    return GetProgramDevicePath() == commandLine ? 0 : 30;
}

TEST(RunHost, ModulePathIsTheDefaultOrTheOneGiven) {
    const char* plain[] = {"qelmo", "--display", "headless", "--font-engine", "fixed", "\\Qelmo\\qelmo"};
    EXPECT_EQ(RunHost(static_cast<int>(std::size(plain)), plain, &ModuleEntry), 0);
    const char* given[] = {"qelmo", "--display", "headless", "--font-engine", "fixed",
                           "--module", "\\Storage Card\\Nav\\qelmo.exe", "\\Storage Card\\Nav\\qelmo.exe"};
    EXPECT_EQ(RunHost(static_cast<int>(std::size(given)), given, &ModuleEntry), 0);
    // Afterwards the program path follows the running file again.
    EXPECT_NE(GetProgramDevicePath(), L"\\Storage Card\\Nav\\qelmo.exe");
}

// What the program finds of the device: its type and features through "INF1:" (0xFFFF
// without that driver) and whether "PWM1:" opens (bit 31).
uint32_t DeviceSeen() {
    uint32_t seen = 0xFFFF;
    if (auto info = StreamDriverHandle::Open(kDeviceInfoDriverName)) {
        uint32_t type = 0;
        uint32_t features = 0;
        if (info->IoControl(kInfoGetDeviceType, nullptr, 0, &type, sizeof type) &&
            info->IoControl(kInfoGetFeatures, nullptr, 0, &features, sizeof features)) {
            seen = type << 8 | features;
        }
    }
    if (StreamDriverHandle::Open(kBacklightDriverName)) seen |= 1u << 31;
    return seen;
}
uint32_t deviceSeen = 0;
int DeviceEntry(Handle, Handle, const wchar_t*, int) {
    deviceSeen = DeviceSeen();
    return 0;
}

// The program's device comes from "\Qelmo\device.ini" of the root or from --device, for
// the run only; without a profile its type is unknown, and the backlight is there all the same.
TEST(RunHost, DeviceSimulatorsComeFromTheProfileForTheRun) {
    TempDeviceRoot root;
    const std::string given = root.LinuxPath("bluetooth.ini");
    root.WriteLinuxFile("bluetooth.ini", "[Device]\nType=2\nBluetooth=1\nTMC=1\n");
    const char* plain[] = {"qelmo", "--display", "headless", "--font-engine", "fixed"};
    const char* withDevice[] = {"qelmo", "--display", "headless", "--font-engine", "fixed", "--device", given.c_str()};
    const uint32_t kBacklight = 1u << 31;

    EXPECT_EQ(RunHost(static_cast<int>(std::size(plain)), plain, &DeviceEntry, false, true), 0);
    EXPECT_EQ(deviceSeen, kBacklight | 0xFFFF);

    root.WriteFile(L"\\Qelmo\\device.ini", "[Device]\r\nType=2\r\nBluetooth=0\r\nPositionSensor=1\r\nTMC=1\r\n");
    EXPECT_EQ(RunHost(static_cast<int>(std::size(plain)), plain, &DeviceEntry, false, true), 0);
    EXPECT_EQ(deviceSeen, kBacklight | 2u << 8 | kFeaturePositionSensor | kFeatureTmc);

    EXPECT_EQ(RunHost(static_cast<int>(std::size(withDevice)), withDevice, &DeviceEntry, false, true), 0);
    EXPECT_EQ(deviceSeen, kBacklight | 2u << 8 | kFeatureBluetooth | kFeatureTmc);
    // Gone with the run; a host that simulates nothing installs nothing.
    EXPECT_EQ(DeviceSeen(), 0xFFFFu);
    EXPECT_EQ(RunHost(static_cast<int>(std::size(plain)), plain, &DeviceEntry), 0);
    EXPECT_EQ(deviceSeen, 0xFFFFu);
}

TEST(RunHost, AProfileThatCannotBeReadRefusesTheStart) {
    TempDeviceRoot root;
    root.WriteLinuxFile("bad.ini", "[Device]\nType=2\nBluetooth=yes\n");
    const std::string bad = root.LinuxPath("bad.ini");
    beforeLoop = [] { ADD_FAILURE() << "the program ran"; };
    for (const std::string& path : {bad, root.LinuxPath("missing.ini")}) {
        const char* argv[] = {"qelmo", "--display", "headless", "--font-engine", "fixed", "--device", path.c_str()};
        EXPECT_EQ(RunHost(static_cast<int>(std::size(argv)), argv, &ClosedEntry, false, true), 2) << path;
    }
    beforeLoop = nullptr;
    EXPECT_EQ(DeviceSeen(), 0xFFFFu);
}

}  // namespace
