#pragma once
// The shading and texture set-up of landmark polygons: two fixed lights, 16.16 throughout.
#include <cstddef>
#include <cstdint>

#include "engine/render/landmarks/FixGeometry.h"

namespace kit {
class KitTarget;
class KitTexture;
class KitVertexBuffer;
}  // namespace kit

// Unit length, made once.
const FixVec3& LandmarkLight1();
const FixVec3& LandmarkLight2();

// (a b - c d) / 16, so that the divisions after it stay in range.
int32_t FixDet2(int32_t a, int32_t b, int32_t c, int32_t d);
// Each channel times f / 256.
uint16_t ShadeRgb565(uint32_t colour, int32_t f);
// 76 (facing away from both lights) to 203 (facing the first).
int32_t ShadeFactor(const FixVec3& normal);

// points and uv: (x0, y0, x1, y1, x2, y2) in 16.16 screen pixels and texture units.
void ComputeTextureGradients(kit::KitTarget& screen, const int32_t* points, const int32_t* uv,
                             const kit::KitTexture& texture);
// The polygon's vertices transformed already; uv as above.
void SetupTextureMapping(kit::KitTarget& screen, const kit::KitTexture* texture, const kit::KitVertexBuffer& polygon,
                         const int32_t* uv, size_t vertexCount, uint32_t param1, uint32_t param2);
