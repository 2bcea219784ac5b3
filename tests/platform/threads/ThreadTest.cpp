/*
 * Starts short-lived workers and checks what the thread object reports about them: ids, exit
 * codes, suspension, priority, stack size and thread-local slots. Most tests hand a lambda to
 * LambdaThread and read its return value back through Join, so the worker's findings travel as an
 * exit code and the assertions stay on the main thread. Where order matters, a virtual clock or
 * events replace real delays.
 */
#include "platform/threads/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <new>
#include <vector>

#include "platform/ErrorCodes.h"
#include "platform/time/Clock.h"
#include "tests/platform/threads/LambdaThread.h"

namespace platform {
namespace {

TEST(Thread, ExitCodeAndIdOfTheThreadItself) {
    test::LambdaThread thread([] { return GetCurrentThreadId(); });
    const uint32_t id = thread->Id();
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, GetCurrentThreadId());
    // The worker returns its own id as its exit code, so this compares the id seen from outside
    // with the one seen inside.
    EXPECT_EQ(thread.Join(), id);
    EXPECT_EQ(WaitForSingleObject(thread.get(), 0), kWaitObject0) << "stays signalled";
}

TEST(Thread, SuspendedThreadRunsOnlyAfterResume) {
    std::atomic<bool> ran{false};
    test::LambdaThread thread(
        [&] {
            ran = true;
            return 7u;
        },
        true);
    uint32_t code = 0;
    // The thread was created suspended, so these checks cannot race with it: no exit code exists
    // yet and its handle is unsignalled.
    EXPECT_FALSE(thread->GetExitCode(&code));
    EXPECT_EQ(WaitForSingleObject(thread.get(), 0), kWaitTimeout);
    EXPECT_FALSE(ran);
    thread->Resume();
    EXPECT_EQ(thread.Join(), 7u);
    EXPECT_TRUE(ran);
}

TEST(Thread, RunningOutOfMemoryEndsTheThreadWithTheOutOfMemoryCode) {
    test::LambdaThread thread([]() -> uint32_t { throw std::bad_alloc(); });
    EXPECT_EQ(thread.Join(), kErrorNotEnoughMemory);
}

// Each level fills 1 KiB and adds 1 on the way back; depth 0 returns the 0 it has just written.
// UseStack(32) therefore returns 32 after 33 nested buffers, about 33 KiB of the 64 KiB requested
// below.
uint32_t UseStack(int depth) {
    volatile char buffer[1024];
    std::memset(const_cast<char*>(buffer), depth, sizeof buffer);
    return depth == 0 ? buffer[0] : UseStack(depth - 1) + 1;
}

TEST(Thread, RunsWithARequestedStackSize) {
    constexpr size_t kStack = 64 * 1024;
    test::LambdaThread thread([] { return UseStack(32); }, false, kStack);
    ASSERT_NE(thread.get(), nullptr);
    EXPECT_EQ(thread.Join(), 32u);
}

TEST(Thread, WaitOnAThreadFollowsTheVirtualClock) {
    VirtualClock clock;
    test::LambdaThread sleeper([] {
        Sleep(300000);
        return 1u;
    });
    EXPECT_EQ(WaitForSingleObject(sleeper.get(), 0), kWaitTimeout);
    // Advancing before the sleep is registered would start its 300000 ms after the jump, and Join
    // would then never return.
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(300000);
    EXPECT_EQ(sleeper.Join(), 1u);
}

TEST(Thread, DestroyingARunningThreadLetsItFinish) {
    Event release(true, false), done(true, false);
    struct Ctx {
        Event* release;
        Event* done;
    } ctx{&release, &done};
    auto thread = CreateThread(
        [](void* arg) -> uint32_t {
            auto* c = static_cast<Ctx*>(arg);
            WaitForSingleObject(c->release, kInfinite);
            c->done->Set();
            return 0;
        },
        &ctx);
    ASSERT_TRUE(thread);
    // The worker is still blocked on release here, so a reset that joined it would hang before the
    // next line could free it.
    thread.reset();
    release.Set();
    EXPECT_EQ(WaitForSingleObject(&done, kInfinite), kWaitObject0);
}

TEST(Thread, Priority) {
    test::LambdaThread thread([] { return 0u; });
    EXPECT_EQ(thread->GetPriority(), 3);
    EXPECT_TRUE(thread->SetPriority(1));
    EXPECT_EQ(thread->GetPriority(), 1);
    // A refused priority must leave the earlier value, 1, in place.
    EXPECT_FALSE(thread->SetPriority(8));
    EXPECT_FALSE(thread->SetPriority(-1));
    EXPECT_EQ(thread->GetPriority(), 1);
}

TEST(Tls, ValuesArePerThreadAndIndexesAreReusedClean) {
    const uint32_t index = TlsAlloc();
    ASSERT_NE(index, kTlsOutOfIndexes);
    int mine = 1;
    EXPECT_EQ(TlsGetValue(index), nullptr);
    EXPECT_TRUE(TlsSetValue(index, &mine));
    EXPECT_EQ(TlsGetValue(index), &mine);
    test::LambdaThread other([&] {
        int theirs = 2;
        const bool emptyAtStart = TlsGetValue(index) == nullptr;
        TlsSetValue(index, &theirs);
        return emptyAtStart && TlsGetValue(index) == &theirs ? 1u : 0u;
    });
    EXPECT_EQ(other.Join(), 1u);
    EXPECT_EQ(TlsGetValue(index), &mine);

    EXPECT_TRUE(TlsFree(index));
    EXPECT_FALSE(TlsFree(index));
    EXPECT_FALSE(TlsSetValue(index, &mine));
    EXPECT_EQ(TlsGetValue(index), nullptr);

    // Allocate until exhausted; a reused index must not show the old value.
    std::vector<uint32_t> all;
    // Taking each free slot guarantees that the index freed above is among them, without assuming
    // which one TlsAlloc hands out next.
    for (uint32_t i = TlsAlloc(); i != kTlsOutOfIndexes; i = TlsAlloc()) all.push_back(i);
    EXPECT_FALSE(all.empty());
    for (uint32_t i : all) EXPECT_EQ(TlsGetValue(i), nullptr) << i;
    for (uint32_t i : all) EXPECT_TRUE(TlsFree(i));
}

}  // namespace
}  // namespace platform
