#pragma once
// The popup of an incoming call (popup dialog 38, object 796): reject and accept buttons and
// the caller's number and name (object 798), filled from the moment the requester is made.
// While it is up the Bluetooth events 15, 4 and 8 act on it, and event 19 (the call taken
// elsewhere) ends it through its destructor command.
#include <cstdint>

#include "app/dialogs/navigation/CCallPopupRequester.h"

class CNavIncomingCallRequester : public CCallPopupRequester {
public:
    static constexpr int32_t kPopupDialogId = 38;
    static constexpr int32_t kPopupObjectId = 796;
    static constexpr int32_t kCallerObjectId = 798;
    static constexpr int32_t kRejectTextId = 693;
    static constexpr int32_t kAcceptTextId = 694;

    // Queues the caller-information filler at once; the value is kept for the creator.
    explicit CNavIncomingCallRequester(int32_t value);

    // Nothing while popup 796 is up.
    void Do() override;

    int32_t GetValue() const { return value_; }

private:
    int32_t value_;
};

// Ends the updates of the incoming-call popup's fillers (798 and 796).
class CNavStopIncomingCallFillersCmd : public CGUICommand {
public:
    void Do() override;
};
