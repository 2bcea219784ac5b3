#pragma once
// The route calculation worker threads the controller started. A worker whose calculation
// has ended stays parked for the next start, so a start only wakes a thread instead of
// creating one; one parked worker is kept, the others end and are joined later, off the
// start's path. Shut-down joins every worker before the singletons they use go.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class CThread;

class RouteCalculationWorkers {
public:
    using WorkerFunction = uint32_t (*)(void* argument);

    RouteCalculationWorkers();
    // Joins every worker still held.
    ~RouteCalculationWorkers();
    RouteCalculationWorkers(const RouteCalculationWorkers&) = delete;
    RouteCalculationWorkers& operator=(const RouteCalculationWorkers&) = delete;

    // Runs function(argument) on a parked worker, else on a new one; false when the
    // platform refuses the thread.
    bool Start(WorkerFunction function, void* argument);
    // Waits until every calculation started so far (and those they start) has ended.
    void WaitIdle();
    // WaitIdle, then ends and joins every worker.
    void JoinAll();
    // Calculations started and not ended yet (running, or waiting for the calculation lock).
    size_t Count();
    // Worker threads held (busy or parked), for tests.
    size_t ThreadCount();

private:
    struct Worker;
    static uint32_t Loop(void* worker);
    // Under mutex_: moves the workers that have ended out of the list.
    std::vector<std::shared_ptr<Worker>> TakeEndedLocked();

    std::mutex mutex_;
    std::condition_variable idle_;
    // Shared: a start wakes its worker after leaving the mutex, when a join may have taken it.
    std::vector<std::shared_ptr<Worker>> workers_;
    size_t busy_ = 0;
    size_t parked_ = 0;
    bool stopping_ = false;
};
