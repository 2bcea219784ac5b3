/*
 * Builds, transposes and multiplies 16.16 matrices and scales vectors to unit length. Both
 * rotation builders start from fixed-point sines and cosines; one chains three products, the other
 * normalises its axis and fills the matrix directly.
 */
#include "platform/kit/KitMath.h"

#include <climits>
#include <cmath>

#include "platform/gfx/Fixed16.h"
#include "platform/gfx/FixedTrig.h"

namespace kit {

using gfx::Mul16;

KitMatrix KitMath::Identity() { return KitMatrix{0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x10000}; }

KitMatrix KitMath::RotationFromAngles(int32_t a, int32_t b, int32_t c) {
    const int32_t ca = gfx::FixedCos(a), sa = gfx::FixedSin(a);
    const int32_t cb = gfx::FixedCos(b), sb = gfx::FixedSin(b);
    const int32_t cc = gfx::FixedCos(c), sc = gfx::FixedSin(c);
    const KitMatrix rx{0x10000, 0, 0, 0, ca, -sa, 0, sa, ca};
    const KitMatrix ry{cb, 0, sb, 0, 0x10000, 0, -sb, 0, cb};
    const KitMatrix rz{cc, -sc, 0, sc, cc, 0, 0, 0, 0x10000};
    // Applied to a vector, the product turns about z first, then y, then x; swapping factors gives
    // another rotation.
    return Product(Product(rx, ry), rz);
}

KitMatrix KitMath::RotationFromAxis(const KitVector& axis, int32_t angle) {
    // The formula holds only for a unit axis. Axis (0, 0, 2.0) becomes (0, 0, 1.0), and a quarter
    // turn then takes (1, 0, 0) to (0, 1, 0).
    const KitVector k = UnitVector(axis);
    const int32_t c = gfx::FixedCos(angle), s = gfx::FixedSin(angle);
    const int32_t t = 0x10000 - c;
    const int32_t x = k[0], y = k[1], z = k[2];
    return KitMatrix{
        c + Mul16(t, Mul16(x, x)),            Mul16(t, Mul16(x, y)) - Mul16(s, z), Mul16(t, Mul16(x, z)) + Mul16(s, y),
        Mul16(t, Mul16(x, y)) + Mul16(s, z),  c + Mul16(t, Mul16(y, y)),           Mul16(t, Mul16(y, z)) - Mul16(s, x),
        Mul16(t, Mul16(x, z)) - Mul16(s, y),  Mul16(t, Mul16(y, z)) + Mul16(s, x), c + Mul16(t, Mul16(z, z))};
}

KitMatrix KitMath::Transpose(const KitMatrix& m) {
    return KitMatrix{m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]};
}

KitMatrix KitMath::Product(const KitMatrix& a, const KitMatrix& b) {
    KitMatrix r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            int64_t sum = 0;
            for (int k = 0; k < 3; ++k) sum += static_cast<int64_t>(a[3 * i + k]) * b[3 * k + j];
            // Shifting the whole sum once loses less than shifting each term. Unlike Apply this
            // does not saturate, so entries must stay within 16.16 range.
            r[3 * i + j] = static_cast<int32_t>(sum >> 16);
        }
    return r;
}

KitVector KitMath::UnitVector(const KitVector& v) {
    const double x = v[0], y = v[1], z = v[2];
    const double len = std::sqrt(x * x + y * y + z * z);
    if (len == 0) return KitVector{0x10000, 0, 0};
    // Rounds to the nearest step: (3, 4, 0) has length 5 and gives 39322 and 52429, about 0.6 and
    // 0.8.
    auto unit = [len](double c) { return static_cast<int32_t>(std::floor(c / len * 65536.0 + 0.5)); };
    return KitVector{unit(x), unit(y), unit(z)};
}

}  // namespace kit
