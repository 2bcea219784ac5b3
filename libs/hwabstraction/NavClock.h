#pragma once
// The device's time: GMT is the platform clock plus the device's own offset, local time
// GMT shifted by the device's time zone. Both settings live in the registry; the host's
// clock is never changed.
#include "libs/hwabstraction/HwZorvatApi.h"

class CNavTime;
class CNavTimeZone;

inline namespace hwzorvat {

HW_ZORVAT_API bool GetLocalNavTime(CNavTime& time);
HW_ZORVAT_API bool GetGMTNavTime(CNavTime& time);
// False, nothing changed, for an invalid zone or when it cannot be stored.
[[nodiscard]] HW_ZORVAT_API bool SetTimezone(const CNavTimeZone& zone);
// Sets the clock so that the local time now reads `local`. False, clock kept, for an
// empty time or when it cannot be stored.
[[nodiscard]] HW_ZORVAT_API bool SetLocalNavTime(const CNavTime& local);

}  // namespace hwzorvat
