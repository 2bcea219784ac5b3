#include "engine/mapdb/elements/ElementGeometry.h"

#include "foundation/util/ByteReader.h"

namespace {

constexpr int32_t kFileUnitsToMicro = 10;

int32_t ToMicro(int64_t fileUnits) {
    // Wraps rather than overflowing on absurd delta sums of a damaged file.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(fileUnits * kFileUnitsToMicro)));
}

void Grow(GeoRectMicro& rect, const GeoPointMicro& p) {
    if (p.x < rect.x0) rect.x0 = p.x;
    if (p.x > rect.x1) rect.x1 = p.x;
    if (p.y < rect.y0) rect.y0 = p.y;
    if (p.y > rect.y1) rect.y1 = p.y;
}

}  // namespace

int32_t DecodeElementX(uint32_t stored24, uint32_t coordinateMode) {
    stored24 &= 0xFFFFFFu;
    const bool negative = coordinateMode == 1 || (coordinateMode == 0 && (stored24 & 0x800000u) != 0);
    return static_cast<int32_t>(negative ? stored24 | 0xFF000000u : stored24);
}

int32_t DecodeElementY(uint32_t stored24) { return DecodeElementX(stored24, 0); }

namespace {

// Inlined into the delta loops: a call there costs more than the value.
inline int32_t DeltaValue(uint32_t e) {
    const int32_t magnitude = static_cast<int32_t>(e >> 1);
    return (e & 1u) ? -magnitude : magnitude;
}

}  // namespace

int32_t DecodeElementDelta(uint32_t e) { return DeltaValue(e); }

namespace {

// Sums the deltas of points 1..limit-1 after the first point, growing box; with keep,
// writes every point too. The width is a constant so the byte gathering unrolls.
template <uint32_t kWidth, bool kKeep>
void AddDeltas(const uint8_t* deltas, uint32_t limit, GeoPointMicro* points, GeoRectMicro& box) {
    int32_t px = box.x0;
    int32_t py = box.y0;
    for (uint32_t n = 1; n < limit; ++n, deltas += 2 * kWidth) {
        uint32_t dx = 0;
        uint32_t dy = 0;
        for (uint32_t i = 0; i < kWidth; ++i) {
            dx |= static_cast<uint32_t>(deltas[i]) << (8 * i);
            dy |= static_cast<uint32_t>(deltas[kWidth + i]) << (8 * i);
        }
        // Wraps rather than overflowing on absurd delta sums of a damaged file.
        px = static_cast<int32_t>(static_cast<uint32_t>(px) + static_cast<uint32_t>(DeltaValue(dx)) * 10u);
        py = static_cast<int32_t>(static_cast<uint32_t>(py) + static_cast<uint32_t>(DeltaValue(dy)) * 10u);
        if constexpr (kKeep) points[n] = {px, py};
        Grow(box, {px, py});
    }
}

template <bool kKeep>
void AddDeltasOfWidth(uint32_t width, const uint8_t* deltas, uint32_t limit, GeoPointMicro* points,
                      GeoRectMicro& box) {
    switch (width) {
        case 1: AddDeltas<1, kKeep>(deltas, limit, points, box); break;
        case 2: AddDeltas<2, kKeep>(deltas, limit, points, box); break;
        case 3: AddDeltas<3, kKeep>(deltas, limit, points, box); break;
        default: AddDeltas<0, kKeep>(deltas, limit, points, box); break;
    }
}

// Both decoders: points may be null when kKeep is false.
template <bool kKeep>
bool DecodeGeometry(const uint8_t* page, uint32_t valid, uint32_t offset, bool isPoint, uint32_t coordinateMode,
                    uint32_t maxPoints, GeoPointMicro* points, uint32_t& decoded, GeoRectMicro& rect) {
    decoded = 0;
    ElementGeometryInfo info;
    if (maxPoints == 0 || !MeasureElementGeometry(page, valid, offset, isPoint, info)) return false;
    // The measured geometry lies inside the page: take it as one checked span and read
    // the header, first point and deltas from it.
    ByteReader r(page + offset, info.length);
    const uint8_t* span = r.Take(info.length);
    if (span == nullptr) return false;
    uint32_t header = 0;
    if (!isPoint) {
        header = span[0] | (static_cast<uint32_t>(span[1]) << 8);
        span += 2;
    }
    const uint32_t sx = span[0] | (static_cast<uint32_t>(span[1]) << 8) | (static_cast<uint32_t>(span[2]) << 16);
    const uint32_t sy = span[3] | (static_cast<uint32_t>(span[4]) << 8) | (static_cast<uint32_t>(span[5]) << 16);
    const GeoPointMicro first{ToMicro(DecodeElementX(sx, coordinateMode)), ToMicro(DecodeElementY(sy))};
    if constexpr (kKeep) points[0] = first;
    // A local rectangle: the compiler cannot know that it does not alias the points.
    GeoRectMicro box{first.x, first.y, first.x, first.y};
    decoded = 1;
    const uint32_t width = header & 3u;
    const uint32_t limit = info.pointCount < maxPoints ? info.pointCount : maxPoints;
    const uint8_t* deltas = span + 6;
    AddDeltasOfWidth<kKeep>(width, deltas, limit, points, box);
    decoded = limit;
    rect = box;
    return true;
}

}  // namespace

bool DecodeElementGeometry(const uint8_t* page, uint32_t valid, uint32_t offset, bool isPoint, uint32_t coordinateMode,
                           uint32_t maxPoints, GeoPointMicro* points, uint32_t& decoded, GeoRectMicro& rect) {
    return DecodeGeometry<true>(page, valid, offset, isPoint, coordinateMode, maxPoints, points, decoded, rect);
}

bool DecodeElementBox(const uint8_t* page, uint32_t valid, uint32_t offset, bool isPoint, uint32_t coordinateMode,
                      uint32_t maxPoints, GeoRectMicro& rect) {
    uint32_t decoded = 0;
    return DecodeGeometry<false>(page, valid, offset, isPoint, coordinateMode, maxPoints, nullptr, decoded, rect);
}
