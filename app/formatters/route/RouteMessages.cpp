/*
 * Builds the route commands' message boxes and puts them and their follow-ups on the command
 * handler. The one-button and two-button forms fill a request and end in QueueBox, which sets the
 * popup id and creates the box through the shell's slot; a question is a two-button box with fixed
 * labels. Commands given for the buttons are handed over with the call, so the caller must not
 * queue them itself as well.
 */
#include "app/formatters/route/RouteMessages.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"

namespace {

void QueueBox(upper::MessageBoxRequest& request) {
    request.popupId = route_message::kPopupId;
    CGUICommand* box = upper::messageBoxRequest.Create(request);
    if (box == nullptr) {
        RemoveFromCommandHandler(request.followUp);
        RemoveFromCommandHandler(request.secondFollowUp);
        return;
    }
    QueueRouteCommand(box);
}

}  // namespace

std::wstring RouteText(int32_t id) { return LocalisedText(id); }

void QueueRouteCommand(CGUICommand* command) { QueueCommand(command); }

void QueueOneButtonBox(const std::wstring& text, int32_t buttonText, CGUICommand* command) {
    upper::MessageBoxRequest request;
    request.text = text;
    request.button = RouteText(buttonText);
    request.followUp = command;
    request.mode = route_message::kOneButtonMode;
    QueueBox(request);
}

void QueueOneButtonBox(int32_t textId, int32_t buttonText, CGUICommand* command) {
    QueueOneButtonBox(RouteText(textId), buttonText, command);
}

void QueueTwoButtonBox(const std::wstring& text, int32_t textA, CGUICommand* commandA, int32_t textB,
                       CGUICommand* commandB) {
    upper::MessageBoxRequest request;
    request.text = text;
    request.button = RouteText(textA);
    request.followUp = commandA;
    request.secondButton = RouteText(textB);
    request.secondFollowUp = commandB;
    request.mode = route_message::kTwoButtonMode;
    QueueBox(request);
}

// The parameters name the confirming command first, but the box shows the discarding button first,
// so the two change places here. Mixing them up would run the confirmed action on button 127.
void QueueQuestion(int32_t textId, CGUICommand* confirm, CGUICommand* discard) {
    QueueTwoButtonBox(RouteText(textId), route_message::kNoButton, discard, route_message::kYesButton, confirm);
}

// Adding comes first because only a command the handler holds can be given up for removal; the
// single run rests on the handler removing it after running it.
void RunOnce(CGUICommand* command) {
    if (command == nullptr) return;
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler == nullptr) return;
    handler->AddCommand(command);
    handler->RemoveCommand(command);
}
