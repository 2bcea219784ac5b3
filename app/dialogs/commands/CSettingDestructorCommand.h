#pragma once
// The destructor command of a message box with a settings control: the chosen command
// learns the control's entry that is current when the popup has closed, then the base runs.
#include "app/dialogs/commands/CDestructorCommand.h"

class CNavSettingsControl;

class CSettingDestructorCommand : public CDestructorCommand {
public:
    using CDestructorCommand::CDestructorCommand;

    void Do() override;
    void SetSettingsControl(CNavSettingsControl* control) { settingsControl_ = control; }

private:
    CNavSettingsControl* settingsControl_ = nullptr;
};
