#pragma once
// A shape view that owns its shape: an owning duplicate of an element's shape.
#include "engine/mapdb/database/MapShapeView.h"
#include "engine/mapdb/elements/ElementShape.h"

class OwnedMapShape : public MapShapeView {
public:
    // Takes an owning duplicate of the shape.
    explicit OwnedMapShape(const ElementShape& shape);
    OwnedMapShape(const OwnedMapShape&) = delete;
    OwnedMapShape& operator=(const OwnedMapShape&) = delete;
    // Becomes a duplicate of another shape, keeping the storage it has.
    void Assign(const ElementShape& shape);

private:
    ElementShape owned_;
};
