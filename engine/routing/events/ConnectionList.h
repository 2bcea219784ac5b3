#pragma once
// The delegates that call into one listening object, of any event signature. A delegate
// enters itself when it is made and leaves when it is deleted; the list does not own them.
#include <algorithm>
#include <mutex>
#include <vector>

// What the listening side may ask of a delegate that calls it.
class IConnection {
public:
    // Takes the delegate out of its source's list (it may be deleted before this returns).
    virtual void DetachFromSource() = 0;
    // Takes the delegate out of its target's connection list; it calls nobody from then on.
    virtual void DetachFromTarget() = 0;

protected:
    ~IConnection() = default;
};

class ConnectionList {
public:
    ConnectionList() = default;
    ConnectionList(const ConnectionList&) = delete;
    ConnectionList& operator=(const ConnectionList&) = delete;
    // A listener that goes away first leaves every list it is registered in.
    ~ConnectionList() { DisconnectAll(); }

    void Add(IConnection* connection) {
        std::lock_guard guard(lock_);
        entries_.push_back(connection);
    }
    void Erase(IConnection* connection) {
        std::lock_guard guard(lock_);
        entries_.erase(std::remove(entries_.begin(), entries_.end(), connection), entries_.end());
    }
    size_t Count() const {
        std::lock_guard guard(lock_);
        return entries_.size();
    }

    // Every delegate leaves its source; each one leaves this list before it does.
    void DisconnectAll() {
        for (;;) {
            IConnection* last = nullptr;
            {
                std::lock_guard guard(lock_);
                if (entries_.empty()) return;
                last = entries_.back();
            }
            last->DetachFromSource();
        }
    }

private:
    // Sources finish deferred removals on their own threads.
    mutable std::mutex lock_;
    std::vector<IConnection*> entries_;
};

// Base of every class that listens through member delegates.
class EventTarget {
public:
    ConnectionList& GetConnectionList() { return connections_; }

protected:
    EventTarget() = default;
    ~EventTarget() = default;

private:
    ConnectionList connections_;
};
