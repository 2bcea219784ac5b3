/*
 * Builds the two zone files in memory. The binary one is filled through chained setters on a cost
 * matrix and tile bit sets and serialised at the end; the text one is formatted in a single pass.
 */
#include "tests/support/writers/ZoneFilesWriter.h"

#include <cstdio>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

// The real sizes fix the buffers and all indexing; the stated ones start equal and reach only the
// header.
ArsFileWriter::ArsFileWriter(uint32_t bytesPerSet, uint32_t zoneCount)
    : bytesPerSet_(bytesPerSet),
      zoneCount_(zoneCount),
      statedBytesPerSet_(bytesPerSet),
      statedZoneCount_(zoneCount),
      costs_(static_cast<size_t>(zoneCount) * zoneCount, 0xFFFFFFFFu),
      sets_(static_cast<size_t>(bytesPerSet) * zoneCount, 0) {}

ArsFileWriter& ArsFileWriter::Cost(uint32_t from, uint32_t to, uint32_t cost) {
    // One row per origin zone: with 3 zones, the cost from 1 to 2 is entry 5. `to` must be below
    // the zone count, since at() checks only the end of the whole matrix.
    costs_.at(static_cast<size_t>(from) * zoneCount_ + to) = cost;
    return *this;
}

ArsFileWriter& ArsFileWriter::Tile(uint32_t zone, uint32_t tile) {
    // With 4 bytes per set, tile 10 of zone 1 sets mask 0x20 in byte 5.
    sets_.at(static_cast<size_t>(zone) * bytesPerSet_ + tile / 8) |= static_cast<uint8_t>(0x80 >> (tile % 8));
    return *this;
}

ArsFileWriter& ArsFileWriter::StatedHeader(uint32_t bytesPerSet, uint32_t zoneCount) {
    statedBytesPerSet_ = bytesPerSet;
    statedZoneCount_ = zoneCount;
    return *this;
}

std::vector<uint8_t> ArsFileWriter::Bytes() const {
    ByteWriter w;
    w.U32(statedBytesPerSet_).U32(statedZoneCount_);
    for (uint32_t cost : costs_) w.U32(cost);
    w.Bytes(sets_);
    return w.Data();
}

std::string ZoneDefText(const std::vector<ZoneRectDef>& zones, const std::vector<SwitchLineDef>& lines,
                        const std::string& header) {
    std::string text = std::to_string(zones.size()) + "\r\n";
    char value[64];
    for (size_t i = 0; i < zones.size(); ++i) {
        text += std::to_string(i) + ":\r\n";
        // Each zone is its index line followed by eight values, the inner rectangle before the
        // outer.
        for (float f : zones[i].inner) {
            // %g drops trailing zeros and keeps six significant digits: 2.50 becomes "2.5".
            std::snprintf(value, sizeof value, "%g\r\n", static_cast<double>(f));
            text += value;
        }
        for (float f : zones[i].outer) {
            std::snprintf(value, sizeof value, "%g\r\n", static_cast<double>(f));
            text += value;
        }
    }
    text += header + "\r\n" + std::to_string(lines.size()) + "\r\n";
    for (const SwitchLineDef& line : lines)
        text += std::to_string(line.from) + " " + std::to_string(line.to) + " " + line.items + "\r\n";
    return text;
}

}  // namespace testsupport
