#include "engine/mapdb/cache/CachedFileObserver.h"

void CachedFileObserver::OnLoad(uint8_t*, CachedFile&, uint32_t) {}

void CachedFileObserver::OnRelease(uint8_t*, CachedFile&, uint32_t) {}

void DirtyBlockMarker::OnRelease(uint8_t* data, CachedFile&, uint32_t) {
    // The flag byte lies behind the block's data.
    if (data != nullptr) data[blockLength_] = 1;
}
