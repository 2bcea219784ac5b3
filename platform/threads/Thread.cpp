#include "platform/threads/Thread.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <mutex>
#include <new>

#include "platform/ErrorCodes.h"
#include "platform/time/WaitCore.h"

namespace platform {

namespace {

// Priorities on the device's scale: 0 highest, 7 lowest, 3 normal. Linux gives ordinary
// processes no real-time priorities, so the value is kept for callers to read back.
constexpr int kHighestPriority = 0;
constexpr int kLowestPriority = 7;
constexpr int kNormalPriority = 3;

std::atomic<uint32_t> g_nextThreadId{1};
thread_local uint32_t t_threadId = 0;

// State shared by the thread object and the running thread, which may outlive the object.
struct ThreadShared {
    ThreadProc proc = nullptr;
    void* arg = nullptr;
    uint32_t id = 0;
    // Fields below are guarded by the wait lock.
    bool resumed = true;
    bool finished = false;
    uint32_t exitCode = 0;
    // The thread's handle, whose waiters its end wakes; null before and after the handle.
    const Waitable* object = nullptr;
};

void* Trampoline(void* raw) {
    // Adopt the reference CreateThread handed over.
    std::shared_ptr<ThreadShared> shared(std::move(*static_cast<std::shared_ptr<ThreadShared>*>(raw)));
    delete static_cast<std::shared_ptr<ThreadShared>*>(raw);
    t_threadId = shared->id;
    auto& s = detail::State();
    {
        std::unique_lock lock(s.mutex);
        s.changed.wait(lock, [&] { return shared->resumed; });
    }
    uint32_t code = 0;
    try {
        code = shared->proc(shared->arg);
    } catch (const std::bad_alloc&) {
        // Memory ran out inside the thread: it ends with the system's out-of-memory code.
        code = kErrorNotEnoughMemory;
    }
    std::lock_guard lock(s.mutex);
    shared->exitCode = code;
    shared->finished = true;
    if (shared->object != nullptr) s.changed.notify_object(shared->object);
    return nullptr;
}

size_t EffectiveStackSize(size_t requested) {
#if defined(__SANITIZE_ADDRESS__)
    // Sanitizer red zones make frames several times larger than in a plain build.
    constexpr size_t kSanitizerFactor = 4;
    requested *= kSanitizerFactor;
#endif
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    size_t size = std::max(requested, static_cast<size_t>(PTHREAD_STACK_MIN));
    return (size + page - 1) / page * page;
}

}  // namespace

struct ThreadObject::Impl {
    std::shared_ptr<ThreadShared> shared;
    pthread_t thread{};
    int priority = kNormalPriority;
};

ThreadObject::ThreadObject(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    if (!impl_) return;
    std::lock_guard lock(detail::State().mutex);
    impl_->shared->object = this;
}

ThreadObject::~ThreadObject() {
    if (!impl_) return;
    bool finished = false;
    {
        std::lock_guard lock(detail::State().mutex);
        finished = impl_->shared->finished;
        impl_->shared->object = nullptr;
    }
    // A finished thread is joined to reclaim it at once; a running one goes on by itself.
    if (finished) {
        pthread_join(impl_->thread, nullptr);
    } else {
        pthread_detach(impl_->thread);
    }
}

uint32_t ThreadObject::Id() const { return impl_->shared->id; }

bool ThreadObject::GetExitCode(uint32_t* code) const {
    std::lock_guard lock(detail::State().mutex);
    if (!impl_->shared->finished) return false;
    if (code) *code = impl_->shared->exitCode;
    return true;
}

bool ThreadObject::SetPriority(int priority) {
    if (priority < kHighestPriority || priority > kLowestPriority) return false;
    impl_->priority = priority;
    return true;
}

int ThreadObject::GetPriority() const { return impl_->priority; }

void ThreadObject::Resume() {
    std::lock_guard lock(detail::State().mutex);
    impl_->shared->resumed = true;
    // The new thread waits on the shared condition, not on this object.
    detail::State().changed.notify_all();
}

bool ThreadObject::TryAcquireLocked() { return impl_->shared->finished; }
bool ThreadObject::IsSignalledLocked() const { return impl_->shared->finished; }

std::unique_ptr<ThreadObject> CreateThread(ThreadProc proc, void* arg, size_t stackSize, bool suspended) {
    if (proc == nullptr) return nullptr;
    auto shared = std::make_shared<ThreadShared>();
    shared->proc = proc;
    shared->arg = arg;
    shared->id = g_nextThreadId.fetch_add(1);
    shared->resumed = !suspended;

    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return nullptr;
    if (stackSize != 0 && pthread_attr_setstacksize(&attr, EffectiveStackSize(stackSize)) != 0) {
        pthread_attr_destroy(&attr);
        return nullptr;
    }
    auto impl = std::make_unique<ThreadObject::Impl>();
    impl->shared = shared;
    // The new thread takes over this reference; freed here only if the thread never starts.
    auto* handover = new std::shared_ptr<ThreadShared>(shared);
    const int rc = pthread_create(&impl->thread, &attr, Trampoline, handover);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        delete handover;
        return nullptr;
    }
    return std::make_unique<ThreadObject>(std::move(impl));
}

uint32_t GetCurrentThreadId() {
    if (t_threadId == 0) t_threadId = g_nextThreadId.fetch_add(1);
    return t_threadId;
}

// --- Thread-local storage ---

namespace {

constexpr uint32_t kTlsSlots = 128;

// A slot's generation changes on every allocation, so a value stored under an earlier
// owner of the index reads as null instead of leaking through.
std::array<std::atomic<uint64_t>, kTlsSlots> g_tlsGeneration{};  // 0 = free
std::mutex g_tlsMutex;
uint64_t g_tlsNextGeneration = 1;

struct TlsValue {
    uint64_t generation = 0;
    void* value = nullptr;
};
thread_local std::array<TlsValue, kTlsSlots> t_tls{};

}  // namespace

uint32_t TlsAlloc() {
    std::lock_guard lock(g_tlsMutex);
    for (uint32_t i = 0; i < kTlsSlots; ++i) {
        if (g_tlsGeneration[i].load() == 0) {
            g_tlsGeneration[i].store(g_tlsNextGeneration++);
            return i;
        }
    }
    return kTlsOutOfIndexes;
}

bool TlsFree(uint32_t index) {
    std::lock_guard lock(g_tlsMutex);
    if (index >= kTlsSlots || g_tlsGeneration[index].load() == 0) return false;
    g_tlsGeneration[index].store(0);
    return true;
}

void* TlsGetValue(uint32_t index) {
    if (index >= kTlsSlots) return nullptr;
    const uint64_t generation = g_tlsGeneration[index].load();
    const TlsValue& slot = t_tls[index];
    return generation != 0 && slot.generation == generation ? slot.value : nullptr;
}

bool TlsSetValue(uint32_t index, void* value) {
    if (index >= kTlsSlots) return false;
    const uint64_t generation = g_tlsGeneration[index].load();
    if (generation == 0) return false;
    t_tls[index] = {generation, value};
    return true;
}

}  // namespace platform
