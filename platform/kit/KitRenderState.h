#pragma once
// Render states of a kit target, by the numbers the renderer sets them with.
#include <cstdint>

namespace kit {

enum KitRenderState : int32_t {
    kStateColour = 0,
    kStateOpacity = 2,            // 0..255, 255 at start
    kStateBlending = 3,           // 0 or 1
    kStateLineWidth = 4,          // 16.16 pixels, 1.0 at start
    kStatePerspectiveDepth = 6,   // 16.16
    kStateTexturing = 8,          // 0 or 1
    kStateTextureMode = 9,        // kTextureModeAffine
    kStateTexelU = 10,            // 16.16 texels at the screen origin
    kStateTexelV = 11,
    kStateDuDx = 13,              // 16.16 texels per pixel
    kStateDuDy = 14,
    kStateDvDx = 16,
    kStateDvDy = 17,
    kStateTexture = 19,           // a KitTexture
    kStateLineTexture = 21,       // a KitTexture (colour ramp across strokes)
    kStateLineTexturing = 22,     // 0 or 1
    kStateTextureScaleU = 23,     // kept, no effect
    kStateTextureScaleV = 24,     // kept, no effect
    kStateMaterial1 = 26,         // kept, no effect
    kStateMaterial2 = 27,         // kept, no effect
};

constexpr int32_t kRenderStateCount = 28;
constexpr int32_t kTextureModeAffine = 5;

}  // namespace kit
