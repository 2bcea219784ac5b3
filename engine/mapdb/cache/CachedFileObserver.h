#pragma once
// Told about every block a cached file loads and releases; the default does nothing.
#include <cstdint>

#include "engine/mapdb/Forward.h"

class CachedFileObserver {
public:
    virtual ~CachedFileObserver() = default;
    // data may be null when the load failed.
    virtual void OnLoad(uint8_t* data, CachedFile& file, uint32_t blockIndex);
    virtual void OnRelease(uint8_t* data, CachedFile& file, uint32_t blockIndex);
};

// Marks every released block of a writable block file dirty, so that it is written back.
class DirtyBlockMarker : public CachedFileObserver {
public:
    explicit DirtyBlockMarker(uint32_t blockLength) : blockLength_(blockLength) {}
    void OnRelease(uint8_t* data, CachedFile& file, uint32_t blockIndex) override;

private:
    uint32_t blockLength_;
};
