/*
 * Fills a block in either of two layouts with one shared routine; the two entry points only choose
 * the layout. Pictures are tried with rising index until one fails to load, then at most one text
 * is added. The result tells whether anything was found, so a caller can stop at the first block
 * that holds nothing.
 */
#include "search/overmap/PoiInfoBlock.h"

#include <cstdint>

#include "engine/render/poipages/PoiPageBitmapBlock.h"
#include "engine/render/poipages/PoiPageTextBlock.h"

PoiInfoBlock::~PoiInfoBlock() = default;

bool PoiInfoBlock::Load(int32_t poi, int32_t page, int32_t language, int32_t blockIndex, int32_t firstItem) {
    return Fill(Layout::kGeneral, poi, page, language, blockIndex, firstItem);
}

bool LoadPoiBlock(PoiInfoBlock& block, int32_t poi, int32_t page, int32_t language, int32_t blockIndex,
                  int32_t firstItem) {
    return block.Fill(PoiInfoBlock::Layout::kPoi, poi, page, language, blockIndex, firstItem);
}

bool PoiInfoBlock::Fill(Layout layout, int32_t poi, int32_t page, int32_t language, int32_t blockIndex,
                        int32_t firstItem) {
    items_.RemoveAll();
    const bool general = layout == Layout::kGeneral;
    for (int32_t index = firstItem;; ++index) {
        auto* picture = new PoiPageBitmapBlock(source_);
        // The first missing picture goes with its last reference.
        const PoiPageElementPtr held(picture);
        const bool found = general ? picture->Load(poi, page, language, blockIndex, index)
                                   : picture->LoadForPoi(poi, page, language, blockIndex, index);
        if (!found) break;
        items_.PushBack(held);
        // Leaves before the increment could overflow the signed index.
        if (index == INT32_MAX) break;
    }
    auto* text = new PoiPageTextBlock(source_);
    // The handle owns the new text, so one that fails to load is released when the function
    // returns.
    const PoiPageElementPtr held(text);
    if (general ? text->Load(poi, page, language, blockIndex, 0) : text->LoadForPoi(poi, page, language, blockIndex)) {
        items_.PushBack(held);
    }
    return !items_.IsEmpty();
}
