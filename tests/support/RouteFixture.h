#pragma once
// A route for the guidance tests, held in vectors: items with their length, time,
// attribute word, shape and two branch lists, and a destination of a given kind on a given
// side of the road. Iterators and the route result walk the same shared items.
#include <cstdint>
#include <initializer_list>
#include <list>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "tests/support/FakeLocation.h"
#include "tests/support/FakeRoute.h"

namespace testsupport {

struct RouteFixtureItem {
    int32_t linkId = 0;
    int32_t length = 0;  // metres
    int32_t time = 0;    // seconds
    uint32_t attributes = 0;
    std::vector<GeoPoint> shape;
    std::list<SideRoadEntry> allowed;
    std::list<SideRoadEntry> forbidden;
};

class RouteFixture {
public:
    explicit RouteFixture(std::vector<RouteFixtureItem> items = {}) {
        for (RouteFixtureItem& item : items) Add(std::move(item));
    }

    // Items of 100 m and 10 s on the given links, nothing else set.
    static RouteFixture OfLinks(std::initializer_list<int32_t> links) {
        RouteFixture route;
        for (int32_t link : links) {
            RouteFixtureItem item;
            item.linkId = link;
            item.length = 100;
            item.time = 10;
            route.Add(std::move(item));
        }
        return route;
    }

    RouteFixture& Add(RouteFixtureItem item) {
        RouteElement e = MakeFakeElement(item.linkId, item.length, item.time, std::move(item.shape));
        e.attributes = item.attributes;
        items_->push_back(std::move(e));
        links_->push_back({std::move(item.allowed), std::move(item.forbidden)});
        return *this;
    }
    RouteFixture& Destination(LocationKind kind, RoadSide side) {
        kind_ = kind;
        side_ = side;
        return *this;
    }

    RouteIteratorPtr Iterator(int index = 0) const {
        return RouteIteratorPtr(new (std::nothrow) FakeRouteIterator(items_, index, links_));
    }
    // Status 8, the summed length and time, the destination on the last item.
    RouteResult Result() const {
        int32_t length = 0;
        int32_t time = 0;
        for (const RouteElement& e : *items_) {
            length += e.length;
            time += e.time;
        }
        const int32_t last = items_->empty() ? -1 : items_->back().linkId;
        return RouteResult(RouteResult::kRouteAvailable, Iterator(), length, time, ILocationPartPtr(),
                           ILocationPartPtr(new (std::nothrow) FakeLocation(
                               static_cast<int32_t>(kind_) | static_cast<int32_t>(side_), last, side_)));
    }

private:
    std::shared_ptr<std::vector<RouteElement>> items_ = std::make_shared<std::vector<RouteElement>>();
    std::shared_ptr<FakeJunctionList> links_ = std::make_shared<FakeJunctionList>();
    LocationKind kind_ = LocationKind::OnLink;
    RoadSide side_ = RoadSide::Unknown;
};

}  // namespace testsupport
