#pragma once
// Fills the nearby menu (953): its three category buttons with the names and icons of the
// favourite POI categories, each opening the nearby list of its category, and the greyed
// state of the menu's nearby buttons.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CFastAccessFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kMenu = 953;
    static constexpr int32_t kCategoryButtons[3] = {29, 30, 31};
    static constexpr int32_t kNearbyButton = 33;
    static constexpr int32_t kNearbyButtonName = 654;
    // The nearby list's loading: popup 125 into menu 953.
    static constexpr int32_t kListPopup = 125;
    static constexpr int32_t kCategoryMode = 2;
    static constexpr int32_t kLastIcon = 1703;

    CFastAccessFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);

    void Do() override;

private:
    void Fill();
};
