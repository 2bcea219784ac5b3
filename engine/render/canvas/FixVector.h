#pragma once
// The renderer's 16.16 vector steps with the camera matrices (row-major, as the kit builds
// them).
#include "platform/gfx/Fixed16.h"
#include "platform/kit/KitMath.h"

// out[i] = m[i] x + m[i + 3] y + m[i + 6] z: the transposed matrix applied, each product
// rounded on its own.
inline kit::KitVector& FixMatrixApply(kit::KitVector& out, const kit::KitVector& v, const kit::KitMatrix& m) {
    kit::KitVector r{};
    for (size_t i = 0; i < 3; ++i)
        r[i] = static_cast<int32_t>(static_cast<uint32_t>(gfx::Mul16(m[i], v[0])) +
                                    static_cast<uint32_t>(gfx::Mul16(m[i + 3], v[1])) +
                                    static_cast<uint32_t>(gfx::Mul16(m[i + 6], v[2])));
    out = r;
    return out;
}

inline kit::KitVector& FixVectorAdd(const kit::KitVector& a, kit::KitVector& out, const kit::KitVector& b) {
    for (size_t i = 0; i < 3; ++i)
        out[i] = static_cast<int32_t>(static_cast<uint32_t>(a[i]) + static_cast<uint32_t>(b[i]));
    return out;
}
