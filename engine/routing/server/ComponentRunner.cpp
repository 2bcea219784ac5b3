/*
 * Runs a component on its own thread, with one event to tell whether that thread is at work. Start
 * clears the event, the thread sets it as its last use of the runner, and Stop waits for it before
 * the thread object goes.
 */
#include "engine/routing/server/ComponentRunner.h"

#include "foundation/errors/ErrorInfo.h"
#include "foundation/threads/CThreadRegistry.h"

ComponentRunner::ComponentRunner() = default;

ComponentRunner::~ComponentRunner() { Stop(); }

bool ComponentRunner::IsRunning() const {
    return platform::WaitForSingleObject(&finished_, 0) == platform::kWaitTimeout;
}

bool ComponentRunner::Start() {
    Stop();
    if (!component_) return false;
    // Must come before the thread is made: a quick component could otherwise set the event first
    // and have it cleared, and Stop would wait for ever.
    finished_.Reset();
    thread_ = platform::CreateThread(&ComponentRunner::ThreadMain, this);
    if (!thread_) {
        // No thread exists to set it, and the next Stop would hang.
        finished_.Set();
        return false;
    }
    (void)CThreadRegistry::GetInstance().Add(thread_->Id(), thread_.get());
    return true;
}

uint32_t ComponentRunner::ThreadMain(void* self) {
    auto* runner = static_cast<ComponentRunner*>(self);
    runner->component_->Run();
    ClearThreadErrorInfo();
    runner->finished_.Set();
    return 0;
}

void ComponentRunner::Stop() {
    if (IsRunning() && component_) component_->Stop();
    platform::WaitForSingleObject(&finished_, platform::kInfinite);
    if (thread_) {
        (void)CThreadRegistry::GetInstance().RemoveByHandle(thread_.get());
        thread_.reset();
    }
}

bool ComponentRunner::SetComponent(TmcComponentPtr component) {
    if (IsRunning()) return false;
    component_ = std::move(component);
    return true;
}
