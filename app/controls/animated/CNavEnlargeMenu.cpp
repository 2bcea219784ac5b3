#include "app/controls/animated/CNavEnlargeMenu.h"

#include "app/controls/animated/AnimationSteps.h"
#include "app/controls/base/ControlImages.h"
#include "app/controls/base/ControlStream.h"
#include "foundation/errors/CGUITrace.h"

CNavEnlargeMenu::CNavEnlargeMenu() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {
    StoreInvisible(true);
    StoreFocussable(false);
}

CNavEnlargeMenu::CNavEnlargeMenu(const int32_t& x, const int32_t& y, const int32_t& fullWidth,
                                 const int32_t& fullHeight, CGUICompositeObject* parent, const int32_t& objectId,
                                 const int32_t& direction, const int32_t& backgroundImage, const int32_t& speed,
                                 const int32_t& intervalMs)
    : CGUICompositeObject(x, y, 0, 0, parent, objectId),
      fullWidth_(fullWidth),
      fullHeight_(fullHeight),
      direction_(direction),
      speed_(speed),
      intervalMs_(intervalMs) {
    if (backgroundImage == 0) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", "CNavEnlargeMenu::CNavEnlargeMenu: DUMMY_IMAGE is given as background.\n");
    }
    background_.Replace({backgroundImage});
    if (MovesHeight()) {
        SetWidth(fullWidth_);
    } else {
        SetHeight(fullHeight_);
    }
    SetInvisible(true, true);
    StoreFocussable(false);
}

CNavEnlargeMenu::~CNavEnlargeMenu() { StopAnimating(this); }

void CNavEnlargeMenu::ReadFromStream() {
    ReadControlVersion("CNavEnlargeMenu::ReadFromStream");
    fullWidth_ = ReadControlFixedX();
    fullHeight_ = ReadControlFixedY();
    direction_ = ReadControlInt();
    speed_ = ReadControlFixed();
    intervalMs_ = ReadControlInt();
    background_.Replace({ReadControlInt()});
    CGUICompositeObject::ReadFromStream();
}

void CNavEnlargeMenu::Open() {
    SetInvisible(false, false);
    opening_ = true;
    closed_ = false;
    StartAnimating(this, intervalMs_);
}

void CNavEnlargeMenu::Close() {
    opening_ = false;
    opened_ = false;
    StartAnimating(this, intervalMs_);
}

void CNavEnlargeMenu::SetMovingSize(int32_t size) {
    if (MovesHeight()) {
        SetHeight(size);
    } else {
        SetWidth(size);
    }
}

void CNavEnlargeMenu::ShiftMovingEdge(int32_t delta) {
    if (direction_ == kGrowLeft) SetRelativeX(FixAdd(GetRelativeX(), delta));
    if (direction_ == kGrowUp) SetRelativeY(FixAdd(GetRelativeY(), delta));
}

void CNavEnlargeMenu::DoAnimate(int32_t step) {
    InvalidateArea();
    if (direction_ < kGrowLeft || direction_ > kGrowDown) {
        StopAnimating(this);
        return;
    }
    const int32_t full = MovesHeight() ? fullHeight_ : fullWidth_;
    const int32_t length = AnimationsOn() && step != kJumpStep ? FixMul(speed_, step) : full;
    if (opening_) {
        currentSize_ = FixAdd(currentSize_, length);
        if (currentSize_ < full) {
            SetMovingSize(currentSize_);
            ShiftMovingEdge(-length);
        } else {
            const int32_t missing = length - (currentSize_ - full);
            currentSize_ = full;
            SetMovingSize(currentSize_);
            ShiftMovingEdge(-missing);
            StopAnimating(this);
            opened_ = true;
        }
    } else {
        currentSize_ -= length;
        if (currentSize_ > 0) {
            SetMovingSize(currentSize_);
            ShiftMovingEdge(length);
        } else {
            const int32_t left = length + currentSize_;
            currentSize_ = 0;
            SetMovingSize(0);
            ShiftMovingEdge(left);
            StopAnimating(this);
            closed_ = true;
            SetInvisible(true, true);
        }
    }
    InvalidateArea();
}

bool CNavEnlargeMenu::DoDraw() {
    try {
        BlitAtOffset(background_[0], *this, 0, 0);
    } catch (...) {
        CGUITrace::GetInstance().LogError("ERROR: ",
                                          "CNavEnlargeMenu::DoDraw(): Problem with blitting menu background image.\n");
    }
    return true;
}
