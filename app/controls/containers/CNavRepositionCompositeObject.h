#pragma once
// A composite that stacks its visible children in a row or a column, a fixed spacing
// apart, and takes the size of the stack. Hidden children take no room. The stacking runs
// only when its user calls RepositionElements after changing the children.
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"

class CNavRepositionCompositeObject : public CGUICompositeObject {
public:
    // Downwards from the top edge, upwards with the bottom edge kept, rightwards from the
    // left edge, leftwards with the right edge kept.
    enum Direction : int32_t { kDown = 0, kUp = 1, kRight = 2, kLeft = 3 };

    CNavRepositionCompositeObject();
    CNavRepositionCompositeObject(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                  CGUICompositeObject* parent, const int32_t& objectId, const int32_t& direction,
                                  const int32_t& spacing);

    // Any direction other than the four leaves everything where it is.
    virtual void RepositionElements();
    // Neither moves anything before the next RepositionElements.
    virtual void SetStackingDirection(const int32_t& direction) { direction_ = direction; }
    virtual void SetSpacing(const int32_t& spacing) { spacing_ = spacing; }
    int32_t GetStackingDirection() const { return direction_; }
    int32_t GetSpacing() const { return spacing_; }

    // Version, direction, spacing (scaled along the stacking axis), then the composite.
    void ReadFromStream() override;

private:
    struct Axis;
    // Child 0 at the leading edge, each further child after the previous visible one.
    void StackForwards(const Axis& axis);
    // The far edge kept: child 0 at it, each further child before the previous visible one.
    void StackBackwards(const Axis& axis);

    int32_t direction_ = kDown;
    int32_t spacing_ = 0;
};
