#pragma once
// The switch to the phone's calling dialog (36): the number typed into the dial field of the
// dialog being left is handed to the calling dialog's filler.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CZorvatSwitchToBluetoothCallingDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 36;

    CZorvatSwitchToBluetoothCallingDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);

    void Do() override;
};
