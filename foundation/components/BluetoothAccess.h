#pragma once
// The one way code below the phone dialogs reaches the Bluetooth manager. The manager's
// side implements it and registers a provider at start-up; without a Bluetooth module, or
// once the manager has shut down, the access is empty and callers take the quiet answer
// (no call, not connected, nothing to do).
#include <array>
#include <cstdint>
#include <string>

#include "foundation/pointers/CountedPtr.h"

class CGUICommand;
class IBluetoothListener;

// The 6 bytes of a Bluetooth device address, in the order the hands-free library gives them.
using BluetoothAddress = std::array<uint8_t, 6>;

class BluetoothAccess {
public:
    virtual ~BluetoothAccess() = default;

    // The flags are the manager's own, written by its message handling on another thread:
    // an implementation reads them atomically or under its lock.
    // A phone call holds the audio path.
    virtual bool IsCallActive() = 0;
    virtual bool IsConnected() = 0;
    virtual bool IsLinkUp() = 0;
    virtual bool IsAudioOnDevice() = 0;
    virtual bool IsBluetoothActive() = 0;
    virtual bool GetPreferenceFlag() = 0;
    // Loads the phone book first when needed; 0 when that fails.
    virtual unsigned GetPhoneBookSize() = 0;
    virtual void ClosePhoneLock() = 0;
    // Hands the stored call volume and hands-free mode to the library.
    virtual void ApplyBluetoothSettings() = 0;
    virtual void SetAutoReconnect(bool reconnect) = 0;
    // The manager's receiver of the library's messages.
    virtual IBluetoothListener* GetListener() = 0;
    // False when no last-used phone is stored.
    [[nodiscard]] virtual bool ReadLastUsedDeviceAddress(BluetoothAddress& address) = 0;

    // Update lists by kind (0 to 19): the manager queues every command of a list when the
    // list's event happens and never at registration. False for a null command or another
    // kind. The commands are not owned.
    virtual bool RegisterUpdateCommand(int kind, CGUICommand* command) = 0;
    // Removes the first entry that holds the command; true when found.
    virtual bool UnregisterUpdateCommand(CGUICommand* command) = 0;

    // The caller of the current call as the phone reported it, and the phone book's name for
    // it (empty when none); both empty when no call is going on. Copies taken under the
    // manager's lock.
    virtual std::wstring GetCallerNumber() = 0;
    virtual std::wstring GetCallerName() = 0;
    // Mode 0 deletes every recent call, 1 the entry at the 0-based index, and both save the
    // remaining list; 2 only saves; other modes do nothing.
    virtual void DeleteRecentCalls(int mode, int index) = 0;

    // New commands for the GUI command handler; the caller queues and owns them.
    // A synchronous manager operation by action code.
    virtual CGUICommand* MakeExecSyncCommand(int action) = 0;
    // The same with a device address and its remember flag.
    virtual CGUICommand* MakeExecSyncAddressCommand(int action, const BluetoothAddress& address, bool remember) = 0;
    // Stops the Bluetooth stack (mode 0: switched off by the user).
    virtual CGUICommand* MakeRealStopCommand(int mode) = 0;
};

// Hands out the access, or an empty pointer.
using BluetoothAccessProvider = CountedPtr<BluetoothAccess> (*)();

// Null unregisters.
void SetBluetoothAccessProvider(BluetoothAccessProvider provider);
// Empty while no provider is registered or the provider has none.
CountedPtr<BluetoothAccess> GetBluetoothAccess();
