#pragma once
// The GPS wait box's button command: stops the box's GPS updates, then hands on the action
// that waited for a position when a fix was found, or drops it when the user ended the box.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavCheckGPSSignalDoneCmd : public CGUICommand {
public:
    static constexpr int32_t kPopupObject = 562;
    static constexpr int32_t kMapViewObject = 22;

    // The owner command (may be null) is handed on or dropped once.
    explicit CNavCheckGPSSignalDoneCmd(CGUICommand* owner);
    // An owner never handed on (the box went without a run of this command) goes too.
    ~CNavCheckGPSSignalDoneCmd() override;
    void Do() override;

    void SetGPSFound() { gpsFound_ = true; }
    bool IsGPSFound() const { return gpsFound_; }
    CGUICommand* GetOwner() const { return owner_; }

private:
    CGUICommand* owner_;
    bool gpsFound_ = false;
};
