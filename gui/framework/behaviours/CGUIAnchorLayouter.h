#pragma once
// Keeps its owner anchored to edges of the owner's parent when the parent changes size:
// fixed margins to anchored bottom and right edges, stretched between two opposite
// anchors, scaled with the parent on an axis without anchors.
#include <cstdint>

#include "gui/framework/CGUILayouter.h"

class CGUIAnchorLayouter : public CGUILayouter {
public:
    static constexpr uint8_t kTop = 1;
    static constexpr uint8_t kBottom = 2;
    static constexpr uint8_t kLeft = 4;
    static constexpr uint8_t kRight = 8;

    // With an owner, the margins and the last parent size come from its geometry.
    explicit CGUIAnchorLayouter(CGUIObject* owner = nullptr);

    // Right, left, bottom, top as four flags; no class version.
    void ReadFromStream() override;
    // Moves or resizes the owner for its parent's present size; the owner's area is not
    // invalidated and its children are not laid out.
    void Relayout() override;
    // Also takes the margins again from the owner (the last parent size stays).
    void SetAnchors(bool top, bool bottom, bool left, bool right);

    uint8_t GetAnchors() const { return anchors_; }
    int32_t GetBottomMargin() const { return bottomMargin_; }
    int32_t GetRightMargin() const { return rightMargin_; }

private:
    void TakeMargins();

    int32_t bottomMargin_ = 0;
    int32_t rightMargin_ = 0;
    int32_t lastParentHeight_ = 0;
    int32_t lastParentWidth_ = 0;
    uint8_t anchors_ = 0;
};
