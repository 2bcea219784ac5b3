#pragma once
// The one object through which the program drives the phone. The hardware library's flat
// Bluetooth functions only post a request; the manager turns them into operations that
// wait up to 4000 ms for their own action's result, keeps the call and connection state
// that the hands-free link reports on its notifier thread, and queues the commands
// registered for an update kind whenever a message raises that kind. Lower code reaches it
// only through BluetoothAccess.
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/phone/BluetoothDeviceEntry.h"
#include "foundation/components/BluetoothAccess.h"
#include "libs/hwabstraction/IBluetoothListener.h"
#include "platform/threads/Sync.h"

struct BluetoothMessage;

class CBluetoothManagerImpl final : public BluetoothAccess, public IBluetoothListener {
public:
    static constexpr int kUpdateKinds = 20;
    static constexpr uint32_t kResultTimeoutMs = 4000;

    // The manager, made on first use; empty once ReleaseInstance has run.
    static CountedPtr<CBluetoothManagerImpl> GetInstance();
    static void ReleaseInstance();
    // At program exit, once: no message arrives any more, the manager is released and the
    // filler update registry emptied.
    static void ShutDown();
    // Tests: no manager and no shut-down, the process-wide call texts empty.
    static void ResetForTesting();

    ~CBluetoothManagerImpl() override;
    CBluetoothManagerImpl(const CBluetoothManagerImpl&) = delete;
    CBluetoothManagerImpl& operator=(const CBluetoothManagerImpl&) = delete;

    // GUI thread; each is true when its own action's result came with status 0.
    [[nodiscard]] bool EndCall();
    [[nodiscard]] bool RejectCall();
    [[nodiscard]] bool AcceptCall();
    // Only the dial string of the number reaches the link; a refused number places nothing.
    [[nodiscard]] bool PlaceCall(const char* number, unsigned length);
    [[nodiscard]] bool AudioConnect();
    [[nodiscard]] bool AudioDisconnect();
    [[nodiscard]] bool SetDeviceName();
    [[nodiscard]] bool GetDeviceNameAndID();
    [[nodiscard]] bool GetBTVersion();
    [[nodiscard]] bool GetPreference();
    [[nodiscard]] bool DelLinkKey(const BluetoothAddress& address);
    [[nodiscard]] bool InputPIN(const char* pin, unsigned length);
    [[nodiscard]] bool CancelTeleInfo();
    [[nodiscard]] bool DisconnectFromMP();
    [[nodiscard]] bool GetTeleInfo();
    [[nodiscard]] bool Reset();
    [[nodiscard]] bool CancelConnection();
    [[nodiscard]] bool SearchDevice();
    [[nodiscard]] bool CancelSearch();
    [[nodiscard]] bool SetMode(int mode);
    [[nodiscard]] bool ConnectToMP(const BluetoothAddress& address, bool remember);

    // Returns with the lock held: every call is followed by one Unlock on the same thread.
    // Callers use FoundDevicesLock, so an exception cannot leave the lock taken.
    std::map<int32_t, BluetoothDeviceEntry>& GetFoundDevices(std::map<int32_t, BluetoothDeviceEntry>& out);
    void Unlock();
    void ClearFoundDevices();

    // Notifier thread.
    void OnBluetoothMessage(const BluetoothMessage* message) override;
    // An action's result; with the lock held.
    void OnActionNotify(const BluetoothMessage& message);
    // After a successful name fetch run from the GUI queue: the connection attempt is over.
    void EndConnectionAttempt();

    bool IsPinFromPhone() { return m_bPinFromPhone; }
    // 0 Bluetooth not running, 5 call audio on the device, else 1 to 4 by the preference
    // flag and the connection.
    int GetStatusIcon();
    bool GetConnectedDevice(BluetoothDeviceEntry& out);
    std::wstring GetConnectedDeviceName();
    void SetConnectedDevice(const std::wstring& name, const BluetoothAddress& address);
    void StoreLastUsedDevice(const BluetoothDeviceEntry& device);
    void SetCallNumber(const std::wstring& number);
    void SetCallName(const std::wstring& name);
    void SetAudioRequest(int request);
    void SetReconnectAfterTransfer(bool reconnect);
    uint32_t GetCallStartTick();

    // BluetoothAccess.
    bool IsCallActive() override { return m_bCallActive; }
    bool IsConnected() override { return m_bConnected; }
    bool IsLinkUp() override { return m_bLinkUp; }
    bool IsAudioOnDevice() override { return m_bAudioOnDevice; }
    bool IsBluetoothActive() override { return m_bBluetoothActive; }
    bool GetPreferenceFlag() override { return m_bPreferenceFlag; }
    // The phone book, the lock and the stored settings come with their stores.
    unsigned GetPhoneBookSize() override { return 0; }
    void ClosePhoneLock() override {}
    void ApplyBluetoothSettings() override {}
    void SetAutoReconnect(bool reconnect) override;
    IBluetoothListener* GetListener() override { return this; }
    [[nodiscard]] bool ReadLastUsedDeviceAddress(BluetoothAddress& address) override;
    bool RegisterUpdateCommand(int kind, CGUICommand* command) override;
    bool UnregisterUpdateCommand(CGUICommand* command) override;
    std::wstring GetCallerNumber() override;
    std::wstring GetCallerName() override;
    void DeleteRecentCalls(int /*mode*/, int /*index*/) override {}
    CGUICommand* MakeExecSyncCommand(int action) override;
    CGUICommand* MakeExecSyncAddressCommand(int action, const BluetoothAddress& address, bool remember) override;
    CGUICommand* MakeRealStopCommand(int mode) override;
    std::wstring GetDeviceName() override { return GetConnectedDeviceName(); }
    std::map<int32_t, BluetoothDevice> GetDevices() override;

private:
    CBluetoothManagerImpl();

    // Entered by the notifier thread's handlers and the GUI thread's operations alike.
    class ScopedLock;

    // Resets the result event, drops a result that came before the action was posted and
    // names the action whose result is awaited.
    void PrepareWait(uint32_t action);
    // Waits for the result of that action: another action's result (a late one of an
    // earlier, timed-out operation) does not end the wait.
    [[nodiscard]] bool WaitForActionResult(uint32_t action);
    // The three steps of most operations.
    template <class Post>
    [[nodiscard]] bool RunAction(uint32_t action, Post post, bool refreshBeforeWait);
    void RaiseKind(int kind);
    void QueuePreferenceRefresh();
    void AddRecentCall(int type);

    void OnSpeaking();
    void OnWaiting();
    void OnPhoneNumber(const BluetoothMessage& message);
    void OnDeviceFound(const BluetoothMessage& message);
    void OnPreferenceResult(const BluetoothMessage& message, uint8_t status);
    void OnNameAndIdResult(const BluetoothMessage& message);
    void QueueFailureBox();
    // Old dialog: the current state's type; caller 0, no follow-up, checked.
    void QueueDialogSwitch(int32_t dialogId);

    BluetoothDeviceEntry m_ConnectedDevice;
    platform::CriticalSection m_Lock;
    std::atomic<int> m_LockCount{0};
    platform::Event m_ResultEvent{true, true};
    std::unique_ptr<BluetoothMessage> m_pPendingResult;
    // The action a waiting operation posted (0: none); only its result becomes pending, so a
    // late result of another action can neither end the wait nor push ours out.
    uint32_t m_AwaitedAction = 0;
    std::array<std::vector<CGUICommand*>, kUpdateKinds> m_UpdateCommands;
    std::map<int32_t, BluetoothDeviceEntry> m_FoundDevices;

    std::atomic<bool> m_bFetchNameAfterConnect{false};
    std::atomic<bool> m_bUserConnect{false};
    std::atomic<bool> m_bPinFromPhone{false};
    std::atomic<bool> m_bReconnectAfterTransfer{false};
    std::atomic<bool> m_bTransferActive{false};
    std::atomic<bool> m_bLinkUp{false};
    std::atomic<bool> m_bRinging{false};
    std::atomic<bool> m_bRefreshPending{false};
    std::atomic<bool> m_bCallActive{false};
    std::atomic<bool> m_bAudioOnDevice{false};
    std::atomic<bool> m_bPreferenceFlag{false};
    std::atomic<bool> m_bConnected{false};
    std::atomic<bool> m_bBluetoothActive{false};

    // Process-wide, written under m_Lock.
    static std::wstring s_CallNumber;
    static std::wstring s_CallName;
    static std::wstring s_NumberName;
    static uint32_t s_CallStartTick;
    static int s_AudioRequest;
    static bool s_AutoReconnect;
    static int s_DeviceCounter;
};

// Taking it enters the critical section, then counts the entry.
class CBluetoothManagerImpl::ScopedLock {
public:
    explicit ScopedLock(CBluetoothManagerImpl& manager) : manager_(manager) {
        manager_.m_Lock.Enter();
        ++manager_.m_LockCount;
    }
    ~ScopedLock() {
        --manager_.m_LockCount;
        manager_.m_Lock.Leave();
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    CBluetoothManagerImpl& manager_;
};

// The found devices for as long as it lives, with the manager's lock held.
class FoundDevicesLock {
public:
    explicit FoundDevicesLock(CBluetoothManagerImpl& manager) : manager_(manager) { manager_.GetFoundDevices(devices_); }
    ~FoundDevicesLock() { manager_.Unlock(); }
    FoundDevicesLock(const FoundDevicesLock&) = delete;
    FoundDevicesLock& operator=(const FoundDevicesLock&) = delete;

    const std::map<int32_t, BluetoothDeviceEntry>& Devices() const { return devices_; }

private:
    CBluetoothManagerImpl& manager_;
    std::map<int32_t, BluetoothDeviceEntry> devices_;
};
