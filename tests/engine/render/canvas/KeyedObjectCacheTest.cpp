/*
 * Tests the cache that maps keys to GDI objects, using real brushes and a creator that records
 * each key it is asked to make. A key missing from that record after a lookup was answered from
 * the cache, which is how the tests tell kept objects from evicted ones. References held by a test
 * protect objects from eviction, and live object counts show whether the rest were really
 * released.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/canvas/KeyedObjectCache.h"
#include "platform/debug/DebugOutput.h"
#include "platform/gdi/Gdi.h"

namespace {

// Brushes by colour, counting what it makes; fails while `failures` is above 0.
struct CountingCreator {
    std::vector<uint32_t> made;
    int failures = 0;
    // The returned function keeps a pointer to this struct, so the struct must outlive the cache
    // and stay where it is. A key is recorded before the failure check, so failed attempts count
    // too.
    KeyedObjectCache<uint32_t>::Creator Get() {
        return [this](const uint32_t& key, bool&) -> platform::gdi::HGDIOBJ {
            made.push_back(key);
            if (failures > 0) {
                --failures;
                return nullptr;
            }
            return platform::gdi::CreateSolidBrush(key);
        };
    }
};

constexpr uint32_t kA = 1, kB = 2, kC = 3;

TEST(KeyedObjectCacheTest, EvictsTheLeastRecentlyUsedObjectNobodyHolds) {
    struct Case {
        const char* name;
        bool holdA, holdB, holdC;
        uint32_t count;
        std::vector<uint32_t> remade;  // looked up again afterwards: made anew
    };
    // The limit is 2 and the keys come in the order A, B, C. With nothing held, C pushes out A,
    // the oldest. With A held, B goes instead. With all three held nothing can go, and the cache
    // grows past its limit to 3.
    const Case cases[] = {
        {"nothing held", false, false, false, 2, {kA}},
        {"A held", true, false, false, 2, {kB}},
        {"all held", true, true, true, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingCreator creator;
        KeyedObjectCache<uint32_t> cache(2, creator.Get());
        std::vector<GdiObjectRef> held;
        for (auto [key, hold] : {std::pair{kA, c.holdA}, std::pair{kB, c.holdB}, std::pair{kC, c.holdC}}) {
            // This reference ends with each pass, so an object that is not pushed into `held` is
            // left to the cache alone.
            GdiObjectRef object = cache.Lookup(key);
            ASSERT_TRUE(object);
            if (hold) held.push_back(object);
        }
        EXPECT_EQ(cache.Count(), c.count);
        creator.made.clear();
        held.clear();
        // The keys expected to be present come first, because making a missing one could evict
        // another and spoil the check.
        for (uint32_t key : {kC, kB, kA}) {
            if (std::find(c.remade.begin(), c.remade.end(), key) == c.remade.end()) (void)cache.Lookup(key);
        }
        EXPECT_TRUE(creator.made.empty());
        for (uint32_t key : c.remade) (void)cache.Lookup(key);
        EXPECT_EQ(creator.made, c.remade);
    }
}

TEST(KeyedObjectCacheTest, ASecondLookupGivesTheSameObject) {
    CountingCreator creator;
    KeyedObjectCache<uint32_t> cache(4, creator.Get());
    const GdiObjectRef first = cache.Lookup(kA);
    (void)cache.Lookup(kB);
    // The temporary references end with their statements and do not add to the use count checked
    // below.
    EXPECT_EQ(cache.Lookup(kA).Get(), first.Get());
    EXPECT_EQ(cache.Lookup(kA).Get(), first.Get());
    EXPECT_EQ(creator.made, (std::vector<uint32_t>{kA, kB}));
    // The caller's reference and the cache's own.
    EXPECT_EQ(first.UseCount(), 2);
}

TEST(KeyedObjectCacheTest, FailedCreationEvictsUnusedObjectsAndRetries) {
    CountingCreator creator;
    KeyedObjectCache<uint32_t> cache(4, creator.Get());
    const GdiObjectRef held = cache.Lookup(kA);
    (void)cache.Lookup(kB);
    platform::ClearDebugOutput();
    // Five attempts fail and the sixth succeeds, so C takes 6 calls on top of the 2 for A and B,
    // with one debug line for each failure.
    creator.failures = 5;
    const GdiObjectRef c = cache.Lookup(kC);
    ASSERT_TRUE(c);
    EXPECT_EQ(creator.made.size(), 2u + 6u);
    EXPECT_EQ(cache.Count(), 2u);  // B went, the held A stayed
    const std::vector<std::wstring> lines = platform::DebugOutputLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), L"NO_MEMORY_IN_CACHE"), 5);
}

TEST(KeyedObjectCacheTest, AHopelessKeyGivesAnEmptyReferenceAtOnce) {
    int calls = 0;
    // Setting the flag ends the lookup after a single call, where a plain null would be retried.
    // Nothing is stored for the key.
    KeyedObjectCache<uint32_t> cache(2, [&](const uint32_t&, bool& hopeless) -> platform::gdi::HGDIOBJ {
        ++calls;
        hopeless = true;
        return nullptr;
    });
    EXPECT_FALSE(cache.Lookup(kA));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cache.Count(), 0u);
}

TEST(KeyedObjectCacheTest, EvictUnusedKeepsHeldObjectsAndReleasesTheRest) {
    const platform::gdi::GdiCounts before = platform::gdi::LiveGdiObjects();
    {
        CountingCreator creator;
        KeyedObjectCache<uint32_t> cache(8, creator.Get());
        const GdiObjectRef held = cache.Lookup(kA);
        (void)cache.Lookup(kB);
        (void)cache.Lookup(kC);
        // False, because the held A had to stay; B and C are gone.
        EXPECT_FALSE(cache.EvictUnused());
        EXPECT_EQ(cache.Count(), 1u);
        EXPECT_EQ(platform::gdi::LiveGdiObjects().brushes, before.brushes + 1);
    }
    EXPECT_EQ(platform::gdi::LiveGdiObjects(), before);
}

}  // namespace
