#pragma once
// The loaded blocks of every file of one FileCache, in one least-recently-used cache with
// a byte budget. Blocks that a reader holds are never evicted, so the cache may run over
// its budget while readers hold many pages.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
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
        bool operator<(const Key& other) const;
        bool operator==(const Key& other) const { return file == other.file && block == other.block; }
    };
    struct Node;

    bool EvictLocked();
    bool TrimLocked();
    void Unlink(Node* node);
    void LinkFront(Node* node);
    // Takes the node out of the list, the tree and the charge; returns its page reference.
    FsrPagePtr Remove(Node* node);

    RecursiveLock lock_;
    std::map<Key, std::unique_ptr<Node>> tree_;
    std::unique_ptr<Node> head_;  // sentinel: head_->next is the most recently used
    std::unique_ptr<Node> tail_;  // sentinel: tail_->prev is the least recently used
    uint64_t budget_;
    uint64_t used_ = 0;
};
