#include "app/shell/routing/RouteCalculationWorkers.h"

#include <algorithm>

#include "foundation/threads/CThread.h"

RouteCalculationWorkers::RouteCalculationWorkers() = default;

RouteCalculationWorkers::~RouteCalculationWorkers() { JoinAll(); }

bool RouteCalculationWorkers::Start(WorkerFunction function, void* argument) {
    auto thread = std::make_unique<CThread>();
    std::lock_guard<std::mutex> guard(mutex_);
    ReapFinishedLocked();
    if (!thread->Start(function, argument)) return false;
    threads_.push_back(std::move(thread));
    return true;
}

void RouteCalculationWorkers::ReapFinishedLocked() {
    const auto ended = std::remove_if(threads_.begin(), threads_.end(), [](const std::unique_ptr<CThread>& thread) {
        if (thread->IsRunning()) return false;
        static_cast<void>(thread->Join());
        return true;
    });
    threads_.erase(ended, threads_.end());
}

void RouteCalculationWorkers::JoinAll() {
    // Joined outside the mutex: a worker that ends by starting the next one (a simulation
    // restarted after a plan calculation) must be able to add it.
    for (;;) {
        std::vector<std::unique_ptr<CThread>> taken;
        {
            std::lock_guard<std::mutex> guard(mutex_);
            taken.swap(threads_);
        }
        if (taken.empty()) return;
        for (const std::unique_ptr<CThread>& thread : taken) static_cast<void>(thread->Join());
    }
}

size_t RouteCalculationWorkers::Count() {
    std::lock_guard<std::mutex> guard(mutex_);
    return threads_.size();
}
