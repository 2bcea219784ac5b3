#include "app/dialogs/navigation/PopupHandlerRegistration.h"

#include <utility>

#include "app/controls/ControlCommandMaker.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/CNavHandleFastAccessPopupCmd.h"
#include "app/dialogs/navigation/CNavHandleInfoPopupCmd.h"
#include "app/dialogs/navigation/CNavHandleSaveTargetPopupCmd.h"
#include "app/dialogs/navigation/CNavHandleSettings2PopupCmd.h"
#include "app/dialogs/navigation/CNavHandleSettingsPopupCmd.h"
#include "app/dialogs/navigation/CNavHandleStoreRoutePopupCmd.h"
#include "app/dialogs/navigation/CNavHandleTMCDetailPopupCmd.h"
#include "app/dialogs/navigation/GpsPopupHandlers.h"
#include "app/dialogs/navigation/TMCPopupHandlers.h"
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
    {&upper::navHandleSettingsPopupCmd, &MakeHandler<CNavHandleSettingsPopupCmd>},
    {&upper::navHandleSettings2PopupCmd, &MakeHandler<CNavHandleSettings2PopupCmd>},
    {&upper::navHandleTMCStatusPopupCmd, &MakeHandler<CNavHandleTMCStatusPopupCmd>},
    {&upper::navHandleTMCInformationSelectionPopupCmd, &MakeHandler<CNavHandleTMCInformationSelectionPopupCmd>},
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
    // The root state's map choice, the map and confirmation options and the coverage watch
    // load popup 119 with it (pressed button, action, fade).
    upper::navHandleSettingsPopupCmdFor.Fill([](int32_t pressedButton, int32_t action, int32_t fade) -> CGUICommand* {
        return new CNavHandleSettingsPopupCmd(pressedButton, action, fade);
    });
    // A settings row's click loads popup 120 with it (control, action, fade).
    upper::navHandleSettings2PopupCmdFor.Fill([](int32_t control, int32_t action, int32_t fade) -> CGUICommand* {
        return new CNavHandleSettings2PopupCmd(control, action, fade);
    });
    // The traffic fillers' rows and buttons (action, message ID).
    upper::navHandleTMCDetailPopupCmdFor.Fill([](int32_t action, int32_t messageId) -> CGUICommand* {
        return new CNavHandleTMCDetailPopupCmd(action, messageId);
    });
}

void UnregisterPopupHandlers() {
    for (const auto& [slot, creator] : kPopupHandlers) slot->Clear();
    ControlCommandMaker::navHandleFastAccessPopupCmd.Clear();
    upper::navHandleSaveTargetPopupCmdFor.Clear();
    upper::navHandleSettingsPopupCmdFor.Clear();
    upper::navHandleSettings2PopupCmdFor.Clear();
    upper::navHandleTMCDetailPopupCmdFor.Clear();
}
