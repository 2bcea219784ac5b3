// Drawing one landmark polygon: culled from behind, flat-shaded by two lights, or textured
// as a fan of triangles.
#include <algorithm>

#include "engine/render/landmarks/LandmarkPrimitive.h"
#include "engine/render/landmarks/LandmarkRenderContext.h"
#include "engine/render/landmarks/LandmarkShading.h"
#include "engine/render/landmarks/TextureTable.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitRenderState.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitTexture.h"
#include "platform/kit/KitTrace.h"

namespace {

// The channels come to 14, 29 and 14, packed as 0x73AE.
constexpr uint32_t kFallbackGrey565 = ((0x77 >> 3) << 11) | ((0x77 >> 2) << 5) | (0x77 >> 3);
constexpr uint32_t kFillThroughCamera = kit::kModeFill | kit::kModeCamera;
constexpr size_t kPolygonStartVertices = 3;

// One probe answers for the whole model: if the probed entry has no texture, every polygon is
// drawn flat, even those whose own material has one. Modes 1 and 2 are flat whatever the table
// holds.
bool ModelCountsAsTextured(const LandmarkRenderContext& context) {
    if (context.mode == 1 || context.mode == 2 || context.textures == nullptr) return false;
    const TextureTable& table = *context.textures;
    // The second entry decides where there is one.
    const TextureEntry* probe = table.Entry(table.Count() > 1 ? 1 : 0);
    return probe != nullptr && probe->texture != nullptr;
}

// On other formats each channel is stretched to 0..255 so that full intensity stays full: 31 * 255
// / 31 is 255, while 14 becomes 115.
uint32_t NativeColour(const kit::KitTarget& target, uint16_t rgb565) {
    if (target.Bitmap().Format() == gfx::PixelFormat::RGB565) return rgb565;
    const uint8_t r = static_cast<uint8_t>(((rgb565 >> 11) & 31) * 255 / 31);
    const uint8_t g = static_cast<uint8_t>(((rgb565 >> 5) & 63) * 255 / 63);
    const uint8_t b = static_cast<uint8_t>((rgb565 & 31) * 255 / 31);
    return target.MakeColour(r, g, b);
}

// Holds `count` vertices, or as many as it had when growing fails.
size_t SizePolygon(kit::KitVertexBuffer& polygon, size_t count) {
    if (polygon.Count() == count) return count;
    if (!polygon.SetCount(count)) kit::KitTrace::DebugPrint(L" ########## Resize Primitive fails!");
    return polygon.Count();
}

}  // namespace

void LandmarkPrimitive::Draw(LandmarkRenderContext& context) const {
    if (context.target == nullptr || context.target2 == nullptr || vertices_.empty()) return;
    // The vertex buffer lives in the context and is reused from polygon to polygon, so each
    // drawing method sizes it again before writing.
    if (!context.polygon) {
        context.polygon = std::make_unique<kit::KitVertexBuffer>(3, kPolygonStartVertices);
        (void)context.polygon->SetCount(kPolygonStartVertices);
    }
    // A viewpoint exactly on the plane gets a small positive distance from PlaneDistance, so such
    // a polygon is still drawn; only those seen from behind are dropped.
    if (PlaneDistance(plane_, context.viewpoint) <= 0) return;
    const TextureEntry* material = context.textures ? context.textures->Entry(material_) : nullptr;
    const bool textured = ModelCountsAsTextured(context) && context.mode == 0 && material != nullptr &&
                          material->texture != nullptr;
    if (textured)
        DrawTextured(context);
    else
        DrawFlat(context);
}

void LandmarkPrimitive::DrawFlat(LandmarkRenderContext& context) const {
    // A polygon without texture in a textured model is shaded too, rather than taking
    // whatever colour the screen last held.
    uint32_t base = kFallbackGrey565;
    // Grey stands in when the table is missing or empty, or has no entry for this material.
    // Otherwise the material's own colour is the base that the lights scale by the plane's normal.
    if (context.textures != nullptr && context.textures->Count() > 0) {
        const TextureEntry* material = context.textures->Entry(material_);
        base = material != nullptr ? material->colour : kFallbackGrey565;
    }
    kit::KitTarget& target2 = *context.target2;
    (void)target2.SetState(kit::kStateColour,
                           static_cast<int32_t>(NativeColour(target2, ShadeRgb565(base, ShadeFactor(plane_.normal)))));
    kit::KitVertexBuffer& polygon = *context.polygon;
    // When the buffer can't be resized, its count differs from the polygon's; the smaller of the
    // two keeps the copy within both arrays.
    const size_t n = std::min(SizePolygon(polygon, vertices_.size()), vertices_.size());
    for (size_t i = 0; i < n; ++i) polygon.Vertices()[i] = kit::KitVertex{vertices_[i][0], vertices_[i][1], vertices_[i][2]};
    polygon.Commit();
    (void)target2.SetState(kit::kStateTexturing, 0);
    target2.DrawBuffer(polygon, kFillThroughCamera, context.matrix, context.translation);
}

void LandmarkPrimitive::DrawTextured(LandmarkRenderContext& context) const {
    // Draw calls this only after finding the table, the entry and its texture, so none of them is
    // checked again here.
    const TextureEntry& material = *context.textures->Entry(material_);
    kit::KitVertexBuffer& polygon = *context.polygon;
    if (SizePolygon(polygon, 3) < 3) return;
    // Corners without texture coordinates use (0, 0), which also covers a polygon that has none at
    // all.
    auto uvOf = [&](size_t i) { return i < texCoords_.size() ? texCoords_[i] : TexCoord{}; };
    // The fan shares vertex 0, which relies on the polygon being convex: five vertices give
    // (0,1,2), (0,2,3) and (0,3,4). Writing k + 2 on the left avoids the unsigned wrap that size()
    // - 2 would have with fewer than two vertices.
    for (size_t k = 0; k + 2 < vertices_.size(); ++k) {
        const size_t corner[3] = {0, k + 1, k + 2};
        int32_t uv[6];
        for (size_t i = 0; i < 3; ++i) {
            const FixVec3& v = vertices_[corner[i]];
            polygon.Vertices()[i] = kit::KitVertex{v[0], v[1], v[2]};
            uv[2 * i] = uvOf(corner[i]).u;
            uv[2 * i + 1] = uvOf(corner[i]).v;
        }
        polygon.Commit();
        // The mapping below is set up from this triangle after its transform, so the order is
        // commit, transform, map, draw. It is repeated for each triangle because the corners and
        // their coordinates change.
        polygon.Transform(context.matrix, context.translation);
        SetupTextureMapping(*context.target, material.texture.get(), polygon, uv, 3, material.param1, material.param2);
        context.target2->DrawBuffer(polygon, kFillThroughCamera, context.matrix, context.translation);
    }
}
