#include "search/resolvers/PlaceResolver.h"

#include <new>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/AreaIdByName.h"
#include "engine/routing/nearby/GeoResult.h"
#include "search/resolvers/AreaLevelResolver.h"
#include "search/resolvers/LinkAreaNames.h"
#include "search/results/GeoPlaceResult.h"

namespace {

// Map objects of these type codes lie in a place the address database knows.
bool IsPlacedType(uint16_t type) { return (type >= 1 && type <= 19) || type == 30; }

}  // namespace

PlaceResolver::PlaceResolver(quor::IntfPtr<IRariDidCoreLink> link)
    : ResultResolver(link), inner_(MakeAreaLevelResolver(link, 3)) {}

PlaceResolver::~PlaceResolver() = default;

bool PlaceResolver::Inner(GeoResultPtr& chain, bool complete) {
    return complete ? inner_->Complete(chain) : inner_->Resolve(chain);
}

bool PlaceResolver::Run(GeoResultPtr& chain, bool complete) {
    AddressRecordLink* link = OpenLink();
    if (link == nullptr || !chain) return false;
    GeoResultPtr placeResult = GeoResult::FindAncestor(chain, GeoPlaceResult::kKind);
    const bool isNew = !placeResult;
    if (isNew) placeResult = GeoResultPtr(new (std::nothrow) GeoPlaceResult());
    auto* place = dynamic_cast<GeoPlaceResult*>(placeResult.Get());
    if (place == nullptr) return false;
    if (!complete && place->GetName() != nullptr) return Inner(chain, complete);
    if (complete && place->GetPlaceRecord()) return Inner(chain, complete);

    place->SetSource(Link());
    const IMapElementPtr mapObject = chain->GetMapObject();
    if (!mapObject) return Inner(chain, complete);
    PlaceRecordPtr record;
    if (IsPlacedType(mapObject->GetTypeCode())) record = link->GetPlaceRecordOfElement(mapObject->GetId());
    if (!record) {
        LinkAreaNames names(link);
        const int32_t id = PickAreaIdByName(mapObject.Get(), place->GetName(), names.Source());
        if (id == -1) return Inner(chain, complete);
        record = link->GetPlaceRecord(id);
        if (!record) return Inner(chain, complete);
    }
    place->SetPlaceRecord(record);
    if (isNew) GeoResult::InsertAncestor(chain, placeResult);
    return Inner(chain, complete);
}
