#pragma once
// The listeners of a navigation component. A notification calls every registered
// delegate without holding the owner's lock, so a listener may call back into the
// component, even remove itself. A removal asked for while notifications run is carried
// out as soon as every notification that was already running when it was asked for has
// ended; notifications started after it no longer call the removed delegate. So a removal
// never waits for notifications that keep overlapping on other threads, and a delegate is
// never deleted while a notification may still be standing on it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

// One registration of a listener; defined by the owner of each listener interface.
template <class Arg>
class ListenerDelegate {
public:
    virtual ~ListenerDelegate() = default;
    // Undoes the registration on the listener's side.
    virtual void Detach() = 0;
    virtual void Invoke(Arg argument) = 0;
    // The listener served: two delegates of one listener answer the same value.
    virtual const void* GetTarget() const = 0;
};

// Add, Remove and Count are called with the owner's lock held; Notify takes that lock
// itself through the lock object (anything with Lock() and Unlock(), normally a
// CritSecLock over the owner's RecursiveLock), and holds it only between two calls.
template <class Arg>
class ListenerList {
public:
    using Delegate = ListenerDelegate<Arg>;

    // Null when memory is short.
    static std::unique_ptr<ListenerList> Create() noexcept {
        return std::unique_ptr<ListenerList>(new (std::nothrow) ListenerList());
    }

    ListenerList() noexcept {
        sentinel_.next = &sentinel_;
        sentinel_.previous = &sentinel_;
    }
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // Detaches and deletes every delegate still in the list, in list order. No
    // notification may be running.
    ~ListenerList() {
        Node* node = sentinel_.next;
        while (node != &sentinel_) {
            Node* next = node->next;
            DetachAndDelete(node);
            node = next;
        }
    }

    // Appends the delegate and takes ownership; running notifications reach it too. When
    // memory is short the delegate is detached and deleted and the result is false.
    bool Add(std::unique_ptr<Delegate> delegate) noexcept {
        if (delegate == nullptr) return false;
        Node* node = new (std::nothrow) Node;
        if (node == nullptr) {
            delegate->Detach();
            return false;
        }
        node->delegate = delegate.release();
        node->next = &sentinel_;
        node->previous = sentinel_.previous;
        sentinel_.previous->next = node;
        sentinel_.previous = node;
        return true;
    }

    // Removes every delegate serving the same listener as `listener` (which stays the
    // caller's). While notifications run, the removal is deferred (see above).
    void Remove(const Delegate& listener) noexcept {
        const void* target = listener.GetTarget();
        for (Node* node = FindDelegate(sentinel_.next, target); node != &sentinel_;) {
            Node* next = FindDelegate(node->next, target);
            if (walksHead_ != nullptr) {
                QueueRemoval(node);
            } else {
                Unlink(node);
                DetachAndDelete(node);
            }
            node = next;
        }
    }

    // Calls every delegate with the argument. A delegate that throws ends the walk; the
    // exception passes on after the deferred removals were dealt with.
    template <class Lock>
    void Notify(Arg argument, Lock& lock) {
        Walk walk;
        lock.Lock();
        BeginWalk(walk);
        Node* node = NextFor(walk, &sentinel_);
        lock.Unlock();

        struct Finish {
            ListenerList& list;
            Walk& walk;
            Lock& lock;
            ~Finish() {
                lock.Lock();
                list.EndWalk(walk);
                lock.Unlock();
            }
        } finish{*this, walk, lock};

        while (node != &sentinel_) {
            // The node outlives this call: a removal that this walk could still see waits
            // for the walk to end.
            node->delegate->Invoke(argument);
            lock.Lock();
            node = NextFor(walk, node);
            lock.Unlock();
        }
    }

    // Delegates in the list, those whose removal is deferred included.
    size_t Count() const noexcept {
        size_t count = 0;
        for (const Node* node = sentinel_.next; node != &sentinel_; node = node->next) ++count;
        return count;
    }

private:
    struct Node {
        Node* next = nullptr;
        Node* previous = nullptr;
        Delegate* delegate = nullptr;
        Node* nextPending = nullptr;
        // 0 while registered; once removed, the number of the last walk started then.
        uint64_t removedAfter = 0;
    };
    // A running notification; walks are numbered in the order they start.
    struct Walk {
        uint64_t number = 0;
        Walk* next = nullptr;
        Walk* previous = nullptr;
    };

    Node* FindDelegate(Node* from, const void* target) noexcept {
        Node* node = from;
        while (node != &sentinel_ && node->delegate->GetTarget() != target) node = node->next;
        return node;
    }

    // The next node after `from` that the walk is to call: delegates removed before it
    // started are passed over.
    Node* NextFor(const Walk& walk, Node* from) noexcept {
        Node* node = from->next;
        while (node != &sentinel_ && node->removedAfter != 0 && node->removedAfter < walk.number)
            node = node->next;
        return node;
    }

    void BeginWalk(Walk& walk) noexcept {
        walk.number = ++walksStarted_;
        walk.previous = walksTail_;
        if (walksTail_ == nullptr) {
            walksHead_ = &walk;
        } else {
            walksTail_->next = &walk;
        }
        walksTail_ = &walk;
    }

    void EndWalk(Walk& walk) noexcept {
        if (walk.previous == nullptr) {
            walksHead_ = walk.next;
        } else {
            walk.previous->next = walk.next;
        }
        if (walk.next == nullptr) {
            walksTail_ = walk.previous;
        } else {
            walk.next->previous = walk.previous;
        }
        CarryOutRemovals();
    }

    void QueueRemoval(Node* node) noexcept {
        // A second Remove of the same listener must not delete its delegate twice.
        if (node->removedAfter != 0) return;
        node->removedAfter = walksStarted_;
        if (pendingTail_ == nullptr) {
            pendingHead_ = node;
        } else {
            pendingTail_->nextPending = node;
        }
        pendingTail_ = node;
    }

    // Walks are listed oldest first and pending removals in the order they were asked
    // for, so both are dealt with from their heads.
    void CarryOutRemovals() noexcept {
        while (pendingHead_ != nullptr &&
               (walksHead_ == nullptr || pendingHead_->removedAfter < walksHead_->number)) {
            Node* node = pendingHead_;
            pendingHead_ = node->nextPending;
            if (pendingHead_ == nullptr) pendingTail_ = nullptr;
            Unlink(node);
            DetachAndDelete(node);
        }
    }

    static void Unlink(Node* node) noexcept {
        node->previous->next = node->next;
        node->next->previous = node->previous;
    }

    static void DetachAndDelete(Node* node) noexcept {
        node->delegate->Detach();
        delete node->delegate;
        delete node;
    }

    // Everything below is guarded by the owner's lock.
    Node sentinel_;
    Node* pendingHead_ = nullptr;
    Node* pendingTail_ = nullptr;
    Walk* walksHead_ = nullptr;  // the oldest running notification
    Walk* walksTail_ = nullptr;
    uint64_t walksStarted_ = 0;
};

// The lists of navigation events (onboard server and further components) and of
// data-source events (application functionality) are lists of this template.
template <class Arg>
using EventListenerList = ListenerList<Arg>;
template <class Arg>
using SourceListenerList = ListenerList<Arg>;
