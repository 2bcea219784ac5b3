#pragma once
// One position snapshot of the GPS manager, shared through interface holders. The slots
// after GetData (street, target, time zone, record flag, road match) follow in this order
// once their records exist.
#include "engine/routing/position/GPSPositionData.h"

class IGPSPosition {
public:
    static constexpr int kFix = 2;

    virtual ~IGPSPosition() = default;
    // 0 no fix, 2 fix, other values a partial state.
    virtual int GetFixKind() const = 0;
    // Valid while the object lives.
    virtual const GPSPositionData* GetData() = 0;
};
