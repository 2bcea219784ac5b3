#include "foundation/threads/CThreadRegistry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "tests/platform/threads/LambdaThread.h"

namespace {

// Identifiers far above the ones the platform hands out, with handles that are never
// dereferenced.
constexpr uint32_t kBaseId = 0xF0000000u;

platform::Handle FakeHandle(uintptr_t n) { return reinterpret_cast<platform::Handle>(0x1000 + n * 16); }

// Our entries only, in the order First/Next hand them out.
std::vector<platform::Handle> WalkOurs() {
    CThreadRegistry& registry = CThreadRegistry::GetInstance();
    std::vector<platform::Handle> seen;
    for (platform::Handle h = registry.First(); h != nullptr; h = registry.Next()) {
        uint32_t id = 0;
        if (registry.FindIdByHandle(h, id) && id >= kBaseId) seen.push_back(h);
    }
    return seen;
}

}  // namespace

TEST(CThreadRegistryTest, AddRefusesKnownIdentifiersAndHandles) {
    CThreadRegistry& registry = CThreadRegistry::GetInstance();
    ASSERT_TRUE(registry.Add(kBaseId + 1, FakeHandle(1)));
    EXPECT_FALSE(registry.Add(kBaseId + 1, FakeHandle(2)));
    EXPECT_FALSE(registry.Add(kBaseId + 2, FakeHandle(1)));

    platform::Handle handle = FakeHandle(9);
    EXPECT_FALSE(registry.FindHandleById(kBaseId + 2, handle));
    EXPECT_EQ(handle, nullptr);
    uint32_t id = 77;
    EXPECT_FALSE(registry.FindIdByHandle(FakeHandle(2), id));
    EXPECT_EQ(id, 0u);
    EXPECT_TRUE(registry.FindHandleById(kBaseId + 1, handle));
    EXPECT_EQ(handle, FakeHandle(1));
    EXPECT_TRUE(registry.FindIdByHandle(FakeHandle(1), id));
    EXPECT_EQ(id, kBaseId + 1);

    EXPECT_TRUE(registry.Remove(kBaseId + 1));
    EXPECT_FALSE(registry.Remove(kBaseId + 1));
    EXPECT_FALSE(registry.RemoveByHandle(FakeHandle(1)));
    EXPECT_TRUE(WalkOurs().empty());
}

TEST(CThreadRegistryTest, WalksInIdentifierOrderAndSurvivesRemovals) {
    CThreadRegistry& registry = CThreadRegistry::GetInstance();
    for (uint32_t n : {5u, 1u, 3u, 4u}) ASSERT_TRUE(registry.Add(kBaseId + n, FakeHandle(n)));
    EXPECT_EQ(WalkOurs(), (std::vector<platform::Handle>{FakeHandle(1), FakeHandle(3), FakeHandle(4), FakeHandle(5)}));

    // The emergency exit may meet threads that unregister meanwhile.
    std::vector<platform::Handle> seen;
    for (platform::Handle h = registry.First(); h != nullptr; h = registry.Next()) {
        uint32_t id = 0;
        if (!registry.FindIdByHandle(h, id) || id < kBaseId) continue;
        seen.push_back(h);
        if (id == kBaseId + 1) {
            registry.Remove(kBaseId + 1);  // the current one
            registry.Remove(kBaseId + 3);  // the next one
        }
    }
    EXPECT_EQ(seen, (std::vector<platform::Handle>{FakeHandle(1), FakeHandle(4), FakeHandle(5)}));
    for (uint32_t n : {4u, 5u}) EXPECT_TRUE(registry.Remove(kBaseId + n));
    EXPECT_EQ(registry.Next(), nullptr);
}

TEST(CThreadRegistryTest, SafeFromSeveralThreadsAtOnce) {
    constexpr uint32_t kWriters = 4;
    constexpr uint32_t kRounds = 2000;
    CThreadRegistry& registry = CThreadRegistry::GetInstance();
    std::atomic<bool> writing{true};
    std::atomic<uint32_t> faults{0};

    std::vector<std::unique_ptr<platform::test::LambdaThread>> threads;
    for (uint32_t w = 0; w < kWriters; ++w) {
        threads.push_back(std::make_unique<platform::test::LambdaThread>([&, w] {
            for (uint32_t r = 0; r < kRounds; ++r) {
                const uint32_t id = kBaseId + 0x100000 * (w + 1) + r;
                const platform::Handle h = FakeHandle(id);
                platform::Handle found = nullptr;
                uint32_t foundId = 0;
                if (!registry.Add(id, h)) ++faults;
                if (!registry.FindHandleById(id, found) || found != h) ++faults;
                if (!registry.FindIdByHandle(h, foundId) || foundId != id) ++faults;
                if (!registry.Remove(id)) ++faults;
            }
            return 0u;
        }));
    }
    platform::test::LambdaThread walker([&] {
        uint32_t walks = 0;
        while (writing || walks == 0) {
            for (platform::Handle h = registry.First(); h != nullptr; h = registry.Next()) {
            }
            ++walks;
        }
        return walks;
    });
    for (auto& t : threads) EXPECT_EQ(t->Join(), 0u);
    writing = false;
    EXPECT_GT(walker.Join(), 0u);
    EXPECT_EQ(faults, 0u);
    EXPECT_TRUE(WalkOurs().empty());
}
