/*
 * Turns a polygon's normal into a brightness factor for its flat colour, and its projected corners
 * and texture coordinates into the linear steps of the kit's affine texturing. SetupTextureMapping
 * projects the transformed vertices and hands them to ComputeTextureGradients, which writes its
 * results into the render states of the target. Those states belong to one polygon, so the set-up
 * has to come before that polygon is drawn.
 */
#include "engine/render/landmarks/LandmarkShading.h"

#include <algorithm>

#include "platform/kit/KitRenderState.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitTexture.h"
#include "platform/kit/KitVertexBuffer.h"

namespace {

constexpr int32_t kLight1Weight = 52428;  // 0.8
constexpr int32_t kLight2Weight = 13107;  // 0.2
constexpr int32_t kAmbient = 19660;       // 0.3
constexpr int32_t kMinIntensity = 19660;
constexpr int32_t kMaxIntensity = 52428;

// Subtracts modulo 2^32, because the signed difference of two far-apart coordinates could
// overflow, which is undefined.
int32_t Diff(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

// Takes 64 bits so that negating the lowest 32-bit value cannot overflow; narrowing comes last.
int32_t Abs(int64_t v) { return kit::KitMath::Saturate(v < 0 ? -v : v); }

}  // namespace

const FixVec3& LandmarkLight1() {
    static const FixVec3 light = kit::KitMath::UnitVector(FixVec3{-5 * gfx::kFixedOne, 0, 50 * gfx::kFixedOne});
    return light;
}

const FixVec3& LandmarkLight2() {
    static const FixVec3 light = kit::KitMath::UnitVector(FixVec3{10 * gfx::kFixedOne, 0, -20 * gfx::kFixedOne});
    return light;
}

int32_t FixDet2(int32_t a, int32_t b, int32_t c, int32_t d) {
    // The products are subtracted in 64 bits, as their difference may need 33; a sixteenth of it
    // fits 32 bits again. With a = b = 4.0 and c = d = 0 the result is 16.0 / 16 = 1.0, or 65536.
    const int64_t difference = int64_t{gfx::Mul16(a, b)} - gfx::Mul16(c, d);
    return static_cast<int32_t>((difference * 65536) / (16 * 65536));
}

uint16_t ShadeRgb565(uint32_t colour, int32_t f) {
    const uint32_t factor = static_cast<uint32_t>(f);
    // The product is formed before the shift: full red at f = 203 gives 31 * 203 >> 8 = 24. The
    // masks in the return keep a channel from spilling into its neighbour when f is large.
    const uint32_t r = ((colour >> 11) & 31) * factor >> 8;
    const uint32_t g = ((colour >> 5) & 63) * factor >> 8;
    const uint32_t b = (colour & 31) * factor >> 8;
    return static_cast<uint16_t>(((r & 31) << 11) | ((g & 63) << 5) | (b & 31));
}

int32_t ShadeFactor(const FixVec3& normal) {
    const int32_t a = FixDot(normal, LandmarkLight1());
    const int32_t b = FixDot(normal, LandmarkLight2());
    // The ambient part is added to each light's share before the absolute value, so it counts
    // twice: a normal at right angles to both lights gets 19660 + 19660 = 39320, and 39320 * 255
    // >> 16 = 152.
    const int64_t intensity = int64_t{Abs(int64_t{gfx::Mul16(a, kLight1Weight)} + kAmbient)} +
                              Abs(int64_t{gfx::Mul16(b, kLight2Weight)} + kAmbient);
    const int64_t clamped = std::clamp<int64_t>(intensity, kMinIntensity, kMaxIntensity);
    return static_cast<int32_t>((clamped * 255) >> 16);
}

void ComputeTextureGradients(kit::KitTarget& screen, const int32_t* p, const int32_t* uv,
                             const kit::KitTexture& texture) {
    const int32_t w = texture.Width(), h = texture.Height();
    const int32_t x02 = Diff(p[0], p[4]), x12 = Diff(p[2], p[4]);
    const int32_t y02 = Diff(p[1], p[5]), y12 = Diff(p[3], p[5]);
    const int32_t area = FixDet2(x02, y12, x12, y02);
    // Dividing the area by the texture size makes the quotients below texels per pixel, and the
    // sixteenths of FixDet2 cancel out. For corners (0,0), (16,0), (0,16) with u = 0, 1, 0 and a
    // width of 64, area is 16, fu is 0.25 and dudx is 1 / 0.25 = 4.
    const int32_t fu = gfx::Div16(area, gfx::ToFixed(w));
    const int32_t fv = gfx::Div16(area, gfx::ToFixed(h));
    int32_t dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
    const int32_t u02 = Diff(uv[0], uv[4]), u12 = Diff(uv[2], uv[4]);
    const int32_t v02 = Diff(uv[1], uv[5]), v12 = Diff(uv[3], uv[5]);
    // Zero for a triangle without area. The steps then stay 0 and the start value is simply the
    // first corner's texel.
    if (fu != 0) {
        dudx = gfx::Div16(FixDet2(u02, y12, u12, y02), fu);
        dudy = gfx::Div16(FixDet2(u12, x02, u02, x12), fu);
    }
    if (fv != 0) {
        dvdx = gfx::Div16(FixDet2(v02, y12, v12, y02), fv);
        dvdy = gfx::Div16(FixDet2(v12, x02, v02, x12), fv);
    }
    // Goes back from the first corner to screen pixel (0, 0). The 64-bit result may exceed 32
    // bits; the states take its low half.
    const int64_t u0 = int64_t{uv[0]} * w - gfx::Mul16(p[1], dudy) - gfx::Mul16(p[0], dudx);
    const int64_t v0 = int64_t{uv[1]} * h - gfx::Mul16(p[1], dvdy) - gfx::Mul16(p[0], dvdx);
    (void)screen.SetState(kit::kStateTexture, &texture);
    (void)screen.SetState(kit::kStateTextureMode, kit::kTextureModeAffine);
    (void)screen.SetState(kit::kStateTexelU, static_cast<int32_t>(static_cast<uint32_t>(u0)));
    (void)screen.SetState(kit::kStateTexelV, static_cast<int32_t>(static_cast<uint32_t>(v0)));
    (void)screen.SetState(kit::kStateDuDx, dudx);
    (void)screen.SetState(kit::kStateDuDy, dudy);
    (void)screen.SetState(kit::kStateDvDx, dvdx);
    (void)screen.SetState(kit::kStateDvDy, dvdy);
    (void)screen.SetState(kit::kStateTexturing, 1);
}

void SetupTextureMapping(kit::KitTarget& screen, const kit::KitTexture* texture, const kit::KitVertexBuffer& polygon,
                         const int32_t* uv, size_t vertexCount, uint32_t param1, uint32_t param2) {
    if (texture == nullptr) {
        (void)screen.SetState(kit::kStateTexturing, 0);
        return;
    }
    constexpr size_t kMaxPoints = 4;
    int32_t points[2 * kMaxPoints] = {};
    const kit::KitCamera& camera = screen.Camera();
    const std::vector<kit::KitVertex>& transformed = polygon.Transformed();
    for (size_t i = 0; i < std::min(vertexCount, std::min(kMaxPoints, transformed.size())); ++i) {
        // A copy, since the depth may be changed below while the polygon keeps its own.
        kit::KitVertex v = transformed[i];
        int32_t& x = points[2 * i];
        int32_t& y = points[2 * i + 1];
        if (camera.Project(v.x, v.y, v.z, x, y)) continue;
        // A vertex beyond the depth range is pulled onto its edge for the gradients.
        if (v.z > camera.FarDistance()) v.z = camera.FarDistance();
        else if (v.z < camera.NearDistance()) v.z = camera.NearDistance();
        else continue;
        // Failing even at the edge ends the loop, so the points after this one keep their initial
        // zeros.
        if (!camera.Project(v.x, v.y, v.z, x, y)) break;
    }
    // Three points fix one affine mapping. Any other count turns texturing off, yet the material
    // parameters are still set.
    if (vertexCount == 3)
        ComputeTextureGradients(screen, points, uv, *texture);
    else
        (void)screen.SetState(kit::kStateTexturing, 0);
    (void)screen.SetState(kit::kStateMaterial1, static_cast<int32_t>(param1));
    (void)screen.SetState(kit::kStateMaterial2, static_cast<int32_t>(param2));
}
