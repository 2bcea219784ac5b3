#pragma once
// A listener list of a position source with its two re-entrant locks: the notify lock,
// held for a whole notification or registration so that they never overlap, and the list
// lock that the list takes around its own bookkeeping. A removal asked for during a
// notification takes effect once the notification has ended.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "foundation/components/ListenerList.h"
#include "foundation/threads/CritSecLock.h"
#include "foundation/threads/RecursiveLock.h"

template <class Arg>
class SourceListeners {
public:
    using Delegate = ListenerDelegate<Arg>;

    SourceListeners() = default;
    SourceListeners(const SourceListeners&) = delete;
    SourceListeners& operator=(const SourceListeners&) = delete;

    // Takes ownership; false (delegate detached and deleted) when memory is short.
    bool Add(std::unique_ptr<Delegate> delegate) {
        RecursiveLockGuard registering(notifyLock_);
        RecursiveLockGuard guard(listLock_);
        return list_.Add(std::move(delegate));
    }
    // Removes every delegate serving the listener that `listener` names. A delegate may
    // remove itself while it is being notified: the notify lock is re-entrant.
    void Remove(const Delegate& listener) {
        RecursiveLockGuard registering(notifyLock_);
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

private:
    RecursiveLock notifyLock_;
    mutable RecursiveLock listLock_;
    ListenerList<Arg> list_;  // last: its destructor detaches the delegates first
};

// A delegate that calls a function; its target names the listener it serves.
template <class Arg, class Function>
class FunctionListenerDelegate final : public ListenerDelegate<Arg> {
public:
    FunctionListenerDelegate(const void* target, Function function)
        : target_(target), function_(std::move(function)) {}
    void Detach() override {}
    void Invoke(Arg argument) override { function_(argument); }
    const void* GetTarget() const override { return target_; }

private:
    const void* target_;
    Function function_;
};

// Null when memory is short.
template <class Arg, class Function>
std::unique_ptr<ListenerDelegate<Arg>> MakeListenerDelegate(const void* target, Function function) {
    return std::unique_ptr<ListenerDelegate<Arg>>(
        new (std::nothrow) FunctionListenerDelegate<Arg, Function>(target, std::move(function)));
}
