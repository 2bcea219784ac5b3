/*
 * Tells whether animations are on and adds or removes GUI timer callbacks, doing nothing when
 * there is no timer.
 */
#include "app/controls/animated/AnimationSteps.h"

#include <algorithm>

#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUITimer.h"

namespace {

constexpr int32_t kAnimationSwitchProperty = 2;

}  // namespace

bool AnimationsOn() {
    const CGUIProperties* properties = CGUIProperties::GetInstance();
    return properties && properties->GetGlobalIntegerProperty(kAnimationSwitchProperty) != 0;
}

void StartAnimating(CGUIObject* object, int32_t intervalMs) {
    if (CGUITimer* timer = CGUITimer::GetInstance()) {
        // The clamp comes before the unsigned cast: an interval of -1 would otherwise become
        // 4294967295 instead of 0.
        timer->AddAnimationCallback(object, static_cast<uint32_t>(std::max(0, intervalMs)));
    }
}

void StopAnimating(CGUIObject* object) {
    if (CGUITimer* timer = CGUITimer::GetInstance()) timer->RemoveAnimationCallback(object);
}
