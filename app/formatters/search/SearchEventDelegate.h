#pragma once
// One of a search request's three listeners on the address search facade: it sits on the
// facade's list of one event and calls the request's handler of that event. The request
// makes one per event each time it registers, and deletes them when it detaches.
#include <atomic>

#include "search/facade/SearchResultEvent.h"

struct AddressSearchEvents;
class CSearchRequest;

class SearchEventDelegate {
public:
    enum class Event { ResultFound, Finished, Started };

    SearchEventDelegate(AddressSearchEvents& source, Event event, CSearchRequest& target);
    // Off the source's list first.
    ~SearchEventDelegate();
    SearchEventDelegate(const SearchEventDelegate&) = delete;
    SearchEventDelegate& operator=(const SearchEventDelegate&) = delete;

    // Onto the source's list of its event; false when memory is short.
    [[nodiscard]] bool Attach();
    // Off the source's list; returns once no notification of the event runs any more, so
    // the target may go afterwards (a notification on the calling thread may go on).
    void DetachFromSource();
    // The delegate calls nothing any more.
    void DetachFromTarget() { target_.store(nullptr); }
    // Null for a result event without its event data.
    void Invoke(const SearchResultEvent* event);
    CSearchRequest* GetTarget() const { return target_.load(); }

private:
    AddressSearchEvents* source_;
    Event event_;
    // Cleared on the GUI thread while the worker may be raising.
    std::atomic<CSearchRequest*> target_;
    bool attached_ = false;
};
