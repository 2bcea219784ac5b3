#include "app/dialogs/navigation/PopupHandlerRegistration.h"

#include <utility>

#include "app/controls/ControlCommandMaker.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/CNavHandleFastAccessPopupCmd.h"
#include "app/dialogs/navigation/CNavHandleInfoPopupCmd.h"
#include "app/dialogs/navigation/CNavHandleSaveTargetPopupCmd.h"
#include "app/dialogs/navigation/CNavHandleStoreRoutePopupCmd.h"
#include "app/dialogs/navigation/GpsPopupHandlers.h"
#include "app/shell/UpperClasses.h"

namespace {

template <class Command>
CGUICommand* MakeHandler() {
    return new Command();
}

// Default-constructed for the factories, which read them from the dialog files.
const std::pair<upper::CommandSlot*, CGUICommand* (*)()> kPopupHandlers[] = {
    {&upper::navHandleGPSPopupCmd, &MakeHandler<CNavHandleGPSPopupCmd>},
    {&upper::navHandleSaveTargetPopupCmd, &MakeHandler<CNavHandleSaveTargetPopupCmd>},
    {&upper::navHandleStoreRoutePopupCmd, &MakeHandler<CNavHandleStoreRoutePopupCmd>},
    {&upper::zorvatHandleGPSPopupCmd, &MakeHandler<CZorvatHandleGPSPopupCmd>},
    {&upper::navHandleFastAccessPopupCmd, &MakeHandler<CNavHandleFastAccessPopupCmd>},
    {&upper::navHandleInfoPopupCmd, &MakeHandler<CNavHandleInfoPopupCmd>},
};

}  // namespace

void RegisterPopupHandlers() {
    for (const auto& [slot, creator] : kPopupHandlers) slot->Fill(creator);
    // The nearby fillers' and the map's entries and buttons (action, search or result ID, fade).
    ControlCommandMaker::navHandleFastAccessPopupCmd.Fill([](int32_t action, int32_t id, int32_t fade) -> CGUICommand* {
        return new CNavHandleFastAccessPopupCmd(action, id, fade);
    });
    // The map popup's close command hands saving the target on to the handler made in code.
    upper::navHandleSaveTargetPopupCmdFor.Fill([](int32_t action, int32_t kind, int32_t fade, bool destroyKeyboard,
                                                  bool storeSelected, bool routeStop, bool replace) -> CGUICommand* {
        return new CNavHandleSaveTargetPopupCmd(action, kind, fade, destroyKeyboard, storeSelected, routeStop, replace);
    });
}

void UnregisterPopupHandlers() {
    for (const auto& [slot, creator] : kPopupHandlers) slot->Clear();
    ControlCommandMaker::navHandleFastAccessPopupCmd.Clear();
    upper::navHandleSaveTargetPopupCmdFor.Clear();
}
