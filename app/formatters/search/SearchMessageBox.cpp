#include "app/formatters/search/SearchMessageBox.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/UpperClasses.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"

std::wstring SearchMessageText(int32_t textId) { return LocalisedText(textId); }

void QueueSearchMessageBox(int32_t textId, CGUICommand* followUp) {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    CGUICommand* box = nullptr;
    if (handler != nullptr && upper::messageBoxRequest.IsFilled()) {
        upper::MessageBoxRequest request;
        request.text = SearchMessageText(textId);
        request.button = SearchMessageText(kSearchMessageOkText);
        request.followUp = followUp;
        box = upper::messageBoxRequest.Create(request);
    }
    if (box == nullptr) {
        if (followUp != nullptr) RemoveFromCommandHandler(followUp);
        return;
    }
    handler->AddCommand(box);
}
