#include "platform/gfx/FixedTrig.h"

#include <cmath>
#include <cstdint>

namespace gfx {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Taylor series on [-pi/4, pi/4]: only IEEE additions and products, so the result does
// not depend on the C library.
double SinKernel(double x) {
    const double x2 = x * x;
    return x * (1.0 - x2 / 6.0 * (1.0 - x2 / 20.0 * (1.0 - x2 / 42.0 * (1.0 - x2 / 72.0 * (1.0 - x2 / 110.0)))));
}
double CosKernel(double x) {
    const double x2 = x * x;
    return 1.0 - x2 / 2.0 * (1.0 - x2 / 12.0 * (1.0 - x2 / 30.0 * (1.0 - x2 / 56.0 * (1.0 - x2 / 90.0))));
}

// Sine of an angle in [0, 2pi).
double SinReduced(double x) {
    const int quadrant = static_cast<int>(std::floor((x + kPi / 4) / (kPi / 2)));
    const double r = x - quadrant * (kPi / 2);
    switch (quadrant & 3) {
        case 0: return SinKernel(r);
        case 1: return CosKernel(r);
        case 2: return -SinKernel(r);
        default: return -CosKernel(r);
    }
}

int32_t ToFixedRounded(double v) { return static_cast<int32_t>(std::floor(v * 65536.0 + 0.5)); }

// -1 when the angle is not one of the four exact ones, else its quarter turn.
int ExactQuarter(int32_t radians) {
    int64_t r = static_cast<int64_t>(radians) % kFixedTwoPi;
    if (r < 0) r += kFixedTwoPi;
    switch (r) {
        case 0: return 0;
        case kFixedPiHalf: return 1;
        case kFixedPi: return 2;
        case kFixedThreePiHalf: return 3;
        default: return -1;
    }
}

double ReduceRadians(int32_t radians) {
    double x = std::fmod(radians / 65536.0, 2 * kPi);
    if (x < 0) x += 2 * kPi;
    return x;
}

}  // namespace

int32_t FixedSin(int32_t radians) {
    // Odd: negative angles mirror positive ones, so -pi/2 is exact too.
    if (radians < 0) return radians == INT32_MIN ? -FixedSin(INT32_MAX) : -FixedSin(-radians);
    static constexpr int32_t kExact[4] = {0, 0x10000, 0, -0x10000};
    const int q = ExactQuarter(radians);
    if (q >= 0) return kExact[q];
    return ToFixedRounded(SinReduced(ReduceRadians(radians)));
}

int32_t FixedCos(int32_t radians) {
    if (radians < 0) return FixedCos(radians == INT32_MIN ? INT32_MAX : -radians);
    static constexpr int32_t kExact[4] = {0x10000, 0, -0x10000, 0};
    const int q = ExactQuarter(radians);
    if (q >= 0) return kExact[q];
    double x = ReduceRadians(radians) + kPi / 2;
    if (x >= 2 * kPi) x -= 2 * kPi;
    return ToFixedRounded(SinReduced(x));
}

}  // namespace gfx
