/*
 * Keeps a list of windows, at most one entry for each, and posts a notification to all of them.
 * The mutex guards the list but is not held while posting.
 */
#include "platform/windows/NotificationTargets.h"

#include <algorithm>

namespace platform {

void NotificationTargets::Add(WindowHandle window, uint32_t message) {
    if (!window) return;
    std::lock_guard lock(mutex_);
    for (Target& target : targets_) {
        if (target.window == window) {
            // Adding a window with 1024 and then 1025 leaves one entry, with 1025.
            target.message = message;
            return;
        }
    }
    targets_.push_back({window, message});
}

bool NotificationTargets::Remove(WindowHandle window) {
    std::lock_guard lock(mutex_);
    const auto removed = std::erase_if(targets_, [&](const Target& t) { return t.window == window; });
    return removed != 0;
}

void NotificationTargets::Clear() {
    std::lock_guard lock(mutex_);
    targets_.clear();
}

void NotificationTargets::PostAll(uintptr_t wParam, intptr_t lParam) {
    std::vector<Target> targets;
    {
        std::lock_guard lock(mutex_);
        // Works on a copy, so a window removed meanwhile may still get this one notification.
        targets = targets_;
    }
    // Posted outside the lock: a receiver may ask to stop while this runs.
    std::vector<WindowHandle> gone;
    for (const Target& target : targets) {
        if (!PostMessage(target.window, target.message, wParam, lParam)) gone.push_back(target.window);
    }
    // A failed post counts as a closed window. Remove takes the lock itself, so it is called here
    // without it.
    for (WindowHandle window : gone) Remove(window);
}

size_t NotificationTargets::Count() const {
    std::lock_guard lock(mutex_);
    return targets_.size();
}

}  // namespace platform
