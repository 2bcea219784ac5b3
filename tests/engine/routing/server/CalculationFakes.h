/*
 * Tests script answers beforehand, let the code under test call in, often from another thread, and
 * then read back what was recorded. Both calculation entry points of the router turn their
 * arguments into a log entry and pass it to one private method, which picks the answer, logs the
 * call, reports progress, optionally waits at a gate and builds the result. Each fake guards its
 * state with one mutex and hands out records as copies, so a test may read them while a
 * calculation is running. The free functions build the matching locations, routes and positions.
 */
#pragma once
// A positioning service that delivers positions on demand and records the routes it is
// given; a router that answers calculations from a script (status, route, progress, holding the
// calculating thread until released) and records every call, and locations at a point.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "engine/mapdb/route/RouteElement.h"
#include "engine/routing/location/ILocationPart.h"
#include "engine/routing/position/IPositioningService.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/service/ICalculationProgress.h"
#include "engine/routing/service/RouterService.h"
#include "tests/engine/routing/service/ScriptedRouteCore.h"
#include "tests/support/FakeRoute.h"
#include "tests/support/NullPositioningService.h"

namespace calctest {

// A location at one point of one link.
inline ILocationPartPtr At(int32_t link, float x = 0.0f, float y = 0.0f) {
    auto* location = new (std::nothrow) routertest::FakeLocation();
    // The same point is passed for both of the candidate's points. If the allocation fails, the
    // caller gets an empty pointer.
    if (location != nullptr) location->positions.push_back(routertest::Candidate(link, {x, y}, {x, y}));
    return ILocationPartPtr(location);
}

struct Item {
    int32_t linkId = 0;
    int32_t length = 0;  // metres
    int32_t seconds = 0;
    std::vector<GeoPoint> shape;
};

// Turns scripted items into route elements in the same order. An element's position is the first
// point of its shape; an item without a shape leaves the position at its default.
inline RouteIteratorPtr MakeRoute(const std::vector<Item>& items) {
    auto elements = std::make_shared<std::vector<RouteElement>>();
    for (const Item& item : items) {
        RouteElement e;
        e.linkId = item.linkId;
        e.length = item.length;
        e.time = item.seconds;
        e.polyline = item.shape;
        if (!item.shape.empty()) e.position = item.shape.front();
        elements->push_back(std::move(e));
    }
    return RouteIteratorPtr(new (std::nothrow) testsupport::FakeRouteIterator(std::move(elements)));
}

// The defaults describe a successful calculation: one element on link 1, 100 metres and 10 seconds
// long. A kind that was never scripted is answered this way.
struct Answer {
    int status = RouteResult::kRouteAvailable;
    std::vector<Item> items = {{1, 100, 10, {}}};
    // Reported to the observer before the answer.
    std::vector<int> progress;
    // Holds the calculating thread until Release, or until the observer cancels.
    bool hold = false;
    // Replaces status only when the observer cancels during a hold; without hold, Run never asks
    // whether it was cancelled.
    int cancelledStatus = RouteResult::kNothingToReport;
};

struct Call {
    int kind = 0;  // 0-3, or kThrough
    uint8_t reroute = 0;
    uint8_t compare = 0;
    // Stays -1 for calls through CalculateThroughTargets, which has no such argument.
    int referenceSeconds = -1;
    ICalculationProgress* observer = nullptr;
    bool hadStart = false;
    // Left at its default when hadStart is false.
    PositionInfo start;
    // The destination's link, or the links of the locations in order.
    std::vector<int32_t> links;
    uint8_t firstLegTraffic = 0;
    uint8_t calculationFlag = 0;  // the router's option when called
    // -1 for calls from a position, -2 when the caller passed a null leg index, otherwise the
    // value passed in.
    int32_t legIndexIn = -1;
};

class ScriptedRouter final : public RouterService {
public:
    // Lies just past the kinds 0-3, so calls through targets can share the answer maps with the
    // others.
    static constexpr int kThrough = 4;

    ScriptedRouter() : RouterService(MapDatabasePtr(), DefaultParts()) {}

    // The standing answer of a kind; Once answers the next call of that kind only.
    void Set(int kind, Answer answer) {
        std::lock_guard guard(lock_);
        standing_[kind] = std::move(answer);
    }
    void Once(int kind, Answer answer) {
        std::lock_guard guard(lock_);
        // Several answers for one kind queue up and are used in the order they were added, ahead
        // of the standing one.
        once_[kind].push_back(std::move(answer));
    }
    void SetOpenResult(bool result) {
        std::lock_guard guard(lock_);
        openResult_ = result;
    }

    std::vector<Call> Calls() const {
        std::lock_guard guard(lock_);
        return calls_;
    }
    std::vector<int> Kinds() const {
        std::vector<int> kinds;
        // Calls() locks and returns a copy. Taking lock_ here as well would deadlock, because the
        // mutex is not recursive.
        for (const Call& call : Calls()) kinds.push_back(call.kind);
        return kinds;
    }
    Call Last() const {
        std::lock_guard guard(lock_);
        // With no calls yet this is a default Call, whose kind 0 looks like a real one; CallCount
        // tells them apart.
        return calls_.empty() ? Call{} : calls_.back();
    }
    size_t CallCount() const {
        std::lock_guard guard(lock_);
        return calls_.size();
    }
    // Blocks (really, bounded) until `count` calls were made.
    bool WaitForCalls(size_t count) {
        std::unique_lock guard(lock_);
        // Calls are logged before progress and the hold, so true means the calculation has
        // started, not that it has finished. False means the ten seconds ran out.
        return changed_.wait_for(guard, std::chrono::seconds(10), [&] { return calls_.size() >= count; });
    }
    // Blocks (really, bounded) until a calculation is held at the gate.
    bool WaitHeld() {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, std::chrono::seconds(10), [&] { return held_ > 0; });
    }
    void Release() {
        std::lock_guard guard(lock_);
        // The flag stays set until a held calculation uses it up, so a Release that comes early
        // lets the next hold pass at once. One Release frees one held calculation.
        released_ = true;
        changed_.notify_all();
    }
    bool Held() const {
        std::lock_guard guard(lock_);
        return held_ > 0;
    }

    bool CalculationFlag() const {
        std::lock_guard guard(lock_);
        return options_.calculationFlag != 0;
    }
    std::vector<GeoPoint> AnchorPoints() const {
        std::lock_guard guard(lock_);
        return anchors_;
    }
    struct BlockCall {
        bool add;
        std::vector<int32_t> codes;
        int value;
    };
    std::vector<BlockCall> BlockCalls() const {
        std::lock_guard guard(lock_);
        return blocks_;
    }

    bool OpenMap(const wchar_t*) override {
        std::lock_guard guard(lock_);
        return openResult_;
    }
    RouteResult& CalculateFromPosition(RouteResult& out, const PositionInfo* start, ILocationPartPtr destination,
                                       uint8_t reroute, ICalculationProgress* observer, int referenceSeconds,
                                       int kind, uint8_t compare) override {
        Call call;
        call.kind = kind;
        call.reroute = reroute;
        call.compare = compare;
        call.referenceSeconds = referenceSeconds;
        call.observer = observer;
        call.hadStart = start != nullptr;
        if (start != nullptr) call.start = *start;
        // An empty destination is logged as link -1.
        call.links.push_back(destination ? destination->GetLinkId() : -1);
        out = Run(call, destination, observer);
        return out;
    }
    RouteResult& CalculateThroughTargets(RouteResult& out, std::vector<ILocationPartPtr> locations, int* legIndex,
                                         ICalculationProgress* observer, uint8_t firstLegTraffic) override {
        Call call;
        call.kind = kThrough;
        call.observer = observer;
        call.firstLegTraffic = firstLegTraffic;
        // The leg index is only read; the caller's variable is left unchanged.
        call.legIndexIn = legIndex != nullptr ? *legIndex : -2;
        for (const ILocationPartPtr& location : locations) call.links.push_back(location ? location->GetLinkId() : -1);
        out = Run(call, locations.empty() ? ILocationPartPtr() : locations.back(), observer);
        return out;
    }
    ILocationPartPtr& CreateLocationAtPoint(ILocationPartPtr& out, const GeoPoint* point,
                                            const int32_t* linkId) override {
        std::lock_guard guard(lock_);
        // A null point is recorded as a default GeoPoint, so there is one anchor for each call.
        anchors_.push_back(point != nullptr ? *point : GeoPoint{});
        const GeoPoint at = point != nullptr ? *point : GeoPoint{};
        out = At(linkId != nullptr ? *linkId : -1, at.x, at.y);
        return out;
    }
    void SetOptions(const RoutingOptions* options) override {
        std::lock_guard guard(lock_);
        // Null keeps the options set earlier.
        if (options != nullptr) options_ = *options;
    }
    const RoutingOptions* GetOptions() const override {
        std::lock_guard guard(lock_);
        return &options_;
    }
    bool AddBlockSet(const std::vector<BlockCode>* codes, int value) override { return Block(true, codes, value); }
    bool RemoveBlockSet(const std::vector<BlockCode>* codes) override { return Block(false, codes, 0); }

private:
    bool Block(bool add, const std::vector<BlockCode>* codes, int value) {
        std::lock_guard guard(lock_);
        // Removals go into the same list with value 0, so the order of adding and removing can be
        // checked. Null codes are logged as an empty list.
        BlockCall call{add, {}, value};
        if (codes != nullptr) {
            for (const BlockCode& code : *codes) call.codes.push_back(code.code);
        }
        blocks_.push_back(std::move(call));
        return true;
    }

    // Takes the call by value to add the option flag before logging it. Runs on the caller's
    // thread, which is the one a hold blocks.
    RouteResult Run(Call call, const ILocationPartPtr& destination, ICalculationProgress* observer) {
        Answer answer;
        {
            std::lock_guard guard(lock_);
            call.calculationFlag = options_.calculationFlag;
            auto queued = once_.find(call.kind);
            // A queue stays in the map after its last answer is taken, hence the check for empty.
            if (queued != once_.end() && !queued->second.empty()) {
                answer = queued->second.front();
                queued->second.pop_front();
            } else if (auto standing = standing_.find(call.kind); standing != standing_.end()) {
                answer = standing->second;
            }
            calls_.push_back(call);
            changed_.notify_all();
        }
        // Reported without the lock, so an observer may call back into this router.
        for (int percent : answer.progress) {
            if (observer != nullptr) observer->ReportProgress(percent);
        }
        int status = answer.status;
        if (answer.hold) {
            std::unique_lock guard(lock_);
            ++held_;
            changed_.notify_all();
            // The observer's flag changes without telling anyone: look again now and then.
            while (!released_) {
                if (observer != nullptr && observer->IsCancelled()) {
                    status = answer.cancelledStatus;
                    break;
                }
                // Waiting gives up the lock, which lets Release and the readers in.
                changed_.wait_for(guard, std::chrono::milliseconds(1));
            }
            --held_;
            // Closes the gate again for the next hold, also after a cancellation.
            released_ = false;
        }
        if (status != RouteResult::kRouteAvailable) {
            RouteResult failed(status);
            failed.destination = destination;
            return failed;
        }
        // Totals are the sums over the items: 100 m in 10 s and 250 m in 20 s give 350 m and 30 s.
        int32_t length = 0;
        int32_t seconds = 0;
        for (const Item& item : answer.items) {
            length += item.length;
            seconds += item.seconds;
        }
        return RouteResult(status, MakeRoute(answer.items), length, seconds, ILocationPartPtr(), destination);
    }

    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::map<int, Answer> standing_;
    std::map<int, std::deque<Answer>> once_;
    std::vector<Call> calls_;
    std::vector<GeoPoint> anchors_;
    std::vector<BlockCall> blocks_;
    RoutingOptions options_;
    bool openResult_ = true;
    bool released_ = false;
    int held_ = 0;
};

// Positions come when the test delivers them; GetPosition answers the last one.
class FakePositioning final : public NullPositioningService {
public:
    const wchar_t* GetVersion() const override { return L"6.2.1"; }
    bool GetPosition(PositionInfo& out) override {
        std::lock_guard guard(lock_);
        // Written even when the return value is false.
        out = position_;
        return hasPosition_;
    }
    void SetRoute(const RouteResult* result) override {
        std::lock_guard guard(lock_);
        // A null result is recorded as -1.
        routeStatuses_.push_back(result != nullptr ? result->status : -1);
    }

    // Without delivering it to the listeners.
    void Put(const PositionInfo& position, bool valid = true) {
        std::lock_guard guard(lock_);
        position_ = position;
        hasPosition_ = valid;
    }
    // As the service thread does.
    void Deliver(const PositionInfo& position) {
        // Stored first, so a listener that calls GetPosition sees the position being delivered.
        // Put has released the lock by the time the listeners run, so that call does not deadlock.
        Put(position);
        GetPositionListeners().Raise(position);
    }
    std::vector<int> RouteStatuses() const {
        std::lock_guard guard(lock_);
        return routeStatuses_;
    }

private:
    mutable std::mutex lock_;
    PositionInfo position_;
    bool hasPosition_ = true;
    std::vector<int> routeStatuses_;
};

// On link `link` at (x, y).
inline PositionInfo Matched(int32_t link, float x = 0.0f, float y = 0.0f) {
    PositionInfo position;
    position.segmentId = link;
    // The matched point and the longitude and latitude get the same values, x being the longitude.
    position.matchedPoint = GeoPoint{x, y};
    position.longitude = x;
    position.latitude = y;
    position.matchFlag = 1;
    position.positionState = 0;
    return position;
}

}  // namespace calctest
