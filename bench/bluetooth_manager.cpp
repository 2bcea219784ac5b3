// One waiting Bluetooth manager operation over the simulated hands-free link: the GUI
// thread posts the action and waits until the link's notifier thread has handed the result
// over. The peer is the bare round trip through the flat interface to a listener that
// signals a condition variable, so that the ratio shows what the manager's matching and
// hand-over add.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

#include "app/phone/CBluetoothManagerImpl.h"
#include "bench/RatioReporter.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/bluetooth/SimulatedHandsFreeLink.h"
#include "platform/drivers/DeviceInfoSimulator.h"

namespace {

class ResultListener final : public IBluetoothListener {
public:
    void OnBluetoothMessage(const BluetoothMessage* message) override {
        if (message->code != BT_MP_EVENT_NONE) return;
        std::lock_guard<std::mutex> guard(mutex_);
        ++results_;
        arrived_.notify_one();
    }
    void WaitFor(long count) {
        std::unique_lock<std::mutex> lock(mutex_);
        arrived_.wait(lock, [&] { return results_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    long results_ = 0;
};

// Bluetooth started on a device with a module, for one benchmark.
class StartedLink {
public:
    StartedLink() {
        platform::SimulatedHandsFreeLink::Instance().Reset();
        device_ = platform::DeviceInfoSimulator::Install(platform::DeviceProfile::Make(2, platform::kFeatureBluetooth));
        FreeDLL();
        StartBluetooth();
    }
    ~StartedLink() {
        StopBluetooth();
        FreeDLL();
        platform::DeviceInfoSimulator::Uninstall();
        platform::SimulatedHandsFreeLink::Instance().Reset();
    }

private:
    std::shared_ptr<platform::DeviceInfoSimulator> device_;
};

void BM_ManagerOperation(benchmark::State& state) {
    StartedLink link;
    CBluetoothManagerImpl::ResetForTesting();
    CountedPtr<CBluetoothManagerImpl> manager = CBluetoothManagerImpl::GetInstance();
    Connect(manager.Get());
    for (auto _ : state) {
        if (!manager->GetBTVersion()) state.SkipWithError("no result");
    }
    Disconnect(manager.Get());
    manager = nullptr;
    CBluetoothManagerImpl::ResetForTesting();
}
BENCHMARK(BM_ManagerOperation)->UseRealTime();

void BM_BareRoundTrip(benchmark::State& state) {
    StartedLink link;
    ResultListener listener;
    Connect(&listener);
    long posted = 0;
    for (auto _ : state) {
        GetBTVersion();
        listener.WaitFor(++posted);
    }
    Disconnect(&listener);
}
BENCHMARK(BM_BareRoundTrip)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios({{"manager operation vs bare round trip", "BM_ManagerOperation", "BM_BareRoundTrip"}});
    benchmark::Shutdown();
    return 0;
}
