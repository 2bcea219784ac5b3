#pragma once
// Rendered glyphs of every face, least recently used first out once their bytes pass the
// budget. One mutex: faces are shared by every thread that draws.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/text/FontEngine.h"

namespace platform::text {

class GlyphCache {
public:
    static constexpr size_t kDefaultBudget = 1024 * 1024;
    explicit GlyphCache(size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

    std::shared_ptr<const Glyph> Find(uint64_t faceId, char32_t character);
    void Insert(uint64_t faceId, char32_t character, std::shared_ptr<const Glyph> glyph);
    size_t Bytes() const;
    size_t Count() const;

private:
    struct Entry {
        uint64_t key;
        std::shared_ptr<const Glyph> glyph;
        size_t bytes;
    };
    static uint64_t Key(uint64_t faceId, char32_t c) { return (faceId << 21) ^ c; }

    mutable std::mutex mutex_;
    size_t budget_;
    size_t bytes_ = 0;
    std::list<Entry> order_;  // most recent first
    std::unordered_map<uint64_t, std::list<Entry>::iterator> index_;
};

}  // namespace platform::text
