/*
 * Writes prefixed lines to the debug output, with the call trace behind one switch.
 */
#include "platform/kit/KitTrace.h"

#include <atomic>

#include "platform/debug/DebugOutput.h"
#include "platform/text/TextConvert.h"

namespace kit {
namespace {
// Atomic because targets on different threads may read it while another switches it.
std::atomic<bool> gEnabled{false};
}

void KitTrace::SetEnabled(bool on) { gEnabled = on; }
bool KitTrace::IsEnabled() { return gEnabled; }

void KitTrace::Call(const std::string& line) {
    if (gEnabled) platform::OutputDebugString(L"Kit: " + platform::Utf8ToWide(line));
}

void KitTrace::DebugPrint(const std::wstring& text) { platform::OutputDebugString(L"DP: " + text); }

}  // namespace kit
