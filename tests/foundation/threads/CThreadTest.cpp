#include "foundation/threads/CThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/errors/ErrorInfo.h"
#include "foundation/threads/CThreadRegistry.h"
#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"

namespace {

constexpr uint32_t kBoundMs = 10000;
constexpr uint32_t kExitCode = 42;

using Entries = std::vector<std::pair<uint32_t, platform::Handle>>;

Entries Registered() {
    CThreadRegistry& registry = CThreadRegistry::GetInstance();
    Entries entries;
    for (platform::Handle h = registry.First(); h != nullptr; h = registry.Next()) {
        uint32_t id = 0;
        EXPECT_TRUE(registry.FindIdByHandle(h, id));
        entries.emplace_back(id, h);
    }
    return entries;
}

// Waits for `go`, leaves an error record behind and returns kExitCode.
uint32_t WaitThenFail(void* arg) {
    auto* go = static_cast<platform::Event*>(arg);
    platform::WaitForSingleObject(go, platform::kInfinite);
    SetThreadErrorInfo(13, 9, 2, L"failed", L"", -1);
    return kExitCode;
}

std::atomic<int> g_recordSeenAtFinish{-1};
void RecordErrorInfoAtFinish() { g_recordSeenAtFinish = GetThreadErrorInfo() != nullptr ? 1 : 0; }

platform::ThreadObject* ThreadOf(const CThread& t) { return static_cast<platform::ThreadObject*>(t.GetHandle()); }

}  // namespace

TEST(CThreadTest, StartAndJoinLeaveTheRegistryAsBefore) {
    const Entries before = Registered();
    platform::Event go(true, false);
    CThread thread;
    ASSERT_TRUE(thread.Start(&WaitThenFail, &go));
    const uint32_t id = thread.GetThreadId();
    ASSERT_NE(id, 0u);
    ASSERT_NE(thread.GetHandle(), nullptr);
    platform::Handle found = nullptr;
    EXPECT_TRUE(CThreadRegistry::GetInstance().FindHandleById(id, found));
    EXPECT_EQ(found, thread.GetHandle());
    EXPECT_TRUE(thread.IsRunning());

    // A thread that ends by itself stays registered until its owner joins it.
    go.Set();
    ASSERT_EQ(platform::WaitForSingleObject(ThreadOf(thread), kBoundMs), platform::kWaitObject0);
    uint32_t code = 0;
    EXPECT_TRUE(ThreadOf(thread)->GetExitCode(&code));
    EXPECT_EQ(code, kExitCode);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_TRUE(CThreadRegistry::GetInstance().FindHandleById(id, found));

    EXPECT_TRUE(thread.Join());
    EXPECT_EQ(thread.GetHandle(), nullptr);
    EXPECT_EQ(Registered(), before);
    EXPECT_TRUE(thread.Join());
}

TEST(CThreadTest, ClearsTheThreadsErrorRecordWhenItsFunctionReturns) {
    g_recordSeenAtFinish = -1;
    CThread::SetFinishHookForTesting(&RecordErrorInfoAtFinish);
    platform::Event go(true, true);
    CThread thread;
    ASSERT_TRUE(thread.Start(&WaitThenFail, &go));
    EXPECT_TRUE(thread.Join());
    CThread::SetFinishHookForTesting(nullptr);
    EXPECT_EQ(g_recordSeenAtFinish, 0);
}

TEST(CThreadTest, NeverStartedThreadAndItsEvent) {
    CThread thread;
    EXPECT_EQ(thread.GetHandle(), nullptr);
    EXPECT_EQ(thread.GetThreadId(), 0u);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_TRUE(thread.Join());

    // Auto-reset, not signalled at first.
    EXPECT_EQ(platform::WaitForSingleObject(&thread.GetEvent(), 0), platform::kWaitTimeout);
    thread.GetEvent().Set();
    EXPECT_EQ(platform::WaitForSingleObject(&thread.GetEvent(), 0), platform::kWaitObject0);
    EXPECT_EQ(platform::WaitForSingleObject(&thread.GetEvent(), 0), platform::kWaitTimeout);
}

namespace {
struct Gates {
    platform::Event go{true, false};
    platform::Event done{true, false};
};
uint32_t WaitAndReport(void* arg) {
    auto* gates = static_cast<Gates*>(arg);
    platform::WaitForSingleObject(&gates->go, platform::kInfinite);
    gates->done.Set();
    return 0;
}
}  // namespace

TEST(CThreadTest, DestroyingUnregistersWithoutStoppingTheThread) {
    const Entries before = Registered();
    Gates gates;
    auto thread = std::make_unique<CThread>();
    ASSERT_TRUE(thread->Start(&WaitAndReport, &gates));
    const uint32_t id = thread->GetThreadId();
    thread.reset();
    EXPECT_EQ(Registered(), before);
    platform::Handle found = &gates;
    EXPECT_FALSE(CThreadRegistry::GetInstance().FindHandleById(id, found));
    EXPECT_EQ(found, nullptr);

    // Still running: it ends only when told to.
    gates.go.Set();
    EXPECT_EQ(platform::WaitForSingleObject(&gates.done, kBoundMs), platform::kWaitObject0);
}
