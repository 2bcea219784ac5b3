// Listeners come and go on other threads while the worker notifies. Meant for a
// -fsanitize=thread build, where an unlocked list shows up as a data race; in the normal
// build it checks that nothing is lost or called after its removal.
#include <gtest/gtest.h>

#include <atomic>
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
    std::atomic<bool> done{false};
    std::atomic<int> calls{0};
    std::thread churn([&] {
        int key = 0;
        while (!done.load()) {
            auto count = [&](TmcMessagePtr) { calls.fetch_add(1); };
            service->AddedListeners().Add(rdstest::MakeDelegate<TmcMessagePtr>(&key, count));
            service->RemovedListeners().Add(rdstest::MakeDelegate<TmcMessagePtr>(&key, count));
            auto probe = rdstest::MakeDelegate<TmcMessagePtr>(&key, count);
            service->AddedListeners().Remove(*probe);
            service->RemovedListeners().Remove(*probe);
            // Without a pause the churn can hold the list locks so steadily that, on a
            // loaded machine, the worker waits for seconds to notify.
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        const RdsTmcRecord add = Record(kStationary, 12345, 1, 0, 2, tag);
        const RdsTmcRecord cancel = Record(kCleared, 12345, 1, 0, 2, tag);
        service->PutComponentData(&add);
        service->PutComponentData(&cancel);
        ASSERT_TRUE(recorder.WaitRemoved(static_cast<size_t>(i) + 1));
    }
    done.store(true);
    churn.join();
    EXPECT_EQ(recorder.Added().size(), static_cast<size_t>(kRounds));
    // The worker may still be inside its last notification, which holds back removals
    // asked for meanwhile: count once it has ended.
    service->Close();
    EXPECT_EQ(service->AddedListeners().Count(), 1u);
    EXPECT_EQ(service->RemovedListeners().Count(), 1u);
}

}  // namespace
