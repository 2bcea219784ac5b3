#include "libs/hwabstraction/PowerManagement.h"

#include "libs/hwabstraction/HwLibrary.h"
#include "platform/power/PowerSource.h"

inline namespace hwzorvat {

bool PMGetPowerInfo(PMPowerInfo* info) {
    if (!info) return false;
    const platform::PowerSourceStatus status = platform::GetPowerSourceStatus();
    info->percent = status.percentage;
    info->chargeState = status.state;
    return true;
}

void StartResetIdleTimer() { (void)hwabstraction::HwLibrary::Instance()->IdleResetter().Start(); }

void StopResetIdleTimer() {
    // Called at the program's end, after the library may have been freed: it must not
    // make a new one.
    if (const auto library = hwabstraction::HwLibrary::Existing()) library->IdleResetter().Stop();
}

}  // namespace hwzorvat
