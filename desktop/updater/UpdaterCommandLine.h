#pragma once
// The program's command line: DesktopUpdater [--device-root FOLDER]. Without the switch the
// device root comes from QELMO_DEVICE_ROOT.
#include <string>

struct UpdaterOptions {
    std::string deviceRoot;  // empty: not given
};

inline constexpr char kUpdaterUsage[] = "usage: DesktopUpdater [--device-root FOLDER]";

// False with a message for an unknown argument, a switch without its value, or a device
// root that is no folder.
[[nodiscard]] bool ParseUpdaterCommandLine(int argc, const char* const* argv, UpdaterOptions& out, std::string& error);
