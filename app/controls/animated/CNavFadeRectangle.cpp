#include "app/controls/animated/CNavFadeRectangle.h"

#include <algorithm>

#include "app/controls/animated/AnimationSteps.h"
#include "app/controls/base/ControlStream.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"

CNavFadeRectangle::CNavFadeRectangle() {
    overlay_.Replace({kOverlayImage});
    StoreFocussable(false);
}

CNavFadeRectangle::CNavFadeRectangle(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                     CGUICompositeObject* parent, const int32_t& objectId,
                                     const int32_t& targetAlpha, const int32_t& fadeDurationMs)
    : CGUIObject(x, y, width, height, parent, objectId), fadeDurationMs_(fadeDurationMs) {
    SetDisabled(true);
    SetInvisible(true);
    SetTargetAlpha(targetAlpha);
    overlay_.Replace({kOverlayImage});
    StoreFocussable(false);
}

CNavFadeRectangle::~CNavFadeRectangle() { StopAnimating(this); }

// The interval divides by the target, so a target whose low byte is 0 would divide by 0.
void CNavFadeRectangle::SetTargetAlpha(int32_t value) {
    const uint8_t alpha = static_cast<uint8_t>(value & 0xFF);
    if (alpha == 0) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", CGUIString("CNavFadeRectangle: Defective target alpha. Target alpha = ") + CGUIString(value) +
                           ".\n");
    }
    targetAlpha_ = alpha;
}

void CNavFadeRectangle::ReadFromStream() {
    ReadControlVersion("CNavFadeRectangle::ReadFromStream");
    SetTargetAlpha(CGUIStreamReader::GetInstance()->ReadShort());
    fadeDurationMs_ = ReadControlInt();
    CGUIObject::ReadFromStream();
}

int32_t CNavFadeRectangle::GetIntervalMs() const { return targetAlpha_ == 0 ? 0 : fadeDurationMs_ / targetAlpha_; }

void CNavFadeRectangle::FadeIn() {
    if (shown_) return;
    currentAlpha_ = 0;
    shown_ = true;
    SetInvisible(false);
    StartAnimating(this, GetIntervalMs());
}

void CNavFadeRectangle::FadeOut() {
    if (!shown_) return;
    currentAlpha_ = targetAlpha_;
    shown_ = false;
    StartAnimating(this, GetIntervalMs());
}

void CNavFadeRectangle::DoAnimate(int32_t step) {
    int32_t change = targetAlpha_;
    if (step != kJumpStep && AnimationsOn()) change = std::clamp(step >> 16, 0, static_cast<int32_t>(targetAlpha_));
    if (shown_) {
        if (currentAlpha_ < targetAlpha_ - change) {
            currentAlpha_ = static_cast<uint8_t>(currentAlpha_ + change);
        } else {
            currentAlpha_ = targetAlpha_;
            StopAnimating(this);
        }
    } else {
        if (change < currentAlpha_) {
            currentAlpha_ = static_cast<uint8_t>(currentAlpha_ - change);
        } else {
            currentAlpha_ = 0;
            SetInvisible(true);
            StopAnimating(this);
        }
    }
    InvalidateArea();
}

bool CNavFadeRectangle::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    // The overlay is drawn 1:1: a rectangle larger than image 80 is covered as far as the
    // image reaches rather than read past it.
    const int32_t width = std::clamp(GetWidth() >> 16, 0, std::max(0, gfx.GetImgWidth(kOverlayImage)));
    const int32_t height = std::clamp(GetHeight() >> 16, 0, std::max(0, gfx.GetImgHeight(kOverlayImage)));
    gfx.BlitImgExt(kOverlayImage, 0, 0, width, height, 0, 0, width << 16, height << 16, currentAlpha_);
    return true;
}
