#include "app/controls/animated/CNavImageAnimator.h"

#include "app/controls/animated/AnimationSteps.h"
#include "app/controls/base/ControlStream.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGfxWrap.h"

namespace {

constexpr int32_t kCurrentVersion = 1;
constexpr int32_t kTwo = 2 << 16;

}  // namespace

CNavImageAnimator::CNavImageAnimator() = default;

CNavImageAnimator::CNavImageAnimator(const int32_t& x, const int32_t& y, const int32_t& width,
                                     const int32_t& height, CGUICompositeObject* parent, const int32_t& objectId)
    : CGUIImage(x, y, width, height, 0, parent, objectId, true) {}

CNavImageAnimator::~CNavImageAnimator() {
    StopAnimating(this);
    for (int32_t frame : frames_) CGUIResourceManager::GiveBackImageUse(frame);
}

void CNavImageAnimator::ReadFromStream() {
    // This class words its version text apart: blanks before "Current" and before the end.
    const int32_t version = ReadControlInt();
    if (version > kCurrentVersion) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", CGUIString("CNavImageAnimator::ReadFromStream: Incompatible class version!             "
                                  "Current version is ") +
                           CGUIString(kCurrentVersion) + ", read version is " + CGUIString(version) + ". \n");
    }
    CGUIImage::ReadFromStream();
    mode_ = ReadControlInt();
    intervalMs_ = ReadControlInt();
    // Each frame is read before it is kept, so a count beyond the stream ends at its end.
    const uint32_t count = static_cast<uint32_t>(ReadControlInt());
    for (uint32_t i = 0; i < count; ++i) AddFrame(ReadControlInt());
}

void CNavImageAnimator::AddFrame(int32_t imageId) {
    CGUIResourceManager::GetInstance()->RequestImageResource(imageId);
    frames_.push_back(imageId);
}

void CNavImageAnimator::Start(bool) {
    StartAnimating(this, intervalMs_);
    running_ = true;
}

void CNavImageAnimator::Stop(bool) {
    StopAnimating(this);
    currentFrame_ = 0;
    running_ = false;
}

void CNavImageAnimator::SetMode(int32_t mode) {
    Stop();
    mode_ = mode;
}

void CNavImageAnimator::DoAnimate(int32_t) {
    if (mode_ == kCycleMode && !frames_.empty()) {
        if (frameIndex_ >= frames_.size()) frameIndex_ = 0;
        currentFrame_ = frames_[frameIndex_];
        ++frameIndex_;
    }
    InvalidateArea();
}

bool CNavImageAnimator::DoDraw() {
    CGUIImage::DoDraw();
    if (currentFrame_ != 0) {
        CGfxWrap& gfx = *CGfxWrap::GetInstance();
        const int32_t w = gfx.GetImgWidth(currentFrame_);
        const int32_t h = gfx.GetImgHeight(currentFrame_);
        const int32_t x = FixAdd(GetAbsXPos(), FixDiv(GetWidth() - PixelsToFixed(w), kTwo));
        const int32_t y = FixAdd(GetAbsoluteY(), FixDiv(GetHeight() - PixelsToFixed(h), kTwo));
        gfx.BlitImg(currentFrame_, x, y);
    }
    return true;
}
