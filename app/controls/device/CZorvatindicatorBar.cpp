/*
 * Shows a position as a run of equal segments or as a single marker. The direction decides two
 * things, whether the bar is a row or a column and from which end it fills, and SetPosition and
 * DoDraw must agree on the second. position_ holds a segment index, not the value passed in.
 * Coordinates are computed in 64 bits and pinned to 32 just before drawing.
 */
#include "app/controls/device/CZorvatindicatorBar.h"

#include <algorithm>
#include <cstdint>

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/shell/CConfigReader.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/FixedPoint.h"

namespace {

constexpr int32_t kIndicatorLastDirection = 3;

bool IndicatorCountsFromEnd(int32_t direction) { return direction == 1 || direction == 3; }
bool IndicatorIsColumn(int32_t direction) { return direction == 2 || direction == 3; }

// Sizes and spacing come from the dialog file: offsets are summed wide and pinned to the
// 16.16 range, so a huge spacing puts a segment off screen instead of overflowing.
int32_t IndicatorPinned(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// 16.16 pixels; 0 for no image, and without a graphics wrapper.
int32_t IndicatorImageSize(int32_t imageId, int32_t (CGfxWrap::*size)(const int32_t&)) {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (imageId == 0 || gfx == nullptr) return 0;
    // Widened before scaling to 16.16, since a size of 32768 pixels or more would overflow 32
    // bits.
    return IndicatorPinned(int64_t{(gfx->*size)(imageId)} * 0x10000);
}

}  // namespace

CZorvatindicatorBar::CZorvatindicatorBar() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

void CZorvatindicatorBar::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    ReadControlVersionBlankEnd("CZorvatindicatorBar::ReadFromStream");
    const int32_t count = reader.ReadShort();
    if (count < 0 || count > kMaxSegments) {
        ThrowControlError("CZorvatindicatorBar::ReadFromStream: The segment count " + CGUIString(count) +
                          " lies outside 0 to 64.\n");
    }
    const auto images = ReadImageIds<3>();
    const int32_t spacing = reader.ReadInt();
    const int32_t position = reader.ReadShort();
    const int32_t spare = reader.ReadInt();
    const int32_t direction = reader.ReadInt();
    if (direction < 0 || direction > kIndicatorLastDirection) {
        ThrowControlError("CZorvatindicatorBar::ReadFromStream: The direction " + CGUIString(direction) +
                          " lies outside 0 to 3.\n");
    }
    const bool fill = reader.ReadBool("Fill");
    CGUICompositeObject::ReadFromStream();
    // Nothing is stored until both range checks and the composite's read have passed, so a bad
    // dialog leaves the fields as they were.
    segmentCount_ = static_cast<int16_t>(count);
    spacing_ = spacing;
    // Stored as read: unlike in SetPosition, the value is not reversed for directions 0 and 2, nor
    // limited.
    position_ = static_cast<int16_t>(position);
    spare_ = spare;
    direction_ = direction;
    fill_ = fill;
    images_.Replace(images);
    // Sizes are taken once here, after the images have been replaced; DoDraw relies on these
    // stored values, so changing images_ elsewhere would mean measuring again.
    segmentHeight_ = IndicatorImageSize(images_[0], &CGfxWrap::GetImgHeight);
    segmentWidth_ = IndicatorImageSize(images_[0], &CGfxWrap::GetImgWidth);
    secondHeight_ = IndicatorImageSize(images_[1], &CGfxWrap::GetImgHeight);
    secondWidth_ = IndicatorImageSize(images_[1], &CGfxWrap::GetImgWidth);
}

void CZorvatindicatorBar::SetPosition(int16_t value) {
    // Without segments last would be -1, and clamp needs a lower bound that does not exceed the
    // upper one.
    if (segmentCount_ == 0) return;
    const int32_t last = segmentCount_ - 1;
    const int32_t limited = std::clamp<int32_t>(value, 0, last);
    // With 10 segments and value 3, directions 1 and 3 store 3 and directions 0 and 2 store 6. A
    // filled bar then draws 9 down to 3 or 0 up to 6, seven segments either way. A larger value
    // therefore shows fewer segments.
    position_ = static_cast<int16_t>(IndicatorCountsFromEnd(direction_) ? limited : last - limited);
}

bool CZorvatindicatorBar::DoDraw() {
    const int32_t p = position_;
    // A position from the dialog file beyond the bar draws nothing rather than a segment
    // outside it.
    if (p < 0 || p >= segmentCount_) return true;
    const int64_t x = GetAbsXPos();
    const int64_t y = GetAbsoluteY();
    // Multiplied rather than shifted, because the spacing can be negative.
    const int64_t spacing = static_cast<int64_t>(spacing_) * 0x10000;
    const bool column = IndicatorIsColumn(direction_);
    // Draws segment i along the bar's axis; the other coordinate stays at the control's origin.
    const auto at = [&](int64_t i) {
        if (column) {
            DrawSegment(IndicatorPinned(x), IndicatorPinned(y + i * (segmentHeight_ + spacing)));
        } else {
            DrawSegment(IndicatorPinned(x + i * (segmentWidth_ + spacing)), IndicatorPinned(y));
        }
    };
    if (fill_) {
        // The run goes from the bar's starting end up to and including segment p, so a valid
        // position shows at least one segment.
        if (IndicatorCountsFromEnd(direction_)) {
            for (int32_t i = segmentCount_ - 1; i >= p; --i) at(i);
        } else {
            for (int32_t i = 0; i <= p; ++i) at(i);
        }
    } else if (column) {
        // The lone column marker has p + 1 spacings above it, scaled by the vertical factor. For p
        // = 2, spacing 4, height 10 and factor 1 it sits 20 + 12 = 32 pixels down, whereas a
        // filled run puts segment 2 at 28.
        const int64_t spacingTerms = FixMul(IndicatorPinned(spacing + p * spacing), GetScaleFactorY());
        DrawSegment(IndicatorPinned(x), IndicatorPinned(y + int64_t{p} * segmentHeight_ + spacingTerms));
    } else {
        at(p);
    }
    return true;
}

void CZorvatindicatorBar::DrawSegment(int32_t x, int32_t y) { CGfxWrap::GetInstance()->BlitImg(images_[0], x, y); }
