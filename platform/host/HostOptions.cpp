/*
 * Turns environment variables and the command line into a HostOptions, and builds the help text
 * and the font engine that go with it. One table of switches drives the lookup, the error messages
 * and the help. ParseHostOptions applies the variables first and the arguments after them, both
 * through Apply, so a later value overwrites an earlier one. The first bad value ends the parse
 * with a message in error, and the options may then be partly filled.
 */
#include "platform/host/HostOptions.h"

#include <charconv>
#include <cstdlib>
#include <map>

#include "platform/debug/DebugOutput.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/text/FixedCellFontEngine.h"
#include "platform/text/FreeTypeFontEngine.h"
#include "platform/text/TextConvert.h"

namespace platform::host {
namespace {

struct Switch {
    const char* name;
    const char* variable;
    const char* form;     // the accepted values, as the help and the errors show them
    const char* meaning;
};
// The order here is the order in which variables are applied and help lines are printed. Each name
// must also have its branch in Apply: a row without one would be accepted and its value dropped.
constexpr Switch kSwitches[] = {
    {"--root", "QELMO_ROOT", "FOLDER", "the device root (the demo tree: build/release/demo-root)"},
    {"--screen", "QELMO_SCREEN", "WIDTHxHEIGHT", "the screen in pixels, one the device has (default 480x272)"},
    {"--bpp", "QELMO_BPP", "16|24|32", "bits per pixel of the screen"},
    {"--display", "QELMO_DISPLAY", "auto|x11|headless", "a window when there is a display, or none"},
    {"--scale", "QELMO_SCALE", "1-8", "window pixels per screen pixel"},
    {"--frames", "QELMO_FRAMES", "FOLDER", "where frames go as PNG files"},
    {"--frame-every", "QELMO_FRAME_EVERY", "0-3600000", "a frame into --frames every so many ms (0: none)"},
    {"--input", "QELMO_INPUT", "FILE", "a script of timed taps, keys, snaps and quit"},
    {"--record-input", "QELMO_RECORD_INPUT", "FILE", "writes the window's input as such a script"},
    {"--audio", "QELMO_AUDIO", "auto|alsa[:DEVICE]|wav:FILE|null", "where the sound goes"},
    {"--font-dir", "QELMO_FONT_DIR", "FOLDER", "the DejaVu font files"},
    {"--font-engine", "QELMO_FONT_ENGINE", "freetype|fixed", "DejaVu through FreeType, or fixed cells"},
    {"--serial-ports", "QELMO_SERIAL_PORTS", "N=PATH[:NAME],...", "the COM ports (GPS receivers) and their files"},
    {"--module", "QELMO_MODULE", "\\FOLDER\\FILE", "the program file's device path (default \\Qelmo\\qelmo)"},
    {"--device", "QELMO_DEVICE", "FILE", "the simulated device's profile (default \\Qelmo\\device.ini of the root)"},
    {"--run-seconds", "QELMO_RUN_SECONDS", "0-86400", "ends the run after so many seconds of program time (0: never)"},
};

// Takes the whole text or nothing: from_chars skips no blanks and accepts no plus sign, and the
// test against end refuses "12x". Empty and overflowing text fail through ec. As out may be
// written even when the result is false, callers use it only after true.
bool ReadNumber(const std::string& text, int64_t low, int64_t high, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && out >= low && out <= high;
}

const Switch* FindSwitch(const std::string& name) {
    for (const Switch& s : kSwitches) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

bool Apply(const Switch& s, const std::string& value, HostOptions& o, std::string& error) {
    const std::string name = s.name;
    // Returns false so that a branch can set the message and leave in one statement.
    auto bad = [&] {
        error = "bad value \"" + value + "\" for " + name + " (" + s.form + ")";
        return false;
    };
    int64_t n = 0;
    if (name == "--root") {
        o.root = value;
    } else if (name == "--screen") {
        // Split at the first x: "480x272" gives 480 and 272, while "480x272x2" fails because
        // "272x2" is not a number. The bound of 8192 is only a coarse one; ParseHostOptions asks
        // whether the screen is supported once everything is read.
        const size_t x = value.find('x');
        int64_t w = 0, h = 0;
        if (x == std::string::npos || !ReadNumber(value.substr(0, x), 1, 8192, w) ||
            !ReadNumber(value.substr(x + 1), 1, 8192, h))
            return bad();
        o.display.width = static_cast<int32_t>(w);
        o.display.height = static_cast<int32_t>(h);
    } else if (name == "--bpp") {
        // The range alone would let 20 through, hence the three depths by name.
        if (!ReadNumber(value, 16, 32, n) || (n != 16 && n != 24 && n != 32)) return bad();
        o.display.bitsPerPixel = static_cast<int32_t>(n);
    } else if (name == "--display") {
        if (value == "auto") o.mode = DisplayMode::Auto;
        else if (value == "x11") o.mode = DisplayMode::X11;
        else if (value == "headless") o.mode = DisplayMode::Headless;
        else return bad();
    } else if (name == "--scale") {
        if (!ReadNumber(value, 1, 8, n)) return bad();
        o.display.scale = static_cast<int32_t>(n);
    } else if (name == "--frames") {
        o.framesDir = value;
    } else if (name == "--frame-every") {
        if (!ReadNumber(value, 0, 3600000, n)) return bad();
        o.frameEveryMs = static_cast<uint32_t>(n);
    } else if (name == "--input") {
        o.inputScript = value;
    } else if (name == "--record-input") {
        o.recordInput = value;
    } else if (name == "--audio") {
        o.audio = value;
    } else if (name == "--font-dir") {
        o.fontDir = value;
    } else if (name == "--font-engine") {
        if (value == "freetype") o.fontEngine = FontEngineKind::FreeType;
        else if (value == "fixed") o.fontEngine = FontEngineKind::Fixed;
        else return bad();
    } else if (name == "--serial-ports") {
        // Parsed only to refuse a bad table early; the entries are dropped and the text itself is
        // kept.
        std::map<int, SerialPortEntry> ports;
        if (!ParseSerialPortTable(value, ports)) return bad();
        o.serialPorts = value;
    } else if (name == "--module") {
        // A rooted device path with a file name: "\Qelmo\qelmo".
        if (value.size() < 2 || value.front() != '\\' || value.back() == '\\' || value.find('/') != std::string::npos)
            return bad();
        // "\qelmo" is enough; a lone "\" or "\Qelmo\" was refused for having no file name at its
        // end.
        o.module = value;
    } else if (name == "--device") {
        if (value.empty()) return bad();
        o.device = value;
    } else if (name == "--run-seconds") {
        if (!ReadNumber(value, 0, 86400, n)) return bad();
        o.runSeconds = static_cast<uint32_t>(n);
    }
    return true;
}

}  // namespace

// Copies the value, since getenv's storage may change with the environment. A variable set to
// nothing gives an empty string, not nullopt, so it is still applied: an empty QELMO_BPP is an
// error, not the default.
std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

bool ParseHostOptions(int argc, const char* const* argv, const EnvironmentLookup& environment, HostOptions& out,
                      std::string& error) {
    out = HostOptions{};
    for (const Switch& s : kSwitches) {
        // An empty lookup function skips the environment altogether. A bad variable fails the
        // parse even where the command line would have replaced it, because it is applied before
        // any argument is read.
        if (auto v = environment ? environment(s.variable) : std::nullopt) {
            if (!Apply(s, *v, out, error)) {
                error += " (" + std::string(s.variable) + ")";
                return false;
            }
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Reading goes on after the help switch, so a bad switch further along is still an error.
        if (arg == "--help" || arg == "-h") {
            out.help = true;
            continue;
        }
        // Names must match in full. "--bpp=16" is therefore an unknown switch, as values come only
        // as the next argument.
        const Switch* match = FindSwitch(arg);
        if (!match) {
            // The program's own arguments have one dash ("-demo"); two name a host switch.
            if (arg.starts_with("--")) {
                error = "unknown switch " + arg;
                return false;
            }
            out.programArguments.push_back(arg);
            continue;
        }
        if (i + 1 >= argc) {
            error = "missing value for " + arg + " (" + match->form + ")";
            return false;
        }
        // The next argument is the value whatever it looks like: "--root --bpp" makes "--bpp" the
        // root. Stepping i here keeps the loop from reading the value as an argument of its own.
        if (!Apply(*match, argv[++i], out, error)) return false;
    }
    if (out.help) return true;
    // Tested last because size and depth come from separate switches, and the command line may
    // still replace a size set by a variable. A request for help returns before this test.
    if (!out.display.IsSupported()) {
        error = "unsupported screen " + std::to_string(out.display.width) + "x" + std::to_string(out.display.height);
        return false;
    }
    return true;
}

std::string HostOptionsHelp() {
    std::string text =
        "usage: qelmo --root FOLDER [switch VALUE]... [program arguments]\n"
        "Each switch can be given instead in its environment variable; the command line wins.\n";
    for (const Switch& s : kSwitches) {
        text += "  " + std::string(s.name) + " " + s.form + "  (" + s.variable + ")\n      " + s.meaning + "\n";
    }
    text += "  --help\n      this list\n"
            "The program ends through its main window's close: a closed window, Ctrl-C (SIGINT), SIGTERM or\n"
            "--run-seconds. Its log is TavoZorvat.log in the device root.\n";
    return text;
}

// Does not return null: when the FreeType engine can't be made, the failure goes to the debug
// output and fixed cells take its place, so missing fonts don't stop the program here.
std::shared_ptr<platform::text::FontEngine> MakeFontEngine(const HostOptions& options) {
    if (options.fontEngine == FontEngineKind::Fixed) return std::make_shared<platform::text::FixedCellFontEngine>();
    const std::string dir = options.fontDir.empty() ? platform::text::FreeTypeFontEngine::kDefaultFontDir : options.fontDir;
    if (auto engine = platform::text::FreeTypeFontEngine::Create(dir)) return engine;
    OutputDebugString(L"ERROR: no DejaVu fonts in " + Utf8ToWide(dir) + L"; using fixed cells");
    return std::make_shared<platform::text::FixedCellFontEngine>();
}

}  // namespace platform::host
