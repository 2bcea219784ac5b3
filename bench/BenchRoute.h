#pragma once
// A route for the benchmarks held in vectors: items, the branch lists of each junction and
// the shapes by link id, found in constant time as a route object would.
#include <cmath>
#include <list>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/mapdb/route/IRouteIterator.h"

// metres along a bearing (degrees clockwise from north) from a point.
inline GeoPoint StepAlong(GeoPoint from, double bearing, double metres) {
    constexpr double kRad = 3.14159265358979 / 180.0;
    constexpr double kMetresPerDegree = 111000.0;
    return GeoPoint{static_cast<float>(from.x + metres * std::sin(bearing * kRad) /
                                                    (kMetresPerDegree * std::cos(from.y * kRad))),
                    static_cast<float>(from.y + metres * std::cos(bearing * kRad) / kMetresPerDegree)};
}

struct BenchRoute {
    std::vector<RouteElement> items;
    std::vector<std::pair<std::list<SideRoadEntry>, std::list<SideRoadEntry>>> junctions;
    std::unordered_map<int32_t, std::vector<GeoPoint>> shapes;  // by link id, each link once
};

// An index into the items, with the shapes found by link id as a route object would.
class BenchRouteIterator final : public IRouteIterator {
public:
    BenchRouteIterator(std::shared_ptr<const BenchRoute> route, int index) : route_(std::move(route)), index_(index) {}
    bool Next() override { return ++index_, IsValid(); }
    bool Previous() override { return --index_, IsValid(); }
    const RouteElement* Current() override {
        return IsValid() ? &route_->items[static_cast<size_t>(index_)] : &empty_;
    }
    bool IsValid() const override { return index_ >= 0 && index_ < Count(); }
    void GetJunctionLinks(std::list<SideRoadEntry>& allowed, std::list<SideRoadEntry>& forbidden) override {
        allowed.clear();
        forbidden.clear();
        if (!IsValid()) return;
        allowed = route_->junctions[static_cast<size_t>(index_)].first;
        forbidden = route_->junctions[static_cast<size_t>(index_)].second;
    }
    bool GetShape(const RouteShapeKey& key, std::vector<GeoPoint>& out) override {
        const auto found = route_->shapes.find(key.linkId);
        if (found == route_->shapes.end() || found->second.empty() || !(found->second.front() == key.point)) {
            return false;
        }
        out = found->second;
        return true;
    }
    RouteIteratorPtr CreateIterator() override { return RouteIteratorPtr(new (std::nothrow) BenchRouteIterator(route_, 0)); }
    RouteIteratorPtr Clone() override { return RouteIteratorPtr(new (std::nothrow) BenchRouteIterator(route_, index_)); }
    int Count() const override { return static_cast<int>(route_->items.size()); }
    const RouteElement* PeekNext() override {
        return index_ + 1 < Count() ? &route_->items[static_cast<size_t>(index_) + 1] : &empty_;
    }

private:
    std::shared_ptr<const BenchRoute> route_;
    int index_;
    RouteElement empty_;
};
