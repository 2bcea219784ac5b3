#include "app/dialogs/commands/StartCommandsRegistration.h"

#include <utility>

#include "app/controls/ControlCommandMaker.h"
#include "app/dialogs/commands/CZorvatDisclaimerOKBtnCommand.h"
#include "app/dialogs/commands/HomeNavigateCommands.h"
#include "app/shell/UpperClasses.h"

namespace {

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
};

}  // namespace

void RegisterStartCommands() {
    for (const auto& [slot, creator] : kStartCommands) slot->Fill(creator);
}

void UnregisterStartCommands() {
    for (const auto& [slot, creator] : kStartCommands) slot->Clear();
}
