#pragma once
// The device edition's generic switch command: its own table of device dialogs first, the
// navigation table for every other target. Its own follow-up is queued once, then
// forgotten. Its back buttons go back unless the state of the dialog being left is already
// on its way out.
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"

class ZorvatSwitchDialogCommand : public CNavSwitchDialogCommand {
public:
    ZorvatSwitchDialogCommand(const int32_t& fromDialogId, const int32_t& targetDialogId,
                              const int32_t& triggerObjectId, CGUICommand* followUp, bool checkFlag);

    // Its own version, then the navigation command's four values.
    void ReadFromStream() override;
    void Do() override;
    bool PushDialogState() override;

private:
    CGUICommand* ownFollowUp_;
};
