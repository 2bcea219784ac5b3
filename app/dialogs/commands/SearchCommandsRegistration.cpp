/*
 * Lets other code create the search, wizard and small dialog commands through slots, without
 * knowing their classes. Registering puts a creator into each slot, from a table for the commands
 * built without arguments and one by one for those that take some; unregistering empties the same
 * slots. A slot added on one side therefore needs its counterpart on the other, which the table
 * gives by itself.
 */
#include "app/dialogs/commands/SearchCommandsRegistration.h"

#include <utility>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CIssueMP3PlayerCmd.h"
#include "app/dialogs/commands/CNavDeleteRouteCmd.h"
#include "app/dialogs/commands/CNavExecSearchDiaFillerCmd.h"
#include "app/dialogs/commands/CNavHandleHorizontalCyclicCommands.h"
#include "app/dialogs/commands/CNavHandleMapOptionsCmd.h"
#include "app/dialogs/commands/CNavValidateIntermediateSearchResultStreamableCmd.h"
#include "app/dialogs/commands/CRouteNameSearchCmd.h"
#include "app/dialogs/commands/CZorvatExecSearchDiaFillerCmd.h"
#include "app/dialogs/commands/CZorvatListSelectionCmd.h"
#include "app/dialogs/commands/CZorvatToggleWizardBtnCommand.h"
#include "app/dialogs/commands/CZorvatWizardListCommand.h"
#include "app/dialogs/commands/CZorvatWizardNextCmd.h"
#include "app/controls/ControlCommandMaker.h"
#include "app/shell/UpperClasses.h"

namespace {

// Makes one plain function per class, all with the same signature, so that their addresses fit
// into one table although the classes differ. The caller receives a newly allocated command.
template <class Command>
CGUICommand* MakeSearchCommand() {
    return new Command();
}

// The factories' default-constructed commands.
const std::pair<upper::CommandSlot*, CGUICommand* (*)()> kSearchStreamedCommands[] = {
    {&upper::navHandleMapOptionsCmd, &MakeSearchCommand<CNavHandleMapOptionsCmd>},
    {&upper::navHandleHorizontalCyclicCommands, &MakeSearchCommand<CNavHandleHorizontalCyclicCommands>},
    {&upper::navDeleteRouteCmd, &MakeSearchCommand<CNavDeleteRouteCmd>},
    {&upper::issueMP3PlayerCmd, &MakeSearchCommand<CIssueMP3PlayerCmd>},
    {&upper::navExecSearchDiaFillerCmd, &MakeSearchCommand<CNavExecSearchDiaFillerCmd>},
    {&upper::navValidateIntermediateSearchResultStreamableCmd,
     &MakeSearchCommand<CNavValidateIntermediateSearchResultStreamableCmd>},
    {&upper::zorvatExecSearchDiaFillerCmd, &MakeSearchCommand<CZorvatExecSearchDiaFillerCmd>},
    {&upper::zorvatWizardListCommand, &MakeSearchCommand<CZorvatWizardListCommand>},
    {&upper::zorvatToggleWizardBtnCommand, &MakeSearchCommand<CZorvatToggleWizardBtnCommand>},
};

}  // namespace

// The creators capture nothing, so they depend on no object that would have to outlive the
// registration. Some classes fill two slots, one without arguments from the table and one with
// arguments below.
void RegisterSearchCommands() {
    for (const auto& [slot, creator] : kSearchStreamedCommands) slot->Fill(creator);
    upper::navHandleMapOptionsCmdFor.Fill(
        [](int32_t button) -> CGUICommand* { return new CNavHandleMapOptionsCmd(button); });
    upper::routeNameSearchCmd.Fill(
        [](int32_t value) -> CNavListSearchCommand* { return new CRouteNameSearchCmd(value); });
    upper::navExecSearchDiaFillerCmdFor.Fill(
        [](int32_t dialogId) -> CGUICommand* { return new CNavExecSearchDiaFillerCmd(dialogId); });
    // The slot passes the refill flag as an integer: 0 becomes false, and any other value, such as
    // 1 or -1, becomes true.
    upper::zorvatExecSearchDiaFillerCmdFor.Fill([](int32_t dialogId, int32_t refillOnly, int32_t step) -> CGUICommand* {
        return new CZorvatExecSearchDiaFillerCmd(dialogId, refillOnly != 0, step);
    });
    upper::zorvatListSelectionCmd.Fill(
        [](const std::array<int32_t, 9>& ids) -> CGUICommand* { return new CZorvatListSelectionCmd(ids); });
    // The fillers' step command is the wizard's forward step: it commits the step's list,
    // moves the step on and, past the last one, runs the final check (the follow-up marks it).
    upper::zorvatSearchStepCmd.Fill(
        [](int32_t dialogId, CGUICommand* followUp, const std::array<int32_t, 5>& lists) -> CGUICommand* {
            // The array is unpacked in order, so the position of a list id in it decides which
            // step's list it is for the command.
            return new CZorvatWizardNextCmd(dialogId, followUp, lists[0], lists[1], lists[2], lists[3], lists[4]);
        });
    // Not the slot of the same name in the table: that one is in upper and takes no argument, this
    // one belongs to ControlCommandMaker and takes the list id. Both have to be filled and
    // cleared.
    ControlCommandMaker::zorvatWizardListCommand.Fill(
        [](int32_t listId) -> CGUICommand* { return new CZorvatWizardListCommand(listId); });
}

// Walks the same table as the registration, so a new row there needs no change here. The slots
// with arguments are listed by hand and must match the Fill calls above.
void UnregisterSearchCommands() {
    for (const auto& [slot, creator] : kSearchStreamedCommands) slot->Clear();
    upper::navHandleMapOptionsCmdFor.Clear();
    upper::routeNameSearchCmd.Clear();
    upper::navExecSearchDiaFillerCmdFor.Clear();
    upper::zorvatExecSearchDiaFillerCmdFor.Clear();
    upper::zorvatListSelectionCmd.Clear();
    upper::zorvatSearchStepCmd.Clear();
    ControlCommandMaker::zorvatWizardListCommand.Clear();
}
