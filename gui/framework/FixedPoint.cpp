/*
 * Converts through double, which holds the scaled float exactly: 1.5 gives 98304.
 */
#include "gui/framework/FixedPoint.h"

#include <cmath>
#include <limits>

int32_t FloatToFixed(float value) {
    const double scaled = static_cast<double>(value) * 65536.0;
    // NaN fails both range tests below and would reach the cast.
    if (std::isnan(scaled)) return 0;
    if (scaled >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (scaled <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(scaled);
}
