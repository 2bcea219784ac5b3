#include "app/dialogs/navigation/PopupHandlerRegistration.h"

#include <utility>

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
};

}  // namespace

void RegisterPopupHandlers() {
    for (const auto& [slot, creator] : kPopupHandlers) slot->Fill(creator);
}

void UnregisterPopupHandlers() {
    for (const auto& [slot, creator] : kPopupHandlers) slot->Clear();
}
