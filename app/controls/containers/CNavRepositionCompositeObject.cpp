#include "app/controls/containers/CNavRepositionCompositeObject.h"

#include "app/controls/base/ControlStream.h"
#include "app/shell/CConfigReader.h"

// The stacking works on one coordinate and one size; this names which.
struct CNavRepositionCompositeObject::Axis {
    int32_t (CGUIObject::*position)() const;
    void (CGUIObject::*setPosition)(const int32_t&);
    int32_t (CGUIObject::*size)() const;
    void (CGUICompositeObject::*setOwnSize)(const int32_t&);
};

namespace {

// Wraps as the sums do, so that streamed values cannot overflow.
int32_t StackSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

CNavRepositionCompositeObject::CNavRepositionCompositeObject() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {
    SetClickThrough(true);
}

CNavRepositionCompositeObject::CNavRepositionCompositeObject(const int32_t& x, const int32_t& y,
                                                             const int32_t& width, const int32_t& height,
                                                             CGUICompositeObject* parent, const int32_t& objectId,
                                                             const int32_t& direction, const int32_t& spacing)
    : CGUICompositeObject(x, y, width, height, parent, objectId), direction_(direction), spacing_(spacing) {
    SetClickThrough(true);
}

void CNavRepositionCompositeObject::ReadFromStream() {
    ReadControlVersion("CNavRepositionCompositeObject::ReadFromStream");
    direction_ = ReadControlInt();
    const int32_t spacing = ReadControlFixed();
    spacing_ = FixMul(spacing, (direction_ == kRight || direction_ == kLeft) ? GetScaleFactorX() : GetScaleFactorY());
    CGUICompositeObject::ReadFromStream();
}

void CNavRepositionCompositeObject::RepositionElements() {
    if (GetNumberOfChildren() == 0) return;
    static const Axis vertical{&CGUIObject::GetRelativeY, &CGUIObject::SetRelativeY, &CGUIObject::GetHeight,
                               &CGUICompositeObject::SetHeight};
    static const Axis horizontal{&CGUIObject::GetRelativeX, &CGUIObject::SetRelativeX, &CGUIObject::GetWidth,
                                 &CGUICompositeObject::SetWidth};
    switch (direction_) {
        case kDown: StackForwards(vertical); break;
        case kUp: StackBackwards(vertical); break;
        case kRight: StackForwards(horizontal); break;
        case kLeft: StackBackwards(horizontal); break;
        default: break;
    }
}

void CNavRepositionCompositeObject::StackForwards(const Axis& axis) {
    const int32_t count = GetNumberOfChildren();
    (GetChild(0)->*axis.setPosition)(0);
    int32_t total = 0;
    for (int32_t i = 1; i < count; ++i) {
        CGUIObject* previous = GetChild(i - 1);
        const int32_t previousAt = (previous->*axis.position)();
        if (previous->IsInvisible()) {
            (GetChild(i)->*axis.setPosition)(previousAt);
            continue;
        }
        const int32_t step = FixAdd((previous->*axis.size)(), spacing_);
        (GetChild(i)->*axis.setPosition)(FixAdd(previousAt, step));
        total = FixAdd(total, step);
    }
    CGUIObject* last = GetChild(count - 1);
    if (!last->IsInvisible()) total = FixAdd(total, (last->*axis.size)());
    (this->*axis.setOwnSize)(total);
}

void CNavRepositionCompositeObject::StackBackwards(const Axis& axis) {
    const int32_t count = GetNumberOfChildren();
    int32_t total = 0;
    for (int32_t i = 0; i < count; ++i) {
        CGUIObject* child = GetChild(i);
        if (!child->IsInvisible()) total = FixAdd(total, FixAdd((child->*axis.size)(), spacing_));
    }
    if (total > 0) total = StackSub(total, spacing_);
    // The far edge stays where it was.
    const int32_t farEdge = FixAdd((this->*axis.position)(), (this->*axis.size)());
    (this->*axis.setPosition)(StackSub(farEdge, total));
    (this->*axis.setOwnSize)(total);
    (GetChild(0)->*axis.setPosition)((this->*axis.size)());
    for (int32_t i = 1; i < count; ++i) {
        CGUIObject* previous = GetChild(i - 1);
        if (previous->IsInvisible()) {
            (GetChild(i)->*axis.setPosition)((previous->*axis.position)());
            continue;
        }
        const int32_t previousAt = StackSub((previous->*axis.position)(), (previous->*axis.size)());
        (previous->*axis.setPosition)(previousAt);
        (GetChild(i)->*axis.setPosition)(StackSub(previousAt, spacing_));
    }
    CGUIObject* last = GetChild(count - 1);
    if (!last->IsInvisible()) (last->*axis.setPosition)(StackSub((last->*axis.position)(), (last->*axis.size)()));
}
