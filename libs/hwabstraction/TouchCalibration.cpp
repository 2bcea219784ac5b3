/*
 * Fits an affine map from raw touch points to screen points and stores it. CalibrateTouchscreen
 * reads one touch for each target, passes both sets to FitTouchCalibration and stores the map only
 * when the fit succeeds.
 */
#include "libs/hwabstraction/TouchCalibration.h"

#include <cmath>

namespace hwabstraction {

namespace {

// Relative size below which the spread of the raw points counts as flat (collinear).
constexpr double kFlatness = 1e-9;

}  // namespace

std::optional<platform::TouchCalibration> FitTouchCalibration(
    const std::array<platform::TouchPoint, kCalibrationTargets>& screen,
    const std::array<platform::TouchPoint, kCalibrationTargets>& raw) {
    // Centred on the means, the least-squares fit of each screen axis is a 2 x 2 system.
    double mx = 0, my = 0, msx = 0, msy = 0;
    for (size_t i = 0; i < kCalibrationTargets; ++i) {
        mx += raw[i].x;
        my += raw[i].y;
        msx += screen[i].x;
        msy += screen[i].y;
    }
    const double n = static_cast<double>(kCalibrationTargets);
    mx /= n;
    my /= n;
    msx /= n;
    msy /= n;
    double sxx = 0, syy = 0, sxy = 0, sxu = 0, syu = 0, sxv = 0, syv = 0;
    for (size_t i = 0; i < kCalibrationTargets; ++i) {
        const double x = raw[i].x - mx;
        const double y = raw[i].y - my;
        const double u = screen[i].x - msx;
        const double v = screen[i].y - msy;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
        sxu += x * u;
        syu += y * u;
        sxv += x * v;
        syv += y * v;
    }
    const double det = sxx * syy - sxy * sxy;
    // Comparing det with sxx * syy makes the test independent of the panel's units. Raw points on
    // y = 2x with sxx = 10 give syy = 40 and sxy = 20, so det = 400 - 400 = 0 and there is no map.
    // The negated comparison also rejects NaN.
    if (!(det > kFlatness * sxx * syy) || sxx <= 0 || syy <= 0) return std::nullopt;
    platform::TouchCalibration c;
    // Cramer's rule for a * sxx + b * sxy = sxu and a * sxy + b * syy = syu. With sxy = 0, sxx =
    // 1000 and sxu = 100, a is 0.1.
    c.a = (sxu * syy - syu * sxy) / det;
    c.b = (syu * sxx - sxu * sxy) / det;
    // The offset makes the raw mean land on the screen mean.
    c.c = msx - c.a * mx - c.b * my;
    c.d = (sxv * syy - syv * sxy) / det;
    c.e = (syv * sxx - sxv * sxy) / det;
    c.f = msy - c.d * mx - c.e * my;
    // Determinant of the linear part; near 0 the map would squeeze the panel onto a line and could
    // not be inverted.
    const double linear = c.a * c.e - c.b * c.d;
    if (!std::isfinite(linear) || std::fabs(linear) < 1e-12 || !std::isfinite(c.c) || !std::isfinite(c.f)) {
        return std::nullopt;
    }
    return c;
}

}  // namespace hwabstraction

inline namespace hwzorvat {

bool CalibrateTouchscreen() {
    const auto targets = hwabstraction::CalibrationTargets();
    std::array<platform::TouchPoint, hwabstraction::kCalibrationTargets> readings{};
    for (size_t i = 0; i < targets.size(); ++i) {
        // The fit pairs points by index, so reading i must belong to target i.
        if (!platform::ReadTouchCalibrationPoint(targets[i], hwabstraction::kCalibrationTouchTimeoutMs,
                                                 &readings[i])) {
            return false;
        }
    }
    const auto calibration = hwabstraction::FitTouchCalibration(targets, readings);
    return calibration && platform::StoreTouchCalibration(*calibration);
}

}  // namespace hwzorvat
