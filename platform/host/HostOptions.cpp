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
};
constexpr Switch kSwitches[] = {
    {"--root", "QELMO_ROOT"},          {"--screen", "QELMO_SCREEN"},
    {"--bpp", "QELMO_BPP"},            {"--display", "QELMO_DISPLAY"},
    {"--scale", "QELMO_SCALE"},        {"--frames", "QELMO_FRAMES"},
    {"--frame-every", "QELMO_FRAME_EVERY"}, {"--input", "QELMO_INPUT"},
    {"--record-input", "QELMO_RECORD_INPUT"}, {"--audio", "QELMO_AUDIO"},
    {"--font-dir", "QELMO_FONT_DIR"},  {"--font-engine", "QELMO_FONT_ENGINE"},
    {"--serial-ports", "QELMO_SERIAL_PORTS"}, {"--module", "QELMO_MODULE"},
};

bool ReadNumber(const std::string& text, int64_t low, int64_t high, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && out >= low && out <= high;
}

bool Apply(const std::string& name, const std::string& value, HostOptions& o, std::string& error) {
    auto bad = [&] {
        error = "bad value \"" + value + "\" for " + name;
        return false;
    };
    int64_t n = 0;
    if (name == "--root") {
        o.root = value;
    } else if (name == "--screen") {
        const size_t x = value.find('x');
        int64_t w = 0, h = 0;
        if (x == std::string::npos || !ReadNumber(value.substr(0, x), 1, 8192, w) ||
            !ReadNumber(value.substr(x + 1), 1, 8192, h))
            return bad();
        o.display.width = static_cast<int32_t>(w);
        o.display.height = static_cast<int32_t>(h);
    } else if (name == "--bpp") {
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
        std::map<int, SerialPortEntry> ports;
        if (!ParseSerialPortTable(value, ports)) return bad();
        o.serialPorts = value;
    } else if (name == "--module") {
        // A rooted device path with a file name: "\Qelmo\qelmo".
        if (value.size() < 2 || value.front() != '\\' || value.back() == '\\' || value.find('/') != std::string::npos)
            return bad();
        o.module = value;
    }
    return true;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

bool ParseHostOptions(int argc, const char* const* argv, const EnvironmentLookup& environment, HostOptions& out,
                      std::string& error) {
    out = HostOptions{};
    for (const Switch& s : kSwitches) {
        if (auto v = environment ? environment(s.variable) : std::nullopt) {
            if (!Apply(s.name, *v, out, error)) {
                error += " (" + std::string(s.variable) + ")";
                return false;
            }
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const Switch* match = nullptr;
        for (const Switch& s : kSwitches) {
            if (arg == s.name) match = &s;
        }
        if (!match) {
            out.programArguments.push_back(arg);
            continue;
        }
        if (i + 1 >= argc) {
            error = "missing value for " + arg;
            return false;
        }
        if (!Apply(arg, argv[++i], out, error)) return false;
    }
    if (!out.display.IsSupported()) {
        error = "unsupported screen " + std::to_string(out.display.width) + "x" + std::to_string(out.display.height);
        return false;
    }
    return true;
}

std::shared_ptr<platform::text::FontEngine> MakeFontEngine(const HostOptions& options) {
    if (options.fontEngine == FontEngineKind::Fixed) return std::make_shared<platform::text::FixedCellFontEngine>();
    const std::string dir = options.fontDir.empty() ? platform::text::FreeTypeFontEngine::kDefaultFontDir : options.fontDir;
    if (auto engine = platform::text::FreeTypeFontEngine::Create(dir)) return engine;
    OutputDebugString(L"ERROR: no DejaVu fonts in " + Utf8ToWide(dir) + L"; using fixed cells");
    return std::make_shared<platform::text::FixedCellFontEngine>();
}

}  // namespace platform::host
