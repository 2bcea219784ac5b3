#pragma once
// Native threads with a stack size, ids, exit codes and thread-local storage.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/threads/Sync.h"

namespace platform {

using ThreadProc = uint32_t (*)(void* arg);

// A running or finished thread; waitable (signalled when the function returned).
class ThreadObject : public Waitable {
public:
    ~ThreadObject() override;  // detaches when still running
    uint32_t Id() const;
    // False while still running.
    bool GetExitCode(uint32_t* code) const;
    bool SetPriority(int priority);
    int GetPriority() const;
    // Resumes a thread created suspended.
    void Resume();
    bool TryAcquireLocked() override;
    bool IsSignalledLocked() const override;
    struct Impl;
    explicit ThreadObject(std::unique_ptr<Impl> impl);
private:
    std::unique_ptr<Impl> impl_;
};

// stackSize 0 = default. Returns null on failure.
std::unique_ptr<ThreadObject> CreateThread(ThreadProc proc, void* arg, size_t stackSize = 0,
                                           bool suspended = false);
uint32_t GetCurrentThreadId();

constexpr uint32_t kTlsOutOfIndexes = 0xFFFFFFFFu;
uint32_t TlsAlloc();
bool TlsFree(uint32_t index);
void* TlsGetValue(uint32_t index);
bool TlsSetValue(uint32_t index, void* value);

}  // namespace platform
