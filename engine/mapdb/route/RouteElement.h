#pragma once
// One element of a route: a link (merged or a plain street segment) with its start node,
// length, time, street attributes and, once expanded, its polyline.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"
#include "engine/mapdb/route/ItemListLock.h"
#include "foundation/geo/GeoPoint.h"

struct RouteElement {
    GeoPoint position;
    int32_t linkId = 0;
    int32_t length = 0;  // metres
    int32_t time = 0;    // seconds
    uint32_t attributes = 0;
    std::vector<GeoPoint> polyline;
    uint8_t street[3] = {};  // class in bits 0-4 of the first byte, flags in the others
    NodeRef node{GraphAddress{}, -1, 0};
    int32_t sourceLinkId = 0;

    RouteElement() = default;
    // time = (length / speed) x 3.6, both truncated; a null street leaves the bytes zero.
    RouteElement(int32_t link, float lengthMetres, const uint8_t* streetBytes, GeoPoint at, float speedKmh);
};

struct RouteElementList {
    static constexpr int kStatusUnset = 8;

    std::vector<RouteElement> elements;
    uint8_t extra[8] = {};
    int status = kStatusUnset;
    // Where the route ends; the last element's polyline is cut there.
    GeoPoint destination;
    // Held while an element is completed in place (polyline and attribute word).
    ItemListLock completion;

    bool empty() const { return elements.empty(); }
    size_t size() const { return elements.size(); }
    void Clear() {
        elements.clear();
        status = kStatusUnset;
    }
};
