#pragma once
// The kit's 3 x 3 matrices and vectors in 16.16. Matrices are row-major, as the renderer
// stores them: m[3 * row + column].
#include <array>
#include <climits>
#include <cstdint>

namespace kit {

using KitMatrix = std::array<int32_t, 9>;
using KitVector = std::array<int32_t, 3>;

class KitMath {
public:
    static KitMatrix Identity();
    // Rx(a) * Ry(b) * Rz(c), angles in 16.16 radians.
    static KitMatrix RotationFromAngles(int32_t a, int32_t b, int32_t c);
    // Rodrigues' rotation about the axis (need not be unit) by the angle (16.16 radians).
    static KitMatrix RotationFromAxis(const KitVector& axis, int32_t angle);
    static KitMatrix Transpose(const KitMatrix& m);
    static KitMatrix Product(const KitMatrix& a, const KitMatrix& b);
    // M * v, each row summed exactly and shifted once; results past 32 bits saturate.
    // (Inline: the camera applies them to every vertex.)
    static KitVector Apply(const KitMatrix& m, const KitVector& v) {
        KitVector r{};
        for (int i = 0; i < 3; ++i) {
            __int128 sum = 0;
            for (int k = 0; k < 3; ++k) sum += static_cast<__int128>(m[3 * i + k]) * v[k];
            r[i] = Saturate(sum >> 16);
        }
        return r;
    }
    static KitVector Add(const KitVector& a, const KitVector& b) {
        return KitVector{Saturate(int64_t{a[0]} + b[0]), Saturate(int64_t{a[1]} + b[1]), Saturate(int64_t{a[2]} + b[2])};
    }
    static int32_t Saturate(__int128 v) {
        return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : v));
    }
    // Length 1.0; (1, 0, 0) for a vector of length 0.
    static KitVector UnitVector(const KitVector& v);
};

}  // namespace kit
