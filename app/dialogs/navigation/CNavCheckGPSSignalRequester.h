#pragma once
// The GPS wait box (message 572, button 358, popup object 562): holds an action that needs
// a position until the GPS has a fix, then hands it on; when the user ends the box first,
// the action is dropped. A second check while the box is up shows nothing more.
#include <cstdint>

#include "app/dialogs/commands/CMessageBoxRequester.h"

class CNavCheckGPSSignalDoneCmd;

class CNavCheckGPSSignalRequester : public CMessageBoxRequester {
public:
    static constexpr int32_t kPopupObject = 562;
    static constexpr int32_t kMessageTextId = 572;
    static constexpr int32_t kButtonTextId = 358;

    // The owner command (may be null) goes with the box's done command.
    explicit CNavCheckGPSSignalRequester(CGUICommand* owner);

    void Do() override;

    CNavCheckGPSSignalDoneCmd* GetDoneCommand() const { return done_; }

private:
    // The box's button command; the base owns it.
    CNavCheckGPSSignalDoneCmd* done_;
};
