/*
 * Evaluate creates the resolver of the result's kind, calls ResolveElement if the result has no
 * map object yet, and only then puts the question to the resolver. ResolveElement takes the stored
 * position, gets a name and type range from KeyOf and searches a small box of the open map. The
 * element found is stored in the result, so a later question can skip the search.
 */
#include "engine/routing/nearby/ResultElementResolver.h"

#include <memory>
#include <string>

#include "engine/routing/location/IServerObject.h"
#include "engine/routing/nearby/FindElementNear.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/IResultResolver.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/nearby/ServerObjectCoreLink.h"
#include "engine/routing/nearby/ServerObjectSearchMap.h"

namespace {

constexpr float kBoxHalfSize = 0.0001f;
constexpr int32_t kPasses = 10;

struct SearchKey {
    std::wstring name;
    int32_t low = -1;
    int32_t high = -1;
};

// The null check is needed because a std::wstring must not be built from a null pointer.
std::wstring NameOf(GeoResult& result) {
    const wchar_t* name = result.GetName();
    return name != nullptr ? std::wstring(name) : std::wstring();
}

// Chooses what to search for by kind; other kinds keep an empty name and the range -1, -1. The
// high end is exclusive, as ServerObjectSearchMap passes on high - 1: a POI of code 1200 gives
// 1200, 1201 and so means that one code.
SearchKey KeyOf(const GeoResultPtr& result) {
    SearchKey key;
    switch (result->GetKind()) {
        case 6:
            key = {NameOf(*result), 1, 31};
            break;
        case 8: case 9: case 10: case 11: case 16: case 17: {
            // The street element is preferred, and the street serves only when the chain has no
            // such element.
            GeoResultPtr street = GeoResult::FindAncestor(result, GeoResult::kStreetElement);
            if (!street) street = GeoResult::FindAncestor(result, GeoResult::kStreet);
            if (street) key = {NameOf(*street), 1001, 1091};
            break;
        }
        case GeoResult::kPoi: {
            const int32_t code = result->GetPoiTypeCode();
            key.name = NameOf(*result);
            if (code != -1) {
                key.low = code;
                key.high = code + 1;
            }
            break;
        }
        default:
            break;
    }
    return key;
}

}  // namespace

bool ResultElementResolver::Evaluate(GeoResultPtr& result, bool second) {
    if (!result) return false;
    // Created before the element search, so a kind without resolver costs no map access.
    const std::unique_ptr<IResultResolver> resolver = result->CreateResolver();
    if (!resolver) return false;
    if (!result->GetMapObject() && !ResolveElement(result)) return false;
    return second ? resolver->Complete(result) : resolver->Resolve(result);
}

bool ResultElementResolver::ResolveElement(const GeoResultPtr& result) {
    if (!result) return false;
    ResultAttributes* attributes = result->GetAttributes();
    GeoPoint position;
    if (attributes == nullptr || !attributes->GetPoint(ResultAttributes::kPosition, position)) return false;
    const SearchKey key = KeyOf(result);

    auto* link = dynamic_cast<ServerObjectCoreLink*>(CoreLink().Get());
    if (link == nullptr) return false;
    const std::unique_ptr<IServerObject> server = link->GetServerObject();
    if (!server) return false;
    // The map keeps only a reference to the server object, so server must live until the search is
    // done.
    ServerObjectSearchMap map(*server);
    const GeoRect box{position.x - kBoxHalfSize, position.y - kBoxHalfSize, position.x + kBoxHalfSize,
                      position.y + kBoxHalfSize};
    IMapElementPtr element;
    FindElementNear(element, &map, box, key.name, key.low, key.high, kPasses, false);
    if (!element) return false;
    result->SetMapObject(element);
    return true;
}
