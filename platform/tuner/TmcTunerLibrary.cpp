/*
 * Keeps one process-wide library pointer behind a mutex; it is null until the first install, and
 * each install replaces it.
 */
#include "platform/tuner/TmcTunerLibrary.h"

#include <mutex>
#include <utility>

namespace platform {

namespace {

std::mutex& InstalledMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<TmcTunerLibrary>& Installed() {
    static std::shared_ptr<TmcTunerLibrary> library;
    return library;
}

}  // namespace

void InstallTmcTunerLibrary(std::shared_ptr<TmcTunerLibrary> library) {
    std::lock_guard lock(InstalledMutex());
    Installed() = std::move(library);
}

// The returned copy shares ownership, so a later install cannot destroy it mid-use.
std::shared_ptr<TmcTunerLibrary> GetTmcTunerLibrary() {
    std::lock_guard lock(InstalledMutex());
    return Installed();
}

}  // namespace platform
