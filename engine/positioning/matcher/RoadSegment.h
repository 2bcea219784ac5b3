#pragma once
// One straight piece of a road element, in the order of the element's points unless
// reversed, with the element's one-way code.
#include <cstdint>

#include "foundation/geo/GeoPoint.h"

struct RoadSegment {
    // Bits 9-10 of an element's attribute word.
    static constexpr int32_t kOneWayForward = 1;   // travel from start to end only
    static constexpr int32_t kOneWayBackward = 3;  // travel from end to start only

    int32_t id = -1;  // map element id; -1 for an empty segment
    GeoPoint start;
    GeoPoint end;
    int32_t directionCode = 0;
    int16_t pieceIndex = 0;  // informational

    static int32_t DirectionCodeOf(uint32_t attributes) { return static_cast<int32_t>(attributes >> 9 & 3u); }
    static int32_t FlipDirectionCode(int32_t code) {
        if (code == kOneWayForward) return kOneWayBackward;
        if (code == kOneWayBackward) return kOneWayForward;
        return code;
    }

    bool IsEmpty() const { return id == -1; }
    // Whole compass degrees. Directional: the heading of the allowed travel direction for
    // a one-way piece (unless one-way is ignored), and 360 or 180 for a piece running
    // exactly north or south. Not directional: the plain bearing from start to end.
    int16_t Heading(bool directional, bool ignoreOneWay) const;
    void Reverse();
    // Same id and the same end points in the same order (exact comparison).
    bool SameAs(const RoadSegment& other) const { return id == other.id && start == other.start && end == other.end; }
};
