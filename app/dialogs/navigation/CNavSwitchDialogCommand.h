#pragma once
// The generic switch command that buttons, lists, dialog states and engine events hold or
// queue: from where, to where and on whose behalf. With its check flag set (and global
// integer property 3 at 0) it only records the move on the dialog state stack, whose state
// machine switches later; otherwise it queues the switch-to command of the target, then
// its follow-up. Input stays blocked until the switch work has run.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class SwitchToTable;

class CNavSwitchDialogCommand : public CGUICommand {
public:
    // The follow-up (may be null) is not owned; it is queued after the switch-to command.
    CNavSwitchDialogCommand(const int32_t& fromDialogId, const int32_t& targetDialogId, const int32_t& triggerObjectId,
                            CGUICommand* followUp, bool checkFlag);

    // Version, from dialog, target dialog, trigger object.
    void ReadFromStream() override;
    void Do() override;
    // Goes back for the back buttons, else pushes a state of the target's type. False when
    // the stack refuses.
    virtual bool PushDialogState();

    int32_t GetFromDialogId() const { return fromDialogId_; }
    int32_t GetTargetDialogId() const { return targetDialogId_; }
    int32_t GetTriggerObjectId() const { return triggerObjectId_; }
    bool GetCheckFlag() const { return checkFlag_; }

protected:
    // The steps every generic switch starts with: nothing at all while a map switch is
    // pending; the input block; and, with the check flag, only the record on the stack.
    // True when the caller goes on to switch.
    bool BeginSwitch();
    // Queues the created command (may be null, for a target without a row), the follow-up
    // and, where nothing will end the input block, a command that does.
    void QueueSwitch(CGUICommand* created, bool known);
    // What Do does once BeginSwitch let it go on: the navigation table's command for the target.
    void SwitchByNavigationTable();
    // The row's command; a switch to the map (target 3) sets the map switch lock.
    CGUICommand* CreateFrom(const SwitchToTable& table) const;
    void SetFollowUp(CGUICommand* followUp) { followUp_ = followUp; }

private:
    int32_t fromDialogId_;
    int32_t triggerObjectId_;
    int32_t targetDialogId_;
    bool checkFlag_;
    CGUICommand* followUp_;
};
