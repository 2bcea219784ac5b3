#pragma once
// The view the map frames of tests, benchmarks and fuzz entries are drawn in: a linear
// projection over the test maps' region at a centre and scale, seen through the
// perspective projection when tilted. No GoogleTest here.
#include <cstdint>
#include <memory>

#include "engine/render/view/LinearProjection.h"
#include "engine/render/view/TiltedProjection.h"

namespace rendertest {

inline std::unique_ptr<IProjection> ViewProjection(GeoPointMicro centre, double scale, int32_t width, int32_t height,
                                                   int32_t tilt = 0) {
    auto flat = std::make_unique<LinearProjection>(GeoRectMicro{7000000, 49000000, 9000000, 51000000});
    (void)flat->SetScale(scale);
    flat->SetCenter(centre);
    flat->SetScreenSize(width, height);
    if (tilt == 0) return flat;
    auto tilted = std::make_unique<PerspectiveProjection>(std::move(flat));
    tilted->SetScreenSize(width, height);
    (void)tilted->SetTilt(tilt);
    return tilted;
}

}  // namespace rendertest
