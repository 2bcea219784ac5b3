#pragma once
// The facade's process-wide instance: made on the first request, dropped once for good.
#include <mutex>
#include <new>
#include <utility>

#include "foundation/pointers/RefCntPtr.h"

template <class T>
class CoreSingleton {
public:
    using Ptr = quor::RefCntPtr<T>;

    // Makes the instance when there is none and it was never released; null afterwards.
    template <class Make>
    Ptr Get(Make make) {
        std::lock_guard guard(lock_);
        if (!instance_ && !destroyed_) instance_ = make();
        return instance_;
    }
    // The instance goes when the last caller's reference goes.
    void Release() {
        Ptr last;
        std::lock_guard guard(lock_);
        destroyed_ = true;
        last = std::move(instance_);
    }
    // Tests: drops the instance and allows a new one.
    void ResetForTesting() {
        Ptr last;
        std::lock_guard guard(lock_);
        destroyed_ = false;
        last = std::move(instance_);
    }
    bool Has() const {
        std::lock_guard guard(lock_);
        return static_cast<bool>(instance_);
    }

private:
    mutable std::mutex lock_;
    Ptr instance_;
    bool destroyed_ = false;
};
