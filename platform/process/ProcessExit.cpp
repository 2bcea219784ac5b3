#include "platform/process/ProcessExit.h"

#include <unistd.h>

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

void TerminateCurrentProcess(uint32_t exitCode) {
    ExitHook hook;
    {
        std::lock_guard<std::mutex> guard(HookMutex());
        hook = Hook();
    }
    if (hook) {
        hook(exitCode);
        return;
    }
    _exit(static_cast<int>(exitCode));
}

void SetExitHook(ExitHook hook) {
    std::lock_guard<std::mutex> guard(HookMutex());
    Hook() = std::move(hook);
}

}  // namespace platform
