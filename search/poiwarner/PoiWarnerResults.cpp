#include "search/poiwarner/PoiWarnerResults.h"

#include <new>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "search/address/AddressRecordSource.h"
#include "search/results/GeoPoiCategoryResult.h"
#include "search/results/GeoPoiResult.h"

GeoResultPtr PoiWarnerResults::CreatePoiResult(const quor::IntfPtr<IRariDidCoreLink>& link, IMapElement& poi,
                                               int32_t distance) {
    auto* service = dynamic_cast<IRariDidServiceLink*>(link.Get());
    if (service == nullptr || !service->IsCoreOpen()) return nullptr;
    const quor::RefCntPtr<IAddressDatabase> database = service->GetAddressDatabase();
    auto* records = dynamic_cast<AddressDatabaseImpl*>(database.Get());
    if (records == nullptr) return nullptr;
    AddressRecordSource source(records);
    PoiRecordPtr record = source.GetPoiRecord(poi.GetId(), -1);
    if (!record) return nullptr;
    auto* result = new (std::nothrow) GeoPoiResult(GeoPoiResult::Distance{distance});
    if (result == nullptr) return nullptr;
    GeoResultPtr handle(result);
    result->SetSource(link);
    result->SetPoi(std::move(record));
    return handle;
}

bool PoiWarnerResults::GetCategoryTypes(const GeoResultPtr& result, std::set<int32_t>& types, int32_t& first,
                                        int32_t& last) {
    const auto* category = dynamic_cast<const GeoPoiCategoryResult*>(result.Get());
    if (category == nullptr) return false;
    const int kind = category->GetKind();
    if (kind != GeoPoiCategoryResult::kCategoryKind && kind != GeoPoiCategoryResult::kSubcategoryKind) return false;
    const PoiCategoryRecord& record = category->GetCategory();
    if (!record.HasTypes()) return false;
    types = record.Types();
    first = record.RangeFirst();
    last = record.RangeLast();
    return true;
}

void RegisterPoiWarnerResults() { SetPoiWarnerResults(std::make_shared<PoiWarnerResults>()); }
