#include "engine/mapdb/elements/ElementGeometry.h"

#include "foundation/util/ByteReader.h"

namespace {

constexpr int32_t kFileUnitsToMicro = 10;

bool Read24(ByteReader& r, uint32_t& out) {
    uint8_t b[3];
    if (!r.ReadBytes(b, 3)) return false;
    out = b[0] | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16);
    return true;
}

bool ReadWidth(ByteReader& r, uint32_t width, uint32_t& out) {
    out = 0;
    for (uint32_t i = 0; i < width; ++i) {
        uint8_t b = 0;
        if (!r.ReadU8(b)) return false;
        out |= static_cast<uint32_t>(b) << (8 * i);
    }
    return true;
}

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

int32_t DecodeElementDelta(uint32_t e) {
    const int32_t magnitude = static_cast<int32_t>(e >> 1);
    return (e & 1u) ? -magnitude : magnitude;
}

bool MeasureElementGeometry(const uint8_t* page, uint32_t valid, uint32_t offset, bool isPoint,
                            ElementGeometryInfo& info) {
    ByteReader r = ByteReader(page, valid).Sub(offset, offset <= valid ? valid - offset : 0);
    if (r.Failed()) return false;
    if (isPoint) {
        info = {1, kPointGeometrySize};
        return r.Remaining() >= kPointGeometrySize;
    }
    uint16_t header = 0;
    if (!r.ReadU16LE(header)) return false;
    const uint32_t count = header >> 2;
    const uint32_t width = header & 3u;
    if (count == 0) return false;
    info = {count, kPolylineHeaderSize + 2 * width * (count - 1)};
    return info.length <= r.Size();
}

bool DecodeElementGeometry(const uint8_t* page, uint32_t valid, uint32_t offset, bool isPoint, uint32_t coordinateMode,
                           uint32_t maxPoints, GeoPointMicro* points, uint32_t& decoded, GeoRectMicro& rect) {
    decoded = 0;
    ElementGeometryInfo info;
    if (maxPoints == 0 || !MeasureElementGeometry(page, valid, offset, isPoint, info)) return false;
    ByteReader r(page + offset, info.length);
    uint16_t header = 0;
    if (!isPoint && !r.ReadU16LE(header)) return false;
    uint32_t sx = 0;
    uint32_t sy = 0;
    if (!Read24(r, sx) || !Read24(r, sy)) return false;
    int64_t x = DecodeElementX(sx, coordinateMode);
    int64_t y = DecodeElementY(sy);
    points[0] = {ToMicro(x), ToMicro(y)};
    rect = {points[0].x, points[0].y, points[0].x, points[0].y};
    decoded = 1;
    const uint32_t width = header & 3u;
    const uint32_t limit = info.pointCount < maxPoints ? info.pointCount : maxPoints;
    for (; decoded < limit; ++decoded) {
        uint32_t dx = 0;
        uint32_t dy = 0;
        if (!ReadWidth(r, width, dx) || !ReadWidth(r, width, dy)) return false;
        x += DecodeElementDelta(dx);
        y += DecodeElementDelta(dy);
        points[decoded] = {ToMicro(x), ToMicro(y)};
        Grow(rect, points[decoded]);
    }
    return true;
}
