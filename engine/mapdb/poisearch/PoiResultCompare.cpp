/*
 * Decides by the first criterion on which two hits differ, so hits with equal names still get a
 * fixed order.
 */
#include "engine/mapdb/poisearch/PoiResultCompare.h"

#include "engine/mapdb/namematch/ResultNameCompare.h"

bool PoiResultCompare(const PoiResult& a, const PoiResult& b) {
    if (a.distance != -1.0f && b.distance != -1.0f) return a.distance < b.distance;
    const bool aRoute = (a.flags & PoiResult::kRouteNumber) != 0;
    const bool bRoute = (b.flags & PoiResult::kRouteNumber) != 0;
    // The hit without the flag comes first.
    if (aRoute != bRoute) return bRoute;
    const int byName = ResultNameCompare(a.name, b.name);
    if (byName != 0) return byName < 0;
    if (a.code != b.code) return a.code < b.code;
    return a.id < b.id;
}
