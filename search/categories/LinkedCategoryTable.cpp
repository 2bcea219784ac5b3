/*
 * Finds the POI category table behind a core link, from its address records or else from its map
 * functionality.
 */
#include "search/categories/LinkedCategoryTable.h"

#include "engine/mapdb/functionality/MapFunctionality.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "search/address/AddressRecordLink.h"
#include "search/address/CoreAddressRecords.h"
#include "search/categories/PoiCategoryTableImpl.h"

PoiCategoryTableImpl* LinkedCategoryTable(IRariDidCoreLink* link) {
    if (link == nullptr || !link->IsCoreOpen()) return nullptr;
    // Address records take precedence: once they exist their answer is final, even a null one.
    if (auto* records = AddressRecordsOf(link)) return records->GetPoiCategories();
    auto* service = dynamic_cast<IRariDidServiceLink*>(link);
    MapFunctionality* map = service != nullptr ? service->GetMapFunctionality() : nullptr;
    // Null too when the map's table is of another type.
    return map != nullptr ? dynamic_cast<PoiCategoryTableImpl*>(map->GetPoiCategories()) : nullptr;
}
