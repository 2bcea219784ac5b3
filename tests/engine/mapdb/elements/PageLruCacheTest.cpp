#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <random>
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
            EXPECT_EQ(dest[0], static_cast<uint8_t>(page));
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

// A long run of requests, some failing, against a plain list model of the same rule: the
// cache reads exactly the pages the model misses.
TEST(PageLruCacheTest, MatchesAListModelOverManyRequests) {
    for (uint32_t capacity : {1u, 7u, 64u}) {
        SCOPED_TRACE(capacity);
        PageLruCache cache;
        ASSERT_TRUE(cache.Allocate(capacity, kPageSize));
        CountingSource source;
        source.failing = {5, 77};
        std::list<uint32_t> model;  // most recently used first
        std::mt19937 rng(capacity);
        std::vector<uint32_t> pages;
        std::vector<uint32_t> expected;
        for (int n = 0; n < 20000; ++n) {
            const uint32_t page = rng() % (3 * capacity + 5) + (rng() % 4 == 0 ? 1000000 : 0);
            pages.push_back(page);
            const auto it = std::find(model.begin(), model.end(), page);
            if (it != model.end()) {
                model.splice(model.begin(), model, it);
                continue;
            }
            expected.push_back(page);
            if (model.size() == capacity) model.pop_back();
            const bool fails = page == 5 || page == 77;
            if (!fails) model.push_front(page);
        }
        EXPECT_EQ(ReadsFor(cache, source, pages), expected);
    }
}

}  // namespace
