#include "app/shell/routing/RouteCalculationWorkers.h"

#include <algorithm>

#include "foundation/errors/ErrorInfo.h"
#include "foundation/threads/CThread.h"

namespace {

// Starts come one at a time from the GUI thread, so one parked worker serves them; more
// are only made while a calculation runs, and those end after theirs.
constexpr size_t kKeptParked = 1;

}  // namespace

struct RouteCalculationWorkers::Worker {
    RouteCalculationWorkers* owner = nullptr;
    std::unique_ptr<CThread> thread;
    // The calculation to run; null while parked.
    WorkerFunction function = nullptr;
    void* argument = nullptr;
    bool parked = false;
    bool ended = false;
    std::condition_variable wake;
};

RouteCalculationWorkers::RouteCalculationWorkers() = default;

RouteCalculationWorkers::~RouteCalculationWorkers() { JoinAll(); }

bool RouteCalculationWorkers::Start(WorkerFunction function, void* argument) {
    std::vector<std::shared_ptr<Worker>> ended;
    std::shared_ptr<Worker> woken;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        const auto parked = std::find_if(workers_.begin(), workers_.end(),
                                         [](const std::shared_ptr<Worker>& worker) { return worker->parked; });
        if (parked != workers_.end()) {
            woken = *parked;
            woken->parked = false;
            --parked_;
            woken->function = function;
            woken->argument = argument;
            ++busy_;
        } else {
            auto worker = std::make_shared<Worker>();
            worker->owner = this;
            worker->function = function;
            worker->argument = argument;
            worker->thread = std::make_unique<CThread>();
            if (!worker->thread->Start(&RouteCalculationWorkers::Loop, worker.get())) return false;
            ++busy_;
            workers_.push_back(std::move(worker));
        }
        ended = TakeEndedLocked();
    }
    // Outside the mutex, so the worker does not wake only to wait for it.
    if (woken) woken->wake.notify_one();
    // Workers that ended are joined after the calculation was handed over.
    for (const std::shared_ptr<Worker>& worker : ended) static_cast<void>(worker->thread->Join());
    return true;
}

uint32_t RouteCalculationWorkers::Loop(void* raw) {
    Worker& worker = *static_cast<Worker*>(raw);
    RouteCalculationWorkers& owner = *worker.owner;
    std::unique_lock<std::mutex> lock(owner.mutex_);
    for (;;) {
        if (worker.function == nullptr) {
            worker.parked = true;
            ++owner.parked_;
            worker.wake.wait(lock, [&] { return worker.function != nullptr || owner.stopping_; });
            if (worker.parked) {
                worker.parked = false;
                --owner.parked_;
            }
            if (worker.function == nullptr) break;
        }
        const WorkerFunction function = worker.function;
        void* const argument = worker.argument;
        lock.unlock();
        static_cast<void>(function(argument));
        // The next calculation on this thread starts with a clean record.
        ClearThreadErrorInfo();
        lock.lock();
        worker.function = nullptr;
        if (--owner.busy_ == 0) owner.idle_.notify_all();
        if (owner.stopping_ || owner.parked_ >= kKeptParked) break;
    }
    worker.ended = true;
    return 0;
}

std::vector<std::shared_ptr<RouteCalculationWorkers::Worker>> RouteCalculationWorkers::TakeEndedLocked() {
    std::vector<std::shared_ptr<Worker>> ended;
    const auto kept = std::stable_partition(workers_.begin(), workers_.end(),
                                            [](const std::shared_ptr<Worker>& worker) { return !worker->ended; });
    std::move(kept, workers_.end(), std::back_inserter(ended));
    workers_.erase(kept, workers_.end());
    return ended;
}

void RouteCalculationWorkers::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return busy_ == 0; });
}

void RouteCalculationWorkers::JoinAll() {
    // Joined outside the mutex, and again while calculations come: one that ends by
    // starting the next (a simulation restarted after a plan calculation), or a start from
    // an engine thread meanwhile, gets a worker of its own, which the next round joins.
    for (;;) {
        std::vector<std::shared_ptr<Worker>> taken;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            idle_.wait(lock, [this] { return busy_ == 0; });
            if (workers_.empty()) {
                stopping_ = false;
                return;
            }
            stopping_ = true;
            taken.swap(workers_);
            for (const std::shared_ptr<Worker>& worker : taken) worker->wake.notify_one();
        }
        for (const std::shared_ptr<Worker>& worker : taken) static_cast<void>(worker->thread->Join());
    }
}

size_t RouteCalculationWorkers::Count() {
    std::lock_guard<std::mutex> guard(mutex_);
    return busy_;
}

size_t RouteCalculationWorkers::ThreadCount() {
    std::lock_guard<std::mutex> guard(mutex_);
    return workers_.size();
}
