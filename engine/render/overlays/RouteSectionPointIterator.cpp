/*
 * Walks by two indexes, section and point, into the section list of a route it shares rather than
 * copies. Load keeps the pair on an existing point or at the end.
 */
#include "engine/render/overlays/RouteSectionPointIterator.h"

#include "engine/routing/display/RouteShape.h"

RouteSectionPointIterator::RouteSectionPointIterator(RouteShapePtr route, int32_t startId) : route_(std::move(route)) {
    // A null route counts zero sections, so the walk is at its end and Load, which dereferences
    // the route, is never reached.
    if (!route_) return;
    const auto& sections = route_->Items();
    size_t start = 0;
    for (size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].linkId == startId) {
            start = i;
            break;
        }
    }
    Load(start);
}

size_t RouteSectionPointIterator::SectionCount() const { return route_ ? route_->Items().size() : 0; }

void RouteSectionPointIterator::Load(size_t from) {
    // Sections without points are passed over, so the walk never stands on nothing.
    const auto& sections = route_->Items();
    current_ = from;
    while (current_ < sections.size() && sections[current_].points.empty()) ++current_;
    point_ = 0;
}

bool RouteSectionPointIterator::AtEnd() const { return current_ >= SectionCount(); }

void RouteSectionPointIterator::Advance() {
    if (AtEnd()) return;
    // With sections of 3, 0 and 2 points, the step after the third point lands on section 2.
    if (++point_ >= route_->Items()[current_].points.size()) Load(current_ + 1);
}

const GeoPoint* RouteSectionPointIterator::Current() const {
    return AtEnd() ? nullptr : &route_->Items()[current_].points[point_];
}
