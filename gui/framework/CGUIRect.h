#pragma once
// An axis-parallel screen area in absolute 16.16 coordinates. A rectangle whose valid flag
// is clear stands for no area.
#include <cstdint>

class CGUIRect {
public:
    CGUIRect() = default;
    // Normalises the corners; valid when width and height are both greater than 0.
    CGUIRect(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2);
    CGUIRect(const CGUIRect& other) = default;
    CGUIRect& operator=(const CGUIRect& other) = default;

    void Normalise();
    bool IsNormalised() const { return x2_ >= x1_ && y2_ >= y1_; }
    bool IsValid() const { return valid_; }
    // Differences wrap at 32 bits as on the device.
    int32_t GetWidth() const { return Difference(x2_, x1_); }
    int32_t GetHeight() const { return Difference(y2_, y1_); }
    int32_t GetX1() const { return x1_; }
    int32_t GetY1() const { return y1_; }
    int32_t GetX2() const { return x2_; }
    int32_t GetY2() const { return y2_; }

    // Rectangles that only touch along an edge overlap.
    bool Overlaps(const CGUIRect& other) const;
    // An intersection of zero width or height stays valid.
    void Intersect(const CGUIRect& other);
    void Union(const CGUIRect& other);

    bool operator==(const CGUIRect& other) const = default;

private:
    static int32_t Difference(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    }

    bool valid_ = false;
    int32_t x1_ = 0;
    int32_t y1_ = 0;
    int32_t x2_ = 0;
    int32_t y2_ = 0;
};
