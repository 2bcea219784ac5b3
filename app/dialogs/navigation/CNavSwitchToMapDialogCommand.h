#pragma once
// The switch to the map dialog (3): after the exchange the map dialog gets its parts
// (the children of dialog 63 and dialog 66), the map control manager learns where the map
// and the two schematic views lie, the map screen's status fillers start, and the options
// menu and its Store Route Destination button are prepared for the button that led here.
// On any failure the half-built map dialog goes and the user is taken back.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CNavSwitchToMapDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 3;
    static constexpr int32_t kMapDialogObject = 149;
    static constexpr int32_t kMapControl = 159;
    static constexpr int32_t kMainSchematic = 174;
    static constexpr int32_t kSecondarySchematic = 177;
    static constexpr int32_t kOptionsButton = 155;
    static constexpr int32_t kStoreRouteDestinationButton = 218;
    static constexpr int32_t kMapPopupButton = 669;
    static constexpr int32_t kPartsDialog = 63;
    static constexpr int32_t kSecondPartDialog = 66;
    // The trigger stored when the map is opened from the traffic dialog's state by any
    // button other than its own map button.
    static constexpr int32_t kTrafficStateType = 12;
    static constexpr int32_t kTrafficMapButton = 458;
    static constexpr int32_t kTrafficStateTrigger = 1089;

    // The trigger object follows the rule above; the new dialog is always 3.
    CNavSwitchToMapDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                 const int32_t& triggerObjectId);

    void Do() override;
    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

private:
    void AddMapParts();
    void SetUpGeometry();
    void AdjustOptionsMenuCRMode();
    void SwitchBack();

    int32_t triggerObjectId_;
};
