#include "search/overmap/PoiInfoBlock.h"

#include "search/overmap/PoiPageReaders.h"

PoiInfoBlock::~PoiInfoBlock() = default;

bool PoiInfoBlock::Load(int32_t poi, int32_t page, int32_t language, int32_t blockIndex, int32_t firstItem) {
    const PoiPageReaders::BlockReader& reader = GetPoiPageReaders().generalBlock;
    return reader && reader(*this, poi, page, language, blockIndex, firstItem);
}
