// The qelmo program on Linux: the upper libraries fill the slots and hooks that the lower
// ones left for them, then the host installs the device's driver simulators and runs the
// device entry on this thread.
#include "app/qelmo/UpperLibraries.h"
#include "app/shell/ZorvatWin.h"
#include "platform/host/RunHost.h"

int main(int argc, char** argv) {
    RegisterUpperLibraries();
    return platform::host::RunHost(argc, argv, &WinMain, /*rootRequired=*/true, /*simulateDevice=*/true);
}
