#pragma once
// Ending the process at once with an exit code, as the device's TerminateProcess on the
// current process does: no destructors, no flushing. Tests put a hook in its place.
#include <cstdint>
#include <functional>

namespace platform {

using ExitHook = std::function<void(uint32_t exitCode)>;

// With a hook set, the hook runs and the call returns; otherwise the process ends.
void TerminateCurrentProcess(uint32_t exitCode);
// The runtime's normal exit (static objects' exit-time handlers run), or the hook.
void ExitCurrentProcess(uint32_t exitCode);
// Empty removes the hook.
void SetExitHook(ExitHook hook);

}  // namespace platform
