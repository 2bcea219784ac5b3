#pragma once
// A popup button's command: tells the requester's destructor command which command the
// button stands for, then queues the popup's close command. Neither is owned: both belong
// to the requester.
#include "gui/framework/CGUICommand.h"

class CDestructorCommand;

class CUserActionReportingCommand : public CGUICommand {
public:
    // Any of them may be null.
    CUserActionReportingCommand(CDestructorCommand* target, CGUICommand* answer, CGUICommand* followUp);

    void Do() override;
    // For a reporting command made before the requester's commands (the list box's prototype).
    void SetTargets(CDestructorCommand* target, CGUICommand* followUp);

    CDestructorCommand* GetTarget() const { return target_; }
    CGUICommand* GetAnswer() const { return answer_; }
    CGUICommand* GetFollowUp() const { return followUp_; }

private:
    CDestructorCommand* target_;
    CGUICommand* answer_;
    CGUICommand* followUp_;
};
