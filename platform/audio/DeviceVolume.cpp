/*
 * Holds the volume in one atomic, full at start, so threads need no lock.
 */
#include "platform/audio/DeviceVolume.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<uint16_t> g_volume{kMaxDeviceVolume};
}  // namespace

void SetDeviceVolume(uint16_t level) { g_volume.store(level); }
uint16_t GetDeviceVolume() { return g_volume.load(); }

}  // namespace platform
