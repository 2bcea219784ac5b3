#pragma once
// One position snapshot of the GPS manager, shared through interface holders. The record
// never changes; what is derived from it is worked out on first use. The answers after
// GetData default to "nothing known", which is what a position without map help gives.
#include <cstdint>

#include "engine/routing/position/GPSPositionData.h"
#include "engine/routing/targets/Forward.h"

class TimeZoneInfoPtr;
struct PositionStreetInfo;

class IGPSPosition {
public:
    static constexpr int kNoFix = 0;
    static constexpr int kFix = 2;

    virtual ~IGPSPosition() = default;
    // 0 no fix, 2 fix, other values a partial state.
    virtual int GetFixKind() const = 0;
    // Valid while the object lives.
    virtual const GPSPositionData* GetData() = 0;
    // Valid while the object lives; null when the object cannot tell.
    virtual const PositionStreetInfo* GetStreetInfo() { return nullptr; }
    // A new holder of the target at the position; empty when none can be made.
    virtual void GetTarget(ITargetPtr& out) { out = nullptr; }
    // The time zone of the road at the position; false without a road.
    [[nodiscard]] virtual bool GetTimeZone(TimeZoneInfoPtr& /*out*/) { return false; }
    // The record's on-route byte, unchanged.
    virtual uint8_t GetRecordFlag() const { return 0; }
    virtual bool IsMatchedToRoad() const { return false; }
    // The receiver's fix quality as in GGA: 0 none, 1 GPS, 2 differential.
    virtual int16_t GetFixQuality() const { return 0; }
};
