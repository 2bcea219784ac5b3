/*
 * Builds the five starting bands, fastest first; scale and tilt shrink with speed, and the view
 * distance stays 150.
 */
#include "engine/render/engine/AutoZoomTable.h"

AutoZoomTable DefaultAutoZoomTable() {
    constexpr int32_t kViewDistance = 150;
    return {
        {120, 4.0, 3.0, {54, kViewDistance, 0}}, {90, 2.0, 2.0, {52, kViewDistance, 0}},
        {65, 1.0, 1.4, {49, kViewDistance, 0}},  {20, 0.4, 1.0, {47, kViewDistance, 0}},
        {0, 0.2, 0.7, {40, kViewDistance, 0}},
    };
}
