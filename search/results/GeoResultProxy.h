#pragma once
// The process-wide registry that gives search results 32-bit ids for GUI lists, formatters
// and commands: bits 28 to 31 hold the list id (1 to 15), bits 0 to 27 a sequence number;
// id 0 is no result. A list per running search request; the search worker adds while the
// GUI thread reads and removes, so every operation holds the proxy's lock.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/routing/nearby/Forward.h"
#include "foundation/threads/RecursiveLock.h"
#include "search/results/Forward.h"

class GeoResultProxy {
public:
    static constexpr uint32_t kListIdCount = 16;  // list ids 1 to 15 are usable
    static constexpr int kListShift = 28;
    static constexpr uint32_t kSequenceSpace = 1u << kListShift;

    // Made on first use; empty after Shutdown.
    static GeoResultProxyPtr GetInstance();
    // Drops the process's reference; the proxy goes when its last holder lets go.
    static void Shutdown();

    GeoResultProxy() = default;
    virtual ~GeoResultProxy();
    GeoResultProxy(const GeoResultProxy&) = delete;
    GeoResultProxy& operator=(const GeoResultProxy&) = delete;

    // Reserves the next free list id after the last one handed out; false when all 15 are
    // in use.
    [[nodiscard]] bool CreateList(uint32_t& listId);
    bool ListExists(uint32_t listId);
    // Registers the result in an existing list under a new id; false for a null result or
    // a missing list.
    [[nodiscard]] bool AddResult(uint32_t listId, GeoResultPtr result, uint32_t& resultId);
    // Null and false when the id is not registered.
    bool GetResult(uint32_t resultId, GeoResultPtr& out);
    // The id stays in its list.
    bool RemoveResult(uint32_t resultId);
    // The list's ids in order of addition; false (out unchanged) for a missing list.
    bool GetListIds(uint32_t listId, std::vector<uint32_t>& out);
    // Every id ever added to the list, removed ones included.
    bool GetListSize(uint32_t listId, uint32_t& count);
    // Removes the list's results and the list.
    bool DeleteList(uint32_t listId);
    static uint32_t ListIdOf(uint32_t resultId) { return resultId >> kListShift; }
    // Removes every result and starts the numbering again; the lists stay.
    void ClearResults();

private:
    std::map<uint32_t, std::vector<uint32_t>> lists_;
    std::map<uint32_t, GeoResultPtr> results_;
    RecursiveLock lock_;
};

namespace geo_result_proxy_testing {
// Drops the process's proxy, clears the shut-down flag and both counters.
void Reset();
// The sequence number handed out last, so that the next addition wraps.
void SetLastSequence(uint32_t sequence);
}  // namespace geo_result_proxy_testing
