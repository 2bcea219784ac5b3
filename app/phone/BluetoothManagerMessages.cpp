// What the manager does with the link's messages, on the link's notifier thread.
#include <memory>
#include <string>

#include "app/phone/CBluetoothManagerImpl.h"
#include "app/phone/PeerRecords.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/states/CDialogStateStack.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "app/controls/phone/CallStartTick.h"
#include "app/phone/CZorvatExecSyncCommands.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/strings/CGUIString.h"
#include "libs/hwabstraction/BluetoothCodes.h"
#include "libs/hwabstraction/BluetoothMessage.h"
#include "platform/time/Clock.h"

namespace {

// Update kinds that messages raise. RaiseKind uses the number unchecked as an index into
// m_UpdateCommands, so a new kind must stay below kUpdateKinds, which is 20.
constexpr int kSearchFinishedKind = 10;
constexpr int kCallActiveKind = 12;
constexpr int kCallOverKind = 13;
constexpr int kNumberKind = 14;
constexpr int kIconKind = 16;
constexpr int kStatusKind = 17;

constexpr int32_t kFailureText = 803;
constexpr int32_t kOkButtonText = 113;
constexpr int32_t kNamelessPhoneText = 835;
constexpr int32_t kPhoneConnectedDialog = 49;

constexpr uint8_t kScanFlagOff = 0;
constexpr uint8_t kScanFlagOn = 1;

constexpr const wchar_t* kLastNameKey = L"/Settings/Bluetooth/LastUsedDeviceName";
constexpr const wchar_t* kLastAddressKey = L"/Settings/Bluetooth/LastUsedDeviceBTAddrByte";
constexpr int32_t kLowByte = 0xFF;

// The address is stored one byte per setting, and the keys count from 1: index 0 gives the key
// ending in Byte1. StoreLastUsedDevice and ReadLastUsedDeviceAddress both build their keys here,
// so the two stay in step.
std::wstring AddressKey(size_t index) { return kLastAddressKey + std::to_wstring(index + 1); }

void LogError(const char* message) {
    static_cast<void>(CGUITrace::GetInstance().LogError("ERROR: ", CGUIString(message)));
}

}  // namespace

// Handles one message with the lock held from start to end, so getters that take the lock see the
// state before or after it. Further phone operations are queued as commands, because an operation
// waiting on this thread would hold up the delivery of its own result.
void CBluetoothManagerImpl::OnBluetoothMessage(const BluetoothMessage* message) {
    if (message == nullptr) return;
    ScopedLock lock(*this);
    switch (message->code) {
        case BT_MP_EVENT_NONE:
            OnActionNotify(*message);
            break;
        case BT_MP_EVENT_SPEAKING:
            OnSpeaking();
            m_bRefreshPending = true;
            break;
        case BT_MP_EVENT_WAITING:
            OnWaiting();
            m_bRefreshPending = true;
            break;
        case BT_MP_EVENT_PHONENUMBER:
            OnPhoneNumber(*message);
            break;
        // The connection's own steps come with the connection handling.
        case BT_MP_EVENT_DISCONNECTION:
        case BT_MP_EVENT_CONNECTION_ESTABLISHMENT:
        case BT_MP_EVENT_CONNECTION_REFUSED:
            m_bRefreshPending = true;
            break;
        case BT_MP_EVENT_NOTIFY_DEVICE_NAME_AND_ID:
            OnDeviceFound(*message);
            break;
        case BT_MP_EVENT_NOTIFY_DEVICE_NAME_AND_ID_COMPLETE:
            RaiseKind(kSearchFinishedKind);
            break;
        default:
            break;
    }
    // Until a successful preference result, every message asks again.
    if (m_bRefreshPending) QueuePreferenceRefresh();
}

// Applies a result to the manager's state whether or not an operation waits for it, so one that
// comes after its operation timed out still counts. The lock is entered a second time when
// OnBluetoothMessage calls, which relies on nested entry by one thread.
void CBluetoothManagerImpl::OnActionNotify(const BluetoothMessage& message) {
    ScopedLock lock(*this);
    if (m_AwaitedAction != 0 && message.action == m_AwaitedAction) {
        m_pPendingResult = std::make_unique<BluetoothMessage>(message);
    }
    const std::optional<uint8_t> status = ReadResultStatus(message);
    const bool succeeded = status && *status == 0;
    switch (message.action) {
        // The call state is cleared whatever the status, so EndCall can return false and the call
        // texts still be gone.
        case BT_MP_ACTION_ENDCALL:
        case BT_MP_ACTION_REJECTCALL:
            m_bRinging = false;
            m_bCallActive = false;
            s_CallNumber.clear();
            s_CallName.clear();
            break;
        case BT_MP_ACTION_ACCEPTCALL:
            m_bRinging = false;
            break;
        case BT_MP_ACTION_DISCONNECTFROMMP:
        case BT_MP_ACTION_CANCELTELEINFOS:
            m_bTransferActive = false;
            break;
        case BT_MP_ACTION_GETTELEINFOS:
            m_bTransferActive = succeeded;
            if (!succeeded) QueueFailureBox();
            break;
        case BT_MP_ACTION_GETPREFERENCE:
            OnPreferenceResult(message, status.value_or(1));
            break;
        case BT_MP_ACTION_GETDEVICENAMEANDID:
            if (succeeded) OnNameAndIdResult(message);
            break;
        default:
            break;
    }
    // Set for every action, and after the state is updated. A waiter woken by another action's
    // result finds nothing pending, resets the event and waits on; one woken by its own returns to
    // a caller that sees the new state.
    m_ResultEvent.Set();
}

// On failure the flags keep their values and m_bRefreshPending stays set, if it was, so
// OnBluetoothMessage queues the next request itself.
void CBluetoothManagerImpl::OnPreferenceResult(const BluetoothMessage& message, uint8_t status) {
    const std::optional<PreferenceRecord> record = status == 0 ? ReadPreferenceRecord(message) : std::nullopt;
    if (!record) {
        LogError("CBluetoothManagerImpl::OnActionNotify: The Action BT_MP_ACTION_GETPREFERENCE was not successfull\n");
        return;
    }
    m_bBluetoothActive = record->ready;
    if (record->scanFlag == kScanFlagOff) m_bPreferenceFlag = false;
    if (record->scanFlag == kScanFlagOn) m_bPreferenceFlag = true;
    // Cleared before OnBluetoothMessage tests the flag at its end, so this very result does not
    // queue another request. A preference fetched with no refresh pending updates the flags
    // without raising the icon kind.
    if (m_bRefreshPending) {
        RaiseKind(kIconKind);
        m_bRefreshPending = false;
    }
}

void CBluetoothManagerImpl::OnNameAndIdResult(const BluetoothMessage& message) {
    const std::optional<PeerRecord> record = ReadPeerRecord(message);
    if (!record) return;
    m_ConnectedDevice.address = record->address;
    // A phone that gives no name, or none we can read, is shown as the nameless phone.
    m_ConnectedDevice.name = record->named && !record->name.empty() ? record->name : LocalisedText(kNamelessPhoneText);
    StoreLastUsedDevice(m_ConnectedDevice);
}

// Compares before it writes, so reconnecting the same phone causes no save. The comparison stops
// at the first missing or different value; then the name and all address bytes are written again,
// even if one byte differed.
void CBluetoothManagerImpl::StoreLastUsedDevice(const BluetoothDeviceEntry& device) {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return;
    std::wstring storedName;
    bool same = store->GetString(SettingsStore::kUserSettings, kLastNameKey, storedName) && storedName == device.name;
    for (size_t i = 0; same && i < device.address.size(); ++i) {
        int32_t value = 0;
        same = store->GetInt(SettingsStore::kUserSettings, AddressKey(i), value) && value == device.address[i];
    }
    if (same) return;
    static_cast<void>(store->SetString(SettingsStore::kUserSettings, kLastNameKey, device.name));
    for (size_t i = 0; i < device.address.size(); ++i) {
        static_cast<void>(store->SetInt(SettingsStore::kUserSettings, AddressKey(i), device.address[i]));
    }
    static_cast<void>(store->Save());
}

// Fills address only on success. One missing byte, or an address of zeros alone, counts as no
// stored device, and the caller's value stays untouched.
bool CBluetoothManagerImpl::ReadLastUsedDeviceAddress(BluetoothAddress& address) {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return false;
    BluetoothAddress read{};
    bool any = false;
    for (size_t i = 0; i < read.size(); ++i) {
        int32_t value = 0;
        if (!store->GetInt(SettingsStore::kUserSettings, AddressKey(i), value)) return false;
        // Keeps the low eight bits: a stored 258 is read as 2, a stored -1 as 255.
        read[i] = static_cast<uint8_t>(value & kLowByte);
        any = any || read[i] != 0;
    }
    if (!any) return false;
    address = read;
    return true;
}

void CBluetoothManagerImpl::EndConnectionAttempt() {
    ScopedLock lock(*this);
    // The user chose this phone: the dialog tells that it is connected.
    if (m_bUserConnect) QueueDialogSwitch(kPhoneConnectedDialog);
    // ConnectToMP sets this flag anew for each successful connection; cleared here, it makes the
    // dialog appear once per attempt.
    m_bUserConnect = false;
    m_bPinFromPhone = false;
    RaiseKind(kStatusKind);
}

void CBluetoothManagerImpl::OnSpeaking() {
    s_CallStartTick = platform::GetTickCount();
    CallStartTick = s_CallStartTick;
    m_bCallActive = true;
    m_bRinging = false;
    RaiseKind(kCallActiveKind);
    if (m_bFetchNameAfterConnect.exchange(false)) QueueCommand(new CZorvatExecSyncCommands(BT_MP_ACTION_GETDEVICENAMEANDID));
}

void CBluetoothManagerImpl::OnWaiting() {
    if (m_bFetchNameAfterConnect.exchange(false)) QueueCommand(new CZorvatExecSyncCommands(BT_MP_ACTION_GETDEVICENAMEANDID));
    m_bCallActive = false;
    RaiseKind(kCallOverKind);
    // Still under the lock that OnBluetoothMessage holds, so a command queued just above that asks
    // GetCallerNumber from another thread waits and gets the empty text.
    s_CallNumber.clear();
    s_CallName.clear();
}

void CBluetoothManagerImpl::OnPhoneNumber(const BluetoothMessage& message) {
    s_CallNumber = ReadEightBitText(message);
    // The phone book gives the name once it is built.
    s_CallName.clear();
    RaiseKind(kNumberKind);
}

void CBluetoothManagerImpl::OnDeviceFound(const BluetoothMessage& message) {
    const std::optional<PeerRecord> record = ReadPeerRecord(message);
    if (!record) return;
    // A device reported twice is listed twice; an existing key is kept.
    m_FoundDevices.emplace(s_DeviceCounter, BluetoothDeviceEntry{record->address, record->name});
    // Counts up even when emplace kept an older entry. With keys 0 to 2 in the map and the counter
    // at 3, a new device takes key 3.
    ++s_DeviceCounter;
}

void CBluetoothManagerImpl::QueueDialogSwitch(int32_t dialogId) {
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    const int32_t current = stack ? stack->GetCurrentType() : 0;
    QueueCommand(new ZorvatSwitchDialogCommand(current, dialogId, 0, nullptr, true));
}

// Queued, not shown here, since this runs on the notifier thread with the lock held.
void CBluetoothManagerImpl::QueueFailureBox() {
    upper::MessageBoxRequest request;
    request.mode = 1;
    request.text = LocalisedText(kFailureText);
    request.button = LocalisedText(kOkButtonText);
    QueueCommand(upper::messageBoxRequest.Create(request));
}
