#include "app/dialogs/commands/EraseCommandsRegistration.h"

#include <utility>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CNavAddressBookOptionsCmd.h"
#include "app/dialogs/commands/CNavCloseEraseTargetCommand.h"
#include "app/dialogs/commands/CNavOpenEraseTargetCommand.h"
#include "app/dialogs/commands/CZorvatEraseRoutesCommand.h"
#include "app/dialogs/commands/CZorvatEraseRoutesConfirmationCmd.h"
#include "app/dialogs/commands/CZorvatEraseTargetCommand.h"
#include "app/dialogs/commands/RouteListSwitchCommands.h"
#include "app/shell/UpperClasses.h"

namespace {

template <class Command>
CGUICommand* MakeEraseCommand() {
    return new Command();
}

constexpr int32_t kRoutesSwitchParentObject = 1;

// The factories' commands, read from the dialog files.
const std::pair<upper::CommandSlot*, CGUICommand* (*)()> kEraseCommands[] = {
    {&upper::navCloseEraseTargetCommand, &MakeEraseCommand<CNavCloseEraseTargetCommand>},
    {&upper::navOpenEraseTargetCommand, &MakeEraseCommand<CNavOpenEraseTargetCommand>},
    {&upper::navAddressBookOptionsCmd, &MakeEraseCommand<CNavAddressBookOptionsCmd>},
    {&upper::zorvatEraseListEntriesCommand, &MakeEraseCommand<CZorvatEraseRoutesCommand>},
    {&upper::zorvatEraseTargetCommand, &MakeEraseCommand<CZorvatEraseTargetCommand>},
    {&upper::zorvatEraseRoutesConfirmationCmd, &MakeEraseCommand<CZorvatEraseRoutesConfirmationCmd>},
};

}  // namespace

void RegisterEraseCommands() {
    for (const auto& [slot, creator] : kEraseCommands) slot->Fill(creator);
    upper::zorvatSwitchToLoadRouteCommand.Fill([](int32_t oldDialogId, int32_t) -> CGUICommand* {
        return new CZorvatSwitchToLoadRouteCommand(oldDialogId, kRoutesSwitchParentObject);
    });
    // The button that led to the dialog chooses its presentation.
    upper::zorvatSwitchToDeleteRoutesDialogCommand.Fill([](int32_t oldDialogId, int32_t triggerId) -> CGUICommand* {
        return new CZorvatSwitchToDeleteRoutesDialogCommand(oldDialogId, kRoutesSwitchParentObject, triggerId);
    });
}

void UnregisterEraseCommands() {
    for (const auto& [slot, creator] : kEraseCommands) slot->Clear();
    upper::zorvatSwitchToLoadRouteCommand.Clear();
    upper::zorvatSwitchToDeleteRoutesDialogCommand.Clear();
}
