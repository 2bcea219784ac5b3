#include "gui/framework/behaviours/CGUIAnchorLayouter.h"

#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/FixedPoint.h"

namespace {

int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

// One axis of a relayout. Returns the new position and size through the references.
struct AxisLayout {
    bool nearAnchor;  // top or left
    bool farAnchor;   // bottom or right
    int32_t parentSize;
    int32_t lastParentSize;
    int32_t farMargin;
};

void LayOutAxis(const AxisLayout& axis, int32_t& position, int32_t& size) {
    if (axis.nearAnchor && axis.farAnchor) {
        size = Sub(Sub(axis.parentSize, position), axis.farMargin);
    } else if (axis.farAnchor) {
        position = Sub(Sub(axis.parentSize, size), axis.farMargin);
    } else if (!axis.nearAnchor && axis.lastParentSize != 0) {
        // Without a size to scale from, the axis stays as it is.
        position = FixMul(position, FixDiv(axis.parentSize, axis.lastParentSize));
    }
}

}  // namespace

CGUIAnchorLayouter::CGUIAnchorLayouter(CGUIObject* owner) : CGUILayouter(owner) {
    if (!owner) return;
    TakeMargins();
    // An owner without a parent has nothing to keep its place in.
    if (CGUIObject* parent = owner->GetParent()) {
        lastParentWidth_ = parent->GetWidth();
        lastParentHeight_ = parent->GetHeight();
    }
}

void CGUIAnchorLayouter::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    const bool right = reader.ReadBool();
    const bool left = reader.ReadBool();
    const bool bottom = reader.ReadBool();
    const bool top = reader.ReadBool();
    SetAnchors(top, bottom, left, right);
}

void CGUIAnchorLayouter::SetAnchors(bool top, bool bottom, bool left, bool right) {
    anchors_ = static_cast<uint8_t>((top ? kTop : 0) | (bottom ? kBottom : 0) | (left ? kLeft : 0) |
                                    (right ? kRight : 0));
    TakeMargins();
}

void CGUIAnchorLayouter::TakeMargins() {
    CGUIObject* owner = GetObject();
    if (!owner || !owner->GetParent()) return;
    const CGUIObject* parent = owner->GetParent();
    bottomMargin_ = Sub(Sub(parent->GetHeight(), owner->GetHeight()), owner->GetRelativeY());
    rightMargin_ = Sub(Sub(parent->GetWidth(), owner->GetWidth()), owner->GetRelativeX());
}

void CGUIAnchorLayouter::Relayout() {
    CGUIObject* owner = GetObject();
    if (!owner || !owner->GetParent()) return;
    const int32_t width = owner->GetParent()->GetWidth();
    const int32_t height = owner->GetParent()->GetHeight();

    int32_t y = owner->GetRelativeY();
    int32_t h = owner->GetHeight();
    LayOutAxis({(anchors_ & kTop) != 0, (anchors_ & kBottom) != 0, height, lastParentHeight_, bottomMargin_}, y, h);
    int32_t x = owner->GetRelativeX();
    int32_t w = owner->GetWidth();
    LayOutAxis({(anchors_ & kLeft) != 0, (anchors_ & kRight) != 0, width, lastParentWidth_, rightMargin_}, x, w);

    // The plain setters: no invalidation, and a composite owner's children stay as they are.
    owner->SetRelativeY(y);
    owner->CGUIObject::SetHeight(h);
    owner->SetRelativeX(x);
    owner->CGUIObject::SetWidth(w);
    lastParentWidth_ = width;
    lastParentHeight_ = height;
}
