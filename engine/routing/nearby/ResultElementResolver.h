#pragma once
// Makes sure a search result has its map element before the result's resolver answers one
// of its two questions. Built on the stack around one question.
#include "engine/routing/nearby/Forward.h"
#include "foundation/components/RariDidComponent.h"

class ResultElementResolver : public RariDidComponent {
public:
    // The map comes from the link's server object (a ServerObjectCoreLink).
    explicit ResultElementResolver(const quor::IntfPtr<IRariDidCoreLink>& coreLink) : RariDidComponent(coreLink) {}

    // The resolver's first question (Resolve) and second (Complete); false for a null
    // result, no resolver, or no element to be found.
    bool EvaluateFirst(GeoResultPtr& result) { return Evaluate(result, false); }
    bool EvaluateSecond(GeoResultPtr& result) { return Evaluate(result, true); }
    bool Evaluate(GeoResultPtr& result, bool second);
    // Searches the element at the result's position by its kind's name and type range and
    // hands it to the result.
    bool ResolveElement(const GeoResultPtr& result);
};
