/*
 * Paints a filled bar that blinks by flipping a phase flag from the GUI timer's callback.
 * Construction, stream reading and SetInvisible lead to JoinTimerIfBlinking, which registers the
 * cursor when it is visible with a non-zero interval; DoAnimate then flips the phase and requests
 * a repaint.
 */
#include "gui/framework/controls/CGUICursor.h"

#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUITimer.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/controls/StateColour.h"

CGUICursor::CGUICursor() {
    SetFocussable(false);
    SetInvisible(true);
}

CGUICursor::CGUICursor(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                       const int32_t& blinkInterval, const bool& invisible, CGUICompositeObject* parent,
                       const int32_t& objectId)
    : CGUIObject(x, y, width, height, parent, objectId),
      colour_(static_cast<uint32_t>(CGUIProperties::GetInstance()->GetGlobalIntegerProperty(kStandardColourProperty))),
      blinkInterval_(blinkInterval),
      onPhase_(true) {
    SetFocussable(false);
    // This call registers with the timer, so blinkInterval_ has to be set by the initialiser list
    // before it.
    SetInvisible(invisible);
}

CGUICursor::~CGUICursor() {
    // The timer was given a plain pointer to this object, which must not stay registered after
    // destruction.
    if (CGUITimer* timer = CGUITimer::GetInstance()) timer->RemoveAnimationCallback(this);
}

void CGUICursor::JoinTimerIfBlinking() {
    CGUITimer* timer = CGUITimer::GetInstance();
    if (timer && !IsInvisible() && blinkInterval_ != 0) {
        timer->AddAnimationCallback(this, static_cast<uint32_t>(blinkInterval_));
    }
}

void CGUICursor::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersion("CGUICursor::ReadFromStream", reader.ReadInt());
    blinkInterval_ = reader.ReadInt();
    colour_ = static_cast<uint32_t>(reader.ReadInt());
    onPhase_ = reader.ReadBool();
    CGUIObject::ReadFromStream();
    // Comes last because the interval and the object's attributes have to be in place before the
    // check.
    JoinTimerIfBlinking();
}

bool CGUICursor::DoDraw() {
    if (onPhase_) {
        CGfxWrap& gfx = *CGfxWrap::GetInstance();
        gfx.SetForegroundColor(colour_);
        gfx.FilledRect(GetAbsXPos(), GetAbsoluteY(), GetAbsXPosREdge(), GetAbsoluteBottom());
    }
    return true;
}

void CGUICursor::DoAnimate(int32_t) {
    onPhase_ = !onPhase_;
    InvalidateArea();
}

void CGUICursor::SetInvisible(bool value) {
    CGUIObject::SetInvisible(value);
    // Leaving first drops the registration when hiding, and avoids a second one when a visible
    // cursor is shown again.
    if (CGUITimer* timer = CGUITimer::GetInstance()) timer->RemoveAnimationCallback(this);
    JoinTimerIfBlinking();
}
