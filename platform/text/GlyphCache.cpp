/*
 * Pairs a list ordered by last use with a hash index of list iterators, so lookup, renewal and
 * eviction need no scan.
 */
#include "platform/text/GlyphCache.h"

namespace platform::text {

std::shared_ptr<const Glyph> GlyphCache::Find(uint64_t faceId, char32_t character) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = index_.find(Key(faceId, character));
    if (it == index_.end()) return nullptr;
    // splice only relinks the node, so the iterator stored in index_ stays valid.
    order_.splice(order_.begin(), order_, it->second);
    return it->second->glyph;
}

void GlyphCache::Insert(uint64_t faceId, char32_t character, std::shared_ptr<const Glyph> glyph) {
    if (!glyph) return;
    const uint64_t key = Key(faceId, character);
    const size_t bytes = sizeof(Glyph) + glyph->coverage.size();
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = index_.find(key); it != index_.end()) {
        // A glyph inserted again replaces its entry, so the old bytes come off first.
        bytes_ -= it->second->bytes;
        order_.erase(it->second);
        index_.erase(it);
    }
    order_.push_front(Entry{key, std::move(glyph), bytes});
    index_[key] = order_.begin();
    bytes_ += bytes;
    // An entry larger than the whole budget stays while it is alone.
    while (bytes_ > budget_ && order_.size() > 1) {
        bytes_ -= order_.back().bytes;
        index_.erase(order_.back().key);
        order_.pop_back();
    }
}

size_t GlyphCache::Bytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
}

size_t GlyphCache::Count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return order_.size();
}

}  // namespace platform::text
