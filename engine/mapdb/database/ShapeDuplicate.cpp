/*
 * Builds the attribute record locally first, because the source may have none while CopyOf is
 * handed a full record either way.
 */
#include "engine/mapdb/database/ShapeDuplicate.h"

#include <cstring>
#include <vector>

#include "engine/mapdb/elements/ElementShape.h"

void DuplicateShape(const ElementShape& from, ElementShape& to) {
    uint8_t record[ElementType::kSize] = {0xFF, 0xFF, 0xFF, 0xFF};
    if (from.GetRecord() != nullptr) std::memcpy(record, from.GetRecord(), ElementType::kSize);
    to.CopyOf(record, from.GetPoints(), from.GetPointCount(), from.GetId(), from.GetRect());
}
