#pragma once
// A listener list with a lock of its own: the lock is held while delegates are added or
// removed and around each step of a notification's bookkeeping, never while a delegate runs.
#include <cstddef>
#include <memory>

#include "foundation/components/ListenerList.h"
#include "foundation/threads/CritSecLock.h"
#include "foundation/threads/RecursiveLock.h"

template <class Arg>
class LockedListenerList {
public:
    using Delegate = ListenerDelegate<Arg>;

    bool Add(std::unique_ptr<Delegate> delegate) {
        RecursiveLockGuard guard(lock_);
        return list_.Add(std::move(delegate));
    }
    void Remove(const Delegate& listener) {
        RecursiveLockGuard guard(lock_);
        list_.Remove(listener);
    }
    size_t Count() {
        RecursiveLockGuard guard(lock_);
        return list_.Count();
    }
    void Notify(Arg argument) {
        CritSecLock lock(&lock_);
        list_.Notify(argument, lock);
    }

private:
    RecursiveLock lock_;
    EventListenerList<Arg> list_;
};
