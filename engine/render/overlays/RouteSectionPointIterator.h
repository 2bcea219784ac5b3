#pragma once
// Walks the points of a route's sections in order (the section shapes the route display
// list took of each route), starting at the section with a given id.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/routing/display/Forward.h"
#include "foundation/geo/GeoPoint.h"

class RouteSectionPointIterator {
public:
    // At its end at once.
    RouteSectionPointIterator() = default;
    // Starts at the first section whose id is startId, else at the first section.
    RouteSectionPointIterator(RouteShapePtr route, int32_t startId);

    bool IsValid() const { return static_cast<bool>(route_); }
    bool AtEnd() const;
    void Advance();
    // Null at the end.
    const GeoPoint* Current() const;

    void swap(RouteSectionPointIterator& other) noexcept {
        std::swap(route_, other.route_);
        std::swap(current_, other.current_);
        std::swap(point_, other.point_);
    }

private:
    // Stands on the first point of section `from` or of the first later one with points;
    // at the end when there is none.
    void Load(size_t from);
    size_t SectionCount() const;

    RouteShapePtr route_;
    size_t current_ = 0;  // the section count when finished
    size_t point_ = 0;
};
