#pragma once
// A row or column of equal segments (one picture repeated) showing a position: a filled
// run of segments, or with fill off a single marker. Directions 0 (row) and 2 (column)
// grow from the first segment, 1 (row) and 3 (column) from the last. Position -1 shows
// nothing.
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/controls/HeldImages.h"

class CZorvatindicatorBar : public CGUICompositeObject {
public:
    static constexpr int32_t kMaxSegments = 64;
    static constexpr int32_t kNoPosition = -1;

    // No segments, position -1, no images, spacing 0, direction 0, fill off.
    CZorvatindicatorBar();

    // Version, segment count, the segment, second and third image, spacing, position, a
    // kept int, direction, fill flag, then the composite. A segment count outside 0..64 or
    // a direction outside 0..3 logs and throws.
    void ReadFromStream() override;
    // Draws the segments, then the composite's children.
    bool DoDraw() override;

    virtual int16_t GetPosition() const { return position_; }
    // The value counted from the bar's start, limited to 0..count - 1; stored reversed for
    // directions 0 and 2. No redraw. A bar without segments keeps showing nothing.
    virtual void SetPosition(int16_t value);

    int32_t GetSegmentCount() const { return segmentCount_; }
    int32_t GetDirection() const { return direction_; }
    bool IsFilled() const { return fill_; }
    int32_t GetSegmentImage() const { return images_[0]; }

private:
    void DrawSegment(int32_t x, int32_t y);

    int16_t segmentCount_ = 0;
    HeldImages<3> images_;  // segment, second, third: only the segment is drawn
    int32_t spacing_ = 0;   // pixels
    int16_t position_ = kNoPosition;
    int32_t spare_ = 0;
    int32_t direction_ = 0;
    bool fill_ = false;
    // 16.16 pixels from the graphics wrapper.
    int32_t segmentHeight_ = 0;
    int32_t segmentWidth_ = 0;
    int32_t secondHeight_ = 0;
    int32_t secondWidth_ = 0;
};
