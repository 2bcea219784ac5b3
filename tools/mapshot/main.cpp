// mapshot --root FOLDER [--size WxH] [--centre LAT,LON] [--scale M] [--heading DEG] [--tilt DEG]
//         [--night] LEVELFILE OUT.png: draws one frame of a compiled map (its level file by
// device path below the root folder) and writes it as PNG.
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

bool Pair(const std::string& text, char separator, double& a, double& b) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) return false;
    try {
        size_t used = 0;
        a = std::stod(text.substr(0, at), &used);
        if (used != at) return false;
        b = std::stod(text.substr(at + 1), &used);
        return used == text.size() - at - 1;
    } catch (...) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    mapshot::ShotView view;
    std::string root, level, out;
    bool ok = true;
    try {
        for (int i = 1; i < argc && ok; ++i) {
            const std::string a = argv[i];
            const bool value = i + 1 < argc;
            double x = 0, y = 0;
            if (a == "--root" && value) root = argv[++i];
            else if (a == "--size" && value && Pair(argv[++i], 'x', x, y)) view.width = int32_t(x), view.height = int32_t(y);
            else if (a == "--centre" && value && Pair(argv[++i], ',', y, x))
                view.centre = GeoPointMicro{int32_t(x * 1e6), int32_t(y * 1e6)};
            else if (a == "--scale" && value) view.metresPerPixel = std::stod(argv[++i]);
            else if (a == "--heading" && value) view.heading = std::stod(argv[++i]);
            else if (a == "--tilt" && value) view.tilt = std::stoi(argv[++i]);
            else if (a == "--night") view.night = true;
            else if (a.empty() || a[0] == '-') ok = false;
            else if (level.empty()) level = a;
            else if (out.empty()) out = a;
            else ok = false;
        }
    } catch (...) {
        ok = false;
    }
    if (!ok || root.empty() || level.empty() || out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    platform::SetDeviceRoot(root);
    SfsModuleInit sfs;
    // Fonts are made for the screen's device context.
    platform::display::WindowSurface::Bind(nullptr, platform::display::WindowSurface::Create(view.width, view.height, 16));
    int rc = 0;
    {
        mapshot::MapShot shot;
        std::string error;
        IBitmapContextFPtr frame;
        if (!shot.Open(platform::Utf8ToWide(level))) error = level + ": the map does not open";
        else frame = shot.Draw(view, error);
        if (frame && !platform::display::WritePngFile(frame->GetKitBitmap()->Pixels(), out)) error = out + ": cannot write";
        if (!error.empty()) {
            std::fprintf(stderr, "mapshot: %s\n", error.c_str());
            rc = 1;
        }
    }
    platform::display::WindowSurface::Bind(nullptr, nullptr);
    return rc;
}
