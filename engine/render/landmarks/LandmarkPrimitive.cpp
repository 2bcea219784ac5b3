/*
 * Derives a polygon's plane from its vertices and hands primitives over from the stack used to
 * build the tree. The constructor computes the plane once, and later side tests and shading rely
 * on it.
 */
#include "engine/render/landmarks/LandmarkPrimitive.h"

#include <climits>

namespace {

// The sum of a far-out polygon may pass 32 bits; only its direction matters.
FixVec3 NarrowDirection(__int128 x, __int128 y, __int128 z) {
    constexpr __int128 kLimit = INT32_MAX / 2;
    auto big = [&](__int128 v) { return v > kLimit || v < -kLimit; };
    // All three components are halved together, which keeps their ratio and so the direction.
    while (big(x) || big(y) || big(z)) {
        x /= 2;
        y /= 2;
        z /= 2;
    }
    return FixVec3{static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(z)};
}

// A difference and a sum of 32-bit values can each reach about 2^32, so their product can pass 64
// bits.
__int128 Mul(int64_t a, int64_t b) { return (static_cast<__int128>(a) * b) >> 16; }

}  // namespace

// Sums over the edges, starting with the one from the last vertex to the first. The unit square
// (0,0), (1,0), (1,1), (0,1) at z = 0 sums to (0, 0, 2), so counter-clockwise order faces +z.
FixVec3 ComputeNewellNormal(const FixVec3* vertices, size_t count) {
    __int128 x = 0, y = 0, z = 0;
    for (size_t i = 0; i < count; ++i) {
        const FixVec3& prev = vertices[i == 0 ? count - 1 : i - 1];
        const FixVec3& cur = vertices[i];
        x += Mul(int64_t{prev[1]} - cur[1], int64_t{prev[2]} + cur[2]);
        y += Mul(int64_t{prev[2]} - cur[2], int64_t{prev[0]} + cur[0]);
        z += Mul(int64_t{prev[0]} - cur[0], int64_t{prev[1]} + cur[1]);
    }
    return kit::KitMath::UnitVector(NarrowDirection(x, y, z));
}

LandmarkPrimitive::LandmarkPrimitive(uint16_t index, uint16_t material, const FixVec3* vertices,
                                     const TexCoord* texCoords, size_t count)
    : index_(index), material_(material), vertices_(vertices, vertices + count) {
    if (texCoords != nullptr) texCoords_.assign(texCoords, texCoords + count);
    plane_.normal = ComputeNewellNormal(vertices, count);
    // Makes the first vertex satisfy normal · p + d = 0: with normal (0, 0, 1) and a vertex at z =
    // 5, d is -5, and a viewpoint at z = 8 lies 3 in front.
    plane_.d = count ? kit::KitMath::Saturate(-int64_t{FixDot(plane_.normal, vertices[0])}) : 0;
}

std::unique_ptr<LandmarkPrimitive> PrimitiveList::Pop() {
    if (items_.empty()) return nullptr;
    std::unique_ptr<LandmarkPrimitive> p = std::move(items_.back());
    items_.pop_back();
    return p;
}

void PrimitiveList::DrawAll(LandmarkRenderContext& context) const {
    ForEach([&](const LandmarkPrimitive& p) { p.Draw(context); });
}
