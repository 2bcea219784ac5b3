#pragma once
// A pixel rectangle, half-open: [left, right) x [top, bottom).
#include <algorithm>
#include <climits>
#include <cstdint>

namespace gfx {

struct IntRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    // Far corners past the 32-bit range stop at its end.
    static constexpr IntRect FromSize(int32_t x, int32_t y, int32_t w, int32_t h) {
        return IntRect{x, y, Saturate(int64_t{x} + w), Saturate(int64_t{y} + h)};
    }
    static constexpr int32_t Saturate(int64_t v) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    }
    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    constexpr IntRect Intersect(const IntRect& o) const {
        IntRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
        if (r.IsEmpty()) return IntRect{};
        return r;
    }
    constexpr bool operator==(const IntRect&) const = default;
};

// A point in 16.16 pixels; integer values are pixel centres.
struct Point16 {
    int32_t x = 0;
    int32_t y = 0;
    constexpr bool operator==(const Point16&) const = default;
};

}  // namespace gfx
