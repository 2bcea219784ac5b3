#pragma once
// The device edition's start-up command: before the common start-up work it hands the
// Bluetooth manager to the hardware library as its listener (on devices with Bluetooth) and
// sends the start-up control code to the device "COM7:". Created in code, it runs once.
#include <cstdint>

#include "app/shell/CApplyStartupSettingsCmd.h"

class CDeviceStartupKitCmd final : public CApplyStartupSettingsCmd {
public:
    static constexpr const wchar_t* kDeviceDriver = L"COM7:";
    static constexpr uint32_t kStartupControlCode = 2;

    void Do() override;
};
