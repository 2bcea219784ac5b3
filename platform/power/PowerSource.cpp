#include "platform/power/PowerSource.h"

#include <mutex>

#include "platform/windows/NotificationTargets.h"

namespace platform {

namespace {

struct PowerSource {
    std::mutex mutex;
    PowerSourceStatus status;
    NotificationTargets targets;
};

PowerSource& Source() {
    static PowerSource source;
    return source;
}

}  // namespace

PowerSourceStatus GetPowerSourceStatus() {
    PowerSource& source = Source();
    std::lock_guard lock(source.mutex);
    return source.status;
}

void SetPowerSourceStatus(const PowerSourceStatus& status) {
    PowerSource& source = Source();
    {
        std::lock_guard lock(source.mutex);
        if (source.status == status) return;
        source.status = status;
    }
    source.targets.PostAll(static_cast<uintptr_t>(static_cast<uint32_t>(status.percentage)), status.state);
}

void RequestPowerNotifications(WindowHandle window, uint32_t message) { Source().targets.Add(window, message); }

bool StopPowerNotifications(WindowHandle window) { return Source().targets.Remove(window); }

void ResetPowerSource() {
    PowerSource& source = Source();
    source.targets.Clear();
    std::lock_guard lock(source.mutex);
    source.status = PowerSourceStatus{};
}

}  // namespace platform
