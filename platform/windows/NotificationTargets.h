#pragma once
// The windows that asked a device simulator for its notifications, each with the message
// number it chose, as device drivers keep the window handles given to them.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/windows/Window.h"

namespace platform {

class NotificationTargets {
public:
    // A window asking again only changes its message number.
    void Add(WindowHandle window, uint32_t message);
    // False when the window had not asked.
    bool Remove(WindowHandle window);
    void Clear();
    // Posts to every target; windows that are gone are dropped.
    void PostAll(uintptr_t wParam, intptr_t lParam);
    size_t Count() const;

private:
    struct Target {
        WindowHandle window;
        uint32_t message;
    };
    mutable std::mutex mutex_;
    std::vector<Target> targets_;
};

}  // namespace platform
