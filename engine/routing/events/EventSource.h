#pragma once
// One event of an engine component with its listener list and the list's two locks. The
// notify lock is held for a whole notification, so raises of one event never overlap and
// an Add waits for a running notification to end; the list lock guards the list's
// bookkeeping only, so a listener may remove itself (or another) while it is called, and
// the removal is carried out when the notification is over.
#include <cstddef>
#include <memory>
#include <new>
#include <tuple>

#include "engine/routing/events/MemberDelegate.h"
#include "foundation/components/ListenerList.h"
#include "foundation/threads/CritSecLock.h"
#include "foundation/threads/RecursiveLock.h"

template <class... Args>
class EventSource {
public:
    using Pack = std::tuple<Args...>;
    using List = EventListenerList<const Pack*>;
    using Delegate = MemberDelegateBase<Args...>;

    EventSource() : list_(List::Create()) {}
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;
    // Every remaining delegate leaves its target's connection list. No notification may run.
    ~EventSource() {
        RecursiveLockGuard guard(listLock_);
        list_.reset();
    }

    // False when memory is short (or the list could not be made).
    template <class Target>
    [[nodiscard]] bool Add(Target& target, void (Target::*member)(Args...)) {
        RecursiveLockGuard notifying(notifyLock_);
        RecursiveLockGuard guard(listLock_);
        if (list_ == nullptr) return false;
        std::unique_ptr<Delegate> delegate(new (std::nothrow) MemberDelegate<Target, Args...>(this, target, member));
        return delegate != nullptr && list_->Add(std::move(delegate));
    }

    // Calls the function with the arguments; `target` names the listener for Remove. False
    // when memory is short.
    // With the listener's connection list, the listener's end removes the delegate.
    template <class Function>
    [[nodiscard]] bool AddCall(const void* target, Function function, ConnectionList* connections = nullptr) {
        RecursiveLockGuard notifying(notifyLock_);
        RecursiveLockGuard guard(listLock_);
        if (list_ == nullptr) return false;
        using Call = CallDelegate<Function, Args...>;
        std::unique_ptr<Delegate> delegate(connections != nullptr
                                               ? new (std::nothrow) Call(this, target, *connections, std::move(function))
                                               : new (std::nothrow) Call(target, std::move(function)));
        return delegate != nullptr && list_->Add(std::move(delegate));
    }

    // Removes every delegate that calls the target, whatever member it binds.
    template <class Target>
    void Remove(const Target& target) {
        RemoveTarget(static_cast<const void*>(&target));
    }
    void RemoveTarget(const void* target) {
        RecursiveLockGuard guard(listLock_);
        if (list_ == nullptr) return;
        const Delegate search(target);
        list_->Remove(search);
    }

    void Raise(Args... arguments) {
        RecursiveLockGuard notifying(notifyLock_);
        if (list_ == nullptr) return;
        const Pack pack(arguments...);
        CritSecLock lock(&listLock_);
        list_->Notify(&pack, lock);
    }

    // Returns once no notification of this event runs: a listener removed while it was being
    // called may still be inside it until then, and must not go away before.
    void AwaitNotifications() const { RecursiveLockGuard notifying(notifyLock_); }

    // Delegates in the list, those whose removal waits for a notification included.
    size_t Count() const {
        RecursiveLockGuard guard(listLock_);
        return list_ != nullptr ? list_->Count() : 0;
    }

private:
    mutable RecursiveLock notifyLock_;
    mutable RecursiveLock listLock_;
    std::unique_ptr<List> list_;
};
