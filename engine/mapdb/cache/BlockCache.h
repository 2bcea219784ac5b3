#pragma once
// The loaded blocks of every file of one FileCache, in one least-recently-used cache with
// a byte budget. Blocks that a reader holds are never evicted, so the cache may run over
// its budget while readers hold many pages.
//
// Lookups of cached blocks share the index (a hash of (file, block)) with each other and
// record their use as a stamp from one clock, so readers on several threads do not queue
// behind each other. Everything that changes the set of pages (loads, eviction, drops,
// the budget) runs under the cache lock and takes the index for itself only while it
// changes it; the least recently used page is the one with the oldest stamp.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>

#include "engine/mapdb/Forward.h"
#include "foundation/threads/RecursiveLock.h"

class BlockCache {
public:
    explicit BlockCache(uint32_t budgetBytes);
    ~BlockCache();  // drops the cache's page references
    BlockCache(const BlockCache&) = delete;
    BlockCache& operator=(const BlockCache&) = delete;

    // The page of (file, block), loaded when absent; null when the load keeps failing.
    FsrPagePtr Get(CachedFile& file, uint32_t blockIndex);

    uint32_t GetBudget();
    // Stores the budget and evicts at once.
    void SetBudget(uint32_t bytes);
    // True when used is within the budget afterwards.
    bool Evict();
    // Releases every page that no reader holds; true when the cache is empty afterwards.
    bool Trim();
    // Removes every page of files of that name (any case), held or not; true when none
    // of them was held by a reader.
    bool DropFile(const std::wstring& name);
    // Removes every page, held or not.
    void DropAll();

    size_t GetUsed();
    size_t GetPageCount();

private:
    struct Key {
        const CachedFile* file;
        uint32_t block;
        bool operator==(const Key& other) const { return file == other.file && block == other.block; }
    };
    struct Node;

    // Index access: readers hold indexLock_ shared or the cache lock; changes hold both,
    // the index exclusively.
    Node* Find(const Key& key) const;
    [[nodiscard]] bool ReserveSlot();  // room for one more node; false when out of memory
    void InsertIndexed(std::unique_ptr<Node> node);
    // Takes the node out of the index and gives it to the caller.
    std::unique_ptr<Node> EraseIndexed(const Key& key);
    size_t SlotOf(const Key& key) const;

    // Marks the node as the most recently used (a no-op when it already is).
    void Touch(Node* node);
    bool EvictLocked(const Node* loading);
    bool TrimLocked();
    // The unheld node with the oldest stamp, other than the one being loaded; null if none.
    Node* OldestUnheld(const Node* loading) const;
    // Every node, newest or oldest first (count_ entries); null when there is no memory.
    std::unique_ptr<Node*[]> NodesByStamp(bool newestFirst) const;
    // Removes the matching nodes newest first, releasing each page as it goes; true when
    // none of them was held by a reader.
    template <class Match>
    bool DropMatching(Match match);
    // Takes the node out of the index and the charge; returns its page reference, which the
    // caller drops outside the index lock (a release may write back and call observers).
    FsrPagePtr Remove(Node* node);

    RecursiveLock lock_;
    mutable std::shared_mutex indexLock_;
    std::unique_ptr<std::unique_ptr<Node>[]> slots_;  // open addressing, linear probing; null = empty
    size_t capacity_ = 0;             // a power of two, or 0
    size_t count_ = 0;
    uint64_t changes_ = 0;  // raised by every insertion and removal
    std::atomic<uint64_t> clock_{0};  // the stamp of the latest use
    uint64_t budget_;
    uint64_t used_ = 0;
};
