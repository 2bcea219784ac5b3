#pragma once
// The thread that calculates the full route of a background calculation. It waits until it
// is woken to calculate or told to stop; the calculation itself is the owner's and tells the
// worker whether a route came out, which the worker announces through its ready or failed
// event. At most one worker runs at a time.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "foundation/threads/CThread.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/threads/Sync.h"

class CalculationWorker {
public:
    enum class Outcome { kReady, kFailed, kIdle };

    // Runs on the worker with the worker lock held: kReady or kFailed to announce, kIdle
    // when the result is of no use any more (announces nothing).
    using Calculate = std::function<Outcome()>;

    explicit CalculationWorker(Calculate calculate);
    // Stops and joins a running worker.
    ~CalculationWorker();
    CalculationWorker(const CalculationWorker&) = delete;
    CalculationWorker& operator=(const CalculationWorker&) = delete;

    // Starts the thread unless one runs already; false when the platform refuses it.
    [[nodiscard]] bool Start();
    // Ends a running worker (after its calculation, if one runs) and joins it.
    void Stop();
    bool IsRunning() const;

    // Wakes the worker to calculate.
    void Signal();
    // Resets the start, stop, ready and failed events.
    void ResetEvents();
    void ResetReady() { ready_.Reset(); }
    void ResetFailed() { failed_.Reset(); }

    // Without time-out until the worker announced a result, or no calculation is running or
    // asked for (the worker was stopped, ended or has nothing to do), so a waiter never
    // outlives the worker.
    Outcome WaitForOutcome();
    // True when the ready event was signalled within the time (consumed).
    bool WaitReady(uint32_t timeoutMs);

    RecursiveLock& Lock() { return lock_; }

    // Test tooling: the stack size of workers started from now on (0: the default); an
    // impossible size makes the start fail.
    static void SetStackSizeForTesting(size_t bytes);

private:
    struct Run {
        CalculationWorker* owner;
        CThread thread;
    };
    static uint32_t ThreadMain(void* run);
    void Loop(Run& run);
    void Calculated();

    Calculate calculate_;
    RecursiveLock lock_;
    platform::Event start_{false, false};
    platform::Event stop_{false, false};
    platform::Event failed_{false, false};
    platform::Event ready_{false, false};
    // Manual reset: signalled while nothing is being or waiting to be calculated.
    platform::Event idle_{true, true};
    // Guards run_ and pendingStarts_; never held while waiting for the thread.
    mutable std::mutex control_;
    std::unique_ptr<Run> run_;
    int pendingStarts_ = 0;
};
