/*
 * Copies the given shape into owned_, then points the inherited view at that copy, so the source
 * may change afterwards.
 */
#include "engine/mapdb/database/OwnedMapShape.h"

#include "engine/mapdb/database/ShapeDuplicate.h"

OwnedMapShape::OwnedMapShape(const ElementShape& shape) : MapShapeView(nullptr) {
    DuplicateShape(shape, owned_);
    shape_ = &owned_;
}

void OwnedMapShape::Assign(const ElementShape& shape) {
    DuplicateShape(shape, owned_);
    shape_ = &owned_;
}
