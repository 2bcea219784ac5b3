#include "app/formatters/device/CLaunchMediaPlayerCmd.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/shell/CommandRemoval.h"
#include "platform/process/ProcessLauncher.h"

void CLaunchMediaPlayerCmd::Do() {
    // A missing player or a failed start is not reported.
    RunCaught("CLaunchMediaPlayerCmd",
              [] { static_cast<void>(platform::GetProcessLauncher().Launch(kPlayerPath, kCommandLine)); });
    RemoveFromCommandHandler(this);
}
