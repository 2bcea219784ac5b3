#include "search/results/GeoAreaResult.h"

#include "search/resolvers/AreaLevelResolver.h"

namespace {

// The area level of the map's area index that each area kind stands for.
int AreaLevelOfKind(int kind) {
    switch (kind) {
        case GeoAreaLevel9Result::kKind: return 9;
        case GeoAreaLevel3Result::kKind: return 3;
        case GeoAreaLevel20Result::kKind: return 20;
        case GeoAreaLevel1Result::kKind: return 1;
        default: return -1;
    }
}

}  // namespace

std::unique_ptr<IResultResolver> MakeAreaKindResolver(int kind, const quor::IntfPtr<IRariDidCoreLink>& link) {
    return MakeAreaLevelResolver(link, AreaLevelOfKind(kind));
}
