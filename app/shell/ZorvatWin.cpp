#include "app/shell/ZorvatWin.h"

#include <memory>

#include "app/shell/CMyDeviceGUI.h"
#include "foundation/errors/CGUITrace.h"
#include "platform/display/DisplayConfig.h"

namespace {

// What the log names as the place of the catch-all handler.
constexpr const char* kModule = "app\\shell\\zorvat_win";
constexpr int kHandlerLine = 40;
// What a caller sees of a start that failed or a run that broke off.
constexpr int kFailedExitCode = 1;

void LogCaught() {
    CGUITrace::GetInstance().LogError(
        "ERROR: ", CGUIString("General Exception caught in module ") + kModule + ", line number " +
                       CGUIString(kHandlerLine) + "!");
}

// Exit after a failed run, each step guarded so that one failing step leaves the rest.
void ExitAfterFailure(CMyDeviceGUI& app) {
    try {
        app.Exit();
    } catch (...) {
        LogCaught();
    }
}

}  // namespace

int WinMain(platform::Handle instance, platform::Handle previousInstance, const wchar_t* commandLine,
            int showCommand) {
    std::unique_ptr<CMyDeviceGUI> app;
    bool running = false;
    int result = 0;
    try {
        const platform::display::DisplayConfig screen = platform::display::CurrentDisplayConfig();
        const int32_t width = screen.width << 16;
        const int32_t height = screen.height << 16;
        app = std::make_unique<CMyDeviceGUI>(instance, previousInstance, commandLine, showCommand, 0, 0, width,
                                             height, 1);
        app->SetLogFileName(CMyGUI::kLogFileName);
        app->Init();
        running = true;
        app->Run();
        running = false;
        app->Exit();
        app.reset();
    } catch (...) {
        LogCaught();
        // Handing over to the instance that runs is this start's job done.
        result = app && app->FoundOtherInstance() ? 0 : kFailedExitCode;
        // A failed pass of the loop still takes the program down in order, so that the
        // settings changed during the run are saved.
        if (running && app) ExitAfterFailure(*app);
    }
    // Every step of Exit checks its object, so the destructors' Exit calls after a failed
    // Init do nothing twice; the root must go, or no later root could be made.
    try {
        app.reset();
    } catch (...) {
        LogCaught();
    }
    return result;
}
