/*
 * Redraws a duration once a second: StartTimer registers the field, and DoAnimate registers it
 * again and invalidates it. DoDraw recomputes the time from the shared start tick, so a late step
 * delays the display but adds no drift.
 */
#include "app/controls/phone/CZorvatCallTime.h"

#include <cstdio>

#include "app/controls/animated/AnimationSteps.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/phone/CallStartTick.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"
#include "platform/time/Clock.h"

namespace {

constexpr uint32_t kCallTimeMsPerSecond = 1000;
constexpr uint32_t kCallTimeSecondsPerMinute = 60;

}  // namespace

CZorvatCallTime::CZorvatCallTime() = default;

// The timer must not keep a pointer to a destroyed field.
CZorvatCallTime::~CZorvatCallTime() { StopAnimating(this); }

void CZorvatCallTime::ReadFromStream() {
    ReadControlVersionBlankEnd("CZorvatCallTime::ReadFromStream");
    CGUITextField::ReadFromStream();
}

void CZorvatCallTime::StartTimer() {
    // A second entry would step the field twice a second.
    StopAnimating(this);
    StartAnimating(this, kRefreshMs);
}

void CZorvatCallTime::DoAnimate(int32_t) {
    StartAnimating(this, kRefreshMs);
    InvalidateArea();
}

bool CZorvatCallTime::DoDraw() {
    // Unsigned 32-bit difference: right across a wrap of the tick count.
    const uint32_t elapsed = platform::GetTickCount() - CallStartTick.load(std::memory_order_relaxed);
    if (CGUIText* label = GetLabel()) {
        label->SetText(DurationText(elapsed));
        label->Draw();
    }
    return true;
}

CGUIString CZorvatCallTime::DurationText(uint32_t elapsedMs) {
    // Parts of a second are dropped: 187999 ms gives 187 s, then 3 minutes and 187 - 180 = 7
    // seconds, "03:07".
    const uint32_t seconds = elapsedMs / kCallTimeMsPerSecond;
    const uint32_t minutes = seconds / kCallTimeSecondsPerMinute;
    // Room enough: the largest 32-bit time gives "71582:47".
    char text[24];
    std::snprintf(text, sizeof(text), "%02u:%02u", minutes, seconds - minutes * kCallTimeSecondsPerMinute);
    return CGUIString(text);
}
