#pragma once
// The program's start on Linux: reads the host options, sets up the device root, the
// screen (a window under X11, or headless), fonts, scripted input and frames, then runs
// the program's entry on the calling thread, which becomes the GUI thread.
#include "platform/Handle.h"

namespace platform::host {

using HostEntry = int (*)(Handle instance, Handle previous, const wchar_t* commandLine, int show);

// The entry's result; 2 for options that cannot be used, and for a run without a device
// root when the program needs one. SIGINT, SIGTERM and --run-seconds close the main window.
// simulateDevice installs the device's driver simulators for the run: the information
// driver from the device profile (--device, else "\Qelmo\device.ini" of the root) and
// the backlight driver.
int RunHost(int argc, const char* const* argv, HostEntry entry, bool rootRequired = false,
            bool simulateDevice = false);

}  // namespace platform::host
