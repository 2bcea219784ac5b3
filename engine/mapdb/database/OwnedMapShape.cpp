#include "engine/mapdb/database/OwnedMapShape.h"

#include "engine/mapdb/database/ShapeDuplicate.h"

OwnedMapShape::OwnedMapShape(const ElementShape& shape) : MapShapeView(nullptr) {
    DuplicateShape(shape, owned_);
    shape_ = &owned_;
}
