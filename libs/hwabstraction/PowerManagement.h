#pragma once
// The device's power source and keeping it awake.
#include "foundation/components/IPMPowerListener.h"
#include "libs/hwabstraction/HwZorvatApi.h"

// {percentage, state code}, passed on as the power source reports them (-1 and state 7
// included); the same pair the power listeners get.
using PMPowerInfo = PowerStatus;

inline namespace hwzorvat {

// False for null.
[[nodiscard]] HW_ZORVAT_API bool PMGetPowerInfo(PMPowerInfo* info);

// Resets the device's idle timer now and keeps resetting it every 10 seconds.
HW_ZORVAT_API void StartResetIdleTimer();
// Stops the resetting; the idle timer then runs out a minute after its last reset.
HW_ZORVAT_API void StopResetIdleTimer();

}  // namespace hwzorvat
