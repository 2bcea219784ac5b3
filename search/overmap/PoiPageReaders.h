#pragma once
// The readers of page blocks and page sounds, which live with the page items: the page
// builder and the blocks reach them here. A reader that is not set finds nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "search/overmap/Forward.h"

struct PoiPageReaders {
    // Fills the block's items; true when it holds at least one.
    using BlockReader = std::function<bool(PoiInfoBlock& block, int32_t poi, int32_t page, int32_t language,
                                           int32_t blockIndex, int32_t firstItem)>;
    // The sound file of a page; false when it has none.
    using SoundReader = std::function<bool(int32_t poi, int32_t page, int32_t language, std::wstring& file)>;

    BlockReader generalBlock;  // the information document's page definition
    BlockReader poiBlock;      // the data document's page of the POI
    SoundReader pageSound;
};

// Process-wide; set at start-up (tests set their own and clear them).
void SetPoiPageReaders(PoiPageReaders readers);
const PoiPageReaders& GetPoiPageReaders();
