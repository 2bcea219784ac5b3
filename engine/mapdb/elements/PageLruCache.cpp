/*
 * Serves file pages out of one block of memory. CopyPage looks the page up in a hash table of node
 * indexes; on a miss it takes the node with the smallest use tick, drops that node's old page from
 * the table, reads the new page into its buffer and indexes it. Until Allocate has succeeded,
 * CopyPage yields 0. Nodes, slots and ticks are shared state, so Allocate, Free and CopyPage hold
 * the lock throughout.
 */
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
        // At least twice as many slots as pages keeps the probe runs short.
        slotBits_ = 2;
        while ((1ull << slotBits_) < 2ull * pages) ++slotBits_;
        slots_.assign(size_t{1} << slotBits_, -1);
    } catch (const std::bad_alloc&) {
        nodes_.clear();
        slots_.clear();
        pool_.reset();
        return false;
    }
    pageSize_ = pageSize;
    return true;
}

void PageLruCache::Free() {
    RecursiveLockGuard guard(lock_);
    nodes_.clear();
    slots_.clear();
    pool_.reset();
    pageSize_ = 0;
}

uint32_t PageLruCache::Home(int64_t page) const {
    // Keeps the top slotBits_ bits of the 32-bit product, which is an index into the table.
    // Allocate starts slotBits_ at 2, so the shift stays below 32.
    return static_cast<uint32_t>(static_cast<uint32_t>(page) * 2654435761u) >> (32 - slotBits_);
}

// An absent page is recognised by a free slot, and without one the loop would not end; having
// twice as many slots as nodes guarantees it.
int32_t PageLruCache::Find(int64_t page) const {
    const uint32_t mask = static_cast<uint32_t>(slots_.size()) - 1;
    for (uint32_t i = Home(page);; i = (i + 1) & mask) {
        const int32_t node = slots_[i];
        if (node < 0 || nodes_[static_cast<size_t>(node)].page == page) return node;
    }
}

void PageLruCache::Index(int64_t page, int32_t node) {
    const uint32_t mask = static_cast<uint32_t>(slots_.size()) - 1;
    uint32_t i = Home(page);
    while (slots_[i] >= 0) i = (i + 1) & mask;
    slots_[i] = node;
}

void PageLruCache::Unindex(int64_t page) {
    const uint32_t mask = static_cast<uint32_t>(slots_.size()) - 1;
    uint32_t i = Home(page);
    while (slots_[i] >= 0 && nodes_[static_cast<size_t>(slots_[i])].page != page) i = (i + 1) & mask;
    if (slots_[i] < 0) return;
    // Moves later entries of the run back so that no lookup meets a gap before its page.
    for (uint32_t j = (i + 1) & mask; slots_[j] >= 0; j = (j + 1) & mask) {
        const uint32_t home = Home(nodes_[static_cast<size_t>(slots_[j])].page);
        // An entry may stay only if its home lies after the gap. With homes 3, 3, 4 in slots 3, 4,
        // 5, removing the first moves the second to slot 3 and the third to slot 4, and slot 5
        // becomes free.
        const bool between = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (between) continue;
        slots_[i] = slots_[j];
        i = j;
    }
    slots_[i] = -1;
}

uint32_t PageLruCache::CopyPage(uint32_t page, PageSource& source, uint8_t* dest) {
    RecursiveLockGuard guard(lock_);
    ++busy_;
    ++requests_;
    uint32_t valid = 0;
    if (nodes_.empty()) {
        --busy_;
        return valid;
    }
    const int32_t found = Find(page);
    if (found >= 0) {
        Node& node = nodes_[static_cast<size_t>(found)];
        ++hits_;
        node.used = ++tick_;
        valid = node.valid;
        std::memcpy(dest, node.buffer, pageSize_);
        --busy_;
        return valid;
    }
    Node* last = &nodes_.front();
    for (Node& node : nodes_) {
        if (node.used < last->used) last = &node;
    }
    // Unindex compares the page numbers held in the nodes, so it must run while this node still
    // carries its old one.
    if (last->page >= 0) Unindex(last->page);
    valid = source.ReadPage(page, last->buffer);
    if (valid != 0) {
        last->page = page;
        last->valid = valid;
        last->used = ++tick_;
        Index(page, static_cast<int32_t>(last - nodes_.data()));
        std::memcpy(dest, last->buffer, pageSize_);
    } else {
        // The failed read may have left part of a page behind.
        last->page = -1;
        last->valid = 0;
        last->used = 0;
    }
    --busy_;
    return valid;
}
