#pragma once
// A kit display list as the display-list fuzz entry reads it, record after record:
//   u8 flags (1 fill, 2 outline, 4 closed, 8 anti-aliased, 16 round caps, 32 round joins,
//   64 through the camera, 128 width from the state), u16 colour (RGB565), i32 width
//   (16.16 pixels), u16 point count, then the points as i32 x, i32 y (16.16 pixels).
#include <cstdint>
#include <utility>
#include <vector>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

struct DisplayListRecord {
    uint8_t flags = 0;
    uint16_t colour = 0;
    int32_t width = 0;
    std::vector<std::pair<int32_t, int32_t>> points;
};

inline std::vector<uint8_t> WriteDisplayList(const std::vector<DisplayListRecord>& records) {
    ByteWriter w;
    for (const DisplayListRecord& r : records) {
        w.U8(r.flags).U16(r.colour).I32(r.width).U16(static_cast<uint16_t>(r.points.size()));
        for (const auto& [x, y] : r.points) w.I32(x).I32(y);
    }
    return w.Data();
}

}  // namespace testsupport
