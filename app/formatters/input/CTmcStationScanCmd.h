#pragma once
// The buttons of the traffic status popup: the tuner moves to another station (direction
// 0 or 1) in the way "/Settings/TMC/RadioStationScan" says. The command stays with its
// button.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CTmcStationScanCmd final : public CGUICommand {
public:
    static constexpr const wchar_t* kScanSettingKey = L"/Settings/TMC/RadioStationScan";

    explicit CTmcStationScanCmd(int32_t direction) : CGUICommand(0), direction_(direction) {}
    void Do() override;
    int32_t GetDirection() const { return direction_; }

private:
    int32_t direction_;
};
