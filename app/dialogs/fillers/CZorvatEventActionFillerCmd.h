#pragma once
// A call popup's action on a Bluetooth event: modes 1 and 3 post the command of button 785
// or 799, modes 2 and 4 end the call (when 793 or 718 is there), mode 5 ends the popup
// through the given command, which button 799 posts from then on, and mode 6 closes the
// active-call popup 36 when it is up.
#include <cstdint>

#include "app/shell/CBaseFillerCmd.h"
#include "foundation/strings/CGUIString.h"

class CZorvatEventActionFillerCmd : public CBaseFillerCmd {
public:
    static constexpr int32_t kEndCallMode = 2;
    static constexpr int32_t kActiveCallPopup = 36;

    // The command (mode 5) is not owned: the popup's requester keeps it.
    CZorvatEventActionFillerCmd(int32_t objectId, int32_t mode, CGUICommand* command);
    void Do() override;

    int32_t GetMode() const { return mode_; }
    CGUICommand* GetCommand() const { return command_; }

private:
    void Act();

    CGUIString unused_;
    int32_t mode_;
    CGUICommand* command_;
};
