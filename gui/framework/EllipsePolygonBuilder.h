#pragma once
// Ellipses, arcs, chords and pies as polygons of 16.16 points, with the table-driven sine
// the wrapper has always used (so outlines stay where they were drawn before).
#include <array>
#include <cstdint>
#include <vector>

#include "platform/gfx/IntRect.h"

// sin(i * 401 / 65536 radians) as 16.16, i = 0..1024, from the kit's fixed-point sine.
class EllipseSineTable {
public:
    static constexpr int32_t kEntries = 1025;
    static constexpr int32_t kStep = 401;  // 16.16 radians per entry

    static const EllipseSineTable& Get();
    int32_t Entry(int32_t index) const { return entries_[static_cast<size_t>(index)]; }
    // Angles in table units (16.16).
    int32_t Sin(int32_t angle) const { return entries_[static_cast<size_t>((angle >> 16) & 1023)]; }
    int32_t Cos(int32_t angle) const {
        return entries_[static_cast<size_t>(((angle + (256 << 16)) >> 16) & 1023)];
    }

private:
    EllipseSineTable();
    std::array<int32_t, kEntries> entries_{};
};

class EllipsePolygonBuilder {
public:
    static constexpr int32_t kPie = 1;
    static constexpr int32_t kChord = 2;

    // The box's ellipse from start to end (16.16 degrees) in `segments` steps, rotated by
    // `rotation` degrees: n + 1 arc points, a pie's centre before and after them, a chord's
    // first point again after them; a full turn adds nothing.
    static std::vector<gfx::Point16> Build(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t kind,
                                           int32_t segments, int32_t start, int32_t end, int32_t rotation);
};
