#pragma once
// A traffic message as the traffic manager hands it to the GUI: what the lists, the map
// and the detail popup read of it.
#include <cstdint>

class ITMCMessage {
public:
    virtual ~ITMCMessage() = default;
    // Minimum corner, then maximum corner (longitude, latitude), degrees.
    virtual void GetLocationRect(float out[4]) const = 0;
    virtual int32_t GetId() const = 0;
    virtual bool IsOnRoute() const = 0;
    // 0 not avoided, 1 avoided, 2 no longer on the route.
    virtual int GetAvoidKind() const = 0;
};
