/*
 * Keeps a rectangle's corners ordered and combines rectangles corner by corner. The valid flag is
 * looked at before the corners: an invalid operand makes an intersection invalid, while a union
 * then takes the other operand.
 */
#include "gui/framework/CGUIRect.h"

#include <algorithm>
#include <utility>

CGUIRect::CGUIRect(const int32_t& x1, const int32_t& y1, const int32_t& x2, const int32_t& y2)
    : x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
    Normalise();
    valid_ = GetWidth() > 0 && GetHeight() > 0;
}

void CGUIRect::Normalise() {
    if (IsNormalised()) return;
    if (x2_ < x1_) std::swap(x1_, x2_);
    if (y2_ < y1_) std::swap(y1_, y2_);
}

bool CGUIRect::Overlaps(const CGUIRect& other) const {
    if (!valid_ || !other.valid_) return false;
    const auto before = [](int32_t a1, int32_t a2, int32_t b1) { return a1 < b1 && a2 < b1; };
    if (before(x1_, x2_, other.x1_) || before(other.x1_, other.x2_, x1_)) return false;
    if (before(y1_, y2_, other.y1_) || before(other.y1_, other.y2_, y1_)) return false;
    return true;
}

void CGUIRect::Intersect(const CGUIRect& other) {
    if (!valid_) return;
    if (!other.valid_) {
        valid_ = false;
        return;
    }
    x1_ = std::max(x1_, other.x1_);
    y1_ = std::max(y1_, other.y1_);
    x2_ = std::min(x2_, other.x2_);
    y2_ = std::min(y2_, other.y2_);
    // Disjoint inputs leave the corners crossed: x from 0 to 10 against 12 to 20 gives 12 to 10,
    // which resets to the invalid default. Against 10 to 20 it gives 10 to 10, which stays valid.
    if (!IsNormalised()) *this = CGUIRect();
}

void CGUIRect::Union(const CGUIRect& other) {
    if (!other.valid_) return;
    if (!valid_) {
        *this = other;
        return;
    }
    x1_ = std::min(x1_, other.x1_);
    y1_ = std::min(y1_, other.y1_);
    x2_ = std::max(x2_, other.x2_);
    y2_ = std::max(y2_, other.y2_);
}
