#pragma once
// One page of a graph or position file held by a GraphPageCache, linked into the cache's
// hash chain and least-recently-used list.
#include <cstdint>
#include <memory>

class CachedPage {
public:
    static constexpr uint16_t kNoPage = 0xFFFF;

    // Null buffer when memory is short (the cache checks HasBuffer).
    explicit CachedPage(uint32_t pageSize);
    CachedPage(const CachedPage&) = delete;
    CachedPage& operator=(const CachedPage&) = delete;

    bool HasBuffer() const { return buffer_ != nullptr; }
    uint8_t* Pointer(uint32_t offset) const { return buffer_.get() + offset; }
    uint32_t Size() const { return size_; }
    // A page whose read failed holds zeros and gives no records.
    bool IsLoaded() const { return loaded_; }

private:
    friend class GraphPageCache;

    uint16_t number_ = kNoPage;
    bool loaded_ = false;
    std::unique_ptr<uint8_t[]> buffer_;
    uint32_t size_;
    CachedPage* hashNext_ = nullptr;
    CachedPage* hashPrevious_ = nullptr;
    CachedPage* lruNext_ = nullptr;  // towards the least recent
    CachedPage* lruPrevious_ = nullptr;
};
