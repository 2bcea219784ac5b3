#pragma once
// A worker thread of the program: started on a function, registered in CThreadRegistry
// until its owner joins or destroys it. The thread's error record is cleared when its
// function returns.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/Handle.h"

namespace platform {
class Event;
class ThreadObject;
}  // namespace platform

class CThread {
public:
    using ThreadFunction = uint32_t (*)(void* argument);

    CThread();
    // Releases the handle without waiting for the thread; an owner that must not leave it
    // running joins first.
    virtual ~CThread();
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    // Runs function(argument) on a new thread whose exit code is the function's result.
    // stackSize 0 is the default stack. False when the platform refuses the thread.
    bool Start(ThreadFunction function, void* argument, size_t stackSize = 0);
    // Waits without time-out for the thread to end and releases it; true in every case.
    bool Join();

    // The platform thread (a platform::ThreadObject, waitable), null when none is held.
    platform::Handle GetHandle() const;
    uint32_t GetThreadId() const { return id_; }
    // True while a started thread has not returned from its function yet.
    bool IsRunning() const;
    // The thread's auto-reset event (not signalled at first); workers use it as their
    // stop signal.
    platform::Event& GetEvent() { return *event_; }

    // Test tooling: called on the worker thread after its error record was cleared.
    using FinishHook = void (*)();
    static void SetFinishHookForTesting(FinishHook hook);

private:
    struct StartRecord;
    static uint32_t Trampoline(void* record);
    void Release();  // unregisters and closes the handle

    std::unique_ptr<platform::ThreadObject> thread_;
    uint32_t id_ = 0;
    std::unique_ptr<platform::Event> event_;
};
