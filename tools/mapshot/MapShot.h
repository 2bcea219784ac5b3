#pragma once
// One map frame drawn without a screen: a compiled map opened by the render map (profile
// 0) and drawn at a centre, scale, heading and tilt, day or night, into a new bitmap.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/render/map/MapDrawOptions.h"
#include "engine/render/map/MapLayer.h"
#include "engine/render/map/RenderMapImpl.h"
#include "foundation/geo/GeoPointMicro.h"
#include "foundation/gfx/IBitmapContext.h"

namespace platform::text {
class FontEngine;
}

namespace mapshot {

// The font engine the program draws with, chosen from the environment as the program's start
// options choose it (DejaVu through FreeType unless QELMO_FONT_ENGINE or QELMO_FONT_DIR say
// otherwise), so that a frame shows the labels the device shows.
std::shared_ptr<platform::text::FontEngine> ProgramFontEngine();

struct ShotView {
    int32_t width = 480;
    int32_t height = 272;
    GeoPointMicro centre{};
    double metresPerPixel = 2.0;
    double heading = 0.0;  // degrees
    int32_t tilt = 0;      // degrees, 0 flat
    bool night = false;
};

class MapShot {
public:
    MapShot();
    // The level file by device path; false (the render map's error in the thread's record)
    // when a level cannot be opened.
    [[nodiscard]] bool Open(const std::wstring& levelFile);
    // Null with a message in error when the view or the drawing fails.
    IBitmapContextFPtr Draw(const ShotView& view, std::string& error);
    RenderMapImpl& Map() { return *render_; }
    // The layer's resources after a frame: its placed labels and the canvas bitmap drawn into.
    const MapDrawOptionsPtr& Options() const { return options_; }

private:
    FileCachePtr cache_;
    std::unique_ptr<RenderMapImpl> render_;
    MapDrawOptionsPtr options_;
    MapLayer layer_;
};

}  // namespace mapshot
