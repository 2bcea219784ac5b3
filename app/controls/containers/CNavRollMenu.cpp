#include "app/controls/containers/CNavRollMenu.h"

#include <algorithm>
#include <cstdint>

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/shell/CConfigReader.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUITimer.h"
#include "gui/framework/CGfxWrap.h"

namespace {

constexpr int32_t kRollWholeStep = -0x10000;  // the timer's step for an entry without interval
constexpr int32_t kRollAnimationProperty = 2;
constexpr int32_t kRollOnePixel = 0x10000;
constexpr int32_t kRollOpaque = 255;

int32_t RollSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// Milliseconds per pixel of the content, as the 16.16 quotient's integer part. A content
// under one pixel has no steps to take: interval 0 makes the timer's first call finish it.
uint32_t RollInterval(int32_t duration, int32_t extent) {
    if (extent < kRollOnePixel || duration <= 0) return 0;
    const int64_t perPixel = (static_cast<int64_t>(duration) << 32) / extent;
    return static_cast<uint32_t>(std::min<int64_t>(perPixel >> 16, UINT32_MAX));
}

CGUITimer* RollTimer() { return CGUITimer::GetInstance(); }

}  // namespace

CNavRollMenu::CNavRollMenu() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CNavRollMenu::CNavRollMenu(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                           CGUICompositeObject* parent, const int32_t& objectId, const int32_t& direction,
                           const int32_t& backgroundImage, const int32_t& duration, const int32_t& spacing)
    : CGUICompositeObject(x, y, 0, 0, parent, objectId), direction_(direction), duration_(duration), homeX_(x),
      homeY_(y) {
    background_.Replace({backgroundImage});
    struct Layout {
        int32_t stacking, x, y;
    };
    Layout layout{CNavRepositionCompositeObject::kRight, 0, 0};
    switch (direction) {
        case kLeftwards: layout = {CNavRepositionCompositeObject::kRight, 0, 0}; break;
        case kFromLeft: layout = {CNavRepositionCompositeObject::kLeft, RollSub(0, width), 0}; break;
        case kUpwards: layout = {CNavRepositionCompositeObject::kDown, 0, 0}; break;
        case kFromAbove: layout = {CNavRepositionCompositeObject::kUp, 0, RollSub(0, height)}; break;
        default: break;
    }
    new CNavRepositionCompositeObject(layout.x, layout.y, width, height, this, 0, layout.stacking, spacing);
    if (direction == kLeftwards || direction == kFromLeft) {
        CGUICompositeObject::SetHeight(height);
    } else {
        CGUICompositeObject::SetWidth(width);
    }
    CGUIObject::SetInvisible(true);
    if (content_) content_->SetInvisible(true);
    CGUIObject::SetFocussable(false);
    CGUIObject::SetDisabled(true);
}

CNavRollMenu::~CNavRollMenu() {
    content_ = nullptr;
    if (CGUITimer* timer = RollTimer()) timer->RemoveAnimationCallback(this);
}

void CNavRollMenu::ReadFromStream() {
    ReadControlVersion("CNavRollMenu::ReadFromStream");
    direction_ = ReadControlInt();
    duration_ = ReadControlInt();
    background_.Replace({ReadControlInt()});
    reading_ = true;
    try {
        CGUICompositeObject::ReadFromStream();
    } catch (...) {
        reading_ = false;
        throw;
    }
    reading_ = false;
    if (content_) content_->SetInvisible(true);
    homeX_ = FixMul(GetRelativeX(), GetScaleFactorX());
    homeY_ = FixMul(GetRelativeY(), GetScaleFactorY());
}

void CNavRollMenu::AddObject(CGUIObject* object) {
    if (!object) ThrowControlError("CNavRollMenu::AddObject: Trying to add NULL pointer.\n");
    if (GetChildIndex(object) >= 0) return;
    if (GetNumberOfChildren() > 0) {
        // A further child of the dialog file was made for this menu alone.
        if (reading_) delete object;
        return;
    }
    CGUICompositeObject::AddObject(object);
    content_ = object;
}

bool CNavRollMenu::RemoveObject(CGUIObject* object) {
    if (object && object == content_) content_ = nullptr;
    return CGUICompositeObject::RemoveObject(object);
}

void CNavRollMenu::SetDisabled(bool) {}

void CNavRollMenu::SetDisabled(bool, bool children) { CGUICompositeObject::SetDisabled(true, children); }

int32_t CNavRollMenu::ContentExtent() const {
    if (!content_) return 0;
    return (direction_ == kLeftwards || direction_ == kFromLeft) ? content_->GetWidth() : content_->GetHeight();
}

void CNavRollMenu::StartMoving() {
    CGUITimer* timer = RollTimer();
    if (!timer) return;
    // One registration at a time, so that a reversal does not double the speed.
    timer->RemoveAnimationCallback(this);
    timer->AddAnimationCallback(this, RollInterval(duration_, ContentExtent()));
}

void CNavRollMenu::Open() {
    CGUIObject::SetInvisible(false);
    if (content_) content_->SetInvisible(false);
    opening_ = true;
    closed_ = false;
    StartMoving();
}

void CNavRollMenu::Close() {
    SetDisabled(true, true);
    opening_ = false;
    opened_ = false;
    StartMoving();
}

void CNavRollMenu::Stop() {
    if (CGUITimer* timer = RollTimer()) timer->RemoveAnimationCallback(this);
}

void CNavRollMenu::RepositionElements() {
    if (!closed_) {
        ThrowControlError(
            "CNavRollMenu::RepositionElements: By calling to reposition elements if the roll menu is not close is a "
            "program error.\n");
    }
    if (auto* stack = dynamic_cast<CNavRepositionCompositeObject*>(content_)) stack->RepositionElements();
}

void CNavRollMenu::DoAnimate(int32_t step) {
    const bool animated = CGUIProperties::GetInstance()->GetGlobalIntegerProperty(kRollAnimationProperty) != 0;
    InvalidateArea();
    // A content under one pixel has no steps either.
    const bool whole = step == kRollWholeStep || !animated || ContentExtent() < kRollOnePixel;
    if (direction_ < kLeftwards || direction_ > kFromAbove) {
        Stop();
    } else if (opening_) {
        StepOpening(step, whole);
    } else {
        StepClosing(step, whole);
    }
    InvalidateArea();
}

void CNavRollMenu::StepOpening(int32_t step, bool whole) {
    const int32_t full = ContentExtent();
    // In 64 bits, so that a long stall's step cannot wrap the extent round.
    const int64_t next = whole ? full : static_cast<int64_t>(extent_) + step;
    if (next < full) {
        extent_ = static_cast<int32_t>(next);
        switch (direction_) {
            case kLeftwards: SetWidth(extent_), SetRelativeX(RollSub(GetRelativeX(), step)); break;
            case kFromLeft: SetWidth(extent_), content_->SetRelativeX(FixAdd(content_->GetRelativeX(), step)); break;
            case kUpwards: SetRelativeY(RollSub(GetRelativeY(), step)), SetHeight(extent_); break;
            default: SetHeight(extent_), content_->SetRelativeY(FixAdd(content_->GetRelativeY(), step)); break;
        }
        return;
    }
    extent_ = full;
    switch (direction_) {
        case kLeftwards: SetWidth(extent_), SetRelativeX(RollSub(homeX_, extent_)); break;
        case kFromLeft:
            SetWidth(extent_);
            if (content_) content_->SetRelativeX(0);
            break;
        case kUpwards: SetHeight(extent_), SetRelativeY(RollSub(homeY_, extent_)); break;
        default:
            SetHeight(extent_);
            if (content_) content_->SetRelativeY(0);
            break;
    }
    Stop();
    opened_ = true;
}

void CNavRollMenu::StepClosing(int32_t step, bool whole) {
    const int64_t next = whole ? 0 : static_cast<int64_t>(extent_) - step;
    if (next > 0 && next <= INT32_MAX) {
        extent_ = static_cast<int32_t>(next);
        // Some extent is left, so there is a content.
        switch (direction_) {
            case kLeftwards: SetWidth(extent_), SetRelativeX(FixAdd(GetRelativeX(), step)); break;
            case kFromLeft: SetWidth(extent_), content_->SetRelativeX(RollSub(content_->GetRelativeX(), step)); break;
            case kUpwards: SetHeight(extent_), SetRelativeY(FixAdd(GetRelativeY(), step)); break;
            default: SetHeight(extent_), content_->SetRelativeY(RollSub(content_->GetRelativeY(), step)); break;
        }
        return;
    }
    extent_ = 0;
    switch (direction_) {
        case kLeftwards: SetWidth(0), SetRelativeX(homeX_); break;
        case kFromLeft:
            SetWidth(0);
            if (content_) content_->SetRelativeX(RollSub(0, content_->GetWidth()));
            break;
        case kUpwards: SetHeight(0), SetRelativeY(homeY_); break;
        default:
            SetHeight(0);
            if (content_) content_->SetRelativeY(RollSub(0, content_->GetHeight()));
            break;
    }
    Stop();
    closed_ = true;
    CGUIObject::SetInvisible(true);
    if (content_) content_->SetInvisible(true);
}

bool CNavRollMenu::DoDraw() {
    const int32_t image = background_[0];
    if (image == 0) return true;
    try {
        CGfxWrap& gfx = *CGfxWrap::GetInstance();
        const int32_t width = ScaledPixelsX(gfx.GetImgWidth(image));
        const int32_t height = ScaledPixelsY(gfx.GetImgHeight(image));
        const int32_t top = direction_ == kFromAbove ? RollSub(GetAbsoluteBottom(), height) : GetAbsoluteY();
        gfx.BlitImg(image, GetAbsXPos(), top, width, height, true, kRollOpaque);
    } catch (const CGUIException&) {
        LogControlError("CNavRollMenu::DoDraw: Problem with blitting menu background image.\n");
    }
    return true;
}
