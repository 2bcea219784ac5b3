#pragma once
// Completes a search result's chain of ancestors; the answers belong to the result classes.
#include "engine/routing/nearby/Forward.h"

class IResultResolver {
public:
    virtual ~IResultResolver() = default;
    // The chain without the steps that only Complete takes.
    virtual bool Resolve(GeoResultPtr& result) = 0;
    virtual bool Complete(GeoResultPtr& result) = 0;
};
