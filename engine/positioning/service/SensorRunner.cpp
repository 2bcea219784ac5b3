/*
 * Moves fixes and status codes from the sensor thread to the thread that takes them. The source's
 * delegates go through a shared link to OnFix and OnStatus, which store under the lock and set an
 * event; TakeAll and TakeStatus empty that store. The idle event is set whenever no reader loop
 * runs, and starting, stopping, attaching and detaching all go by it.
 */
#include "engine/positioning/service/SensorRunner.h"

#include <mutex>

#include "engine/positioning/sources/PositionSource.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/threads/CThreadRegistry.h"
#include "platform/threads/Thread.h"

// Delegates share ownership of the link, so one that outlives the runner finds a null pointer and
// drops its call. The mutex is held during the call, so the runner cannot go away in the middle of
// it.
struct SensorRunner::Link {
    std::mutex mutex;
    SensorRunner* runner = nullptr;

    template <class Call>
    void Forward(Call call) {
        std::lock_guard guard(mutex);
        if (runner != nullptr) call(*runner);
    }
};

namespace {

// A stop given before the reader loop has begun is lost when the loop starts afresh, so
// the stop is repeated at this interval until the loop has ended.
constexpr uint32_t kStopRepeatMs = 100;

}  // namespace

SensorRunner::SensorRunner() : link_(std::make_shared<Link>()) { link_->runner = this; }

SensorRunner::~SensorRunner() {
    // Stop comes before the mutex is taken: the reader may need that mutex to deliver a last fix,
    // and each would wait for the other.
    Stop();
    std::lock_guard guard(link_->mutex);
    link_->runner = nullptr;
}

void SensorRunner::Attach(PositionSource* source) {
    if (platform::WaitForSingleObject(&idleEvent_, 0) != platform::kWaitObject0) return;
    source_ = source;
    if (source == nullptr) return;
    const std::shared_ptr<Link> link = link_;
    // Any earlier registration of this runner goes first, so that a fix is queued once.
    const auto fixSearch = MakeListenerDelegate<GpsFix>(link.get(), [](GpsFix) {});
    const auto statusSearch = MakeListenerDelegate<int>(link.get(), [](int) {});
    if (fixSearch != nullptr) source->RemoveFixListener(*fixSearch);
    if (statusSearch != nullptr) source->RemoveStatusListener(*statusSearch);
    (void)source->AddFixListener(MakeListenerDelegate<GpsFix>(
        link.get(), [link](GpsFix fix) { link->Forward([&](SensorRunner& r) { r.OnFix(fix); }); }));
    (void)source->AddStatusListener(MakeListenerDelegate<int>(
        link.get(), [link](int status) { link->Forward([&](SensorRunner& r) { r.OnStatus(status); }); }));
}

void SensorRunner::Detach(const PositionSource* source) {
    if (source_ == source && !IsRunning()) source_ = nullptr;
}

bool SensorRunner::Start() {
    Stop();
    if (source_ == nullptr) return false;
    // Reset before the thread exists; a later reset could wipe out the signal of a loop that ended
    // quickly, and Stop would wait forever.
    idleEvent_.Reset();
    thread_ = platform::CreateThread(&SensorRunner::ThreadBody, this);
    if (thread_ == nullptr) {
        // No thread will set the event now, so it is set here to keep Stop from waiting.
        idleEvent_.Set();
        return false;
    }
    (void)CThreadRegistry::GetInstance().Add(thread_->Id(), thread_.get());
    return true;
}

uint32_t SensorRunner::ThreadBody(void* raw) {
    auto* runner = static_cast<SensorRunner*>(raw);
    runner->source_->Run();
    ClearThreadErrorInfo();
    runner->idleEvent_.Set();
    return 0;
}

// Must not be called from the sensor thread, which would wait for its own loop to return.
void SensorRunner::Stop() {
    while (platform::WaitForSingleObject(&idleEvent_, 0) != platform::kWaitObject0) {
        if (source_ != nullptr) source_->Stop();
        (void)platform::WaitForSingleObject(&idleEvent_, kStopRepeatMs);
    }
    ReleaseThread();
}

void SensorRunner::ReleaseThread() {
    if (thread_ == nullptr) return;
    // The loop has returned; the thread only has to leave its function.
    (void)platform::WaitForSingleObject(thread_.get(), platform::kInfinite);
    (void)CThreadRegistry::GetInstance().RemoveByHandle(thread_.get());
    thread_.reset();
}

void SensorRunner::StopAndWake() {
    Stop();
    statusEvent_.Set();
}

bool SensorRunner::TakeAll(std::vector<GpsFix>& out) {
    {
        RecursiveLockGuard guard(lock_);
        out.insert(out.end(), queue_.begin(), queue_.end());
        queue_.clear();
    }
    return !out.empty();
}

int SensorRunner::GetLastStatus() {
    RecursiveLockGuard guard(lock_);
    return lastStatus_;
}

bool SensorRunner::TakeStatus(int& status) {
    RecursiveLockGuard guard(lock_);
    status = lastStatus_;
    const bool pending = statusPending_;
    statusPending_ = false;
    return pending;
}

bool SensorRunner::IsRunning() { return platform::WaitForSingleObject(&idleEvent_, 0) != platform::kWaitObject0; }

void SensorRunner::OnFix(const GpsFix& fix) {
    RecursiveLockGuard guard(lock_);
    queue_.push_back(fix);
    // Several fixes can share one signal: three queued before the service thread wakes are taken
    // as one batch.
    dataEvent_.Set();
}

void SensorRunner::OnStatus(int status) {
    RecursiveLockGuard guard(lock_);
    lastStatus_ = status;
    // Tells a real code from the bare wake-up of StopAndWake. Only the latest code is held until
    // it is taken.
    statusPending_ = true;
    statusEvent_.Set();
}
