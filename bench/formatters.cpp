// The formatter's request queue against a plain std::deque behind a std::mutex: one
// producer thread pushes 10^5 requests with data while this thread pops them. And the
// filler registry's sweep of 100 auto-updated fillers against a tree of 500 objects, all
// targets present (the case of every dialog switch that keeps its fillers).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpdateServiceHandle.h"
#include "bench/RatioReporter.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIObject.h"

namespace {

constexpr int32_t kRequests = 100000;
constexpr int kFillers = 100;
constexpr int kObjects = 500;

class QueueFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord&) override { return false; }
};

// What a user would write instead.
class DequeQueue {
public:
    void Push(bool flag, const uint32_t* data, int32_t id) {
        FormatterRequest request{id, flag, {}};
        std::copy_n(data, request.data.size(), request.data.begin());
        std::lock_guard<std::mutex> guard(mutex_);
        requests_.push_back(request);
    }
    bool Pop(int32_t& id, bool& flag, uint32_t* data) {
        std::lock_guard<std::mutex> guard(mutex_);
        if (requests_.empty()) return false;
        const FormatterRequest& request = requests_.front();
        id = request.id;
        flag = request.flag;
        std::copy(request.data.begin(), request.data.end(), data);
        requests_.pop_front();
        return true;
    }

private:
    std::mutex mutex_;
    std::deque<FormatterRequest> requests_;
};

// The formatter seen as DequeQueue.
class FormatterSide {
public:
    void Push(bool flag, const uint32_t* data, int32_t id) { formatter_.PushRequestWithData(flag, data, id); }
    bool Pop(int32_t& id, bool& flag, uint32_t* data) { return formatter_.PopRequestWithData(id, flag, data); }

private:
    QueueFormatter formatter_;
};

// A fresh queue for each round, so neither side reuses the memory of the last one.
template <class Queue>
void ProduceAndConsume(benchmark::State& state) {
    for (auto _ : state) {
        auto queue = std::make_unique<Queue>();
        std::thread producer([&] {
            FormatterData data{};
            for (int32_t i = 1; i <= kRequests; ++i) {
                data[0] = static_cast<uint32_t>(i);
                queue->Push(i == 1, data.data(), i);
            }
        });
        int32_t received = 0;
        int64_t sum = 0;
        FormatterData out{};
        while (received < kRequests) {
            int32_t id = 0;
            bool flag = false;
            if (queue->Pop(id, flag, out.data())) {
                ++received;
                sum += id;
            } else {
                std::this_thread::yield();
            }
        }
        producer.join();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

void BM_FormatterQueue(benchmark::State& state) { ProduceAndConsume<FormatterSide>(state); }
BENCHMARK(BM_FormatterQueue)->UseRealTime();

void BM_DequeWithMutex(benchmark::State& state) { ProduceAndConsume<DequeQueue>(state); }
BENCHMARK(BM_DequeWithMutex)->UseRealTime();

class NoService : public IUpdateCommandRegistry {
public:
    virtual ~NoService() = default;
    bool UnregisterUpdateCommand(CGUICommand*) override { return true; }
};

class IdleFiller : public CBaseFillerCmd {
public:
    explicit IdleFiller(int32_t targetId) : CBaseFillerCmd(targetId, nullptr) {}
    void Do() override {}
};

void BM_SweepKeepingEveryFiller(benchmark::State& state) {
    CGUICommandHandler::CreateInstance();
    CFillerUpdateRegistry::ResetForTesting();
    auto root = std::make_unique<CGUI>(0, 0, 800 << 16, 480 << 16, 1);
    for (int32_t i = 0; i < kObjects; ++i) new CGUIObject(0, 0, 10 << 16, 10 << 16, root.get(), 1000 + i);
    CountedPtr<NoService> service(new NoService());
    CountedPtr<CFillerUpdateRegistry> registry = CFillerUpdateRegistry::GetInstance();
    for (int i = 0; i < kFillers; ++i) {
        // Targets spread over the tree, the last ones deepest in the search.
        auto* filler = new IdleFiller(1000 + (i * kObjects) / kFillers + kObjects / kFillers - 1);
        filler->SetAutoUpdate(true);
        static_cast<void>(registry->Register(filler, std::make_unique<CountedServiceHandle<NoService>>(service)));
    }
    for (auto _ : state) benchmark::DoNotOptimize(registry->Sweep());
    state.SetItemsProcessed(state.iterations() * kFillers);
    registry = nullptr;
    CFillerUpdateRegistry::ResetForTesting();
    CGUICommandHandler::DeleteInstance();
    root.reset();
}
BENCHMARK(BM_SweepKeepingEveryFiller);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"10^5 requests, one producer: formatter queue / deque + mutex", "BM_FormatterQueue",
                                  "BM_DequeWithMutex"}});
}
