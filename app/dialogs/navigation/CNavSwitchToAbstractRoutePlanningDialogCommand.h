#pragma once
// Opens the route overview (dialog 9): the overview itself, the two status panels inside
// it, the status indicators, the traffic button and, with phone hardware, the call status.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CNavSwitchToAbstractRoutePlanningDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 9;
    static constexpr int32_t kOverviewObject = 411;
    static constexpr int32_t kTmcButton = 666;
    static constexpr int32_t kCallStatus = 667;
    static constexpr int32_t kMapOptionsMode = 4;

    CNavSwitchToAbstractRoutePlanningDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);

    // Object 411 missing is logged and thrown; the wait animation stops on every way out.
    void Do() override;
};
