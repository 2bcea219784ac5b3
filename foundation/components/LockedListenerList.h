#pragma once
// A listener list together with its two locks: the notify lock, held for a whole
// notification so that notifications of one list never overlap, and the list lock that
// the list takes around its own bookkeeping. Listeners may remove themselves while they
// are being notified; the removal is carried out after the walk.
#include <cstddef>
#include <memory>

#include "foundation/components/ListenerList.h"
#include "foundation/threads/CritSecLock.h"
#include "foundation/threads/RecursiveLock.h"


template <class Arg>
class LockedListenerList {
public:
    using Delegate = ListenerDelegate<Arg>;

    LockedListenerList() = default;
    LockedListenerList(const LockedListenerList&) = delete;
    LockedListenerList& operator=(const LockedListenerList&) = delete;

    // Takes ownership; false (delegate detached and deleted) when memory is short.
    bool Add(std::unique_ptr<Delegate> delegate) {
        RecursiveLockGuard guard(listLock_);
        return list_.Add(std::move(delegate));
    }
    // Removes every delegate of the listener that `listener` names.
    void Remove(const Delegate& listener) {
        RecursiveLockGuard guard(listLock_);
        list_.Remove(listener);
    }
    size_t Count() const {
        RecursiveLockGuard guard(listLock_);
        return list_.Count();
    }
    void Notify(Arg argument) {
        RecursiveLockGuard notifying(notifyLock_);
        CritSecLock lock(&listLock_);
        list_.Notify(argument, lock);
    }
    // Returns once no notification of this list runs: a listener removed while it was being
    // called may still be inside it until then, and must not go away before.
    void AwaitNotifications() const { RecursiveLockGuard notifying(notifyLock_); }

private:
    mutable RecursiveLock notifyLock_;
    mutable RecursiveLock listLock_;
    ListenerList<Arg> list_;  // last: its destructor detaches the delegates first
};
