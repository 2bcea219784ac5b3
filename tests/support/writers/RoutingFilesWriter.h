#pragma once
// The routing network's side files: the segment-to-node table (8 bytes per segment id:
// offset and page of a first, then of a second level-0 node) and the keyed record files
// between merged links and street segments.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"

namespace testsupport {

// Entry s of the table describes segment s; absent nodes have page 0xFFFF.
std::vector<uint8_t> C2kwaTable(const std::vector<std::pair<GraphAddress, GraphAddress>>& entries);

// One record of a link/segment file: 32-bit fields, integers or floats by the type list.
struct LinkRecordField {
    bool isFloat = false;
    int32_t i = 0;
    float f = 0.0f;
};
inline LinkRecordField I(int32_t v) { return LinkRecordField{false, v, 0.0f}; }
inline LinkRecordField F(float v) { return LinkRecordField{true, 0, v}; }

// A keyed record file with these field types (5 integer, 6 float), keyed on the first field;
// records must come sorted by key.
std::vector<uint8_t> LinkRecordFile(const std::vector<uint16_t>& types,
                                    const std::vector<std::vector<LinkRecordField>>& records);

}  // namespace testsupport
