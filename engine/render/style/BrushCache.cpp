#include "engine/render/style/BrushCache.h"

#include "engine/render/canvas/GdiObjectFactory.h"

BrushCache::BrushCache(IGdiObjectFactory* factory)
    : factory_(factory ? factory : &PlatformGdiObjectFactory()),
      brushes_(kBrushCacheCapacity,
               [this](const uint32_t& colour, bool&) { return factory_->CreateSolidBrush(colour); }) {}

GdiObjectRef BrushCache::Get(uint32_t colour) { return brushes_.Lookup(colour); }

void BrushCache::SetFactory(IGdiObjectFactory* factory) {
    factory_ = factory ? factory : &PlatformGdiObjectFactory();
}

BrushCache& BrushCache::Shared() {
    // Never destroyed: brushes released after the GDI registry's own teardown at exit
    // would reach a dead registry. The process ends with it.
    static BrushCache* shared = new BrushCache();
    return *shared;
}
