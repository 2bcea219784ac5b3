#pragma once
// The speed-dependent zoom of the moving map: per speed band the scale of the flat and of
// the tilted view and the tilt parameters. Ordered by descending speed.
#include <cstdint>
#include <vector>

// The part of the perspective settings that callers choose.
struct PerspectiveParams {
    int32_t tilt = 0;          // degrees
    int32_t viewDistance = 0;  // pixels
    int32_t detailBands = 0;

    bool operator==(const PerspectiveParams&) const = default;
};

struct AutoZoomEntry {
    int16_t speed = 0;  // km/h
    double flatScale = 1.0;
    double perspectiveScale = 1.0;
    PerspectiveParams params;
};

using AutoZoomTable = std::vector<AutoZoomEntry>;

// The five bands that the engine starts with.
AutoZoomTable DefaultAutoZoomTable();
