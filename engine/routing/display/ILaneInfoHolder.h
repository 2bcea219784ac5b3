#pragma once
// Where display listeners read the lane information of the next manoeuvre, from any thread.
#include "engine/routing/display/Forward.h"

class ILaneInfoHolder {
public:
    virtual ~ILaneInfoHolder() = default;
    // A first value other than -1 and at least one lane.
    virtual bool IsValid() = 0;
    // A consistent copy into out; returns IsValid.
    virtual bool Get(LaneInfo& out) = 0;
};
