#pragma once
// Solid brushes by colour for the boxes of labels: a keyed object cache of capacity 6.
// One cache serves the whole process (Shared); used only while labels are painted, on the
// drawing thread.
#include <cstdint>

#include "engine/render/canvas/GdiObjectRef.h"
#include "engine/render/canvas/KeyedObjectCache.h"

class IGdiObjectFactory;

constexpr uint32_t kBrushCacheCapacity = 6;

class BrushCache {
public:
    // Brushes come from `factory` (the platform's when null), which must outlive its use.
    explicit BrushCache(IGdiObjectFactory* factory = nullptr);

    // The brush of the colour; empty when it cannot be made.
    GdiObjectRef Get(uint32_t colour);
    KeyedObjectCache<uint32_t>& Objects() { return brushes_; }
    // Tests put a failing factory in; null restores the platform's.
    void SetFactory(IGdiObjectFactory* factory);

    static BrushCache& Shared();

private:
    IGdiObjectFactory* factory_;
    KeyedObjectCache<uint32_t> brushes_;
};
