#pragma once
// The program's start options on Linux: command-line switches, each with a QELMO_*
// environment variable in its place (the command line wins).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayConfig.h"

namespace platform::text {
class FontEngine;
}

namespace platform::host {

enum class DisplayMode { Auto, X11, Headless };
enum class FontEngineKind { FreeType, Fixed };

struct HostOptions {
    std::string root;
    display::DisplayConfig display;
    DisplayMode mode = DisplayMode::Auto;
    std::string framesDir;
    uint32_t frameEveryMs = 0;
    std::string inputScript;
    std::string recordInput;
    std::string audio;
    std::string fontDir;
    FontEngineKind fontEngine = FontEngineKind::FreeType;
    // The COM port table, "3=/dev/ttyUSB0,5=/dev/pts/4:GPS Mouse"; empty keeps none.
    std::string serialPorts;
    // The program file's device path; its folder is the application folder.
    std::string module = "\\Qelmo\\qelmo";
    // The simulated device's profile file (Linux path); empty: "\Qelmo\device.ini" of the root.
    std::string device;
    // Seconds of program time after which the run ends as if the window were closed; 0: never.
    uint32_t runSeconds = 0;
    bool help = false;  // --help: the switches are listed and nothing runs
    std::vector<std::string> programArguments;  // everything that is not a host switch
};

// Every switch with its environment variable, its values and one line of meaning.
std::string HostOptionsHelp();

using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
// The process environment.
std::optional<std::string> ProcessEnvironment(const char* name);

// False with a message naming the switch and its accepted form for a missing or bad value,
// and for an unknown "--" switch; arguments with one dash go to the program.
[[nodiscard]] bool ParseHostOptions(int argc, const char* const* argv, const EnvironmentLookup& environment,
                                    HostOptions& out, std::string& error);

// The engine the options ask for. FreeType without usable DejaVu files logs one "ERROR: "
// line and falls back to the fixed cells.
std::shared_ptr<platform::text::FontEngine> MakeFontEngine(const HostOptions& options);

}  // namespace platform::host
