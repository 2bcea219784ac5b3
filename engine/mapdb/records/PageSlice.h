#pragma once
// The bytes of one fixed-size data page of a cached file, wherever the cache keeps it: a
// block of its own (block files) or a slice of the single unit (mapped files). The slice
// ends early when the unit does, so readers never pass the loaded bytes.
#include <cstddef>
#include <cstdint>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/cache/FsrPage.h"

struct PageSlice {
    FsrPagePtr page;
    const uint8_t* data = nullptr;
    size_t length = 0;
};

// False (slice empty) when the page cannot be loaded or lies outside the unit.
[[nodiscard]] bool LoadPageSlice(CachedFile& file, uint32_t pageNumber, uint32_t pageSize, PageSlice& out);
