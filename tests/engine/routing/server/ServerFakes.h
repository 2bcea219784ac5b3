/*
 * Lets the tracker and monitor tests run without a real map or road graph. A test builds routes
 * and messages from short lists, keeps the messages in a store that answers lookups by id, and
 * then reads back the calls that reached the router and the listener. The store, the router and
 * the listener each take their own mutex when they are updated, because a test may call them from
 * several threads.
 */
#pragma once
// Routes with link ids and direction bits, scripted traffic messages, a router that records
// its restrictions, and a listener that records what it is told.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "engine/mapdb/route/RouteElement.h"
#include "engine/routing/events/EventSource.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/service/RouterService.h"
#include "engine/tmc/TmcMessage.h"
#include "tests/support/FakeRoute.h"

namespace servertest {

struct Item {
    int32_t linkId;
    float x;
    float y;
    bool against = false;  // runs against the link's direction
};

// The status is stored beside the iterator and does not affect it: a result made with kNoRoute
// still carries all the items, so a test can show that the status decides. Bit 27 of the
// attributes marks an item that runs against its link.
inline RouteResult MakeRoute(const std::vector<Item>& items, int status = RouteResult::kRouteAvailable) {
    auto elements = std::make_shared<std::vector<RouteElement>>();
    for (const Item& item : items) {
        RouteElement e;
        e.linkId = item.linkId;
        e.position = GeoPoint{item.x, item.y};
        e.attributes = item.against ? (1u << 27) : 0u;
        elements->push_back(std::move(e));
    }
    return RouteResult(status,
                       RouteIteratorPtr(new (std::nothrow) testsupport::FakeRouteIterator(std::move(elements))), 0,
                       0, ILocationPartPtr(), ILocationPartPtr());
}

struct MessageDef {
    int32_t id = 1;
    std::vector<RouteBlockEntry> locations;
    GeoRect rect;
    bool blocking = false;
    // In the monitor tests these numbers lead to a timed block of value 20, while {5, 0, 0} leads
    // to a permanent one of value 5.
    TmcEventInfo info{-1, 10, 31};
};

inline TmcMessagePtr MakeMessage(const MessageDef& made) {
    TmcMessageContent content;
    content.events.push_back(TmcEvent(1, made.info, L""));
    content.locations = made.locations;
    content.boundingRect = made.rect;
    content.blocking = made.blocking;
    return TmcMessagePtr(new (std::nothrow) TmcMessage(made.id, std::move(content)));
}

// The messages the service holds.
class MessageStore {
public:
    void Put(const TmcMessagePtr& message) {
        std::lock_guard guard(lock_);
        messages_[message->GetId()] = message;
    }
    void Drop(int32_t id) {
        std::lock_guard guard(lock_);
        messages_.erase(id);
    }
    TmcMessagePtr Find(int32_t id) const {
        std::lock_guard guard(lock_);
        auto found = messages_.find(id);
        // An unknown or dropped id gives an empty pointer, so callers must be ready for null.
        return found != messages_.end() ? found->second : TmcMessagePtr();
    }

private:
    mutable std::mutex lock_;
    std::map<int32_t, TmcMessagePtr> messages_;
};

// One router call, reduced to what tests compare. An empty set is noted with first code 0, a
// removal with value 0.
struct BlockCall {
    enum Kind { kPermanent, kTimed, kRemove } kind;
    int32_t firstCode;
    int value;
    bool operator==(const BlockCall&) const = default;
};

// None of the block overrides calls the base class: a set is only noted, and each call is answered
// with true. The list of codes is read at once and must not be null.
class RecordingRouter final : public RouterService {
public:
    RecordingRouter() : RouterService(MapDatabasePtr(), DefaultParts()) {}
    bool AddPermanentBlockSet(const std::vector<BlockCode>* codes, int value) override {
        return Record(BlockCall::kPermanent, codes, value);
    }
    bool AddBlockSet(const std::vector<BlockCode>* codes, int value) override {
        return Record(BlockCall::kTimed, codes, value);
    }
    bool RemoveBlockSet(const std::vector<BlockCode>* codes) override {
        return Record(BlockCall::kRemove, codes, 0);
    }
    std::vector<BlockCall> Calls() const {
        std::lock_guard guard(lock_);
        return calls_;
    }
    // Sets handed over and not removed, by first code.
    int Active() const {
        std::lock_guard guard(lock_);
        return active_;
    }

private:
    bool Record(BlockCall::Kind kind, const std::vector<BlockCode>* codes, int value) {
        std::lock_guard guard(lock_);
        calls_.push_back(BlockCall{kind, codes->empty() ? 0 : codes->front().code, value});
        // A plain count of adds minus removals that does not look at the codes: two adds and one
        // removal leave 1, and a removal without an add would take it below zero.
        active_ += kind == BlockCall::kRemove ? -1 : 1;
        return true;
    }
    mutable std::mutex lock_;
    std::vector<BlockCall> calls_;
    int active_ = 0;
};

class Recorder : public EventTarget {
public:
    void OnProgress(RouteIteratorPtr remaining, const PositionInfo*) {
        std::lock_guard guard(lock_);
        progressLinks.push_back(remaining && remaining->IsValid() ? remaining->Current()->linkId : -1);
    }
    void OnOffRoute() {
        std::lock_guard guard(lock_);
        ++offRoute;
    }
    void OnReport(int32_t id, bool recalculate) {
        std::lock_guard guard(lock_);
        reports.emplace_back(id, recalculate);
    }
    void OnReleased(int32_t id, bool) {
        std::lock_guard guard(lock_);
        released.push_back(id);
    }
    // These lists are written under the lock but read by tests without it, so read them only while
    // no other thread can be notifying.
    std::vector<int32_t> progressLinks;
    int offRoute = 0;
    std::vector<std::pair<int32_t, bool>> reports;
    std::vector<int32_t> released;

private:
    std::mutex lock_;
};

inline PositionInfo MatchedAt(int32_t linkId, float x, float y, int16_t heading = 90, uint8_t matched = 1) {
    PositionInfo position;
    position.segmentId = linkId;
    position.matchedPoint = GeoPoint{x, y};
    position.matchedHeading = heading;
    position.matchFlag = matched;
    return position;
}

}  // namespace servertest
