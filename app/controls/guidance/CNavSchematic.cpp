#include "app/controls/guidance/CNavSchematic.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/controls/map/MapBitmapHold.h"
#include "app/shell/map/CMapControlManager.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrapeGML.h"
#include "gui/framework/ControlLabel.h"
#include "gui/framework/FixedPoint.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitTarget.h"

namespace {

constexpr uint32_t kSchematicBlitMode = kit::kModeBlitHonoursClip;  // 0x40000
constexpr uint8_t kSchematicOpaque = 255;

}  // namespace

CNavSchematic::CNavSchematic() = default;

CNavSchematic::~CNavSchematic() = default;

void CNavSchematic::SetBackgroundImage(int32_t imageId) { background_.Replace({imageId}); }
void CNavSchematic::SetOverlayImage(int32_t imageId) { overlay_.Replace({imageId}); }
void CNavSchematic::SetBarImages(int32_t emptyImageId, int32_t fullImageId) {
    bar_.Replace({emptyImageId, fullImageId});
}

void CNavSchematic::SetBarPosition(int32_t x, int32_t y) {
    barX_ = x;
    barY_ = y;
}

void CNavSchematic::SetSchematicArea(int32_t x, int32_t y, int32_t width, int32_t height) {
    areaX_ = x;
    areaY_ = y;
    areaWidth_ = width;
    areaHeight_ = height;
}

CGUIRect CNavSchematic::GetSchematicRect() const {
    const int32_t left = FixAdd(GetAbsXPos(), areaX_);
    const int32_t top = FixAdd(GetAbsoluteY(), areaY_);
    return CGUIRect(left, top, FixAdd(left, areaWidth_), FixAdd(top, areaHeight_));
}

void CNavSchematic::ReadFromStream() {
    ReadControlVersion("CNavSchematic::ReadFromStream");
    const int32_t background = ReadControlInt();
    const int32_t empty = ReadControlInt();
    const int32_t full = ReadControlInt();
    barX_ = ReadControlFixedX();
    barY_ = ReadControlFixedY();
    const int32_t count = ReadControlInt();
    // A count past 8 bits would never end the device's drawing loop.
    if (count < 0 || count > kMaxSegments) {
        ThrowControlError("CNavSchematic::ReadFromStream: The bar segment count " + CGUIString(count) +
                          " is outside 0 to 255.\n");
    }
    segmentCount_ = count;
    barPercent_ = ReadControlInt();
    areaX_ = ReadControlFixedX();
    areaY_ = ReadControlFixedY();
    areaWidth_ = ReadControlFixedX();
    areaHeight_ = ReadControlFixedY();
    const int32_t overlay = ReadControlInt();
    background_.Replace({background});
    bar_.Replace({empty, full});
    overlay_.Replace({overlay});
    source_ = ReadControlInt();
    secondText_ = LoadOwnedLabel(this);
    CGUIButton::ReadFromStream();
}

bool CNavSchematic::DoDraw() {
    try {
        CGfxWrap* gfx = CGfxWrap::GetInstance();
        if (gfx == nullptr) throw CGUIException();
        if (background_[0] != 0) BlitOverObject(background_[0], *this);
        DrawPicture(*gfx);
        DrawBar(*gfx);
        DrawLabel();
        if (secondText_) secondText_->Draw();
    } catch (...) {
        LogControlError("CNavSchematic::DoDraw: Problem with blitting images! Not set or image not loaded?.\n");
    }
    return true;
}

void CNavSchematic::DrawPicture(CGfxWrap& gfx) {
    const CGUIRect area = GetSchematicRect();
    if (overlay_[0] != 0) {
        gfx.BlitImg(overlay_[0], area.GetX1(), area.GetY1(), areaWidth_, areaHeight_, true, kSchematicOpaque);
        return;
    }
    if (source_ != kMainSource && source_ != kSecondarySource) return;
    const bool main = source_ == kMainSource;
    // Released when the hold goes, also when the blit below throws.
    const MapBitmapHold hold(main ? MapBitmapHold::Source::MainSchematic : MapBitmapHold::Source::SecondarySchematic);
    ScreenRect drawn;
    if (const CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) {
        static_cast<void>(main ? manager->GetMainSchematicRect(drawn) : manager->GetSecondarySchematicRect(drawn));
    }
    if (hold.Bitmap() == nullptr || hold.Mask() == nullptr || drawn == ScreenRect{}) return;
    auto* screen = dynamic_cast<CGfxWrapeGML*>(&gfx);
    kit::KitTarget* target = screen != nullptr ? screen->ScreenTarget() : nullptr;
    if (target == nullptr ||
        !target->StretchblitAlpha(hold.Bitmap()->Bitmap(), *hold.Mask(), drawn.right - drawn.left,
                                  drawn.bottom - drawn.top, 0, 0, areaWidth_ >> 16, areaHeight_ >> 16,
                                  area.GetX1() >> 16, area.GetY1() >> 16, kSchematicBlitMode, kSchematicOpaque)) {
        throw CGUIException();
    }
}

void CNavSchematic::DrawBar(CGfxWrap& gfx) {
    const int32_t empty = bar_[0];
    const int32_t full = bar_[1];
    if (empty == 0 || full == 0 || barHidden_) return;
    const int64_t filled = int64_t{segmentCount_} * barPercent_ / 100;
    // The step is the empty segment's height as stored, not scaled.
    const int64_t step = int64_t{gfx.GetImgHeight(empty)} << 16;
    const int32_t x = FixAdd(GetAbsXPos(), barX_);
    const int64_t top = int64_t{GetAbsoluteY()} + barY_;
    for (int32_t i = 1; i <= segmentCount_; ++i) {
        const int32_t image = i <= filled ? full : empty;
        const int32_t y = static_cast<int32_t>(top + (segmentCount_ - i) * step);
        gfx.BlitImg(image, x, y, ScaledPixelsX(gfx.GetImgWidth(image)), ScaledPixelsY(gfx.GetImgHeight(image)), true,
                    kSchematicOpaque);
    }
}
