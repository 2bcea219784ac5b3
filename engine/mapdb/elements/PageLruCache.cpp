#include "engine/mapdb/elements/PageLruCache.h"

#include <cstring>
#include <new>

bool PageLruCache::Allocate(uint32_t pages, uint32_t pageSize) {
    RecursiveLockGuard guard(lock_);
    nodes_.clear();
    pool_.reset();
    pageSize_ = 0;
    const uint64_t total = static_cast<uint64_t>(pages) * pageSize;
    if (total == 0 || total > SIZE_MAX) return false;
    pool_.reset(new (std::nothrow) uint8_t[static_cast<size_t>(total)]);
    if (!pool_) return false;
    try {
        nodes_.reserve(pages);
        for (uint32_t i = 0; i < pages; ++i) nodes_.push_back({-1, pool_.get() + static_cast<size_t>(i) * pageSize, 0, 0});
    } catch (const std::bad_alloc&) {
        nodes_.clear();
        pool_.reset();
        return false;
    }
    pageSize_ = pageSize;
    return true;
}

void PageLruCache::Free() {
    RecursiveLockGuard guard(lock_);
    nodes_.clear();
    pool_.reset();
    pageSize_ = 0;
}

uint32_t PageLruCache::CopyPage(uint32_t page, PageSource& source, uint8_t* dest) {
    RecursiveLockGuard guard(lock_);
    ++busy_;
    ++requests_;
    uint32_t valid = 0;
    for (Node& node : nodes_) {
        if (node.page != page) continue;
        ++hits_;
        node.used = ++tick_;
        valid = node.valid;
        std::memcpy(dest, node.buffer, pageSize_);
        --busy_;
        return valid;
    }
    if (!nodes_.empty()) {
        Node* last = &nodes_.front();
        for (Node& node : nodes_) {
            if (node.used < last->used) last = &node;
        }
        valid = source.ReadPage(page, last->buffer);
        if (valid != 0) {
            last->page = page;
            last->valid = valid;
            last->used = ++tick_;
            std::memcpy(dest, last->buffer, pageSize_);
        } else {
            // The failed read may have left part of a page behind.
            last->page = -1;
            last->valid = 0;
            last->used = 0;
        }
    }
    --busy_;
    return valid;
}
