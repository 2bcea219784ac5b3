// The time from the program's start to its first frame on the fixture root (480 x 272,
// start-up dialog 152): the host's screen and fonts, the application object, Init's steps
// and the first pass of the main loop, which draws the whole screen and shows it. Each
// iteration is a fresh start in this process (the singletons of the run before reset);
// beside it, the whole program as a child process, from exec to exit after that frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/qelmo/UpperLibraries.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CDialogManager.h"
#include "app/shell/CMyDeviceGUI.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/settings/SettingsStore.h"
#include "platform/display/DisplayConfig.h"
#include "platform/display/WindowSurface.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/HostOptions.h"
#include "platform/process/ProgramPath.h"
#include "tests/support/QelmoFixtureRoot.h"
#include "tests/support/TempDeviceRoot.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Everything a start leaves behind, so that the next iteration starts afresh.
void TearDown(std::unique_ptr<CMyDeviceGUI>& app) {
    const platform::WindowHandle window = app->GetMainWindow();
    app->Exit();
    app.reset();
    if (window) platform::DestroyWindow(window);
    platform::Message m;
    while (platform::PeekMessage(&m)) {
    }
    CGUITrace::GetInstance().CloseLogFileForTesting();
    CConfigReader::Clear();
    CDialogManager::Clear();
    CNavAppController::ResetForTesting();
    CMapControlManager::ResetForTesting();
    SettingsStore::ResetInstanceForTesting();
}

void BM_StartToFirstFrame(benchmark::State& state) {
    RegisterUpperLibraries();
    TempDeviceRoot root;
    testsupport::WriteQelmoFixtureRoot(root, {.resourcePrefix = "", .startupComplete = 1});
    platform::SetProgramDevicePath(L"\\Qelmo\\qelmo");
    const platform::display::DisplayConfig screen;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        // What the host sets up before the entry runs, then WinMain's steps.
        platform::display::SetCurrentDisplayConfig(screen);
        auto surface = platform::display::WindowSurface::Create(screen.width, screen.height, screen.bitsPerPixel);
        platform::display::WindowSurface::Bind(nullptr, surface);
        platform::gdi::SetFontEngine(platform::host::MakeFontEngine(platform::host::HostOptions{}));
        CGUITrace::GetInstance().SetLogFile(CMyGUI::kLogFileName);
        auto app = std::make_unique<CMyDeviceGUI>(nullptr, nullptr, L"", platform::kSwShow, 0, 0, screen.width << 16,
                                                  screen.height << 16, 1);
        app->Init();
        app->RunPass();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        gfx::IntRect shown;
        {
            std::lock_guard<std::mutex> lock(surface->Mutex());
            shown = surface->TakeDirty();
        }
        TearDown(app);
        platform::display::WindowSurface::Bind(nullptr, nullptr);
        if (shown.IsEmpty()) {
            state.SkipWithError("the first pass showed nothing");
            break;
        }
    }
    platform::SetProgramDevicePath(L"");
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

#ifdef QELMO_PROGRAM
// The program as the user starts it: quit as soon as its window exists, which ends the
// loop after the pass that drew the first frame.
void BM_ProgramStartToExit(benchmark::State& state) {
    TempDeviceRoot root;
    testsupport::WriteQelmoFixtureRoot(root, {.resourcePrefix = "", .startupComplete = 1});
    root.WriteLinuxFile("quit.txt", "0 quit\n");
    const std::string rootPath = root.Path();
    const std::string script = root.LinuxPath("quit.txt");
    const char* argv[] = {QELMO_PROGRAM, "--root", rootPath.c_str(), "--display", "headless", "--input",
                          script.c_str(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, QELMO_PROGRAM, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not end with 0");
            break;
        }
    }
}
BENCHMARK(BM_ProgramStartToExit)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
