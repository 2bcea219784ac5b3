/*
 * Clicks itself through a GUI timer callback: StartTimer registers the button, and whichever comes
 * first, DoAnimate or the user's DoClick, removes the registration before clicking.
 */
#include "app/controls/device/CZorvatTimerButton.h"

#include "app/controls/base/ControlStream.h"
#include "gui/framework/CGUITimer.h"

// The timer was given a raw pointer to this button, so the registration must end with it.
CZorvatTimerButton::~CZorvatTimerButton() { LeaveTimer(this); }

void CZorvatTimerButton::ReadFromStream() {
    ReadControlVersion("CZorvatTimerButton::ReadFromStream");
    delay_ = ReadControlFixedX();
    CNavGenericButton::ReadFromStream();
}

void CZorvatTimerButton::StartTimer(const int32_t& delay) {
    delay_ = delay;
    LeaveTimer(this);
    if (CGUITimer* timer = CGUITimer::GetInstance()) {
        // The shift drops the fraction: 1.5 ms, stored as 0x18000, registers as 1.
        timer->AddAnimationCallback(this, static_cast<uint32_t>(delay_ >> 16));
    }
}

void CZorvatTimerButton::DoAnimate(int32_t) {
    LeaveTimer(this);
    static_cast<void>(CGUIButton::DoClick(0, 0));
}

bool CZorvatTimerButton::DoClick(const int32_t& x, const int32_t& y) {
    LeaveTimer(this);
    return CGUIButton::DoClick(x, y);
}

void CZorvatTimerButton::LeaveTimer(CZorvatTimerButton* button) {
    if (CGUITimer* timer = CGUITimer::GetInstance()) timer->RemoveAnimationCallback(button);
}
