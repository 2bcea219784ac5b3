#pragma once
// What every route calculation returns: a status, the route (null when there is none), its
// length and duration, and the start and destination locations. Passed by value; the three
// references are counted.
#include <cstdint>

#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/location/ILocationPart.h"
#include "foundation/pointers/RefCntPtr.h"


class RouteResult {
public:
    static constexpr int kNothingToReport = 0;
    static constexpr int kNoRoute = 1;
    static constexpr int kStartNotReady = 2;
    static constexpr int kNoDestination = 3;
    static constexpr int kNoRoadData = 6;
    static constexpr int kRouteAvailable = 8;

    explicit RouteResult(int status = kNoRoute) : status(status) {}
    RouteResult(int status, RouteIteratorPtr route, int32_t length, int32_t duration, ILocationPartPtr start,
                ILocationPartPtr destination)
        : status(status),
          route(std::move(route)),
          length(length),
          duration(duration),
          start(std::move(start)),
          destination(std::move(destination)) {}
    // Copying takes a counted reference on each reference; assigning one that is already
    // held changes no count.
    RouteResult(const RouteResult&) = default;
    RouteResult& operator=(const RouteResult&) = default;
    // Releases the destination, the start, then the route.
    ~RouteResult() = default;

    // A new walk from the route's first element; null without a route.
    RouteIteratorPtr CreateIterator() const { return route ? route->CreateIterator() : RouteIteratorPtr(); }

    int status;
    RouteIteratorPtr route;
    int32_t length = 0;    // metres
    int32_t duration = 0;  // seconds
    ILocationPartPtr start;
    ILocationPartPtr destination;
};
