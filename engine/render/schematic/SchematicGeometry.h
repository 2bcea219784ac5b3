#pragma once
// The fixed-point geometry of the schematic pictures. Directions are integer degrees,
// clockwise, 0 up on the screen, 90 right, 180 down; points are 16.16 pixels.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/gfx/IntRect.h"

// A direction as kit radians: ((a < 0 ? a + 360 : a) - 90) * 1143.
int32_t SchematicRadians(int32_t degrees);
// The point at distance r (whole pixels, the low 16 bits, signed) from c in direction a.
gfx::Point16 SchematicPoint(gfx::Point16 c, int32_t degrees, int32_t r);

// The arrow head with its tip size pixels ahead of t in direction a: wings size behind t and
// size to either side, the notch three quarters of size behind t; the fifth point closes it.
std::array<gfx::Point16, 5> SchematicArrowHead(gfx::Point16 t, int32_t degrees, int32_t size);

// The chords of an arc of 2 degrees each, from `from` towards `to`, the last one cut to end
// exactly at `to`. Mode 0 or 1 runs the shorter way by the signs; mode 2 and above first
// take a positive start round to the negative side and then run downwards when the end is
// not above the start (a full circle for equal angles).
struct ArcChord {
    int32_t from = 0;
    int32_t to = 0;
    bool operator==(const ArcChord&) const = default;
};
void SchematicArcChords(int32_t from, int32_t to, int32_t mode, std::vector<ArcChord>& out);

// The U-turn's legs and arc for a style's radii: up one leg (p1 to p2), over the arc around
// arcCentre from arcFrom to arcTo, and down the other leg (p3 to p4) to the arrow at p4.
struct UTurnGeometry {
    gfx::Point16 p1, p2, p3, p4;
    gfx::Point16 arcCentre;
    int32_t arcRadius = 0;  // whole pixels
    int32_t arcFrom = 0;
    int32_t arcTo = 0;
    int32_t arcMode = 0;
};
UTurnGeometry SchematicUTurn(gfx::Point16 centre, int32_t radius, int32_t raRadius, bool right);
