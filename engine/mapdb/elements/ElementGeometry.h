#pragma once
// Decoding of an element's geometry in a data page of the element store: a point of two
// 24-bit values, or a polyline of a first point and delta pairs of a fixed byte width.
#include <cstdint>

#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/util/ByteReader.h"

constexpr uint32_t kElementDataPageSize = 32768;
constexpr uint32_t kPointGeometrySize = 6;
constexpr uint32_t kPolylineHeaderSize = 8;

// How the stored x value is widened: 0 signed, 1 forced negative, anything else unsigned.
int32_t DecodeElementX(uint32_t stored24, uint32_t coordinateMode);
int32_t DecodeElementY(uint32_t stored24);
// A delta value e: +(e >> 1) when even, -(e >> 1) when odd.
int32_t DecodeElementDelta(uint32_t e);

struct ElementGeometryInfo {
    uint32_t pointCount = 0;  // points the element has
    uint32_t length = 0;      // bytes of its geometry
};

// Reads the size of the geometry at offset of a page whose first valid bytes are given.
// False when the geometry (all of it) does not lie inside those bytes, or a polyline
// states no points.
// Inline: searches check every element they pass over.
[[nodiscard]] inline bool MeasureElementGeometry(const uint8_t* page, uint32_t valid, uint32_t offset, bool isPoint,
                                                 ElementGeometryInfo& info) {
    if (offset > valid) return false;
    ByteReader r(page + offset, valid - offset);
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

// Decodes at most maxPoints points (in millionths of a degree) into points, the bounding
// rectangle over the decoded points; decoded receives their number. Same failures as
// MeasureElementGeometry.
[[nodiscard]] bool DecodeElementGeometry(const uint8_t* page, uint32_t valid, uint32_t offset, bool isPoint,
                                         uint32_t coordinateMode, uint32_t maxPoints, GeoPointMicro* points,
                                         uint32_t& decoded, GeoRectMicro& rect);

// The rectangle DecodeElementGeometry would give, without keeping the points; the same
// failures.
[[nodiscard]] bool DecodeElementBox(const uint8_t* page, uint32_t valid, uint32_t offset, bool isPoint,
                                    uint32_t coordinateMode, uint32_t maxPoints, GeoRectMicro& rect);
