/*
 * Keeps the mute state in one atomic, unmuted at start, so threads need no lock.
 */
#include "platform/audio/RadioLine.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<bool> g_radioMuted{false};
}  // namespace

void SetRadioLineMuted(bool muted) { g_radioMuted.store(muted); }
bool IsRadioLineMuted() { return g_radioMuted.load(); }

}  // namespace platform
