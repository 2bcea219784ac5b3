#include "search/resolvers/FederalStateCompleter.h"

#include "engine/mapdb/overlay/IMapElement.h"
#include "search/results/GeoFederalStateResult.h"

FederalStateCompleter::FederalStateCompleter(const quor::IntfPtr<IRariDidCoreLink>& source)
    : AreaLevelResolver(source, kLevel, GeoResult::kFederalState, MakeAreaLevelResolver(source, 9)) {}

bool FederalStateCompleter::AcceptArea(GeoResult& area, const IMapElementPtr& element) {
    auto* state = dynamic_cast<GeoFederalStateResult*>(&area);
    if (state == nullptr || !element) return false;
    state->SetCode(element->GetStateNumber());
    return state->GetName() != nullptr;
}
