#pragma once
// What the traffic manager drives of the auxiliary component that keeps the tuner on a
// station: the tuner it works with, its commands and the events it relays.
#include <cstdint>

#include "engine/tmc/rds/ITmcTuner.h"
#include "engine/tmc/rds/TunerEventSource.h"
#include "foundation/pointers/IntfPtr.h"

class TmcTunerControl {
public:
    virtual ~TmcTunerControl() = default;
    virtual bool IsTunerReady() = 0;
    // False without a tuner.
    [[nodiscard]] virtual bool Command(int32_t mode, bool automatic, int32_t value) = 0;
    // Null: none.
    virtual void SetTuner(quor::IntfPtr<ITmcTuner> tuner) = 0;
    virtual TunerEventSource& TunerEvents() = 0;
};
