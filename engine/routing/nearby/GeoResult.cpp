#include "engine/routing/nearby/GeoResult.h"

GeoResultPtr GeoResult::FindAncestor(const GeoResultPtr& result, int kind) {
    for (GeoResultPtr r = result; r; r = r->GetParent()) {
        if (r->GetKind() == kind) return r;
    }
    return GeoResultPtr();
}
