#pragma once
// A Bluetooth access whose answers tests set; Install registers it process-wide.
#include <optional>

#include "foundation/components/BluetoothAccess.h"

class FakeBluetoothAccess : public BluetoothAccess {
public:
    // A new fake as the process-wide access (replacing one installed before).
    static CountedPtr<FakeBluetoothAccess> Install();
    // No access any more.
    static void Uninstall();

    bool IsCallActive() override { return callActive; }
    bool IsConnected() override { return connected; }
    bool IsLinkUp() override { return linkUp; }
    bool IsAudioOnDevice() override { return audioOnDevice; }
    bool IsBluetoothActive() override { return bluetoothActive; }
    bool GetPreferenceFlag() override { return preferenceFlag; }
    unsigned GetPhoneBookSize() override { return phoneBookSize; }
    void ClosePhoneLock() override { ++closePhoneLockCalls; }
    void ApplyBluetoothSettings() override { ++applySettingsCalls; }
    void SetAutoReconnect(bool reconnect) override { autoReconnect = reconnect; }
    IBluetoothListener* GetListener() override { return listener; }
    bool ReadLastUsedDeviceAddress(BluetoothAddress& address) override;
    // The makers record what was asked and hand out no command.
    CGUICommand* MakeExecSyncCommand(int action) override;
    CGUICommand* MakeExecSyncAddressCommand(int action, const BluetoothAddress& address, bool remember) override;
    CGUICommand* MakeRealStopCommand(int mode) override;

    bool callActive = false;
    bool connected = false;
    bool linkUp = false;
    bool audioOnDevice = false;
    bool bluetoothActive = false;
    bool preferenceFlag = false;
    unsigned phoneBookSize = 0;
    IBluetoothListener* listener = nullptr;
    std::optional<BluetoothAddress> lastUsedAddress;

    int closePhoneLockCalls = 0;
    int applySettingsCalls = 0;
    std::optional<bool> autoReconnect;
    std::optional<int> lastExecSyncAction;
    std::optional<BluetoothAddress> lastExecSyncAddress;
    bool lastExecSyncRemember = false;
    std::optional<int> lastRealStopMode;
};
