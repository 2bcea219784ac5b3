#pragma once
// A receiver of traffic messages: runs as a component on a thread of its own and tells its
// message listeners about each completed message and its status listeners about trouble
// (3: the replay file cannot be opened, 4: reading failed).
#include <cstdint>

#include "engine/tmc/TmcComponent.h"
#include "engine/tmc/TmcListeners.h"
#include "engine/tmc/rds/RdsTmcRecord.h"

class RdsReceiverBase : public TmcComponent {
public:
    static constexpr int32_t kStatusOpenFailed = 3;
    static constexpr int32_t kStatusReadFailed = 4;

    // Message listeners run on the receiver's thread and may keep a record only by copying
    // it; status 3 comes on the thread that asked to open the file.
    TmcListeners<const RdsTmcRecord*>& MessageListeners() { return messageListeners_; }
    TmcListeners<int32_t>& StatusListeners() { return statusListeners_; }

    void NotifyMessage(const RdsTmcRecord* message) { messageListeners_.Notify(message); }
    void NotifyStatus(int32_t code) { statusListeners_.Notify(code); }

private:
    TmcListeners<const RdsTmcRecord*> messageListeners_;
    TmcListeners<int32_t> statusListeners_;
};
