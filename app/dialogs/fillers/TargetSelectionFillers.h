#pragma once
// The target selection dialog (14), the menu of the ways to pick a destination: its buttons
// gray and ungray with the map, GPS, traffic and stored-target states, the home button
// leads to the running guidance or to the map screen; and, on its first opening, the dialog
// stays grayed until a map is ready.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

// Its formatter is the menu formatter (CTargetSelectionMenuFormatter). Whatever happens, the
// run ends by lifting the input block of the dialog switch.
class CTargetSelectionFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kVoiceButton = 21;
    static constexpr int32_t kShowMapButton = 121;
    static constexpr int32_t kGpsButton = 5;
    static constexpr int32_t kTmcButton = 6;
    static constexpr int32_t kNearbyButton = 647;
    static constexpr int32_t kFavoritesButton = 38;
    static constexpr int32_t kRecentButton = 39;
    static constexpr int32_t kHomeButton = 20;
    // The home button's switch without a route: from this dialog to the map screen.
    static constexpr int32_t kTargetSelectionDialog = 8;
    static constexpr int32_t kMapDialog = 3;

    CTargetSelectionFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);
    void Do() override;

private:
    void Fill();
};

// Its formatter is the map availability formatter. It runs once.
class CTargetSelectionCheckMapFillerCmd final : public CBaseFillerCmd {
public:
    CTargetSelectionCheckMapFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);
    // release: the dialog leaves its grayed state once a map is open.
    CTargetSelectionCheckMapFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter, bool release);
    void Do() override;

    bool GetRelease() const { return release_; }

private:
    void Check();

    bool release_ = false;
};
