#include "app/formatters/search/SearchEventDelegate.h"

#include "app/formatters/search/CSearchRequest.h"
#include "app/formatters/search/MatchRecord.h"
#include "search/facade/AddressSearchEvents.h"

SearchEventDelegate::SearchEventDelegate(AddressSearchEvents& source, Event event, CSearchRequest& target)
    : source_(&source), event_(event), target_(&target) {}

SearchEventDelegate::~SearchEventDelegate() { DetachFromSource(); }

bool SearchEventDelegate::Attach() {
    if (attached_) return true;
    switch (event_) {
        case Event::ResultFound:
            attached_ =
                source_->resultListeners.AddCall(this, [this](const SearchResultEvent& event) { Invoke(&event); });
            break;
        case Event::Finished:
            attached_ = source_->finishedListeners.AddCall(this, [this] { Invoke(nullptr); });
            break;
        case Event::Started:
            attached_ = source_->startedListeners.AddCall(this, [this] { Invoke(nullptr); });
            break;
    }
    return attached_;
}

void SearchEventDelegate::DetachFromSource() {
    if (!attached_) return;
    attached_ = false;
    switch (event_) {
        case Event::ResultFound:
            source_->resultListeners.RemoveTarget(this);
            source_->resultListeners.AwaitNotifications();
            break;
        case Event::Finished:
            source_->finishedListeners.RemoveTarget(this);
            source_->finishedListeners.AwaitNotifications();
            break;
        case Event::Started:
            source_->startedListeners.RemoveTarget(this);
            source_->startedListeners.AwaitNotifications();
            break;
    }
}

void SearchEventDelegate::Invoke(const SearchResultEvent* event) {
    CSearchRequest* target = target_.load();
    if (target == nullptr) return;
    switch (event_) {
        case Event::ResultFound:
            if (event == nullptr) return;
            // The request owns what it is handed: a further reference on the result.
            target->OnResult(event->result, MatchRecord::From(event->resultPosition));
            break;
        case Event::Finished:
            target->OnFinished();
            break;
        case Event::Started:
            target->OnStarted();
            break;
    }
}
