// The map control's drawing: the finished map bitmap, the pan preview on white and the
// zoom rectangle's rubber band.
#include "app/controls/map/CNavMap.h"

#include <algorithm>

#include "app/controls/map/MapBitmapHold.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGfxWrapeGML.h"
#include "gui/framework/FixedPoint.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitTarget.h"

namespace {

constexpr uint32_t kNavMapBlitMode = kit::kModeBlitHonoursClip;  // 0x40000
constexpr uint8_t kNavMapOpaque = 255;
constexpr uint8_t kNavMapNoBitmapGrey = 200;
// The white outline lies this far to the lower right of the black one.
constexpr int32_t kNavMapBandShadow = 0x20000;
constexpr uint32_t kNavMapWhite = 0xFFFFFF;

CGfxWrap& NavMapGfx() {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    if (gfx == nullptr) throw CGUIException();
    return *gfx;
}

// The bitmap onto the wrapper's screen at whole pixels (x, y), cut to the clip rectangle.
void BlitOntoScreen(CGfxWrap& gfx, const kit::KitBitmap& bitmap, int32_t x, int32_t y) {
    auto* screen = dynamic_cast<CGfxWrapeGML*>(&gfx);
    kit::KitTarget* target = screen != nullptr ? screen->ScreenTarget() : nullptr;
    if (target == nullptr ||
        !target->Blit(bitmap, bitmap.Width(), bitmap.Height(), 0, 0, x, y, kNavMapBlitMode, kNavMapOpaque)) {
        throw CGUIException();
    }
}

bool Whole(int32_t value) { return (value & 0xFFFF) == 0; }

// The white of the pan preview wherever the shifted bitmap at (x, y) leaves R uncovered:
// the same pixels as a fill of all of R under the opaque blit, without drawing them twice.
void FillAroundBitmap(CGfxWrap& gfx, const CGUIRect& r, int32_t x, int32_t y, const kit::KitBitmap& bitmap) {
    gfx.SetForegroundColor(255, 255, 255);
    const int64_t left = r.GetX1() >> 16, top = r.GetY1() >> 16, right = r.GetX2() >> 16, bottom = r.GetY2() >> 16;
    const int64_t coveredTop = std::clamp<int64_t>(y, top, bottom);
    const int64_t coveredBottom = std::clamp<int64_t>(int64_t{y} + bitmap.Height(), coveredTop, bottom);
    const int64_t coveredLeft = std::clamp<int64_t>(x, left, right);
    const int64_t coveredRight = std::clamp<int64_t>(int64_t{x} + bitmap.Width(), coveredLeft, right);
    const auto fill = [&gfx](int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
        if (x2 > x1 && y2 > y1) {
            gfx.FilledRect(static_cast<int32_t>(x1 << 16), static_cast<int32_t>(y1 << 16),
                           static_cast<int32_t>(x2 << 16), static_cast<int32_t>(y2 << 16));
        }
    };
    fill(left, top, right, coveredTop);
    fill(left, coveredBottom, right, bottom);
    fill(left, coveredTop, coveredLeft, coveredBottom);
    fill(coveredRight, coveredTop, right, coveredBottom);
}

}  // namespace

void CNavMap::EndGesture() {
    dragging_ = false;
    SetDragOffset(0, 0);
    dragState_ = kIdle;
    drawnImage_ = false;
}

bool CNavMap::DoDraw() {
    if (alwaysDraw_) drawnImage_ = true;
    try {
        CGfxWrap& gfx = NavMapGfx();
        gfx.SetCliprect(GetAbsoluteRect());
        int32_t offsetX = 0;
        int32_t offsetY = 0;
        bool preview = false;
        if (dragState_ == kPanning && !tapFlag_) {
            if (!drawnImage_ || IsPressed()) {
                preview = true;
                offsetX = dragOffsetX_;
                offsetY = dragOffsetY_;
            } else {
                EndGesture();
            }
        }
        DrawMap(offsetX, offsetY, preview);
        if (dragState_ == kZoomRectangle) {
            if (drawnImage_ && !IsPressed()) {
                EndGesture();
            } else {
                DrawRubberBand();
            }
        }
        return true;
    } catch (...) {
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ", "CNavMap::DoDraw: Problem with blitting images! Not set or standard image not loaded.\n"));
        return false;
    }
}

void CNavMap::DrawMap(int32_t offsetX, int32_t offsetY, bool preview) {
    CGfxWrap& gfx = NavMapGfx();
    const CGUIRect r(GetAbsXPos(), GetAbsoluteY(), GetAbsXPosREdge(), GetAbsoluteBottom());
    const bool wholePixels = Whole(r.GetX1()) && Whole(r.GetY1()) && Whole(r.GetX2()) && Whole(r.GetY2());
    const MapBitmapHold hold;
    if (hold.Bitmap() != nullptr) {
        const kit::KitBitmap& bitmap = hold.Bitmap()->Bitmap();
        const int32_t x = FixAdd(GetAbsXPos(), offsetX) >> 16;
        const int32_t y = FixAdd(GetAbsoluteY(), offsetY) >> 16;
        if (preview && wholePixels) {
            FillAroundBitmap(gfx, r, x, y, bitmap);
        } else if (preview) {
            gfx.SetForegroundColor(255, 255, 255);
            gfx.FilledRect(GetAbsXPos(), GetAbsoluteY(), GetAbsXPosREdge(), GetAbsoluteBottom());
        }
        BlitOntoScreen(gfx, bitmap, x, y);
        return;
    }
    // The grey covers the preview's white.
    gfx.SetForegroundColor(kNavMapNoBitmapGrey, kNavMapNoBitmapGrey, kNavMapNoBitmapGrey);
    gfx.FilledRect(GetAbsXPos(), GetAbsoluteY(), GetAbsXPosREdge(), GetAbsoluteBottom());
}

void CNavMap::DrawRubberBand() {
    CGfxWrap& gfx = NavMapGfx();
    const int32_t x2 = FixAdd(dragStartX_, dragOffsetX_);
    const int32_t y2 = FixAdd(dragStartY_, dragOffsetY_);
    gfx.SetForegroundColor(0, 0, 0);
    gfx.Rect(dragStartX_, dragStartY_, x2, y2);
    gfx.SetForegroundColor(kNavMapWhite);
    gfx.Rect(FixAdd(dragStartX_, kNavMapBandShadow), FixAdd(dragStartY_, kNavMapBandShadow),
             FixAdd(x2, kNavMapBandShadow), FixAdd(y2, kNavMapBandShadow));
}
