#pragma once
// The listeners of one kind that the library notifies. A listener is in the set at most
// once. A notification walks a snapshot of the set; once Disconnect returns, no call
// reaches that listener any more: from another thread Disconnect waits for a call that is
// running to end, from inside the listener's own call it returns at once. Calls run
// without the set's lock, so a listener may call any library function.
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace hwabstraction {

template <class Listener>
class ListenerSet {
public:
    // False for null and for a listener already in the set.
    bool Connect(Listener* listener) {
        if (!listener) return false;
        std::lock_guard lock(mutex_);
        if (FindLocked(listener) != entries_.end()) return false;
        entries_.push_back(std::make_shared<Entry>(listener));
        return true;
    }

    // False for a listener that is not in the set.
    bool Disconnect(Listener* listener) {
        std::unique_lock lock(mutex_);
        auto it = FindLocked(listener);
        if (it == entries_.end()) return false;
        std::shared_ptr<Entry> entry = *it;
        entries_.erase(it);
        entry->removed = true;
        WaitForOtherCallsLocked(lock, *entry);
        return true;
    }

    // Disconnects every listener.
    void Clear() {
        std::unique_lock lock(mutex_);
        std::vector<std::shared_ptr<Entry>> entries;
        entries.swap(entries_);
        for (const auto& entry : entries) entry->removed = true;
        for (const auto& entry : entries) WaitForOtherCallsLocked(lock, *entry);
    }

    // Calls call(listener) for every listener connected when the walk starts and still
    // connected when its turn comes.
    template <class Call>
    void Notify(Call&& call) {
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = entries_;
        }
        const std::thread::id self = std::this_thread::get_id();
        for (const auto& entry : snapshot) {
            {
                std::lock_guard lock(mutex_);
                if (entry->removed) continue;
                entry->callers.push_back(self);
            }
            CallEnd end{*this, *entry, self};
            call(*entry->listener);
        }
    }

    size_t Size() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }

    bool Contains(Listener* listener) const {
        std::lock_guard lock(mutex_);
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const auto& entry) { return entry->listener == listener; });
    }

private:
    struct Entry {
        explicit Entry(Listener* l) : listener(l) {}
        Listener* const listener;
        bool removed = false;
        std::vector<std::thread::id> callers;  // threads inside a call to this listener
    };

    // Ends a call's record even when the listener throws.
    struct CallEnd {
        ListenerSet& set;
        Entry& entry;
        std::thread::id self;
        ~CallEnd() {
            {
                std::lock_guard lock(set.mutex_);
                auto it = std::find(entry.callers.begin(), entry.callers.end(), self);
                if (it != entry.callers.end()) entry.callers.erase(it);
            }
            set.callEnded_.notify_all();
        }
    };

    auto FindLocked(Listener* listener) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const auto& entry) { return entry->listener == listener; });
    }

    // Calls on the calling thread itself are left alone: waiting for them would never end.
    void WaitForOtherCallsLocked(std::unique_lock<std::mutex>& lock, const Entry& entry) {
        const std::thread::id self = std::this_thread::get_id();
        callEnded_.wait(lock, [&] {
            return std::all_of(entry.callers.begin(), entry.callers.end(),
                               [&](std::thread::id caller) { return caller == self; });
        });
    }

    mutable std::mutex mutex_;
    std::condition_variable callEnded_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace hwabstraction
