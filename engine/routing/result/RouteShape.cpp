/*
 * Finds, cuts and measures along polylines with the planar geometry helpers, and packs an
 * element's flag bytes into its attribute word. Both cuts change the caller's vector in place and
 * pick their segment through CutSegment.
 */
#include "engine/routing/result/RouteShape.h"

#include "foundation/geo/PlanarGeometry.h"
#include "foundation/geo/PolylineLength.h"

namespace {

// The nearest segment, the first one where there is none.
size_t CutSegment(const std::vector<GeoPoint>& shape, GeoPoint p) {
    const size_t i = NearestShapeSegment(shape, p);
    // Segment numbers start at 1; a 0 would make i - 1 wrap round in CutShapeStart.
    return i == 0 ? 1 : i;
}

uint32_t Bit(uint8_t byte, int n) { return (static_cast<uint32_t>(byte) >> n) & 1u; }

}  // namespace

size_t NearestShapeSegment(const std::vector<GeoPoint>& shape, GeoPoint p) {
    return NearestSegmentEnd(p, shape.data(), shape.data() + shape.size());
}

void CutShapeStart(std::vector<GeoPoint>& shape, GeoPoint p) {
    if (shape.size() < 2) return;
    const size_t i = CutSegment(shape, p);
    // With i = 3 of five points, points 0 and 1 go and point 2 becomes p.
    shape.erase(shape.begin(), shape.begin() + static_cast<std::ptrdiff_t>(i - 1));
    shape.front() = p;
}

void CutShapeEnd(std::vector<GeoPoint>& shape, GeoPoint p) {
    if (shape.size() < 2) return;
    const size_t i = CutSegment(shape, p);
    shape[i] = p;
    shape.resize(i + 1);
}

double ShapeLengthToEnd(const std::vector<GeoPoint>& shape, GeoPoint p) {
    return PolylineLengthToEnd(p, shape.data(), shape.data() + shape.size());
}

uint32_t MergeElementFlags(uint32_t mapWord, const uint8_t flags[3]) {
    constexpr uint32_t kFromFlags = 0x7FFu | (1u << 28) | (1u << 29);
    const uint8_t f0 = flags[0];
    const uint8_t f1 = flags[1];
    const uint8_t f2 = flags[2];
    uint32_t word = mapWord & ~kFromFlags;
    word |= Bit(f1, 3);
    // Bit 1 needs both bit 4 of f1 and a value below 24 in the low five bits of f0. Flags 0x05,
    // 0x18, 0x41 over a map word of 0 give 0x10000203.
    word |= uint32_t{Bit(f1, 4) != 0 && (f0 & 0x1Fu) < 24} << 1;
    word |= Bit(f1, 5) << 2 | Bit(f1, 6) << 3 | Bit(f1, 7) << 4;
    word |= ((static_cast<uint32_t>(f2) >> 2) & 0xFu) << 5;
    word |= (static_cast<uint32_t>(f2) & 3u) << 9;
    word |= Bit(f2, 6) << 28 | Bit(f2, 7) << 29;
    return word;
}
