// mapshot --root FOLDER [--size WxH] [--centre LAT,LON] [--scale M] [--heading DEG] [--tilt DEG]
//         [--night] LEVELFILE OUT.png: draws one frame of a compiled map (its level file by
// device path below the root folder) and writes it as PNG.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/sfs/SfsModuleInit.h"
#include "platform/display/HeadlessDisplay.h"
#include "platform/display/WindowSurface.h"
#include "platform/files/DevicePath.h"
#include "platform/kit/KitBitmap.h"
#include "platform/text/TextConvert.h"
#include "tools/mapshot/MapShot.h"

namespace {

constexpr const char* kUsage =
    "usage: mapshot --root FOLDER [--size WxH] [--centre LAT,LON] [--scale M] [--heading DEG] [--tilt DEG] [--night] "
    "LEVELFILE OUT.png\n";

// The whole text as one number, nothing before or after it.
template <class T>
bool Number(const std::string& text, T& out) {
    // The number must use up the text: "480x" stops before the end and is refused, as is "2.5"
    // when T is an integer. from_chars takes no leading blank or plus sign and does not depend on
    // the locale.
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

// Splits at the first separator. A second one stays in the right-hand part and makes it fail as a
// number, so "1x2x3" is refused.
bool Pair(const std::string& text, char separator, double& a, double& b) {
    const size_t at = text.find(separator);
    return at != std::string::npos && Number(text.substr(0, at), a) && Number(text.substr(at + 1), b);
}

int Usage(const std::string& error) {
    if (!error.empty()) std::fprintf(stderr, "mapshot: %s\n", error.c_str());
    std::fputs(kUsage, stderr);
    return 2;
}

struct Switch {
    const char* name;
    const char* form;  // the accepted values, as the errors show them
};
// The switches that take a value; main looks names up here and Apply gives them their meaning.
// Apply treats a name it does not test for as --tilt, so a new entry needs its own branch there.
// --night has no value and is handled in main.
constexpr Switch kSwitches[] = {
    {"--root", "FOLDER"},      {"--size", "WxH, 1-4096 each"},           {"--centre", "LAT,LON in degrees"},
    {"--scale", "metres per pixel, above 0"}, {"--heading", "degrees"}, {"--tilt", "whole degrees"},
};

// Applies one switch's value; false when the value is not of the switch's form.
bool Apply(const std::string& name, const std::string& value, mapshot::ShotView& view, std::string& root) {
    double x = 0, y = 0;
    int32_t n = 0;
    if (name == "--root") {
        root = value;
        return !value.empty();
    }
    if (name == "--size") {
        // Read as doubles, then held to whole numbers: "480x272" passes and "480.5x272" does not.
        // The range tests come before the casts to int32_t, so a huge number is refused without
        // being converted.
        if (!Pair(value, 'x', x, y) || x < 1 || y < 1 || x > 4096 || y > 4096 || x != int32_t(x) || y != int32_t(y))
            return false;
        view.width = int32_t(x), view.height = int32_t(y);
        return true;
    }
    if (name == "--centre") {
        if (!Pair(value, ',', y, x) || y < -90 || y > 90 || x < -180 || x > 180) return false;
        // The text gives latitude first, the point takes longitude first: "48.5,9.25" becomes
        // {9250000, 48500000}.
        view.centre = GeoPointMicro{int32_t(x * 1e6), int32_t(y * 1e6)};
        return true;
    }
    if (name == "--scale") {
        // Written as !(x > 0) so that a NaN, which fails every ordering test, is refused too.
        if (!Number(value, x) || !(x > 0) || !std::isfinite(x)) return false;
        view.metresPerPixel = x;
        return true;
    }
    if (name == "--heading") {
        if (!Number(value, x) || !std::isfinite(x)) return false;
        view.heading = x;
        return true;
    }
    if (!Number(value, n)) return false;  // --tilt: the projection says which angles it draws
    view.tilt = n;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    mapshot::ShotView view;
    std::string root, level, out;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--night") {
            view.night = true;
            continue;
        }
        const Switch* match = nullptr;
        for (const Switch& s : kSwitches) {
            if (a == s.name) match = &s;
        }
        if (match) {
            if (i + 1 >= argc) return Usage("missing value for " + a + " (" + match->form + ")");
            // The value is taken before the test for a leading dash, so "--heading -30" works.
            const std::string value = argv[++i];
            if (!Apply(a, value, view, root)) {
                return Usage("bad value \"" + value + "\" for " + a + " (" + match->form + ")");
            }
        } else if (a.starts_with("-")) {
            return Usage("unknown switch " + a);
        } else if (level.empty()) {
            level = a;
        } else if (out.empty()) {
            out = a;
        } else {
            return Usage("one level file and one picture at most");
        }
    }
    if (root.empty()) return Usage("no --root");
    if (level.empty() || out.empty()) return Usage("give the level file and the picture to write");
    platform::SetDeviceRoot(root);
    // Declared in main's own scope, so it outlives the map and the frame made in the block below.
    SfsModuleInit sfs;
    // Fonts are made for the screen's device context.
    platform::display::WindowSurface::Bind(nullptr, platform::display::WindowSurface::Create(view.width, view.height, 16));
    int rc = 0;
    {
        // The inner block destroys the frame and the map before the surface they were made under
        // is unbound.
        mapshot::MapShot shot;
        std::string error;
        IBitmapContextFPtr frame;
        if (!shot.Open(platform::Utf8ToWide(level))) error = level + ": the map does not open";
        else frame = shot.Draw(view, error);
        // Runs only when there is a frame. A failed open or draw has already put its message in
        // error, and that message stays.
        if (frame && !platform::display::WritePngFile(frame->GetKitBitmap()->Pixels(), out)) error = out + ": cannot write";
        if (!error.empty()) {
            std::fprintf(stderr, "mapshot: %s\n", error.c_str());
            rc = 1;
        }
    }
    platform::display::WindowSurface::Bind(nullptr, nullptr);
    return rc;
}
