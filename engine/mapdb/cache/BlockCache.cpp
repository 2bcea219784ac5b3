#include "engine/mapdb/cache/BlockCache.h"

#include <cstdint>
#include <new>

#include "engine/mapdb/cache/CachedFile.h"
#include "engine/mapdb/cache/FsrPage.h"
#include "platform/debug/DebugOutput.h"
#include "platform/text/TextConvert.h"

namespace {
// A load that keeps failing after the unheld pages were released will not succeed by
// waiting: the caller gets no page and treats the record as unreadable.
constexpr int kMaxLoadAttempts = 3;
}  // namespace

struct BlockCache::Node {
    Key key{nullptr, 0};
    FsrPagePtr page;
    Node* prev = nullptr;
    Node* next = nullptr;
};

bool BlockCache::Key::operator<(const Key& other) const {
    const auto a = reinterpret_cast<uintptr_t>(file);
    const auto b = reinterpret_cast<uintptr_t>(other.file);
    if (a != b) return a < b;
    return block < other.block;
}

BlockCache::BlockCache(uint32_t budgetBytes)
    : head_(std::make_unique<Node>()), tail_(std::make_unique<Node>()), budget_(budgetBytes) {
    head_->next = tail_.get();
    tail_->prev = head_.get();
}

BlockCache::~BlockCache() { DropAll(); }

void BlockCache::Unlink(Node* node) {
    node->prev->next = node->next;
    node->next->prev = node->prev;
    node->prev = node->next = nullptr;
}

void BlockCache::LinkFront(Node* node) {
    node->prev = head_.get();
    node->next = head_->next;
    head_->next->prev = node;
    head_->next = node;
}

FsrPagePtr BlockCache::Remove(Node* node) {
    const Key key = node->key;
    used_ -= key.file->GetCacheCost();
    if (node->prev != nullptr) Unlink(node);
    FsrPagePtr page = std::move(node->page);
    tree_.erase(key);  // destroys the node
    return page;
}

FsrPagePtr BlockCache::Get(CachedFile& file, uint32_t blockIndex) {
    RecursiveLockGuard guard(lock_);
    const Key key{&file, blockIndex};
    Node* mru = head_->next;
    if (mru != tail_.get() && mru->key == key) return mru->page;

    Node* node = nullptr;
    auto found = tree_.find(key);
    if (found != tree_.end()) {
        node = found->second.get();
        Unlink(node);
    } else {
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
        node = fresh.get();
        tree_.emplace(key, std::move(fresh));
        used_ += file.GetCacheCost();
        // The new node is not linked yet, so this run cannot evict it.
        if (used_ > budget_) EvictLocked();
    }
    LinkFront(node);
    return node->page;
}

uint32_t BlockCache::GetBudget() {
    RecursiveLockGuard guard(lock_);
    return static_cast<uint32_t>(budget_);
}

void BlockCache::SetBudget(uint32_t bytes) {
    RecursiveLockGuard guard(lock_);
    budget_ = bytes;
    EvictLocked();
}

bool BlockCache::Evict() {
    RecursiveLockGuard guard(lock_);
    return EvictLocked();
}

bool BlockCache::EvictLocked() {
    while (used_ > budget_) {
        Node* victim = nullptr;
        for (Node* n = tail_->prev; n != head_.get(); n = n->prev) {
            if (!n->page || n->page.UseCount() <= 1) {
                victim = n;
                break;
            }
        }
        if (victim == nullptr) break;
        FsrPagePtr page = Remove(victim);
        page = nullptr;  // released here, under the lock, as the write-back expects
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
    EvictLocked();
    budget_ = saved;
    return tree_.empty();
}

bool BlockCache::DropFile(const std::wstring& name) {
    RecursiveLockGuard guard(lock_);
    bool noneHeld = true;
    Node* n = head_->next;
    while (n != tail_.get()) {
        Node* next = n->next;
        if (platform::EqualsNoCase(n->key.file->GetName(), name)) {
            if (n->page.UseCount() >= 2) noneHeld = false;
            FsrPagePtr page = Remove(n);
        }
        n = next;
    }
    return noneHeld;
}

void BlockCache::DropAll() {
    RecursiveLockGuard guard(lock_);
    while (head_->next != tail_.get()) FsrPagePtr page = Remove(head_->next);
    tree_.clear();
    used_ = 0;
}

size_t BlockCache::GetUsed() {
    RecursiveLockGuard guard(lock_);
    return static_cast<size_t>(used_);
}

size_t BlockCache::GetPageCount() {
    RecursiveLockGuard guard(lock_);
    return tree_.size();
}
