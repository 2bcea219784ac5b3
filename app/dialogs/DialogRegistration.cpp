#include "app/dialogs/DialogRegistration.h"

#include <utility>

#include "app/dialogs/fillers/GuidanceFillerRegistration.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/dialogs/navigation/CZorvatCloseAnimatePopupMenuCommand.h"
#include "app/dialogs/navigation/CZorvatCloseOpenPopupMenuCommand.h"
#include "app/dialogs/navigation/CZorvatOpenAnimatePopupMenuCommand.h"
#include "app/shell/UpperClasses.h"

namespace {

template <class Command>
CGUICommand* MakeCommand() {
    return new Command();
}

// The commands of the dialog files, default-constructed for the factories.
const std::pair<upper::CommandSlot*, CGUICommand* (*)()> kRegisteredCommands[] = {
    {&upper::navOpenAnimatePopupCommand, &MakeCommand<CNavOpenAnimatePopupCommand>},
    {&upper::navCloseAnimatePopupCommand, &MakeCommand<CNavCloseAnimatePopupCommand>},
    {&upper::zorvatOpenAnimatePopupMenuCommand, &MakeCommand<CZorvatOpenAnimatePopupMenuCommand>},
    {&upper::zorvatCloseAnimatePopupMenuCommand, &MakeCommand<CZorvatCloseAnimatePopupMenuCommand>},
    {&upper::zorvatCloseOpenPopupMenuCommand, &MakeCommand<CZorvatCloseOpenPopupMenuCommand>},
};

}  // namespace

void RegisterDialogs() {
    for (const auto& [slot, creator] : kRegisteredCommands) slot->Fill(creator);
    upper::navCloseAnimatePopupCommandFor.Fill(
        [](int32_t popupId, int32_t fadeRectangleId, int32_t focusObjectId, CGUICommand* followUp) -> CGUICommand* {
            return new CNavCloseAnimatePopupCommand(popupId, fadeRectangleId, focusObjectId, followUp);
        });
    RegisterGuidanceFillers();
}

void UnregisterDialogs() {
    for (const auto& [slot, creator] : kRegisteredCommands) slot->Clear();
    upper::navCloseAnimatePopupCommandFor.Clear();
    UnregisterGuidanceFillers();
}
