#include "platform/process/ProcessExit.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

std::mutex& HookMutex() {
    static std::mutex mutex;
    return mutex;
}

ExitHook& Hook() {
    static ExitHook hook;
    return hook;
}

}  // namespace

namespace {

// True when a hook took the exit.
bool RunHook(uint32_t exitCode) {
    ExitHook hook;
    {
        std::lock_guard<std::mutex> guard(HookMutex());
        hook = Hook();
    }
    if (!hook) return false;
    hook(exitCode);
    return true;
}

}  // namespace

void TerminateCurrentProcess(uint32_t exitCode) {
    if (!RunHook(exitCode)) _exit(static_cast<int>(exitCode));
}

void ExitCurrentProcess(uint32_t exitCode) {
    if (!RunHook(exitCode)) std::exit(static_cast<int>(exitCode));
}

void SetExitHook(ExitHook hook) {
    std::lock_guard<std::mutex> guard(HookMutex());
    Hook() = std::move(hook);
}

}  // namespace platform
