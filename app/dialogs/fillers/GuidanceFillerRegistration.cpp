/*
 * Connects the guidance fillers and two menu commands to the shell's creator slots, through which
 * they can be made without naming their classes. RegisterGuidanceFillers fills the slots and
 * UnregisterGuidanceFillers clears the same set. A slot added to one must be added to the other,
 * unless it goes into the table that both walk.
 */
#include "app/dialogs/fillers/GuidanceFillerRegistration.h"

#include <utility>

#include "app/controls/commands/CNavCloseRollMenuCommand.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CFromStreetFooterFillerCmd.h"
#include "app/dialogs/fillers/CHeaderFillerCmd.h"
#include "app/dialogs/fillers/CToStreetFooterFillerCmd.h"
#include "app/dialogs/fillers/CTripIndicatorFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapButtonTMCFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapDirectionFieldFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapSpeedFillerCmd.h"
#include "app/dialogs/fillers/ZorvatMapOptionsFiller.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpperClasses.h"

namespace {

template <class Filler>
CBaseFillerCmd* MakeFiller(int32_t objectId, std::unique_ptr<CFormatter> formatter) {
    // The formatter moves into the filler, and the filler goes to the caller as a raw pointer.
    return new Filler(objectId, std::move(formatter));
}

using FillerCreator = CBaseFillerCmd* (*)(int32_t, std::unique_ptr<CFormatter>);

// One row per filler whose constructor takes an object ID and a formatter; a new one of that shape
// needs only a row here. The rows hold addresses, so building the table does not read the slots.
const std::pair<upper::FillerSlot*, FillerCreator> kGuidanceFillers[] = {
    {&upper::tripIndicatorFillerCmd, &MakeFiller<CTripIndicatorFillerCmd>},
    {&upper::toStreetFooterFillerCmd, &MakeFiller<CToStreetFooterFillerCmd>},
    {&upper::fromStreetFooterFillerCmd, &MakeFiller<CFromStreetFooterFillerCmd>},
    {&upper::headerFillerCmd, &MakeFiller<CHeaderFillerCmd>},
    {&upper::zorvatMapButtonTMCFillerCmd, &MakeFiller<CZorvatMapButtonTMCFillerCmd>},
    {&upper::zorvatMapDirectionFieldFillerCmd, &MakeFiller<CZorvatMapDirectionFieldFillerCmd>},
    {&upper::zorvatMapSpeedFillerCmd, &MakeFiller<CZorvatMapSpeedFillerCmd>},
    {&upper::zorvatMapOptionsFiller, &MakeFiller<ZorvatMapOptionsFiller>},
};

}  // namespace

void RegisterGuidanceFillers() {
    for (const auto& [slot, creator] : kGuidanceFillers) slot->Fill(creator);
    // The option menus' route button commands.
    upper::navCloseRollMenuCommandFor.Fill([](int32_t oldButtonId, int32_t rollMenuId, int32_t newButtonId,
                                              int32_t fadeRectangleId, CGUICommand* followUp) -> CGUICommand* {
        // The first four arguments are all int32_t, so a swapped pair would still compile; keep
        // the order the same as in the lambda's parameters.
        return new CNavCloseRollMenuCommand(oldButtonId, rollMenuId, newButtonId, fadeRectangleId, followUp);
    });
    upper::navOpenAnimatePopupCommandFor.Fill(
        [](int32_t popupId, int32_t objectId, CGUICommand* followUp, bool flag) -> CGUICommand* {
            // The popup comes first and the object second, both int32_t, so their order is not
            // checked by the compiler either.
            return new CNavOpenAnimatePopupCommand(popupId, objectId, followUp, flag);
        });
}

void UnregisterGuidanceFillers() {
    for (const auto& [slot, creator] : kGuidanceFillers) slot->Clear();
    // These two are not in the table and have to be cleared by hand.
    upper::navCloseRollMenuCommandFor.Clear();
    upper::navOpenAnimatePopupCommandFor.Clear();
}
