#pragma once
// A fixed pool of page buffers, the least recently used one reloaded on a miss: the element
// store keeps one for index pages and one for data pages. Pages are copied out under the cache's lock, so a
// caller's copy stays valid whatever other threads load meanwhile.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/threads/RecursiveLock.h"

class PageSource {
public:
    virtual ~PageSource() = default;
    // Reads the page into buffer (the page size long); the number of bytes read, 0 on
    // failure. Bytes past those read are zero.
    virtual uint32_t ReadPage(uint32_t page, uint8_t* buffer) = 0;
};

class PageLruCache {
public:
    PageLruCache() = default;
    PageLruCache(const PageLruCache&) = delete;
    PageLruCache& operator=(const PageLruCache&) = delete;

    // Pages buffers of pageSize bytes each, all empty. False when out of memory (the cache
    // is then empty).
    [[nodiscard]] bool Allocate(uint32_t pages, uint32_t pageSize);
    void Free();

    // Copies the page (through the cache) into dest, which holds the page size; the bytes
    // of it that the file held, 0 when it cannot be read.
    uint32_t CopyPage(uint32_t page, PageSource& source, uint8_t* dest);

    uint32_t GetRequests() const { return requests_; }
    uint32_t GetHits() const { return hits_; }
    uint32_t GetPageCount() const { return static_cast<uint32_t>(nodes_.size()); }

private:
    struct Node {
        int64_t page;  // -1: empty
        uint8_t* buffer;
        uint32_t valid;
        uint64_t used;  // tick of the last use; 0: never (or emptied)
    };

    RecursiveLock lock_;
    int32_t busy_ = 0;
    uint32_t requests_ = 0;
    uint32_t hits_ = 0;
    uint32_t pageSize_ = 0;
    std::unique_ptr<uint8_t[]> pool_;
    // The node holding the page, or -1.
    int32_t Find(int64_t page) const;
    void Index(int64_t page, int32_t node);
    void Unindex(int64_t page);
    uint32_t Home(int64_t page) const;

    uint64_t tick_ = 0;
    std::vector<Node> nodes_;
    // Open addressing with linear probing from page to node (-1: free): large caches are
    // searched without walking every node.
    std::vector<int32_t> slots_;
    uint32_t slotBits_ = 0;
};
