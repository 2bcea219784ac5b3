#pragma once
// Queues one of two commands by the state of the Bluetooth phone link or of the stored
// last-used device.
#include <cstdint>

#include "app/formatters/search/CConditionalCommand.h"

class CZorvatBluetoothConditionCmd final : public CConditionalCommand {
public:
    static constexpr int32_t kPhoneBookFull = 3;
    static constexpr int32_t kPreferenceFlag = 4;
    static constexpr int32_t kPhoneConnected = 5;
    static constexpr int32_t kPreferenceAndConnected = 6;
    static constexpr int32_t kLastDeviceStored = 7;
    static constexpr unsigned kFullPhoneBook = 500;

    CZorvatBluetoothConditionCmd(int32_t condition, CGUICommand* ifTrue, CGUICommand* ifFalse, bool removeAfterRun)
        : CConditionalCommand(ifTrue, ifFalse, removeAfterRun), condition_(condition) {}
    bool Test() override;

private:
    int32_t condition_;
};
