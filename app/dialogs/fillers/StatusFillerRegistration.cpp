#include "app/dialogs/fillers/StatusFillerRegistration.h"

#include <memory>
#include <utility>

#include "app/dialogs/fillers/DeviceStatusBarFillers.h"
#include "app/dialogs/fillers/StatusIconFillers.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpperClasses.h"

namespace {

template <class Filler>
CBaseFillerCmd* MakeStatusFiller(int32_t objectId, std::unique_ptr<CFormatter> formatter) {
    return new Filler(objectId, std::move(formatter));
}

const std::pair<upper::FillerSlot*, CBaseFillerCmd* (*)(int32_t, std::unique_ptr<CFormatter>)> kStatusFillers[] = {
    {&upper::statusBatteryFillerMapCmd, &MakeStatusFiller<CStatusBatteryFillerMapCmd>},
    {&upper::statusGPSFillerMapCmd, &MakeStatusFiller<CStatusGPSFillerMapCmd>},
    {&upper::statusTMCFillerMapCmd, &MakeStatusFiller<CStatusTMCFillerMapCmd>},
    {&upper::statusDirectionFillerCmd, &MakeStatusFiller<CStatusDirectionFillerCmd>},
    {&upper::statusMuteFillerMapCmd, &MakeStatusFiller<CStatusMuteFillerMapCmd>},
    {&upper::zorvatTimeFillerCmd, &MakeStatusFiller<CZorvatTimeFillerCmd>},
    {&upper::zorvatVolumeFillerCmd, &MakeStatusFiller<CZorvatVolumeFillerCmd>},
};

}  // namespace

void RegisterStatusFillers() {
    for (const auto& [slot, creator] : kStatusFillers) slot->Fill(creator);
}

void UnregisterStatusFillers() {
    for (const auto& [slot, creator] : kStatusFillers) slot->Clear();
}
