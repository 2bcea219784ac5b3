/*
 * Records the button's answer in the destructor command and then queues the follow-up.
 */
#include "app/dialogs/commands/CUserActionReportingCommand.h"

#include "app/controls/commands/AnimationCommandSteps.h"
#include "foundation/strings/CGUIString.h"
#include "app/dialogs/commands/CDestructorCommand.h"
#include "gui/framework/CGUICommandHandler.h"

CUserActionReportingCommand::CUserActionReportingCommand(CDestructorCommand* target, CGUICommand* answer,
                                                         CGUICommand* followUp)
    : CGUICommand(0), target_(target), answer_(answer), followUp_(followUp) {}

// The answer stays as constructed; only the two commands that were not known earlier are replaced.
void CUserActionReportingCommand::SetTargets(CDestructorCommand* target, CGUICommand* followUp) {
    target_ = target;
    followUp_ = followUp;
}

void CUserActionReportingCommand::Do() {
    try {
        // The answer must be recorded before the close command is queued, since the destructor
        // command acts on it once the popup closes.
        if (target_) target_->SetChosen(answer_);
        if (followUp_) static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(followUp_));
    } catch (...) {
        animationsteps::LogError("CUserActionReportingCommand::Do: An exception was caught. The command failed.\n");
    }
}
