#include "engine/mapdb/database/MapElement.h"

#include "engine/mapdb/database/ElementAttributes.h"
#include "engine/mapdb/database/ShapeDuplicate.h"

MapElement::MapElement(MapDatabase* database, const ElementShape& shape) : database_(database) {
    DuplicateShape(shape, shape_);
}

uint32_t MapElement::GetAttributes() const { return MakeElementAttributes(shape_.GetElementType().flags); }
