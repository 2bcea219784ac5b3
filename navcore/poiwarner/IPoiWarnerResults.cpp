/*
 * Holds the process-wide search services behind one mutex; the getter returns a shared_ptr copy,
 * so a caller's object outlives a later replacement, and function-local statics make both
 * functions usable during static initialisation.
 */
#include "navcore/poiwarner/IPoiWarnerResults.h"

#include <mutex>
#include <utility>

namespace {

std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<IPoiWarnerResults>& IPoiWarnerResultsRegistered() {
    static std::shared_ptr<IPoiWarnerResults> results;
    return results;
}

}  // namespace

std::shared_ptr<IPoiWarnerResults> GetPoiWarnerResults() {
    std::lock_guard guard(RegistryLock());
    return IPoiWarnerResultsRegistered();
}

void SetPoiWarnerResults(std::shared_ptr<IPoiWarnerResults> results) {
    std::lock_guard guard(RegistryLock());
    IPoiWarnerResultsRegistered() = std::move(results);
}
