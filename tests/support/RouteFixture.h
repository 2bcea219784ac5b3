#pragma once
// A route for the guidance tests, held in vectors: items with their length, time,
// attribute word, shape and two branch lists, and a destination of a given kind on a given
// side of the road. Iterators and the route result walk the same shared items.
#include <cstdint>
#include <initializer_list>
#include <list>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "tests/support/FakeLocation.h"
#include "tests/support/FakeRoute.h"

namespace testsupport {

// Another road at a junction, with its shape from the junction outwards; the second list
// holds the roads the route may not take.
struct RouteFixtureBranch {
    int32_t linkId = 0;
    uint32_t attributes = 0;
    std::vector<GeoPoint> shape;
    bool second = false;
};

struct RouteFixtureItem {
    int32_t linkId = 0;
    int32_t length = 0;  // metres
    int32_t time = 0;    // seconds
    uint32_t attributes = 0;
    std::vector<GeoPoint> shape;
    std::list<SideRoadEntry> allowed;
    std::list<SideRoadEntry> forbidden;
    // Added to the lists above, with their shapes.
    std::vector<RouteFixtureBranch> branches;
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
        for (RouteFixtureBranch& branch : item.branches) {
            SideRoadEntry entry;
            if (!branch.shape.empty()) entry.position = branch.shape.front();
            entry.linkId = branch.linkId;
            entry.attributes = branch.attributes;
            (branch.second ? item.forbidden : item.allowed).push_back(entry);
            linkShapes_->push_back(MakeFakeElement(branch.linkId, 0, 0, std::move(branch.shape)));
        }
        links_->push_back({std::move(item.allowed), std::move(item.forbidden)});
        return *this;
    }
    RouteFixture& Destination(LocationKind kind, RoadSide side) {
        kind_ = kind;
        side_ = side;
        return *this;
    }
    // The destination on another link than the last item's; -1: the route has none.
    RouteFixture& DestinationLink(int32_t link) {
        destinationLink_ = link;
        return *this;
    }

    RouteIteratorPtr Iterator(int index = 0) const {
        return RouteIteratorPtr(new (std::nothrow) FakeRouteIterator(items_, index, links_, linkShapes_));
    }
    // Status 8, the summed length and time, the destination on the last item.
    RouteResult Result() const {
        int32_t length = 0;
        int32_t time = 0;
        for (const RouteElement& e : *items_) {
            length += e.length;
            time += e.time;
        }
        const int32_t last = destinationLink_ ? *destinationLink_ : items_->empty() ? -1 : items_->back().linkId;
        ILocationPartPtr destination;
        if (last != -1 || !destinationLink_) {
            destination = ILocationPartPtr(new (std::nothrow) FakeLocation(
                static_cast<int32_t>(kind_) | static_cast<int32_t>(side_), last, side_));
        }
        return RouteResult(RouteResult::kRouteAvailable, Iterator(), length, time, ILocationPartPtr(),
                           std::move(destination));
    }

private:
    std::shared_ptr<std::vector<RouteElement>> items_ = std::make_shared<std::vector<RouteElement>>();
    std::shared_ptr<FakeJunctionList> links_ = std::make_shared<FakeJunctionList>();
    std::shared_ptr<std::vector<RouteElement>> linkShapes_ = std::make_shared<std::vector<RouteElement>>();
    std::optional<int32_t> destinationLink_;
    LocationKind kind_ = LocationKind::OnLink;
    RoadSide side_ = RoadSide::Unknown;
};

}  // namespace testsupport
