#pragma once
// A route calculation core that plays a script: each search takes the next outcome (code,
// items, length, hours, progress to report) and records what it was asked. Every core made
// by one script shares it, so a test sees all searches of a service in order. Also a road
// graph that records block sets and answers dynamic words from a table, locations with
// given candidates, and an observer that records progress and cancels on demand.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/route/RouteElement.h"
#include "engine/routing/location/ILocationPart.h"
#include "engine/routing/service/BlockSet.h"
#include "engine/routing/service/ICalculationProgress.h"
#include "engine/routing/service/IRouteCalculationCore.h"
#include "engine/routing/service/IRouterRoadGraph.h"
#include "engine/routing/service/RouterService.h"

namespace routertest {

struct Outcome {
    int code = 6;
    std::vector<RouteElement> items;
    float length = 0.0f;
    float hours = 0.0f;
    std::vector<int> progress;  // reported to the observer during the search
    int itemStatus = RouteElementList::kStatusUnset;
};

struct SearchCall {
    LinkPosition start;
    LinkPosition destination;
    RouteRequest request;
    RouteSearchParams params;
};

struct Script {
    std::deque<Outcome> outcomes;
    // Answers by destination link once the queue is empty.
    std::map<int32_t, Outcome> byDestination;
    // What the adopt selector finds.
    std::vector<RouteElement> workingList;
    std::vector<SearchCall> searches;
    std::vector<int> selectors;
    int cores = 0;
    std::shared_ptr<IRouterRoadGraph> lastGraph;
    std::wstring lastMapPath;

    Outcome& Then(int code, float length = 1000.0f, float hours = 0.5f) {
        Outcome o;
        o.code = code;
        o.length = length;
        o.hours = hours;
        outcomes.push_back(o);
        return outcomes.back();
    }
};

inline RouteElement Item(GeoPoint at, int32_t linkId, int32_t length, int32_t time) {
    RouteElement e;
    e.position = at;
    e.linkId = linkId;
    e.length = length;
    e.time = time;
    return e;
}

class ScriptedRouteCore final : public IRouteCalculationCore {
public:
    explicit ScriptedRouteCore(std::shared_ptr<Script> script) : script_(std::move(script)) {
        params_.SetDefaults();
        ++script_->cores;
    }

    RouteElementList* GetItemList(int selector) override { return selector == kRouteItems ? &current_ : nullptr; }
    IRouteRoadGraph* GetRoadGraph() override { return nullptr; }
    const RouteSearchParams& GetParameters() const override { return params_; }
    void SetParameters(const RouteSearchParams& params) override { params_ = params; }
    void CompleteParameters(RouteSearchParams& params) const override { params.BuildSpeedTable(); }
    void SetObserver(ICalculationProgress* observer) override { observer_ = observer; }
    void SetRoadGraph(std::shared_ptr<IRouterRoadGraph> graph) override { script_->lastGraph = std::move(graph); }
    void SetMapPath(const std::wstring& path) override { script_->lastMapPath = path; }

    int Search(const LinkPosition& start, const LinkPosition& destination, const RouteRequest& request) override {
        script_->searches.push_back(SearchCall{start, destination, request, params_});
        if (!script_->outcomes.empty()) {
            last_ = script_->outcomes.front();
            script_->outcomes.pop_front();
        } else {
            const auto it = script_->byDestination.find(destination.linkId);
            if (it == script_->byDestination.end()) return 1;
            last_ = it->second;
        }
        for (int percent : last_.progress) {
            if (observer_ != nullptr) observer_->ReportProgress(percent);
        }
        return last_.code;
    }
    RouteElementList* GetRouteItems(int selector) override {
        script_->selectors.push_back(selector);
        if (selector == kAdoptWorkingList) {
            current_.elements = script_->workingList;
        } else if (selector == kBuildRoute) {
            current_.elements = last_.items;
            current_.status = last_.itemStatus;
        }
        return &current_;
    }
    float GetLength() override { return last_.length; }
    float GetTimeHours() override { return last_.hours; }

private:
    std::shared_ptr<Script> script_;
    RouteSearchParams params_;
    ICalculationProgress* observer_ = nullptr;
    Outcome last_;
    RouteElementList current_;
};

class FakeRouterGraph final : public IRouterRoadGraph {
public:
    bool AddBlockSet(const BlockSet& set) override {
        added.push_back(set);
        return answer;
    }
    bool RemoveBlockSet(const BlockSet& set) override {
        removed.push_back(set);
        return answer;
    }
    bool GetDynamicLinkInfo(int32_t linkId, GeoPoint, uint32_t& word) const override {
        const auto it = dynamicWords.find(linkId);
        if (it == dynamicWords.end()) return false;
        word = it->second;
        return true;
    }
    bool GetRegionFlag() const override { return regionFlag; }
    std::shared_ptr<RoutingNetwork> GetNetwork() const override { return nullptr; }

    bool answer = true;
    bool regionFlag = false;
    std::map<int32_t, uint32_t> dynamicWords;
    std::vector<BlockSet> added;
    std::vector<BlockSet> removed;
};

// A location with given candidates; identity is the link of a single candidate.
class FakeLocation final : public ILocationPart {
public:
    int32_t GetKind() const override { return kind; }
    int32_t GetLinkId() const override { return positions.size() == 1 ? positions[0].linkId : -1; }
    GeoPoint GetPoint(GeoPoint& out) const override {
        out = positions.size() == 1 ? positions[0].matched : GeoPoint{0.0f, 0.0f};
        return out;
    }
    int32_t GetTag() const override { return radius; }
    RoadSide GetSideAlongRoute(size_t, const LocationRoute&) const override { return RoadSide::Unknown; }
    RoadSide GetSideOfShape(size_t, const std::vector<GeoPoint>&) const override { return RoadSide::Unknown; }
    RoadSide GetFirstSideAlongRoute(const LocationRoute&) const override { return RoadSide::Unknown; }
    RoadSide GetFirstSideOfShape(const std::vector<GeoPoint>&) const override { return RoadSide::Unknown; }
    RoadSide GetLastSideAlongRoute(const LocationRoute&) const override { return RoadSide::Unknown; }
    RoadSide GetLastSideOfShape(const std::vector<GeoPoint>&) const override { return RoadSide::Unknown; }
    const LinkPosition* PositionsBegin() const override { return positions.data(); }
    const LinkPosition* PositionsEnd() const override { return positions.data() + positions.size(); }
    size_t GetPositionCount() const override { return positions.size(); }

    int32_t kind = static_cast<int32_t>(LocationKind::OnLink);
    int32_t radius = 0;
    std::vector<LinkPosition> positions;
};

inline LinkPosition Candidate(int32_t linkId, GeoPoint at = {10.0f, 50.0f}, GeoPoint reference = {10.0f, 50.0f}) {
    LinkPosition p;
    p.linkId = linkId;
    p.matched = at;
    p.reference = reference;
    return p;
}

inline ILocationPartPtr Location(std::vector<LinkPosition> positions, int32_t radius = 0) {
    auto* location = new FakeLocation;
    location->positions = std::move(positions);
    location->radius = radius;
    return ILocationPartPtr(location);
}
inline ILocationPartPtr At(int32_t linkId, GeoPoint point = {10.0f, 50.0f}, int32_t radius = 0) {
    return Location({Candidate(linkId, point)}, radius);
}

class RecordingObserver final : public ICalculationProgress {
public:
    bool IsCancelled() override { return cancel; }
    void ReportProgress(int percent) override { reports.push_back(percent); }

    bool cancel = false;
    std::vector<int> reports;
};

// Parts over the script and a fake graph that every path loads.
inline RouterService::Parts ScriptedParts(const std::shared_ptr<Script>& script,
                                          const std::shared_ptr<FakeRouterGraph>& graph) {
    RouterService::Parts parts;
    parts.createCalculation = [script] { return RouteCalculationPtr(new ScriptedRouteCore(script)); };
    parts.loadRoadGraph = [graph](const std::wstring& path) -> std::shared_ptr<IRouterRoadGraph> {
        if (path.size() < 3 || path.compare(path.size() - 3, 3, L".rd") != 0) return nullptr;
        return graph;
    };
    return parts;
}

}  // namespace routertest
