#include "platform/memory/VirtualMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using platform::kAllocationGranularity;
using platform::kPageSize;

class VirtualMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ClearInjectedFailures(); }
    void TearDown() override { platform::ClearInjectedFailures(); }
};

TEST_F(VirtualMemoryTest, ReserveCommitDecommitRelease) {
    constexpr size_t kSize = 8 * kPageSize;
    char* base = static_cast<char*>(platform::VirtualReserve(kSize));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(base) % kAllocationGranularity, 0u);

    ASSERT_TRUE(platform::VirtualCommit(base + kPageSize, 2 * kPageSize));
    EXPECT_EQ(base[kPageSize], 0);
    std::memset(base + kPageSize, 0x7E, 2 * kPageSize);
    // Committing again keeps the contents.
    ASSERT_TRUE(platform::VirtualCommit(base + kPageSize, kPageSize));
    EXPECT_EQ(base[kPageSize], 0x7E);
    // Decommitted pages come back empty.
    ASSERT_TRUE(platform::VirtualDecommit(base + kPageSize, kPageSize));
    ASSERT_TRUE(platform::VirtualCommit(base + kPageSize, kPageSize));
    EXPECT_EQ(base[kPageSize], 0);
    EXPECT_EQ(base[2 * kPageSize], 0x7E);

    // Only inside the reservation.
    EXPECT_FALSE(platform::VirtualCommit(base + 7 * kPageSize, 2 * kPageSize));
    EXPECT_EQ(platform::VirtualLastError(), platform::kErrorInvalidAddress);
    EXPECT_FALSE(platform::VirtualRelease(base + kPageSize));

    ASSERT_TRUE(platform::VirtualRelease(base));
    EXPECT_FALSE(platform::VirtualCommit(base, kPageSize));
    EXPECT_EQ(platform::VirtualLastError(), platform::kErrorInvalidAddress);
    EXPECT_FALSE(platform::VirtualRelease(base));
}

TEST_F(VirtualMemoryTest, ReleasedRangeServesTheNextReservationOfItsSizeWithoutItsPages) {
    constexpr size_t kSize = 2 * 1024 * 1024 + kAllocationGranularity;  // a large block's unit
    char* first = static_cast<char*>(platform::VirtualReserve(kSize));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(platform::VirtualCommit(first, 4 * kPageSize));
    std::memset(first, 0x6B, 4 * kPageSize);
    ASSERT_TRUE(platform::VirtualRelease(first));
    // Released means released, even while the range is kept for reuse.
    EXPECT_FALSE(platform::VirtualCommit(first, kPageSize));
    EXPECT_EQ(platform::VirtualLastError(), platform::kErrorInvalidAddress);

    char* second = static_cast<char*>(platform::VirtualReserve(kSize));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, first);
    ASSERT_TRUE(platform::VirtualCommit(second, 4 * kPageSize));
    EXPECT_EQ(second[0], 0);  // the old pages went back to the system
    EXPECT_EQ(second[4 * kPageSize - 1], 0);
    ASSERT_TRUE(platform::VirtualRelease(second));
}

TEST_F(VirtualMemoryTest, PreferredAddressIsTakenWhenFree) {
    constexpr size_t kSize = kAllocationGranularity;
    char* first = static_cast<char*>(platform::VirtualReserve(2 * kSize));
    ASSERT_NE(first, nullptr);
    char* wanted = first + kSize;
    ASSERT_TRUE(platform::VirtualRelease(first));
    void* placed = platform::VirtualReserve(kSize, wanted);
    EXPECT_EQ(placed, wanted);
    // Taken now: the next one with the same wish lands elsewhere.
    void* elsewhere = platform::VirtualReserve(kSize, wanted);
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_NE(elsewhere, wanted);
    EXPECT_TRUE(platform::VirtualRelease(placed));
    EXPECT_TRUE(platform::VirtualRelease(elsewhere));
}

TEST_F(VirtualMemoryTest, InjectedFailuresHitTheNthCallsOnly) {
    struct Case {
        const char* name;
        std::function<void(int, int)> inject;
        std::function<bool()> call;
    };
    char* base = static_cast<char*>(platform::VirtualReserve(kPageSize));
    ASSERT_NE(base, nullptr);
    std::vector<void*> kept;
    const Case cases[] = {
        {"commit", platform::InjectCommitFailure, [base] { return platform::VirtualCommit(base, kPageSize); }},
        {"decommit", platform::InjectDecommitFailure, [base] { return platform::VirtualDecommit(base, kPageSize); }},
        {"reserve", platform::InjectReserveFailure,
         [] {
             void* p = platform::VirtualReserve(kPageSize);
             return p != nullptr && platform::VirtualRelease(p);
         }},
        {"release", platform::InjectReleaseFailure,
         [&kept] {
             void* p = platform::VirtualReserve(kPageSize);
             if (p == nullptr) return false;
             if (platform::VirtualRelease(p)) return true;
             kept.push_back(p);  // still reserved: given back at the end
             return false;
         }},
        {"process heap", platform::InjectProcessHeapFailure,
         [] {
             void* p = platform::ProcessHeapAlloc(64);
             platform::ProcessHeapFree(p);
             return p != nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.inject(2, 2);
        EXPECT_TRUE(c.call());
        EXPECT_FALSE(c.call());
        EXPECT_EQ(platform::VirtualLastError(), platform::kErrorNotEnoughMemory);
        EXPECT_FALSE(c.call());
        EXPECT_TRUE(c.call());
        platform::ClearInjectedFailures();
    }
    EXPECT_EQ(kept.size(), 2u);
    for (void* p : kept) EXPECT_TRUE(platform::VirtualRelease(p));
    EXPECT_TRUE(platform::VirtualRelease(base));
}

TEST_F(VirtualMemoryTest, BadArgumentsAreRefused) {
    EXPECT_EQ(platform::VirtualReserve(0), nullptr);
    EXPECT_EQ(platform::VirtualLastError(), platform::kErrorInvalidParameter);
    EXPECT_EQ(platform::VirtualReserve(SIZE_MAX), nullptr);
    EXPECT_FALSE(platform::VirtualCommit(nullptr, 0));
    EXPECT_FALSE(platform::VirtualRelease(nullptr));
    EXPECT_TRUE(platform::ProcessHeapFree(nullptr));
}

}  // namespace
