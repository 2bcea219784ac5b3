#include "engine/mapdb/cache/BlockCache.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#include "engine/mapdb/cache/CachedFile.h"
#include "engine/mapdb/cache/FsrPage.h"
#include "platform/debug/DebugOutput.h"
#include "platform/text/TextConvert.h"

namespace {
// A load that keeps failing after the unheld pages were released will not succeed by
// waiting: the caller gets no page and treats the record as unreadable.
constexpr int kMaxLoadAttempts = 3;
constexpr size_t kMinSlots = 16;

using ExclusiveIndex = std::unique_lock<std::shared_mutex>;
using SharedIndex = std::shared_lock<std::shared_mutex>;
}  // namespace

struct BlockCache::Node {
    Key key{nullptr, 0};
    FsrPagePtr page;
    // The clock value of the latest use; 0 while the node is being loaded.
    std::atomic<uint64_t> stamp{0};

    // Held by nobody but the cache (a node without a page counts as free).
    bool Unheld() const { return !page || page.UseCount() <= 1; }
};

BlockCache::BlockCache(uint32_t budgetBytes) : budget_(budgetBytes) {}

BlockCache::~BlockCache() { DropAll(); }

size_t BlockCache::SlotOf(const Key& key) const {
    uint64_t h = (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key.file)) >> 3) * 0x9E3779B97F4A7C15ull +
                 key.block * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    return static_cast<size_t>(h) & (capacity_ - 1);
}

BlockCache::Node* BlockCache::Find(const Key& key) const {
    if (count_ == 0) return nullptr;
    const size_t mask = capacity_ - 1;
    for (size_t i = SlotOf(key);; i = (i + 1) & mask) {
        Node* node = slots_[i].get();
        if (node == nullptr) return nullptr;
        if (node->key == key) return node;
    }
}

bool BlockCache::ReserveSlot() {
    // At most half full, so that probes stay short and always reach an empty slot.
    if ((count_ + 1) * 2 <= capacity_) return true;
    const size_t grown = std::max(kMinSlots, capacity_ * 2);
    std::unique_ptr<std::unique_ptr<Node>[]> fresh(new (std::nothrow) std::unique_ptr<Node>[grown]);
    if (!fresh) return false;
    std::unique_ptr<std::unique_ptr<Node>[]> old = std::move(slots_);
    const size_t oldCapacity = capacity_;
    slots_ = std::move(fresh);
    capacity_ = grown;
    for (size_t i = 0; i < oldCapacity; ++i) {
        if (!old[i]) continue;
        size_t slot = SlotOf(old[i]->key);
        while (slots_[slot]) slot = (slot + 1) & (capacity_ - 1);
        slots_[slot] = std::move(old[i]);
    }
    return true;
}

void BlockCache::InsertIndexed(std::unique_ptr<Node> node) {
    size_t slot = SlotOf(node->key);
    while (slots_[slot]) slot = (slot + 1) & (capacity_ - 1);
    slots_[slot] = std::move(node);
    ++count_;
    ++changes_;
}

std::unique_ptr<BlockCache::Node> BlockCache::EraseIndexed(const Key& key) {
    const size_t mask = capacity_ - 1;
    size_t hole = SlotOf(key);
    while (!(slots_[hole]->key == key)) hole = (hole + 1) & mask;
    std::unique_ptr<Node> node = std::move(slots_[hole]);
    --count_;
    ++changes_;
    // Shift later members of the probe run back, so that no lookup stops at the hole early.
    for (size_t next = (hole + 1) & mask; slots_[next]; next = (next + 1) & mask) {
        const size_t home = SlotOf(slots_[next]->key);
        const bool reachable = hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
        if (!reachable) continue;
        slots_[hole] = std::move(slots_[next]);
        hole = next;
    }
    return node;
}

void BlockCache::Touch(Node* node) {
    // Already the most recently used: the order does not change.
    uint64_t seen = node->stamp.load(std::memory_order_relaxed);
    if (seen != 0 && seen == clock_.load(std::memory_order_relaxed)) return;
    const uint64_t now = clock_.fetch_add(1, std::memory_order_relaxed) + 1;
    // Two readers of one node may store out of order: the later use wins.
    while (seen < now && !node->stamp.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

FsrPagePtr BlockCache::Remove(Node* node) {
    used_ -= node->key.file->GetCacheCost();
    FsrPagePtr page = std::move(node->page);
    EraseIndexed(node->key);  // destroys the node
    return page;
}

FsrPagePtr BlockCache::Get(CachedFile& file, uint32_t blockIndex) {
    const Key key{&file, blockIndex};
    {
        SharedIndex shared(indexLock_);
        if (Node* node = Find(key)) {
            Touch(node);
            return node->page;
        }
    }

    RecursiveLockGuard guard(lock_);
    // Another thread may have loaded it meanwhile; nobody else changes the index now.
    if (Node* node = Find(key)) {
        Touch(node);
        return node->page;
    }
    FsrPagePtr page;
    for (int attempt = 1;; ++attempt) {
        uint8_t* data = file.LoadBlock(blockIndex);
        std::unique_ptr<FsrPage> made(new (std::nothrow) FsrPage(data, &file, blockIndex));
        if (!made) {
            file.ReleaseBlock(data, blockIndex);
        } else {
            page = FsrPagePtr(made.release());  // a failed count record releases the block
            if (page && data != nullptr) break;
            page = nullptr;
        }
        platform::OutputDebugString(L"NO_MEMORY_IN_CACHE");
        if (attempt >= kMaxLoadAttempts) return nullptr;
        TrimLocked();
    }
    auto fresh = std::unique_ptr<Node>(new (std::nothrow) Node);
    if (!fresh) return page;  // handed out uncached
    fresh->key = key;
    fresh->page = page;
    Node* node = fresh.get();
    {
        ExclusiveIndex exclusive(indexLock_);
        if (!ReserveSlot()) return page;
        InsertIndexed(std::move(fresh));
    }
    used_ += file.GetCacheCost();
    // The new node has no use yet, so this run leaves it alone.
    if (used_ > budget_) EvictLocked(node);
    Touch(node);
    return node->page;
}

uint32_t BlockCache::GetBudget() {
    RecursiveLockGuard guard(lock_);
    return static_cast<uint32_t>(budget_);
}

void BlockCache::SetBudget(uint32_t bytes) {
    RecursiveLockGuard guard(lock_);
    budget_ = bytes;
    EvictLocked(nullptr);
}

bool BlockCache::Evict() {
    RecursiveLockGuard guard(lock_);
    return EvictLocked(nullptr);
}

BlockCache::Node* BlockCache::OldestUnheld(const Node* loading) const {
    Node* oldest = nullptr;
    for (size_t i = 0; i < capacity_; ++i) {
        Node* node = slots_[i].get();
        if (node == nullptr || node == loading || !node->Unheld()) continue;
        if (oldest == nullptr ||
            node->stamp.load(std::memory_order_relaxed) < oldest->stamp.load(std::memory_order_relaxed)) {
            oldest = node;
        }
    }
    return oldest;
}

std::unique_ptr<BlockCache::Node*[]> BlockCache::NodesByStamp(bool newestFirst) const {
    std::unique_ptr<Node*[]> nodes(new (std::nothrow) Node*[count_ + 1]);
    if (!nodes) return nullptr;
    size_t n = 0;
    for (size_t i = 0; i < capacity_; ++i) {
        if (slots_[i]) nodes[n++] = slots_[i].get();
    }
    std::sort(nodes.get(), nodes.get() + n, [newestFirst](const Node* a, const Node* b) {
        const uint64_t x = a->stamp.load(std::memory_order_relaxed);
        const uint64_t y = b->stamp.load(std::memory_order_relaxed);
        return newestFirst ? x > y : x < y;
    });
    return nodes;
}

bool BlockCache::EvictLocked(const Node* loading) {
    // Victims go oldest first, skipping held pages; after each removal the search starts
    // again from the oldest, since a reader may have let go of a page meanwhile. The first
    // victim is found by one pass; a run that needs more sorts the nodes once (again when a
    // page release changed the cache under it).
    std::unique_ptr<Node*[]> order;
    size_t orderCount = 0;
    size_t orderBegin = 0;
    uint64_t orderChanges = 0;
    bool first = true;
    while (used_ > budget_) {
        FsrPagePtr page;
        {
            ExclusiveIndex exclusive(indexLock_);
            if (order && changes_ != orderChanges) order = nullptr;
            if (!first && !order) {
                orderCount = count_;
                orderBegin = 0;
                order = NodesByStamp(false);
            }
            Node* victim = nullptr;
            if (!order) {
                victim = OldestUnheld(loading);
            } else {
                while (orderBegin < orderCount && order[orderBegin] == nullptr) ++orderBegin;
                for (size_t i = orderBegin; i < orderCount; ++i) {
                    Node* node = order[i];
                    if (node == nullptr || node == loading || !node->Unheld()) continue;
                    victim = node;
                    order[i] = nullptr;
                    break;
                }
            }
            if (victim == nullptr) break;
            page = Remove(victim);
            orderChanges = changes_;
        }
        first = false;
        page = nullptr;  // released here, under the cache lock, as the write-back expects
    }
    return used_ <= budget_;
}

bool BlockCache::Trim() {
    RecursiveLockGuard guard(lock_);
    return TrimLocked();
}

bool BlockCache::TrimLocked() {
    const uint64_t saved = budget_;
    budget_ = 0;
    EvictLocked(nullptr);
    budget_ = saved;
    return count_ == 0;
}

template <class Match>
bool BlockCache::DropMatching(Match match) {
    bool noneHeld = true;
    std::unique_ptr<Node*[]> order;
    size_t orderCount = 0;
    size_t next = 0;
    uint64_t orderChanges = 0;
    for (;;) {
        FsrPagePtr page;
        {
            ExclusiveIndex exclusive(indexLock_);
            // Sorted once, and again when a page release changed the cache under the list.
            if (!order || changes_ != orderChanges) {
                orderCount = count_;
                next = 0;
                order = NodesByStamp(true);
            }
            Node* node = nullptr;
            if (order) {
                while (next < orderCount && node == nullptr) {
                    Node* candidate = order[next++];
                    if (match(*candidate)) node = candidate;
                }
            } else {
                // No memory for the order: any matching node, one pass each.
                for (size_t s = 0; s < capacity_ && node == nullptr; ++s) {
                    if (slots_[s] && match(*slots_[s])) node = slots_[s].get();
                }
            }
            if (node == nullptr) break;
            if (node->page.UseCount() >= 2) noneHeld = false;
            page = Remove(node);
            orderChanges = changes_;
        }
        page = nullptr;
    }
    return noneHeld;
}

bool BlockCache::DropFile(const std::wstring& name) {
    RecursiveLockGuard guard(lock_);
    return DropMatching([&name](const Node& node) { return platform::EqualsNoCase(node.key.file->GetName(), name); });
}

void BlockCache::DropAll() {
    RecursiveLockGuard guard(lock_);
    DropMatching([](const Node&) { return true; });
    used_ = 0;
}

size_t BlockCache::GetUsed() {
    RecursiveLockGuard guard(lock_);
    return static_cast<size_t>(used_);
}

size_t BlockCache::GetPageCount() {
    RecursiveLockGuard guard(lock_);
    return count_;
}
