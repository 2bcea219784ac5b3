/*
 * Checks how traffic components are run one at a time by ComponentRunner and how TmcDataComponents
 * chooses between replay, live and auxiliary ones. Fake components count their runs and stops, so
 * a test can tell a component that was kept from one that was restarted or replaced. A test waits
 * for the started event before it reads the counters, because Run executes on another thread. The
 * last test uses a real stream receiver as the live component to follow a rejected source through
 * to the auxiliary one.
 */
#include "engine/routing/server/ComponentRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <string>

#include "engine/routing/server/TmcDataComponents.h"
#include "engine/tmc/rds/RdsStreamReceiver.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "tests/engine/routing/server/FakeTmcComponent.h"

namespace {

using servertest::AsFake;
using servertest::FakeComponent;

TEST(ComponentRunnerTest, StartRunsUntilStopAndRestartStopsFirst) {
    ComponentRunner runner;
    auto* fake = new FakeComponent();
    ASSERT_TRUE(runner.SetComponent(TmcComponentPtr(fake)));
    ASSERT_TRUE(runner.Start());
    ASSERT_TRUE(fake->WaitStarted());
    EXPECT_TRUE(runner.IsRunning());
    // A running component cannot be exchanged: the call returns false and the runner keeps the one
    // it has.
    EXPECT_FALSE(runner.SetComponent(TmcComponentPtr(new FakeComponent())));
    EXPECT_EQ(runner.GetComponent().Get(), fake);

    ASSERT_TRUE(runner.Start());
    ASSERT_TRUE(fake->WaitStarted());
    // The restart stops the first run before it begins the second, which gives one stop and two
    // runs here; the Stop below makes it two stops.
    EXPECT_EQ(fake->stops.load(), 1);
    EXPECT_EQ(fake->runs.load(), 2);
    runner.Stop();
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(fake->stops.load(), 2);
    // Once stopped, the runner accepts an empty pointer, which leaves it with nothing to run, so
    // Start has to fail.
    EXPECT_TRUE(runner.SetComponent(TmcComponentPtr()));
    EXPECT_FALSE(runner.Start());
}

TEST(ComponentRunnerTest, RunReturningAtOnceLeavesRunnerIdleAndRestartable) {
    ComponentRunner runner;
    // With true, Run returns without waiting for Stop, so the runner has to cope with a Stop that
    // finds the run already over.
    auto* fake = new FakeComponent(true);
    ASSERT_TRUE(runner.SetComponent(TmcComponentPtr(fake)));
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(runner.Start());
        runner.Stop();
        EXPECT_FALSE(runner.IsRunning());
        EXPECT_EQ(fake->runs.load(), round);
    }
}

class TmcDataComponentsTest : public ::testing::Test {
protected:
    // The three factories share one counter, so made tells how many components were built in
    // total, whichever kind was asked for. The lambda keeps a reference to the counter, which
    // therefore has to outlive the components object.
    static TmcDataComponents::Factories Fakes(std::atomic<int>& made) {
        auto make = [&made] {
            ++made;
            return TmcComponentPtr(new (std::nothrow) FakeComponent());
        };
        return TmcDataComponents::Factories{make, make, make};
    }
    std::atomic<int> made{0};
};

TEST_F(TmcDataComponentsTest, ReplayAndLiveExcludeEachOther) {
    TmcDataComponents components(Fakes(made));
    TmcComponentPtr aux = components.GetTmcAuxComponent();
    TmcComponentPtr live = components.GetTmcLiveComponent();
    ASSERT_TRUE(AsFake(aux)->WaitStarted());
    ASSERT_TRUE(AsFake(live)->WaitStarted());

    TmcComponentPtr replay = components.GetTmcReplayComponent();
    // Asking for replay has stopped both others by the time the call returns, so the counters can
    // be read without waiting.
    EXPECT_EQ(AsFake(live)->stops.load(), 1);
    EXPECT_EQ(AsFake(aux)->stops.load(), 1);
    ASSERT_TRUE(AsFake(replay)->WaitStarted());
    // Asking again: the same component, not restarted.
    EXPECT_EQ(components.GetTmcReplayComponent().Get(), replay.Get());
    EXPECT_EQ(AsFake(replay)->runs.load(), 1);
    EXPECT_EQ(AsFake(replay)->stops.load(), 0);
    // A new live component replaces the replay one; the auxiliary one is made anew.
    TmcComponentPtr live2 = components.GetTmcLiveComponent();
    EXPECT_NE(live2.Get(), live.Get());
    EXPECT_EQ(AsFake(replay)->stops.load(), 1);
    // Auxiliary, live, replay and the second live one make four; the repeated request for replay
    // built nothing.
    EXPECT_EQ(made.load(), 4);
}

TEST_F(TmcDataComponentsTest, ComponentRunsWithoutServiceAndRecordsIt) {
    // The error record belongs to the thread, so an entry left by an earlier test must go before
    // this one reads its own.
    ClearThreadErrorInfo();
    TmcDataComponents components(Fakes(made));
    TmcComponentPtr replay = components.GetTmcReplayComponent();
    ASSERT_TRUE(replay);
    EXPECT_TRUE(AsFake(replay)->WaitStarted());
    const IErrorInfo* error = GetThreadErrorInfo();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetComponent(), errc::kOnboardServer);
    EXPECT_EQ(error->GetCode(), 9);
}

TEST_F(TmcDataComponentsTest, ServiceRegisteredOnceOnReceiver) {
    TmcDataComponents components(Fakes(made));
    quor::RefCntPtr<TmcMessageService> service = TmcMessageService::Create();
    ASSERT_TRUE(service);
    components.SetMessageService(service);
    TmcComponentPtr live = components.GetTmcLiveComponent();
    EXPECT_EQ(AsFake(live)->MessageListeners().Count(), 1u);
    // Setting the same service again must not register it twice, and an empty pointer takes the
    // registration away, so the count goes 1, 1, 0.
    components.SetMessageService(service);
    EXPECT_EQ(AsFake(live)->MessageListeners().Count(), 1u);
    components.SetMessageService(quor::RefCntPtr<TmcMessageService>());
    EXPECT_EQ(AsFake(live)->MessageListeners().Count(), 0u);
}

// An RDS queue holding the service information of a station whose service is rejected.
class RejectedStation final : public RdsByteSource {
public:
    int32_t Read(uint8_t* buffer, int32_t maximum) override {
        std::lock_guard lock(mutex_);
        // Hands out what is left, limited by the buffer. The text has 17 characters, so reads of
        // 10 return 10, 7 and then 0. The position never passes the end, which keeps the unsigned
        // subtraction from wrapping.
        const size_t n = std::min(text_.size() - at_, static_cast<size_t>(maximum));
        std::copy_n(text_.begin() + static_cast<std::ptrdiff_t>(at_), n, buffer);
        at_ += n;
        return static_cast<int32_t>(n);
    }

private:
    std::mutex mutex_;
    const std::string text_ = "D24930100000CD46\n";  // table 0: encrypted, never accepted
    size_t at_ = 0;
};

TEST_F(TmcDataComponentsTest, RejectedLiveServiceReachesTheAuxiliaryComponentInEitherOrder) {
    for (const bool auxFirst : {true, false}) {
        TmcDataComponents::Factories factories = Fakes(made);
        // Only the live factory is replaced, so the auxiliary component is still a fake and AsFake
        // stays valid for it, while live may be cast to the stream receiver.
        factories.live = [] { return TmcComponentPtr(new (std::nothrow) RdsStreamReceiver()); };
        TmcDataComponents components(factories);
        TmcComponentPtr aux = auxFirst ? components.GetTmcAuxComponent() : TmcComponentPtr();
        TmcComponentPtr live = components.GetTmcLiveComponent();
        if (!auxFirst) aux = components.GetTmcAuxComponent();
        auto* stream = static_cast<RdsStreamReceiver*>(live.Get());
        // The link between the two is made when the second of them appears, whichever that is, and
        // asking for the live one again must not add another listener.
        EXPECT_EQ(stream->SourceRejectedListeners().Count(), 1u) << auxFirst;
        EXPECT_EQ(components.GetTmcLiveComponent().Get(), live.Get());
        EXPECT_EQ(stream->SourceRejectedListeners().Count(), 1u) << auxFirst;

        stream->SetSource(quor::MakeIntfPtr<RdsByteSource>(quor::RefCntPtr<RejectedStation>(new RejectedStation)));
        ASSERT_TRUE(AsFake(aux)->WaitSourceEvent()) << auxFirst;
        // Replay releases both; the live component no longer reaches the auxiliary one.
        (void)components.GetTmcReplayComponent();
        EXPECT_EQ(stream->SourceRejectedListeners().Count(), 0u) << auxFirst;
    }
}

}  // namespace
