#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/mapdb/elements/PageLruCache.h"

namespace {

constexpr uint32_t kPageSize = 8;

// Fills a page with its number; pages listed in failing cannot be read.
class CountingSource : public PageSource {
public:
    uint32_t ReadPage(uint32_t page, uint8_t* buffer) override {
        reads.push_back(page);
        for (uint32_t f : failing) {
            if (f == page) return 0;
        }
        for (uint32_t i = 0; i < kPageSize; ++i) buffer[i] = static_cast<uint8_t>(page);
        return kPageSize;
    }
    std::vector<uint32_t> reads;
    std::vector<uint32_t> failing;
};

// The pages read from the source while the given pages are asked for, in turn.
std::vector<uint32_t> ReadsFor(PageLruCache& cache, CountingSource& source, const std::vector<uint32_t>& pages) {
    source.reads.clear();
    uint8_t dest[kPageSize] = {};
    for (uint32_t page : pages) {
        if (cache.CopyPage(page, source, dest) != 0) {
            EXPECT_EQ(dest[0], page);
        }
    }
    return source.reads;
}

TEST(PageLruCacheTest, KeepsTheMostRecentlyUsedPages) {
    PageLruCache cache;
    ASSERT_TRUE(cache.Allocate(2, kPageSize));
    CountingSource source;
    EXPECT_EQ(ReadsFor(cache, source, {1, 2, 1, 3}), (std::vector<uint32_t>{1, 2, 3}));  // 3 replaces 2
    EXPECT_EQ(ReadsFor(cache, source, {1, 3, 2}), (std::vector<uint32_t>{2}));        // 2 replaces 1
    EXPECT_EQ(ReadsFor(cache, source, {3, 1}), (std::vector<uint32_t>{1}));
    EXPECT_EQ(cache.GetRequests(), 9u);
    EXPECT_EQ(cache.GetHits(), 4u);

    // A failed read loses the page it was to replace, and its buffer is the next one used.
    source.failing = {4};
    EXPECT_EQ(ReadsFor(cache, source, {4, 1, 5, 1}), (std::vector<uint32_t>{4, 5}));
    EXPECT_EQ(ReadsFor(cache, source, {3}), (std::vector<uint32_t>{3}));
}

}  // namespace
