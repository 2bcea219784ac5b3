#pragma once
// One block of a POI information page: its pictures and then its text, in load order, read
// from the overmap documents of the source.
#include <cstdint>

#include "engine/render/poipages/Forward.h"
#include "engine/render/poipages/PoiPageElement.h"
#include "foundation/lists/CGUIObjectList.h"
#include "search/overmap/Forward.h"

class PoiInfoBlock : public PoiPageElement {
public:
    // The source is read only while loading.
    explicit PoiInfoBlock(IPoiPageSource& source) : PoiPageElement(kBlock), source_(source) {}
    ~PoiInfoBlock() override;

    // The block of the general page definition of the information document: the pictures
    // from firstItem on up to the first missing one, then the text. True when it holds at
    // least one item; the items are replaced.
    [[nodiscard]] bool Load(int32_t poi, int32_t page, int32_t language, int32_t blockIndex,
                            int32_t firstItem) override;

    PoiPageElementList& Items() { return items_; }
    const PoiPageElementList& Items() const { return items_; }

private:
    enum class Layout { kGeneral, kPoi };
    friend bool LoadPoiBlock(PoiInfoBlock& block, int32_t poi, int32_t page, int32_t language, int32_t blockIndex,
                             int32_t firstItem);
    bool Fill(Layout layout, int32_t poi, int32_t page, int32_t language, int32_t blockIndex, int32_t firstItem);

    IPoiPageSource& source_;
    PoiPageElementList items_;
};

// The same for the block of the POI's own page in the data document.
[[nodiscard]] bool LoadPoiBlock(PoiInfoBlock& block, int32_t poi, int32_t page, int32_t language,
                                int32_t blockIndex, int32_t firstItem);
