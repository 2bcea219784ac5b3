#pragma once
// The kit's drawing mode bits, as the renderer and the GUI pass them.
#include <cstdint>

namespace kit {

constexpr uint32_t kModeRoundLineCaps = 0x1;
constexpr uint32_t kModeOutline = 0x2;
constexpr uint32_t kModeFill = 0x4;
constexpr uint32_t kModeClose = 0x8;
constexpr uint32_t kModeWidthFromState = 0x10;  // else hairline
constexpr uint32_t kModeConvexHint = 0x100;
constexpr uint32_t kModeRoundJoins = 0x800;  // else bevel joins
constexpr uint32_t kModeRoundCaps = 0x1000;  // else butt caps
constexpr uint32_t kModeAntiAliased = 0x10000;
constexpr uint32_t kModeNoEffect = 0x20000;
constexpr uint32_t kModeBlitHonoursClip = 0x40000;
constexpr uint32_t kModeIgnoreClip = 0x100000;  // not the bitmap's bounds
constexpr uint32_t kModeCamera = 0x800000;

}  // namespace kit
