/*
 * Makes sure a chain has a named street or street element, ties it to its address record and
 * completes the levels above. EnsureAncestor comes first in both Complete methods, because the
 * record searches use the name it sets. Inner then supplies the resolver for the city or area
 * level. The two Complete methods differ in order: the street element looks for its record before
 * the level above runs, while the street needs the place and city found by that level for its own
 * search.
 */
#include "search/resolvers/StreetResolvers.h"

#include <new>
#include <string>
#include <vector>

#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/AncestorCode.h"
#include "engine/routing/nearby/AreaIdByName.h"
#include "engine/routing/nearby/ElementNames.h"
#include "engine/routing/nearby/GeoResult.h"
#include "foundation/paths/PathHelpers.h"
#include "search/resolvers/AreaLevelResolver.h"
#include "search/resolvers/CityResolver.h"
#include "search/resolvers/LinkAreaNames.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoStreetElementResult.h"
#include "search/results/GeoStreetResult.h"

namespace {

// Street records of the map: shape class 1, outside the class codes 1010 to 1030.
constexpr int kStreetShapeClass = 1;
// Both bounds belong to the refused range: 1009 and 1031 can be streets, 1010 and 1030 can't.
constexpr uint16_t kFirstNonStreetClass = 1010;
constexpr uint16_t kLastNonStreetClass = 1030;
// The neighbours of a street element that may bear its record.
constexpr float kNeighbourMargin = 0.0001f;
constexpr int32_t kFirstStreetElementType = 1000;
constexpr int32_t kEndStreetElementType = 1100;

// The first display name, else road number, else other name, else the element's own name.
std::wstring StreetNameOf(IMapElement& element) {
    for (int list = 0; list < 3; ++list) {
        std::vector<std::wstring> names;
        const bool any = list == 0   ? element.GetDisplayNames(names)
                         : list == 1 ? element.GetRoadNumbers(names)
                                     : element.GetAllNames(names);
        // The first entry alone decides: a list that starts with an empty name is passed over,
        // even if later entries have text.
        if (any && !names.empty() && !names.front().empty()) return names.front();
    }
    // This can still be empty, which the callers take as having no street name.
    return ToWideString(element.GetName());
}

bool IsStreetObject(IMapElement& element) {
    const uint16_t type = element.GetTypeCode();
    return element.GetShapeClass() == kStreetShapeClass && (type < kFirstNonStreetClass || type > kLastNonStreetClass) &&
           !StreetNameOf(element).empty();
}

// Returns null for an unknown kind as well as for failed memory; the caller must put the raw
// pointer into a holder.
GeoResult* NewStreetLevelResult(int kind) {
    if (kind == GeoStreetElementResult::kKind) return new (std::nothrow) GeoStreetElementResult();
    if (kind == GeoStreetResult::kKind) return new (std::nothrow) GeoStreetResult();
    return nullptr;
}

}  // namespace

StreetLevelResolver::~StreetLevelResolver() = default;

// The choice is made from the chain of the first call and then kept, so a city that joins the
// chain later doesn't change it. A resolver object is therefore tied to the chain it first served.
IResultResolver& StreetLevelResolver::Inner(GeoResultPtr& chain) {
    if (!inner_) {
        if (GeoResult::FindAncestor(chain, GeoCityResult::kKind)) inner_ = std::make_unique<CityResolver>(Link());
        else inner_ = MakeAreaLevelResolver(Link(), 1);
    }
    return *inner_;
}

bool StreetLevelResolver::Resolve(GeoResultPtr& chain) {
    if (!chain) return false;
    (void)EnsureAncestor(chain);
    return Inner(chain).Resolve(chain);
}

// An existing ancestor is named from its own map object, a new one from the leaf's. An existing
// ancestor gets the link as its source even when it can't be named.
bool StreetLevelResolver::EnsureAncestor(GeoResultPtr& chain) {
    if (!chain) return false;
    GeoResultPtr ancestor = GeoResult::FindAncestor(chain, kind_);
    const IMapElementPtr mapObject = ancestor ? ancestor->GetMapObject() : chain->GetMapObject();
    const bool isNew = !ancestor;
    if (isNew) {
        // The street test applies to a new ancestor only; one that is already in the chain isn't
        // checked against the shape and class codes.
        if (!mapObject || !IsStreetObject(*mapObject)) return false;
        ancestor = GeoResultPtr(NewStreetLevelResult(kind_));
        if (!ancestor) return false;
    }
    ancestor->SetSource(Link());
    // A name that is already there is left alone, so this path needs no map object and doesn't
    // touch the info text.
    if (ancestor->GetName() != nullptr) return true;
    if (!mapObject) return false;
    const std::wstring name = StreetNameOf(*mapObject);
    if (name.empty()) return false;
    ancestor->SetName(name.c_str());
    ancestor->SetInfoText(mapObject->GetPostalCode());
    // Linking in comes last, after the name is known, so a failure above leaves the chain without
    // a nameless level.
    if (isNew) GeoResult::InsertAncestor(chain, ancestor);
    return true;
}

StreetElementResolver::StreetElementResolver(quor::IntfPtr<IRariDidCoreLink> link)
    : StreetLevelResolver(std::move(link), GeoStreetElementResult::kKind) {}

bool StreetElementResolver::Complete(GeoResultPtr& chain) {
    AddressRecordLink* link = OpenLink();
    if (link == nullptr || !chain) return false;
    // With no street element to be had, the level above alone decides the answer.
    if (!EnsureAncestor(chain)) return Inner(chain).Complete(chain);
    // EnsureAncestor may have linked in a new element, so it is looked up again in the chain.
    const GeoResultPtr found = GeoResult::FindAncestor(chain, GeoStreetElementResult::kKind);
    auto* element = dynamic_cast<GeoStreetElementResult*>(found.Get());
    if (element == nullptr || element->Name().empty()) return false;
    if (element->GetRecord()) return Inner(chain).Complete(chain);

    const IMapElementPtr mapObject = chain->GetMapObject();
    if (!mapObject) return false;
    LinkAreaNames names(link);
    const int32_t placeId = PickAreaIdByName(mapObject.Get(), nullptr, names.Source());
    const std::wstring name = element->Name();
    // Both lookups use the same name and place id; the neighbour search below changes nothing but
    // the element id.
    StreetRecordPtr record = link->FindStreetRecordInPlace({mapObject->GetId()}, name, placeId);
    if (!record) {
        const GeoPoint p = element->GetPosition();
        // The rectangle starts as a single point and gets its extent from the margin alone.
        GeoRect rect{p.x, p.y, p.x, p.y};
        rect.Inflate(kNeighbourMargin, kNeighbourMargin);
        const IElementIteratorPtr neighbours = link->QueryPois(rect, kFirstStreetElementType, kEndStreetElementType);
        // Stops at the first neighbour that yields a record; a null iterator gives no turns at
        // all.
        for (bool more = neighbours && neighbours->IsValid(); more && !record; more = neighbours->Next()) {
            const IMapElementPtr other = neighbours->Current();
            // The leaf's own element was tried above, and a neighbour with another name would
            // bring in a different street's record.
            if (!other || other->GetId() == mapObject->GetId() || !ElementHasName(*other, name)) continue;
            record = link->FindStreetRecordInPlace({other->GetId()}, name, placeId);
        }
    }
    // A street element whose record is not found keeps its name and texts.
    if (record) element->SetRecord(record);
    return Inner(chain).Complete(chain);
}

StreetResolver::StreetResolver(quor::IntfPtr<IRariDidCoreLink> link)
    : StreetLevelResolver(std::move(link), GeoStreetResult::kKind) {}

bool StreetResolver::Complete(GeoResultPtr& chain) {
    AddressRecordLink* link = OpenLink();
    if (link == nullptr || !chain) return false;
    // A zero byte for geo streets ends the call before the chain is changed.
    if (link->GetFeatureRecord().bytes[AddressAvailability::kGeoStreets] == 0) return false;
    if (!EnsureAncestor(chain)) return Inner(chain).Complete(chain);
    const GeoResultPtr found = GeoResult::FindAncestor(chain, GeoStreetResult::kKind);
    auto* street = dynamic_cast<GeoStreetResult*>(found.Get());
    if (street == nullptr || street->Name().empty()) return false;
    // Must run before the search below, which reads the place id, city text and country from the
    // chain.
    if (!Inner(chain).Complete(chain)) return false;
    // Element ids that are already present make the record search unnecessary.
    if (!street->GetElementIds().empty()) return true;

    int32_t placeId = -1;
    std::wstring cityText;
    if (const GeoResultPtr place = GeoResult::FindAncestor(chain, GeoPlaceResult::kKind)) {
        placeId = static_cast<GeoPlaceResult&>(*place).GetPlaceId();
    }
    // The city text stands in when there is no place or when its id is -1.
    if (placeId == -1) {
        if (const GeoResultPtr city = GeoResult::FindAncestor(chain, GeoCityResult::kKind)) cityText = city->InfoText();
    }
    uint32_t country = 0;
    if (!GetAncestorCode(chain, 0, &country)) country = 0;
    // The search needs a place id, or else both a city text and a country. City text with country
    // 0 is refused; place id 7 with neither is enough.
    if (placeId == -1 && (cityText.empty() || country == 0)) return false;

    const std::wstring name = street->Name();
    StreetRecordPtr equal;
    StreetRecordPtr last;
    (void)link->WalkStreets(placeId, static_cast<uint16_t>(country), cityText, name,
                            [&](const StreetRecordPtr& record) {
                                // True asks for the next street and false ends the walk. If the
                                // walk gives "Ringweg" and then "Ring" for the name "Ring", the
                                // second is equal and the walk stops there.
                                last = record;
                                if (CompareNamesPrimary(record->GetName().c_str(), name.c_str()) != 0) return true;
                                equal = record;
                                return false;
                            });
    // With no equal name, the last street walked is taken; if the walk met none, the call fails.
    const StreetRecordPtr taken = equal ? equal : last;
    if (!taken) return false;
    street->SetStreetRecord(taken);
    return true;
}
