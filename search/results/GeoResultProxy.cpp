/*
 * Keeps search results in numbered lists and hands out numeric ids for them. A list holds ids
 * only; the results sit in one map shared by all lists, and each id combines its list number with
 * a running sequence number. Callers get the proxy from GetInstance, create a list, add results to
 * it and fetch them by id. The maps are used under the proxy's own recursive lock, while a second
 * lock covers the instance and its shut-down flag.
 */
#include "search/results/GeoResultProxy.h"

#include <new>
#include <utility>

#include "engine/routing/nearby/GeoResult.h"

namespace {

// Process-wide: they outlive a proxy, so ids stay unique across a shut-down and a new proxy.
uint32_t gLastListId = 0;
uint32_t gLastSequence = 0;

struct Singleton {
    RecursiveLock lock;
    GeoResultProxyPtr instance;
    bool shutDown = false;
};

Singleton& TheSingleton() {
    static Singleton singleton;
    return singleton;
}

// Runs from 1 to kSequenceSpace - 1 and then starts again at 1, so 0 is not handed out. AddResult
// calls it with the proxy's lock held, which guards the counter.
uint32_t NextSequence() {
    ++gLastSequence;
    if (gLastSequence >= GeoResultProxy::kSequenceSpace || gLastSequence == 0) gLastSequence = 1;
    return gLastSequence;
}

}  // namespace

GeoResultProxyPtr GeoResultProxy::GetInstance() {
    Singleton& s = TheSingleton();
    RecursiveLockGuard guard(s.lock);
    // After Shutdown callers get a null handle instead of a fresh proxy, so each of them must
    // check for null.
    if (s.shutDown) return GeoResultProxyPtr();
    if (!s.instance) s.instance = GeoResultProxyPtr(new (std::nothrow) GeoResultProxy());
    return s.instance;
}

void GeoResultProxy::Shutdown() {
    Singleton& s = TheSingleton();
    // Declared outside the block, so if this is the last handle the proxy is destroyed after the
    // lock is released.
    GeoResultProxyPtr dropped;
    {
        RecursiveLockGuard guard(s.lock);
        s.shutDown = true;
        dropped = std::move(s.instance);
    }
}

GeoResultProxy::~GeoResultProxy() = default;

bool GeoResultProxy::CreateList(uint32_t& listId) {
    RecursiveLockGuard guard(lock_);
    // The search starts after the last number used and wraps to 1, so a freed number is not reused
    // at once and 0 is not assigned. It fails when all numbers are taken.
    uint32_t candidate = gLastListId;
    for (uint32_t tries = 0; tries < kListIdCount; ++tries) {
        ++candidate;
        if (candidate >= kListIdCount) candidate = 1;
        if (lists_.count(candidate) == 0) {
            gLastListId = candidate;
            // Indexing the map is enough to create the empty list.
            lists_[candidate];
            listId = candidate;
            return true;
        }
    }
    return false;
}

bool GeoResultProxy::ListExists(uint32_t listId) {
    RecursiveLockGuard guard(lock_);
    return listId < kListIdCount && lists_.count(listId) != 0;
}

bool GeoResultProxy::AddResult(uint32_t listId, GeoResultPtr result, uint32_t& resultId) {
    RecursiveLockGuard guard(lock_);
    if (!result) return false;
    const auto list = lists_.find(listId);
    if (list == lists_.end()) return false;
    // After the sequence has wrapped an id may still be held: take the next free one.
    uint32_t id = 0;
    for (uint32_t tries = 0;; ++tries) {
        if (tries == kSequenceSpace) return false;
        // The list number sits above the sequence bits, so equal sequence numbers in two lists
        // still give different ids.
        id = (listId << kListShift) | NextSequence();
        if (results_.count(id) == 0) break;
    }
    results_.emplace(id, std::move(result));
    list->second.push_back(id);
    resultId = id;
    return true;
}

bool GeoResultProxy::GetResult(uint32_t resultId, GeoResultPtr& out) {
    RecursiveLockGuard guard(lock_);
    const auto it = results_.find(resultId);
    if (it == results_.end()) {
        // The output is cleared on a miss, so the caller does not keep working with an earlier
        // result.
        out = nullptr;
        return false;
    }
    out = it->second;
    return true;
}

bool GeoResultProxy::RemoveResult(uint32_t resultId) {
    // Declared before the guard and therefore destroyed after it: on a direct call the result's
    // destructor runs without this lock.
    GeoResultPtr removed;
    RecursiveLockGuard guard(lock_);
    const auto it = results_.find(resultId);
    if (it == results_.end()) return false;
    removed = std::move(it->second);
    // The id stays in its list, so GetListIds and GetListSize still count it although GetResult no
    // longer finds it.
    results_.erase(it);
    return true;
}

bool GeoResultProxy::GetListIds(uint32_t listId, std::vector<uint32_t>& out) {
    RecursiveLockGuard guard(lock_);
    const auto list = lists_.find(listId);
    if (list == lists_.end()) return false;
    out = list->second;
    return true;
}

bool GeoResultProxy::GetListSize(uint32_t listId, uint32_t& count) {
    RecursiveLockGuard guard(lock_);
    const auto list = lists_.find(listId);
    if (list == lists_.end()) return false;
    count = static_cast<uint32_t>(list->second.size());
    return true;
}

bool GeoResultProxy::DeleteList(uint32_t listId) {
    RecursiveLockGuard guard(lock_);
    if (listId >= kListIdCount) return false;
    const auto list = lists_.find(listId);
    if (list == lists_.end()) return false;
    // RemoveResult takes the same lock again, which works because it is recursive. It leaves the
    // list itself alone, so the loop stays valid, and ids removed earlier are simply not found.
    for (const uint32_t id : list->second) (void)RemoveResult(id);
    lists_.erase(list);
    return true;
}

void GeoResultProxy::ClearResults() {
    std::map<uint32_t, GeoResultPtr> dropped;
    // Locked, unlike the device's: the search worker may be adding meanwhile.
    RecursiveLockGuard guard(lock_);
    // The swap empties the map quickly; the results themselves are destroyed after the guard, with
    // the lock released. The lists stay, and CreateList still skips their numbers although its
    // counter restarts.
    dropped.swap(results_);
    gLastListId = 0;
    gLastSequence = 0;
}

namespace geo_result_proxy_testing {

void Reset() {
    Singleton& s = TheSingleton();
    GeoResultProxyPtr dropped;
    RecursiveLockGuard guard(s.lock);
    dropped = std::move(s.instance);
    // Clearing the flag lets GetInstance create a proxy again after a Shutdown.
    s.shutDown = false;
    gLastListId = 0;
    gLastSequence = 0;
}

// Setting kSequenceSpace - 1 makes the next id wrap to sequence number 1.
void SetLastSequence(uint32_t sequence) { gLastSequence = sequence; }

}  // namespace geo_result_proxy_testing
