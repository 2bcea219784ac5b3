// Listeners come and go on other threads while the worker notifies. Meant for a
// -fsanitize=thread build, where an unlocked list shows up as a data race; in the normal
// build it checks that nothing is lost or called after its removal.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/tmc/service/TmcMessageService.h"
#include "tests/engine/tmc/TmcTestFixture.h"
#include "tests/engine/tmc/service/TmcServiceRecorder.h"

namespace {

using namespace tmctest;

TEST(TmcServiceListenerThreadTest, ListenersAddedAndRemovedWhileTheWorkerNotifies) {
    TempDeviceRoot root;
    WriteArchives(root);
    quor::RefCntPtr<TmcMessageService> service = TmcMessageService::Create();
    ASSERT_TRUE(service);
    ServiceRecorder recorder(*service);
    ASSERT_TRUE(service->Open(kDataFolder, kProgramFolder, {}, {}, 1));
    const int32_t tag = service->GetReceiverSetting();

    constexpr int kRounds = 200;
    // A few churn steps per round, started as the round's records go in: they overlap the
    // worker's notifications, and a churn running freely cannot starve the worker (a
    // loaded machine then took past the bound of a round).
    constexpr int kChurnPerRound = 4;
    std::mutex roundMutex;
    std::condition_variable roundChanged;
    int round = 0;
    bool done = false;
    std::atomic<int> calls{0};
    std::thread churn([&] {
        int key = 0;
        for (int seen = 0;;) {
            {
                std::unique_lock lock(roundMutex);
                roundChanged.wait(lock, [&] { return done || round != seen; });
                if (done) return;
                seen = round;
            }
            for (int step = 0; step < kChurnPerRound; ++step) {
                auto count = [&](TmcMessagePtr) { calls.fetch_add(1); };
                service->AddedListeners().Add(rdstest::MakeDelegate<TmcMessagePtr>(&key, count));
                service->RemovedListeners().Add(rdstest::MakeDelegate<TmcMessagePtr>(&key, count));
                auto probe = rdstest::MakeDelegate<TmcMessagePtr>(&key, count);
                service->AddedListeners().Remove(*probe);
                service->RemovedListeners().Remove(*probe);
            }
        }
    });
    // Ends and joins the churn on every way out, a failed round's included.
    const auto stopChurn = [&] {
        {
            std::lock_guard lock(roundMutex);
            done = true;
        }
        roundChanged.notify_all();
        if (churn.joinable()) churn.join();
    };
    struct ChurnStop {
        std::function<void()> stop;
        ~ChurnStop() { stop(); }
    } churnStop{stopChurn};
    for (int i = 0; i < kRounds; ++i) {
        {
            std::lock_guard lock(roundMutex);
            round = i + 1;
        }
        roundChanged.notify_all();
        const RdsTmcRecord add = Record(kStationary, 12345, 1, 0, 2, tag);
        const RdsTmcRecord cancel = Record(kCleared, 12345, 1, 0, 2, tag);
        service->PutComponentData(&add);
        service->PutComponentData(&cancel);
        ASSERT_TRUE(recorder.WaitRemoved(static_cast<size_t>(i) + 1)) << "round " << i;
    }
    stopChurn();
    EXPECT_EQ(recorder.Added().size(), static_cast<size_t>(kRounds));
    // The worker may still be inside its last notification, which holds back removals
    // asked for meanwhile: count once it has ended.
    service->Close();
    EXPECT_EQ(service->AddedListeners().Count(), 1u);
    EXPECT_EQ(service->RemovedListeners().Count(), 1u);
}

}  // namespace
