/*
 * Turns screen directions and whole-pixel lengths into 16.16 points for the painter. The point and
 * arrow head functions share one angle conversion, while arcs come out as pairs of angles that the
 * caller turns into points.
 */
#include "engine/render/schematic/SchematicGeometry.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gfx/Fixed16.h"
#include "platform/gfx/FixedTrig.h"

namespace {
constexpr int32_t kChordDegrees = 2;
constexpr int32_t kUTurnLegDegrees = 40;

int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
}  // namespace

// Adds a single turn only, so directions from -360 up are brought to zero or more. Up (0) becomes
// -90 degrees and right (90) becomes 0, because screen y grows downwards.
int32_t SchematicRadians(int32_t degrees) {
    const int32_t a = degrees < 0 ? degrees + 360 : degrees;
    return Wrap32((int64_t{a} - 90) * gfx::kFixedDegree);
}

gfx::Point16 SchematicPoint(gfx::Point16 c, int32_t degrees, int32_t r) {
    const int32_t t = SchematicRadians(degrees);
    const int64_t radius = static_cast<int16_t>(r);
    return gfx::Point16{Wrap32(c.x + int64_t{gfx::FixedCos(t)} * radius),
                        Wrap32(c.y + int64_t{gfx::FixedSin(t)} * radius)};
}

// l and m are the forward vector of length size. For direction 90 and size 8, l is 8 pixels and m
// is 0: wings at x-8, y+8 and y-8, notch at x-6, tip at x+8.
std::array<gfx::Point16, 5> SchematicArrowHead(gfx::Point16 t, int32_t degrees, int32_t size) {
    const int32_t a = SchematicRadians(degrees);
    const int64_t l = int64_t{gfx::FixedCos(a)} * size;
    const int64_t m = int64_t{gfx::FixedSin(a)} * size;
    std::array<gfx::Point16, 5> p;
    p[0] = {Wrap32(t.x - l - m), Wrap32(t.y + l - m)};
    p[1] = {Wrap32(t.x - l + l / 4), Wrap32(t.y - m + m / 4)};
    p[2] = {Wrap32(t.x + m - l), Wrap32(t.y - l - m)};
    p[3] = {Wrap32(t.x + l), Wrap32(t.y + m)};
    p[4] = p[0];
    return p;
}

void SchematicArcChords(int32_t from, int32_t to, int32_t mode, std::vector<ArcChord>& out) {
    out.clear();
    int32_t step = kChordDegrees;
    // From 180 to 90, mode 1 counts down in 45 chords, while mode 2 restarts at -180 and counts up
    // in 135.
    if (mode >= 2) {
        if (from > 0) from -= 360;
        if (to <= from) {
            step = -kChordDegrees;
        } else {
            mode = 1;
        }
    }
    if (mode < 2 && to < from) {
        step = -kChordDegrees;
        mode = 2;
    }
    for (int32_t a = from; a != to;) {
        // The clamp lands exactly on the end, which the loop's != test needs: 0 to 45 gives 22
        // full chords and one of 1 degree.
        const int32_t next = step > 0 ? std::min(a + step, to) : std::max(a + step, to);
        out.push_back(ArcChord{a, next});
        a = next;
    }
}

UTurnGeometry SchematicUTurn(gfx::Point16 centre, int32_t radius, int32_t raRadius, bool right) {
    const int32_t h = (radius + raRadius) / 2;
    const int32_t leg = kUTurnLegDegrees * gfx::kFixedDegree;
    // Moves the centre down so that the top of the arc lies about h above the original centre.
    centre.y = Wrap32(centre.y + int64_t{h} * (int64_t{gfx::FixedCos(leg)} + gfx::FixedSin(leg)) - gfx::ToFixed(h));
    UTurnGeometry g;
    g.p1 = SchematicPoint(centre, right ? -140 : 140, h);
    g.p2 = SchematicPoint(centre, right ? -40 : 40, h);
    g.p3 = SchematicPoint(centre, right ? 40 : -40, h);
    const int32_t half = Wrap32((int64_t{g.p1.y} - g.p2.y) / 2);
    g.p4 = gfx::Point16{g.p3.x, Wrap32(int64_t{g.p2.y} + half)};
    g.arcCentre = gfx::Point16{centre.x, g.p2.y};
    g.arcRadius = static_cast<int32_t>(std::llabs(int64_t{g.p2.x} - centre.x) >> 16);
    g.arcFrom = right ? -90 : 90;
    g.arcTo = right ? 90 : -90;
    g.arcMode = right ? 2 : 1;
    return g;
}
