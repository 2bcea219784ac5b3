#include "app/formatters/search/CConditionalCommand.h"

#include "app/shell/CommandRemoval.h"
#include "gui/framework/CGUICommandHandler.h"

void CConditionalCommand::Do() {
    CGUICommand* chosen = Test() ? ifTrue_ : ifFalse_;
    if (chosen != nullptr) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(chosen);
    }
    if (removeAfterRun_) RemoveFromCommandHandler(this);
}
