#pragma once
// Walks the points of a route result item by item through the route's own iterator,
// loading one item's shape at a time, starting at the item with a given id.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/routing/result/RouteResult.h"
#include "foundation/geo/GeoPoint.h"

class RouteItemPointIterator {
public:
    // At its end at once.
    RouteItemPointIterator() = default;
    // Starts at the item whose id is startId (-1: the first), else at the first item.
    RouteItemPointIterator(const RouteResult& source, int32_t startId);
    RouteItemPointIterator(const RouteItemPointIterator& other);
    RouteItemPointIterator& operator=(const RouteItemPointIterator& other);

    bool AtEnd() const;
    void Advance();
    // Null at the end.
    const GeoPoint* Current() const;
    // Id of the item being walked; -1 before the first.
    int32_t ItemId() const { return itemId_; }

private:
    // Loads the item the route iterator stands on and moves it on; items without points are
    // passed over.
    void LoadNext();

    RouteResult source_;
    RouteIteratorPtr items_;
    int32_t itemId_ = -1;
    std::vector<GeoPoint> points_;
    size_t point_ = 0;
};
