#pragma once
// A receiver that also tells when the station's TMC service is not one we accept (the
// tuner controller listens and searches another station).
#include "engine/tmc/TmcListeners.h"
#include "engine/tmc/rds/RdsReceiverBase.h"

class RdsReceiver : public RdsReceiverBase {
public:
    TmcListeners<TmcNoValue>& ServiceRejectedListeners() { return serviceRejectedListeners_; }
    virtual void NotifyServiceRejected() { serviceRejectedListeners_.Notify(TmcNoValue{}); }

private:
    TmcListeners<TmcNoValue> serviceRejectedListeners_;
};
