#pragma once
// A Bluetooth access whose answers tests set; Install registers it process-wide.
#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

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
    // Update lists as the manager keeps them: under a lock, never queued at registration.
    bool RegisterUpdateCommand(int kind, CGUICommand* command) override;
    bool UnregisterUpdateCommand(CGUICommand* command) override;
    std::wstring GetCallerNumber() override;
    std::wstring GetCallerName() override;
    // Works on recentCalls and counts the saves, as the manager does on its document.
    void DeleteRecentCalls(int mode, int index) override;

    static constexpr int kUpdateKinds = 20;
    std::vector<CGUICommand*> UpdateList(int kind);
    // What the manager does when the kind's event happens: queue hands each listed command
    // to the command handler (on the calling thread).
    void RaiseUpdate(int kind, const std::function<void(CGUICommand*)>& queue);
    void SetCaller(std::wstring number, std::wstring name);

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
    std::vector<std::wstring> recentCalls;
    int recentCallSaves = 0;

private:
    std::mutex mutex_;
    std::array<std::vector<CGUICommand*>, kUpdateKinds> updateLists_;
    std::wstring callerNumber_;
    std::wstring callerName_;
};
