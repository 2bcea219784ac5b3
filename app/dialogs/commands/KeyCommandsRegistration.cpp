#include "app/dialogs/commands/KeyCommandsRegistration.h"

#include <utility>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CNavAdjustVolumeBarCmd.h"
#include "app/dialogs/commands/CNavKeyboardCommand.h"
#include "app/dialogs/commands/CNavOpenCloseCountryListCommand.h"
#include "app/dialogs/commands/CNavQuitProgramCommand.h"
#include "app/dialogs/commands/CNavSelectorDescriptionCmd.h"
#include "app/dialogs/commands/CNavShowTaskbarCommand.h"
#include "app/dialogs/commands/CNavToggleTMCMessageModeCmd.h"
#include "app/dialogs/commands/CNaviControllerKeyCommand.h"
#include "app/dialogs/commands/CZorvatChangeButtonStateCmd.h"
#include "app/dialogs/commands/CZorvatCheckMapModeBeforeCalculatingCommand.h"
#include "app/dialogs/commands/CZorvatPhoneKeyboardCommand.h"
#include "app/dialogs/commands/CZorvatSelectAllNoneFromListCmd.h"
#include "app/shell/UpperClasses.h"

namespace {

template <class Command>
CGUICommand* MakeKeyCommand() {
    return new Command();
}

// The factories' commands, read from the dialog files.
const std::pair<upper::CommandSlot*, CGUICommand* (*)()> kKeyCommands[] = {
    {&upper::navKeyboardCommand, &MakeKeyCommand<CNavKeyboardCommand>},
    {&upper::navShowTaskbarCommand, &MakeKeyCommand<CNavShowTaskbarCommand>},
    {&upper::navOpenCloseCountryListCommand, &MakeKeyCommand<CNavOpenCloseCountryListCommand>},
    {&upper::navQuitProgramCommand, &MakeKeyCommand<CNavQuitProgramCommand>},
    {&upper::naviControllerKeyCommand, &MakeKeyCommand<CNaviControllerKeyCommand>},
    {&upper::navAdjustVolumeBarCmd, &MakeKeyCommand<CNavAdjustVolumeBarCmd>},
    {&upper::zorvatPhoneKeyboardCommand, &MakeKeyCommand<CZorvatPhoneKeyboardCommand>},
    {&upper::navSelectorDescriptionCmd, &MakeKeyCommand<CNavSelectorDescriptionCmd>},
};

}  // namespace

void RegisterKeyCommands() {
    for (const auto& [slot, creator] : kKeyCommands) slot->Fill(creator);
    upper::zorvatCheckMapModeBeforeCalculatingCommand.Fill(
        [](CGUICommand* followUp) -> CGUICommand* { return new CZorvatCheckMapModeBeforeCalculatingCommand(followUp); });
    upper::navToggleTMCMessageModeCmdFor.Fill(
        [](int32_t messageId) -> CGUICommand* { return new CNavToggleTMCMessageModeCmd(messageId); });
    upper::zorvatChangeButtonStateCmd.Fill(
        [](int32_t listId) -> CGUICommand* { return new CZorvatChangeButtonStateCmd(listId); });
    upper::zorvatSelectAllNoneFromListCmd.Fill([](int32_t listId, int32_t secondId, int32_t selectNone) -> CGUICommand* {
        return new CZorvatSelectAllNoneFromListCmd(listId, secondId, selectNone);
    });
}

void UnregisterKeyCommands() {
    for (const auto& [slot, creator] : kKeyCommands) slot->Clear();
    upper::zorvatCheckMapModeBeforeCalculatingCommand.Clear();
    upper::navToggleTMCMessageModeCmdFor.Clear();
    upper::zorvatChangeButtonStateCmd.Clear();
    upper::zorvatSelectAllNoneFromListCmd.Clear();
}
