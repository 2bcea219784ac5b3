#include "desktop/updater/ConsoleInterrupt.h"

#include <signal.h>

namespace {

std::atomic<bool> gInterrupted{false};
std::atomic<std::atomic<bool>*> gStop{nullptr};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<std::atomic<bool>*>::is_always_lock_free,
              "the signal handler may only touch lock-free atomics");

void OnInterrupt(int) {
    gInterrupted.store(true);
    if (std::atomic<bool>* stop = gStop.load()) stop->store(true);
}

}  // namespace

const std::atomic<bool>& InstallInterruptHandler(std::atomic<bool>* stop) {
    gStop.store(stop);
    struct sigaction action {};
    action.sa_handler = &OnInterrupt;
    sigemptyset(&action.sa_mask);
    // The default comes back for the next Ctrl-C.
    action.sa_flags = SA_RESETHAND;
    static_cast<void>(::sigaction(SIGINT, &action, nullptr));
    return gInterrupted;
}
