#pragma once
// A flat projection at 10 metres per pixel around (8, 50) degrees, for label and batch tests.
#include <memory>

#include "engine/render/view/LinearProjection.h"

namespace rendertest {

inline std::unique_ptr<IProjection> FlatProjection(int32_t width, int32_t height) {
    auto projection = std::make_unique<LinearProjection>(GeoRectMicro{7000000, 49000000, 9000000, 51000000});
    (void)projection->SetScale(10.0);
    projection->SetCenter({8000000, 50000000});
    projection->SetScreenSize(width, height);
    return projection;
}

}  // namespace rendertest
