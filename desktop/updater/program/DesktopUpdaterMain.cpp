// DesktopUpdater: copies the folder "update_files" beside the program onto the device's
// "\Mounted Volume" through the synchronisation software's remote API.
#include <cstdio>

#include "desktop/remote/RemoteApi.h"
#include "desktop/updater/ConsoleInterrupt.h"
#include "desktop/updater/ConsoleUi.h"
#include "desktop/updater/CopyApp.h"
#include "desktop/updater/ILocalFiles.h"
#include "desktop/updater/IOsVersion.h"
#include "desktop/updater/IRegistry.h"
#include "desktop/updater/ProgramFolder.h"
#include "desktop/updater/UpdaterCommandLine.h"
#include "platform/files/DevicePath.h"

int main(int argc, char** argv) {
    UpdaterOptions options;
    std::string error;
    if (!ParseUpdaterCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "ERROR: %s\n", error.c_str());
        return 2;
    }
    if (!options.deviceRoot.empty()) platform::SetDeviceRoot(options.deviceRoot);
    ConsoleUi ui = ConsoleUi::ForStandardStreams();
    PlatformRegistry registry;
    HostOsVersion os;
    HostLocalFiles files;
    CopyApp app(CopyApp::Parts{ui, RemoteApi::Instance(), registry, os, files, GetProgramFolder(), {}, nullptr});
    const std::atomic<bool>& interrupted = InstallInterruptHandler(&app.Shared().stop);
    app.SetInterruptFlag(&interrupted);
    return app.Run();
}
