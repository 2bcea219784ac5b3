/*
 * Connects the start-up and navigation slots with the commands behind them. Commands built without
 * arguments share one table, walked by both registration and its reverse; the creators that take
 * arguments are filled and cleared one by one.
 */
#include "app/dialogs/commands/StartCommandsRegistration.h"

#include <utility>

#include "app/controls/ControlCommandMaker.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CZorvatDemoManagerCommand.h"
#include "app/dialogs/commands/CZorvatDisclaimerOKBtnCommand.h"
#include "app/dialogs/commands/CZorvatHandleConfirmationOptionsCmd.h"
#include "app/dialogs/commands/HomeNavigateCommands.h"
#include "app/shell/UpperClasses.h"

namespace {

// Wraps a default constructor as a plain function pointer, the form the table stores.
template <class Command>
CGUICommand* MakeStartCommand() {
    return new Command();
}

const std::pair<upper::CommandSlot*, CGUICommand* (*)()> kStartCommands[] = {
    {&upper::setDemoIdleTimeCmd, &MakeStartCommand<CSetDemoIdleTimeCmd>},
    {&upper::zorvatPressHomeButtonCommand, &MakeStartCommand<CZorvatPressHomeButtonCommand>},
    {&upper::zorvatNavigateBtnCommand, &MakeStartCommand<CZorvatNavigateBtnCommand>},
    {&ControlCommandMaker::zorvatNavigateHomeCmd, &MakeStartCommand<CZorvatNavigateHomeCmd>},
    {&upper::zorvatDisclaimerOKBtnCommand, &MakeStartCommand<CZorvatDisclaimerOKBtnCommand>},
    {&upper::zorvatHandleConfirmationOptionsCmd, &MakeStartCommand<CZorvatHandleConfirmationOptionsCmd>},
    {&upper::zorvatDemoManagerCommand, &MakeStartCommand<CZorvatDemoManagerCommand>},
};

// The return dialog goes through a static setter, so it is shared by the demo manager commands and
// not held by this one. With kNoReturnDialog the value set earlier stays in force.
CGUICommand* MakeDemoManagerCommand(int32_t action, int32_t returnDialog) {
    if (returnDialog != ControlCommandMaker::kNoReturnDialog) CZorvatDemoManagerCommand::SetReturnDialog(returnDialog);
    return new CZorvatDemoManagerCommand(action);
}

}  // namespace

void RegisterStartCommands() {
    for (const auto& [slot, creator] : kStartCommands) slot->Fill(creator);
    upper::zorvatHandleConfirmationOptionsCmdFor.Fill([](int32_t option, int32_t rollMenuId, int32_t objectId) -> CGUICommand* {
        return new CZorvatHandleConfirmationOptionsCmd(option, rollMenuId, objectId);
    });
    // Not the slot of the same name in the table: that one is in upper and takes no arguments,
    // this one takes an action and a return dialog.
    ControlCommandMaker::zorvatDemoManagerCommand.Fill(&MakeDemoManagerCommand);
}

void UnregisterStartCommands() {
    for (const auto& [slot, creator] : kStartCommands) slot->Clear();
    upper::zorvatHandleConfirmationOptionsCmdFor.Clear();
    ControlCommandMaker::zorvatDemoManagerCommand.Clear();
}
