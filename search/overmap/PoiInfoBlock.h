#pragma once
// One block of a POI information page: its pictures and text, in load order.
#include <cstdint>

#include "foundation/lists/CGUIObjectList.h"
#include "search/overmap/Forward.h"
#include "engine/render/poipages/PoiPageElement.h"

class PoiInfoBlock : public PoiPageElement {
public:
    PoiInfoBlock() : PoiPageElement(kBlock) {}
    ~PoiInfoBlock() override;

    // The block of the general page definition of the information document; true when
    // it yields at least one item.
    [[nodiscard]] bool Load(int32_t poi, int32_t page, int32_t language, int32_t blockIndex,
                            int32_t firstItem) override;

    PoiPageElementList& Items() { return items_; }
    const PoiPageElementList& Items() const { return items_; }

private:
    PoiPageElementList items_;
};
