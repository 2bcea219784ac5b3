#pragma once
// Pages of one file of a map level, fetched on demand through a 256-bucket hash and
// reclaimed least recently used first. Not locked: its store serialises the calls.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mapdb/network/IMapFileStream.h"
#include "engine/mapdb/network/CachedPage.h"

class GraphPageCache {
public:
    static constexpr int kBuckets = 256;
    static constexpr int kReadAttempts = 3;
    static constexpr uint32_t kRetryWaitMs = 1000;

    GraphPageCache(uint32_t pageSize, bool unpack);
    ~GraphPageCache();  // frees every page, closes the stream
    GraphPageCache(const GraphPageCache&) = delete;
    GraphPageCache& operator=(const GraphPageCache&) = delete;

    // Counted up whenever a page buffer is read anew or freed (records into it go stale).
    void CountChangesIn(std::atomic<uint32_t>* counter) { changes_ = counter; }
    // Takes the stream and learns the file size from it (unbounded when it cannot tell).
    void Attach(std::unique_ptr<IMapFileStream> stream);
    // The page, made the most recent; null when no page could be had ("No Memory").
    CachedPage* GetPage(uint16_t number);
    // Frees least recent pages until at most count are in use.
    void SetPageLimit(uint16_t count);
    void FreeAll();

    uint16_t PageLimit() const { return limit_; }
    int PagesInUse() const { return inUse_; }
    uint32_t KnownFileSize() const { return knownSize_; }
    uint32_t PageSize() const { return pageSize_; }

private:
    void HashInsert(CachedPage* page);
    void Evict(CachedPage* page);
    void LoadPage(CachedPage* page, uint16_t number);
    [[nodiscard]] bool ReadPage(CachedPage* page, uint64_t offset);
    void LinkMostRecent(CachedPage* page);
    void Unlink(CachedPage* page);
    CachedPage* NewPage();
    // Unlinks and evicts the least recent page; null when there is none.
    CachedPage* Reclaim();
    void Delete(CachedPage* page);
    void NoteChange() {
        if (changes_) changes_->fetch_add(1, std::memory_order_acq_rel);
    }

    uint32_t pageSize_;
    uint32_t knownSize_ = 0;
    int inUse_ = 0;
    uint16_t limit_ = 0;
    struct Bucket {
        CachedPage* first = nullptr;
        CachedPage* last = nullptr;
    };
    Bucket buckets_[kBuckets];
    CachedPage* mostRecent_ = nullptr;
    CachedPage* leastRecent_ = nullptr;
    std::unique_ptr<IMapFileStream> stream_;
    bool unpack_;
    std::vector<std::unique_ptr<CachedPage>> pages_;  // owner of every page
    std::vector<uint8_t> scratch_;
    std::atomic<uint32_t>* changes_ = nullptr;
};
