/*
 * Runs a function on a platform thread and keeps the thread's handle, identifier and registry
 * entry in step. Start hands a heap record to Trampoline, which calls the function on the new
 * thread and cleans up after it. Join, the destructor and a repeated Start all end in Release,
 * which does nothing when no thread is held.
 */
#include "foundation/threads/CThread.h"

#include <atomic>
#include <new>

#include "foundation/errors/ErrorInfo.h"
#include "foundation/threads/CThreadRegistry.h"
#include "platform/ErrorCodes.h"
#include "platform/threads/Thread.h"

namespace {
std::atomic<CThread::FinishHook> g_finishHook{nullptr};
}  // namespace

struct CThread::StartRecord {
    ThreadFunction function;
    void* argument;
};

CThread::CThread() : event_(std::make_unique<platform::Event>(false, false)) {}

// The event dies with this object, so a worker that still uses it must be joined first.
CThread::~CThread() { Release(); }

bool CThread::Start(ThreadFunction function, void* argument, size_t stackSize) {
    // A handle still held from an earlier run would otherwise stay registered after
    // being replaced.
    Release();
    auto record = std::make_unique<StartRecord>(StartRecord{function, argument});
    // The record stays owned here until creation succeeds, so a refused thread frees it. After
    // success it belongs to the worker and must not be touched.
    auto thread = platform::CreateThread(&CThread::Trampoline, record.get(), stackSize);
    if (!thread) return false;
    record.release();  // the thread frees it
    thread_ = std::move(thread);
    id_ = thread_->Id();
    CThreadRegistry::GetInstance().Add(id_, thread_.get());
    return id_ != 0;
}

uint32_t CThread::Trampoline(void* raw) {
    std::unique_ptr<StartRecord> record(static_cast<StartRecord*>(raw));
    uint32_t result = 0;
    try {
        result = record->function(record->argument);
    } catch (const std::bad_alloc&) {
        // Running out of memory becomes the thread's exit code.
        result = platform::kErrorNotEnoughMemory;
    }
    ClearThreadErrorInfo();
    if (FinishHook hook = g_finishHook.load()) hook();
    return result;
}

bool CThread::Join() {
    if (thread_) {
        // Must not be called from the worker itself, which would wait for its own end.
        platform::WaitForSingleObject(thread_.get(), platform::kInfinite);
        Release();
    }
    return true;
}

void CThread::Release() {
    if (!thread_) return;
    // Unregister before closing, so that the registry never lists a closed handle.
    CThreadRegistry::GetInstance().RemoveByHandle(thread_.get());
    thread_.reset();
    id_ = 0;
}

platform::Handle CThread::GetHandle() const { return thread_.get(); }

bool CThread::IsRunning() const {
    // A zero time-out only polls: timing out means the thread has not ended.
    return thread_ && platform::WaitForSingleObject(thread_.get(), 0) == platform::kWaitTimeout;
}

void CThread::SetFinishHookForTesting(FinishHook hook) { g_finishHook.store(hook); }
