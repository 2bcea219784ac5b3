#pragma once
// The 16.16 plane and vector steps of the landmark models. Sums are taken in 64 bits and
// saturated, so that models with far-out coordinates classify wrongly at worst, never
// through an overflow.
#include <cstdint>

#include "platform/gfx/Fixed16.h"
#include "platform/kit/KitMath.h"

using FixVec3 = kit::KitVector;
using FixMat3 = kit::KitMatrix;

struct FixPlane {
    FixVec3 normal{0x10000, 0, 0};
    int32_t d = 0;
};

// Half a texel's worth of slack: points this close to a plane lie on it.
constexpr int32_t kPlaneMargin = 6;

inline int32_t FixDot(const FixVec3& a, const FixVec3& b) {
    const int64_t sum = int64_t{gfx::Mul16(a[0], b[0])} + gfx::Mul16(a[1], b[1]) + gfx::Mul16(a[2], b[2]);
    return kit::KitMath::Saturate(sum);
}

inline FixVec3 FixVec3Sub(const FixVec3& a, const FixVec3& b) {
    return FixVec3{kit::KitMath::Saturate(int64_t{a[0]} - b[0]), kit::KitMath::Saturate(int64_t{a[1]} - b[1]),
                   kit::KitMath::Saturate(int64_t{a[2]} - b[2])};
}

inline FixVec3 FixVec3Scale(const FixVec3& v, int32_t s) {
    return FixVec3{gfx::Mul16(v[0], s), gfx::Mul16(v[1], s), gfx::Mul16(v[2], s)};
}

// A point exactly on the plane counts as slightly in front of it.
inline int32_t PlaneDistance(const FixPlane& plane, const FixVec3& p) {
    const int32_t s = kit::KitMath::Saturate(int64_t{FixDot(plane.normal, p)} + plane.d);
    return s == 0 ? kPlaneMargin : s;
}

// Whole part by truncation in the high half, the remainder's size (0..99) in the low half.
inline int32_t HundredthsToFix(int32_t hundredths) {
    const int32_t whole = hundredths / 100;
    const int32_t rest = hundredths % 100;
    return static_cast<int32_t>((static_cast<uint32_t>(whole) << 16) | static_cast<uint32_t>(rest < 0 ? -rest : rest));
}
