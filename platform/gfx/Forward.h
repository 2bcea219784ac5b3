#pragma once
// Forward declarations of the raster core, for headers that only pass its objects around.
#include <cstdint>

namespace gfx {
enum class PixelFormat : int32_t;
struct IntRect;
struct Point16;
class Surface;
class Rasterizer;
class Stroker;
class SpanPainter;
}  // namespace gfx
