#include "app/dialogs/commands/CNavValidateIntermediateSearchResultStreamableCmd.h"

#include "app/controls/base/ControlStream.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/formatters/search/CValidateIntermediateSearchResultCmd.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIFactory.h"

CNavValidateIntermediateSearchResultStreamableCmd::~CNavValidateIntermediateSearchResultStreamableCmd() {
    RemoveFromCommandHandler(first_);
    RemoveFromCommandHandler(second_);
}

void CNavValidateIntermediateSearchResultStreamableCmd::ReadFromStream() {
    ReadControlVersion("CNavValidateIntermediateSearchResultStreamableCmd::ReadFromStream");
    // A second read replaces what the first gave.
    RemoveFromCommandHandler(first_);
    first_ = nullptr;
    first_ = CGUIFactory::LoadCommandFromStream();
    RemoveFromCommandHandler(second_);
    second_ = nullptr;
    second_ = CGUIFactory::LoadCommandFromStream();
}

void CNavValidateIntermediateSearchResultStreamableCmd::Do() {
    try {
        // Decided now rather than queued: made in code this command runs once and goes at
        // the end of the pass, taking both commands along, which a waiting check would
        // still hand to the command handler.
        CGUICommand* chosen = SelectedResultIsValidIntermediate() ? first_ : second_;
        if (chosen != nullptr) {
            if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(chosen);
        }
    } catch (const CGUIException&) {
        mapcommands::LogError(
            "CNavValidateIntermediateSearchResultStreamableCmd::Do: An exception happens when trying to executing "
            "CValidateIntermediateSearchResultCmd of NavigationManagement.\n");
    }
}
