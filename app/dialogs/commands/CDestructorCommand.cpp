/*
 * Finishes a requester whose popup has closed, in a fixed order: Do queues the chosen button
 * command, deletes the popup, and then either removes the requester or has it release its
 * commands. MatchChosen checks the chosen command against the three given at construction before
 * it is queued. Without a choice nothing is queued, but the rest still runs.
 */
#include "app/dialogs/commands/CDestructorCommand.h"

#include "app/controls/commands/AnimationCommandSteps.h"
#include "foundation/strings/CGUIString.h"
#include "app/dialogs/navigation/CNavRequester.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIObject.h"

CDestructorCommand::CDestructorCommand(CGUICommand* left, CGUICommand* right, CGUICommand* middle, CGUIObject* popup,
                                       CNavRequester* requester, bool keepRequester)
    : CGUICommand(0),
      left_(left),
      right_(right),
      middle_(middle),
      popup_(popup),
      requester_(requester),
      keepRequester_(keepRequester) {}

// Compares by address, so buttons that share a command all give the same result. Do calls this
// only with a non-null choice, since a null one would match the first button without a command.
CGUICommand* CDestructorCommand::MatchChosen(const char* unknownMessage) const {
    if (chosen_ == left_) return left_;
    if (chosen_ == right_) return right_;
    if (chosen_ == middle_) return middle_;
    animationsteps::Fail(unknownMessage);
}

void CDestructorCommand::Do() {
    try {
        if (chosen_) {
            CGUICommand* matched = MatchChosen("CDestructorCommand::Do: Unknown command to execute.\n");
            static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(matched));
        }
        // The member is cleared before the delete, so GetPopup never hands out a popup that is
        // being destroyed.
        CGUIObject* popup = popup_;
        popup_ = nullptr;
        delete popup;
        CNavRequester* requester = requester_;
        requester_ = nullptr;
        // Either way this command goes too, with the requester's close command; nothing of
        // it is touched after this.
        if (!requester) return;
        if (keepRequester_) {
            requester->ReleaseCommands();
        } else {
            RemoveFromCommandHandler(requester);
        }
    } catch (const CGUIException&) {
        animationsteps::LogError("CDestructorCommand::Do: An exception was caught. The command failed.\n");
    }
}
