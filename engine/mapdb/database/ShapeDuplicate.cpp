#include "engine/mapdb/database/ShapeDuplicate.h"

#include <cstring>
#include <vector>

#include "engine/mapdb/elements/ElementShape.h"

void DuplicateShape(const ElementShape& from, ElementShape& to) {
    uint8_t record[ElementType::kSize] = {0xFF, 0xFF, 0xFF, 0xFF};
    if (from.GetRecord() != nullptr) std::memcpy(record, from.GetRecord(), ElementType::kSize);
    std::vector<GeoPointMicro> points;
    if (from.GetPoints() != nullptr) points.assign(from.GetPoints(), from.GetPoints() + from.GetPointCount());
    to.Adopt(record, std::move(points), from.GetId(), from.GetRect());
}
