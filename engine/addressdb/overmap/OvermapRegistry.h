#pragma once
// The registered overmaps with their indices 0 to 15: free indices are given out last in,
// first out; entries stay in the order they were added. Failures go to the thread's error
// record under the registry's component.
#include <cstdint>
#include <deque>
#include <list>
#include <memory>

#include "engine/addressdb/overmap/OvermapEntry.h"

class IMapOverlay;

class OvermapRegistry {
public:
    static constexpr int kAdded = 0;
    static constexpr int kNoFreeIndex = 2;
    static constexpr int kAlreadyRegistered = 3;
    static constexpr int kNotFound = 4;
    // Longest description ReportOvermapError builds.
    static constexpr size_t kMaxErrorText = 1024;

    explicit OvermapRegistry(int capacity);

    // The overmap's index (also when it was registered already), or -1.
    int Add(const FileCachePtr& cache, const wchar_t* name, int32_t mode, int32_t mainValue);
    bool RemoveByName(const wchar_t* name);
    bool RemoveByIndex(int index);
    void Clear();
    OvermapEntry* FindByIndex(int index);
    static MapDatabase* GetEntryDatabase(const OvermapEntry& entry) { return entry.GetDatabase(); }
    // Installs the overlay in the map database under its write lock.
    static void SetOvermapDrawer(MapDatabase& database, IMapOverlay* drawer);
    // Prefixes the thread's error description with the overmap id.
    static void ReportOvermapError(int index);

    const std::list<std::unique_ptr<OvermapEntry>>& Entries() const { return entries_; }
    bool IsEmpty() const { return entries_.empty(); }

private:
    void Refill();

    int capacity_;
    std::deque<uint8_t> free_;
    std::list<std::unique_ptr<OvermapEntry>> entries_;
};
