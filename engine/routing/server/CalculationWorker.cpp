/*
 * Runs the owner's calculation on one thread that sleeps on events. Signal wakes the loop, which
 * calculates under the worker lock, announces ready or failed and then goes idle if no new request
 * came in. WaitForOutcome listens to these three events. The control lock guards the current run
 * and the request count, and is not held during a calculation.
 */
#include "engine/routing/server/CalculationWorker.h"

#include <atomic>
#include <new>
#include <utility>

namespace {
std::atomic<size_t> g_workerStackSize{0};
}  // namespace

void CalculationWorker::SetStackSizeForTesting(size_t bytes) { g_workerStackSize.store(bytes); }

CalculationWorker::CalculationWorker(Calculate calculate) : calculate_(std::move(calculate)) {}

CalculationWorker::~CalculationWorker() { Stop(); }

bool CalculationWorker::Start() {
    std::lock_guard guard(control_);
    if (run_ != nullptr) {
        if (run_->thread.IsRunning()) return true;
        // It returned on its own; nothing waits for it any more.
        run_->thread.Join();
        run_.reset();
    }
    std::unique_ptr<Run> run(new (std::nothrow) Run{this, {}});
    if (run == nullptr) return false;
    stop_.Reset();
    pendingStarts_ = 0;
    idle_.Set();
    // The thread gets the address of the Run, which stays the same when the pointer moves into
    // run_. On failure the Run is freed and run_ stays null.
    if (!run->thread.Start(&CalculationWorker::ThreadMain, run.get(), g_workerStackSize.load())) return false;
    run_ = std::move(run);
    return true;
}

void CalculationWorker::Stop() {
    std::unique_ptr<Run> ending;
    {
        std::lock_guard guard(control_);
        // Taking the run out under the lock lets only one caller join it; a second Stop finds null
        // and returns.
        ending = std::move(run_);
        if (ending == nullptr) return;
        // The run's own event still ends this thread if a new Start resets the shared stop event
        // in the meantime.
        ending->thread.GetEvent().Set();
        stop_.Set();
    }
    // Outside the control lock: the worker may still finish a calculation that needs locks
    // the caller of Start holds.
    ending->thread.Join();
    idle_.Set();
}

bool CalculationWorker::IsRunning() const {
    std::lock_guard guard(control_);
    return run_ != nullptr && run_->thread.IsRunning();
}

void CalculationWorker::Signal() {
    {
        std::lock_guard guard(control_);
        // Without a run nobody would set idle again, so a waiter in WaitForOutcome would hang.
        if (run_ != nullptr) {
            ++pendingStarts_;
            idle_.Reset();
        }
    }
    // Set even without a run, and Start does not reset it, so a worker started later calculates at
    // once.
    start_.Set();
}

void CalculationWorker::ResetEvents() {
    start_.Reset();
    stop_.Reset();
    failed_.Reset();
    ready_.Reset();
    std::lock_guard guard(control_);
    pendingStarts_ = 0;
    idle_.Set();
}

CalculationWorker::Outcome CalculationWorker::WaitForOutcome() {
    // Idle stands last so that a result already announced is reported before it.
    platform::Waitable* const events[] = {&failed_, &ready_, &idle_};
    switch (platform::WaitForMultipleObjects(3, events, false, platform::kInfinite)) {
        case platform::kWaitObject0:
            return Outcome::kFailed;
        case platform::kWaitObject0 + 1:
            return Outcome::kReady;
        default:
            return Outcome::kIdle;
    }
}

bool CalculationWorker::WaitReady(uint32_t timeoutMs) {
    return platform::WaitForSingleObject(&ready_, timeoutMs) == platform::kWaitObject0;
}

uint32_t CalculationWorker::ThreadMain(void* run) {
    auto* self = static_cast<Run*>(run);
    self->owner->Loop(*self);
    return 0;
}

void CalculationWorker::Loop(Run& run) {
    platform::Event& ownStop = run.thread.GetEvent();
    for (;;) {
        // Checked before each wait so that a stopped run ends even when another start is already
        // signalled.
        if (platform::WaitForSingleObject(&ownStop, 0) == platform::kWaitObject0) break;
        platform::Waitable* const events[] = {&stop_, &start_, &ownStop};
        const uint32_t woken = platform::WaitForMultipleObjects(3, events, false, platform::kInfinite);
        if (woken == platform::kWaitObject0 + 1) {
            {
                std::lock_guard guard(control_);
                // One wake-up answers all requests made so far; a request during the calculation
                // counts again and keeps idle unset.
                pendingStarts_ = 0;
            }
            Outcome outcome = Outcome::kIdle;
            {
                RecursiveLockGuard working(lock_);
                outcome = calculate_();
            }
            // The result must be announced before Calculated sets idle, or a waiter could wake to
            // idle with the result still to come.
            if (outcome == Outcome::kReady) ready_.Set();
            if (outcome == Outcome::kFailed) failed_.Set();
            Calculated();
            continue;
        }
        if (woken == platform::kWaitObject0) {
            // Drops a ready announcement that nobody has taken, so that it does not pass for the
            // result of a later run.
            ready_.Reset();
            break;
        }
        if (woken == platform::kWaitObject0 + 2) break;
    }
    idle_.Set();
}

void CalculationWorker::Calculated() {
    std::lock_guard guard(control_);
    if (pendingStarts_ == 0) idle_.Set();
}
