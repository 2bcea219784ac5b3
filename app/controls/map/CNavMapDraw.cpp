// The map control's drawing: the finished map bitmap, the pan preview on white and the
// zoom rectangle's rubber band.
#include "app/controls/map/CNavMap.h"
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
        if (dragState_ == kPanning && !tapFlag_) {
            if (!drawnImage_ || IsPressed()) {
                gfx.SetForegroundColor(255, 255, 255);
                gfx.FilledRect(GetAbsXPos(), GetAbsoluteY(), GetAbsXPosREdge(), GetAbsoluteBottom());
                offsetX = dragOffsetX_;
                offsetY = dragOffsetY_;
            } else {
                EndGesture();
            }
        }
        DrawMap(offsetX, offsetY);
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

void CNavMap::DrawMap(int32_t offsetX, int32_t offsetY) {
    CGfxWrap& gfx = NavMapGfx();
    const MapBitmapHold hold;
    if (hold.Bitmap() != nullptr) {
        BlitOntoScreen(gfx, hold.Bitmap()->Bitmap(), FixAdd(GetAbsXPos(), offsetX) >> 16,
                       FixAdd(GetAbsoluteY(), offsetY) >> 16);
        return;
    }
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
