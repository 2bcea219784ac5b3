#pragma once
// The GPS manager as the navigation components see it. Its configuration, replay and
// enabling slots follow GetPositionObject in this order once their records exist.
#include "engine/routing/position/IGPSPosition.h"
#include "foundation/pointers/IntfPtr.h"

class IGPSManager {
public:
    virtual ~IGPSManager() = default;
    // A new holder on the current position object; null when there is none.
    virtual quor::IntfPtr<IGPSPosition> GetPositionObject() = 0;
};
