/*
 * Implements a popup that grows from a start point to its final place and size and shrinks back,
 * driven by the GUI timer. ReadFromStream loads the geometry; Open and Close set the state and
 * register with the timer, and DoAnimate then moves and resizes the popup step by step until it
 * unregisters itself. The children either travel along, shifted against the popup, or stay hidden
 * until it is fully open. Positions and sizes are 16.16 fixed point, so 65536 is one pixel.
 */
#include "app/controls/animated/CNavAnimatedPopup.h"

#include "app/controls/animated/AnimationSteps.h"
#include "app/controls/base/ControlImages.h"
#include "app/controls/base/ControlStream.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/FixedPoint.h"
#include "gui/framework/RequiredServices.h"

namespace {

constexpr char kVersionText[] =
    "CNavAnimatedPopup::ReadFromStream:             Incompatible class version! Current version is ";

[[noreturn]] void Fail(const CGUIString& message) { throw CGUITrace::GetInstance().LogError("ERROR: ", message); }

}  // namespace

CNavAnimatedPopup::CNavAnimatedPopup() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CNavAnimatedPopup::~CNavAnimatedPopup() { StopAnimating(this); }

void CNavAnimatedPopup::ReadFromStream() {
    CheckClassVersionWithText(kVersionText, ReadControlInt());
    image_.Replace({ReadControlInt()});
    openAtStart_ = ReadControlBool();
    closingTime_ = ReadControlFixed();
    openingTime_ = ReadControlFixed();
    moveChildren_ = ReadControlBool();
    finalX_ = ReadControlFixedX();
    finalY_ = ReadControlFixedY();
    startX_ = ReadControlFixedX();
    startY_ = ReadControlFixedY();
    int32_t width = ReadControlFixedX();
    int32_t height = ReadControlFixedY();
    if (width <= 0 || height <= 0) {
        Fail(CGUIString("CNavAnimatedPopup: Defective final dimensions. Final width = ") + CGUIString(width >> 16) +
             ", final height = " + CGUIString(height >> 16) + ".\n");
    }
    if (image_[0] != 0) {
        CGfxWrap& gfx = RequiredGfx("CNavAnimatedPopup::ReadFromStream");
        height = ScaledPixelsY(gfx.GetImgHeight(image_[0]));
        width = ScaledPixelsX(gfx.GetImgWidth(image_[0]));
        if (width <= 0 || height <= 0) Fail("CNavAnimatedPopup: Defective image size!\n");
    }
    SetFinalSize(width, height);
    CGUICompositeObject::ReadFromStream();
    // Opening comes last: it needs the final size for the interval and, with moving children,
    // records the places of the children present at that moment.
    if (openAtStart_) Open();
}

void CNavAnimatedPopup::SetFinalSize(int32_t width, int32_t height) {
    finalWidth_ = width;
    finalHeight_ = height;
    if (width == 0 || height == 0) {
        ratio_ = stepX_ = stepY_ = 0;
        return;
    }
    // This is the width gained per pixel of height. For 200 by 100 pixels it is 2.0; with the
    // start 100 pixels right of and 50 below the final point, stepX_ is -100 / 200 * 2 = -1 and
    // stepY_ is -50 / 100 = -0.5, so 100 steps of one pixel cover the whole way.
    ratio_ = FixDiv(width, height);
    // The distances wrap as the device's 32-bit sums do: a file's far-apart points must not
    // overflow.
    stepX_ = FixMul(FixDiv(FixSub(finalX_, startX_), width), ratio_);
    stepY_ = FixDiv(FixSub(finalY_, startY_), height);
}

int32_t CNavAnimatedPopup::IntervalFor(int32_t duration) const {
    // A popup never sized has no pixel to step by: it jumps.
    if (finalHeight_ <= 0) return 0;
    // The result is the milliseconds per pixel of height, cut to a whole number: 500 ms over 100
    // pixels give 5, while 50 ms give 0.5 and so 0, which makes the popup jump.
    return FixDiv(duration, finalHeight_) >> 16;
}

bool CNavAnimatedPopup::Open() {
    closed_ = false;
    state_ = kOpening;
    SetInvisible(false);
    if (moveChildren_) {
        // The children's places are recorded only while none are saved, so later runs return them
        // to the same places and rounding cannot add up over several openings.
        if (savedChildX_.empty()) {
            for (int32_t i = 0; i < GetNumberOfChildren(); ++i) {
                savedChildX_.push_back(GetChild(i)->GetRelativeX());
                savedChildY_.push_back(GetChild(i)->GetRelativeY());
            }
        }
        childrenShifted_ = false;
    } else {
        SetChildrenInvisible(true);
    }
    StartAnimating(this, IntervalFor(openingTime_));
    return true;
}

bool CNavAnimatedPopup::Close() {
    state_ = kClosing;
    if (!moveChildren_) SetChildrenInvisible(true);
    StartAnimating(this, IntervalFor(closingTime_));
    return true;
}

void CNavAnimatedPopup::DoAnimate(int32_t step) {
    const bool on = AnimationsOn();
    // Moved up and left by half the final size, the children already stand at their final screen
    // place when the popup starts from its own centre; Grow then takes the shift back step by
    // step.
    if (moveChildren_ && !childrenShifted_ && state_ == kOpening) {
        MoveChildrenBy(-(finalWidth_ / 2), -(finalHeight_ / 2));
        childrenShifted_ = true;
    }
    if (state_ == kOpening) {
        AnimateOpening(on, step);
    } else if (state_ == kClosing) {
        AnimateClosing(on, step);
    } else {
        StopAnimating(this);
        return;
    }
    InvalidateArea();
}

void CNavAnimatedPopup::AnimateOpening(bool on, int32_t step) {
    // This marks the old area for redrawing; DoAnimate marks the new one after the step.
    InvalidateArea();
    if (on && step >= kOneStep) Grow(step);
    // Another step follows only while both dimensions are short of the final size. Switched-off
    // animations, or the timer's jump step, which is below kOneStep, fall through to the exact end
    // state at once.
    if (on && GetWidth() < finalWidth_ && GetHeight() < finalHeight_ && step >= kOneStep) return;
    StopAnimating(this);
    SetRelativeX(finalX_);
    SetRelativeY(finalY_);
    if (moveChildren_) {
        RestoreChildren();
    } else {
        SetChildrenInvisible(false);
    }
    SetWidth(finalWidth_);
    SetHeight(finalHeight_);
    FocusFirstObject();
}

void CNavAnimatedPopup::AnimateClosing(bool on, int32_t step) {
    InvalidateArea();
    if (on && step >= kOneStep) Grow(-step);
    // The 1 is the smallest fixed-point value, not a pixel, so shrinking goes on until a dimension
    // reaches zero or less.
    if (on && GetWidth() >= 1 && GetHeight() >= 1 && step >= kOneStep) return;
    StopAnimating(this);
    SetRelativeX(startX_);
    SetRelativeY(startY_);
    if (moveChildren_) RestoreChildren();
    SetWidth(0);
    SetHeight(0);
    SetInvisible(true);
    closed_ = true;
}

// A negative step shrinks; the children move against the popup to keep their screen place.
void CNavAnimatedPopup::Grow(int32_t step) {
    const int32_t dx = FixMul(stepX_, step);
    const int32_t dy = FixMul(stepY_, step);
    MoveBy(dx, dy);
    if (moveChildren_) MoveChildrenBy(-dx, -dy);
    SetWidth(GetWidth() + FixMul(ratio_, step));
    SetHeight(GetHeight() + step);
}

void CNavAnimatedPopup::MoveBy(int32_t dx, int32_t dy) {
    SetRelativeX(FixAdd(GetRelativeX(), dx));
    SetRelativeY(FixAdd(GetRelativeY(), dy));
}

void CNavAnimatedPopup::MoveChildrenBy(int32_t dx, int32_t dy) {
    for (int32_t i = 0; i < GetNumberOfChildren(); ++i) {
        CGUIObject* child = GetChild(i);
        child->SetRelativeX(FixAdd(child->GetRelativeX(), dx));
        child->SetRelativeY(FixAdd(child->GetRelativeY(), dy));
    }
}

void CNavAnimatedPopup::RestoreChildren() {
    // Children added after the first opening have no saved place and keep theirs.
    for (int32_t i = 0; i < GetNumberOfChildren() && static_cast<size_t>(i) < savedChildX_.size(); ++i) {
        GetChild(i)->SetRelativeX(savedChildX_[i]);
        GetChild(i)->SetRelativeY(savedChildY_[i]);
    }
}

void CNavAnimatedPopup::SetChildrenInvisible(bool invisible) {
    for (int32_t i = 0; i < GetNumberOfChildren(); ++i) GetChild(i)->SetInvisible(invisible);
}

bool CNavAnimatedPopup::DoDraw() {
    if (image_[0] != 0) BlitOverObject(image_[0], *this);
    return true;
}
