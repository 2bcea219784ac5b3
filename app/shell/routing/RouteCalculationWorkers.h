#pragma once
// The route calculation worker threads the controller started. Workers are kept until
// they are joined, so that shut-down can wait for them before the singletons they use go;
// a start first joins the ones that have ended.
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

    // False when the platform refuses the thread.
    bool Start(WorkerFunction function, void* argument);
    // Waits for every worker started so far to end.
    void JoinAll();
    // Workers held (running, or ended and not joined yet).
    size_t Count();

private:
    void ReapFinishedLocked();

    std::mutex mutex_;
    std::vector<std::unique_ptr<CThread>> threads_;
};
