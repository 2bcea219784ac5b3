/*
 * Builds message boxes and list boxes through the creators in upper and queues them as commands.
 * Commands and formatters handed in are given away: they go into the box, or are disposed of here
 * when no box comes about.
 */
#include "app/formatters/input/InputMessages.h"

#include <memory>

#include "app/shell/CFormatter.h"

#include "app/formatters/search/SearchMessageBox.h"
#include "app/formatters/search/SearchServices.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "app/search/ISearchRequest.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUICommandHandler.h"

void QueueInputCommand(CGUICommand* command) { QueueCommand(command); }

void QueueInputMessage(int32_t textId, int32_t mode, CGUICommand* followUp) {
    QueueInputMessageText(SearchMessageText(textId), mode, followUp);
}

// The caller must not use followUp to clean up after a failure, because it is already removed here
// when no box was made.
void QueueInputMessageText(const std::wstring& text, int32_t mode, CGUICommand* followUp) {
    upper::MessageBoxRequest request;
    request.popupId = input_message::kPopupId;
    request.mode = mode;
    request.text = text;
    request.button = SearchMessageText(input_message::kOkButtonText);
    request.followUp = followUp;
    CGUICommand* box = upper::messageBoxRequest.Create(request);
    if (box == nullptr) {
        RemoveFromCommandHandler(followUp);
        return;
    }
    QueueInputCommand(box);
}

bool CurrentDialogRootObject(int32_t& root) {
    try {
        // The assignment follows the lookup, so root keeps its old value when the lookup throws.
        root = CMyGUI::GetDialogObjectHandle(CurrentSearchServices().GetDialogStateType());
        return true;
    } catch (const CGUIException&) {
        return false;
    }
}

void QueueListBox(const upper::ListBoxRequest& list) {
    // Takes ownership at once, so the formatter is freed on each path that does not reach release,
    // even if Create throws.
    std::unique_ptr<CFormatter> formatter(list.formatter);
    CGUICommand* box = formatter ? upper::listBoxRequester.Create(list) : nullptr;
    if (box == nullptr) {
        CGUICommand* callback = list.callback;
        RemoveFromCommandHandler(callback);
        return;
    }
    // Released only once a box exists, which from then on holds the formatter; freeing it here too
    // would leave the box with a dangling pointer.
    static_cast<void>(formatter.release());
    QueueInputCommand(box);
}
