#pragma once
// The progress picture of a route calculation, as routing drives it. It is the calculation's
// observer, told which leg runs; the drawing operations belong to the map screen.
#include "engine/routing/service/ICalculationProgress.h"
#include "engine/routing/targets/Forward.h"

class IRouteCalculationDrawer : public ICalculationProgress {
public:
    // Either target may be empty.
    virtual void SetLeg(ITargetPtr from, ITargetPtr to) = 0;
    virtual void SetLegCount(int count) = 0;
    // One-based.
    virtual void SetCurrentLeg(int leg) = 0;
};
