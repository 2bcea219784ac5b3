/*
 * Runs each phone operation as a blocking exchange: PrepareWait names the awaited action, the flat
 * function posts it, and WaitForActionResult sleeps until OnActionNotify, on the notifier thread,
 * hands over the matching result or the time is up. Both threads meet in m_Lock, which is free
 * during the sleep; an operation started with the lock held would shut out the message it waits
 * for. The same lock guards the command lists, the found devices and the call texts, while simple
 * flags are atomics. The singleton has its own mutex, and ShutDown disconnects the link before it
 * releases the manager.
 */
#include "app/phone/CBluetoothManagerImpl.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <utility>

#include "app/controls/phone/CallStartTick.h"
#include "app/dialogs/DialString.h"
#include "app/phone/PeerRecords.h"
#include "libs/hwabstraction/BluetoothMessage.h"
#include "app/phone/CZorvatExecSyncCommands.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "gui/framework/CGUICommandHandler.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "platform/time/Clock.h"

namespace {

// The singleton and the shut-down flag; asked from the GUI thread and the link's thread.
std::mutex gInstanceMutex;
CountedPtr<CBluetoothManagerImpl> gInstance;
// Needed besides an empty gInstance: without it a late GetInstance would build a second manager
// after shut-down.
bool gShutDown = false;

constexpr int kSearchedKindsFrom = 1;
constexpr int kDeviceListKind = 10;
constexpr int kAcceptedCall = 0;
constexpr int kPlacedCall = 1;

}  // namespace

std::wstring CBluetoothManagerImpl::s_CallNumber;
std::wstring CBluetoothManagerImpl::s_CallName;
std::wstring CBluetoothManagerImpl::s_NumberName;
uint32_t CBluetoothManagerImpl::s_CallStartTick = 0;
int CBluetoothManagerImpl::s_AudioRequest = 0;
bool CBluetoothManagerImpl::s_AutoReconnect = false;
int CBluetoothManagerImpl::s_DeviceCounter = 0;

CountedPtr<CBluetoothManagerImpl> CBluetoothManagerImpl::GetInstance() {
    std::lock_guard<std::mutex> guard(gInstanceMutex);
    if (gShutDown) return {};
    if (!gInstance) gInstance = CountedPtr<CBluetoothManagerImpl>(new CBluetoothManagerImpl());
    return gInstance;
}

void CBluetoothManagerImpl::ReleaseInstance() {
    CountedPtr<CBluetoothManagerImpl> last;
    {
        std::lock_guard<std::mutex> guard(gInstanceMutex);
        gShutDown = true;
        last = std::move(gInstance);
    }
    // Destroyed here, outside the singleton's lock, when nobody else holds it.
}

void CBluetoothManagerImpl::ShutDown() {
    CountedPtr<CBluetoothManagerImpl> manager;
    {
        std::lock_guard<std::mutex> guard(gInstanceMutex);
        if (gShutDown) return;
        // Copied, not moved: gInstance still answers GetInstance during the disconnect, and this
        // pointer keeps the object alive until its lists are cleared.
        manager = gInstance;
    }
    // First, so that no message arrives while the manager goes.
    if (manager) static_cast<void>(hwzorvat::Disconnect(manager.Get()));
    ReleaseInstance();
    if (CountedPtr<CFillerUpdateRegistry> registry = CFillerUpdateRegistry::GetInstance()) {
        static_cast<void>(registry->UnregisterAll());
    }
    // The registry's handles may keep the manager a while; it queues nothing any more.
    if (manager) {
        ScopedLock lock(*manager);
        for (auto& list : manager->m_UpdateCommands) list.clear();
    }
}

void CBluetoothManagerImpl::ResetForTesting() {
    CountedPtr<CBluetoothManagerImpl> last;
    {
        std::lock_guard<std::mutex> guard(gInstanceMutex);
        gShutDown = false;
        last = std::move(gInstance);
    }
    if (last) static_cast<void>(hwzorvat::Disconnect(last.Get()));
    // These are static and would outlive the manager. s_CallStartTick needs no reset, because the
    // next constructor sets it.
    s_CallNumber.clear();
    s_CallName.clear();
    s_NumberName.clear();
    s_AudioRequest = 0;
    s_AutoReconnect = false;
    s_DeviceCounter = 0;
}

CBluetoothManagerImpl::CBluetoothManagerImpl() {
    s_CallStartTick = platform::GetTickCount();
    CallStartTick = s_CallStartTick;
}

// Defined here because the header only declares BluetoothMessage, and the unique_ptr member needs
// the full type to delete it.
CBluetoothManagerImpl::~CBluetoothManagerImpl() = default;

// Must run before the request is posted. Run afterwards, it could wipe out a result that came
// quickly, and the operation would wait in vain until the deadline.
void CBluetoothManagerImpl::PrepareWait(uint32_t action) {
    ScopedLock lock(*this);
    m_ResultEvent.Reset();
    m_pPendingResult.reset();
    m_AwaitedAction = action;
}

bool CBluetoothManagerImpl::WaitForActionResult(uint32_t action) {
    // Fixed once, so results of other actions do not lengthen the wait. Started at 10000, the
    // deadline is 14000; another action's result at 11500 leaves 2500 ms.
    const uint64_t deadline = platform::MonotonicMs() + kResultTimeoutMs;
    for (;;) {
        const uint64_t now = platform::MonotonicMs();
        // Zero instead of a wrapped unsigned difference once the deadline has passed; the event is
        // then not looked at and the operation counts as timed out.
        const uint32_t remaining = now < deadline ? static_cast<uint32_t>(deadline - now) : 0;
        const bool signalled = remaining > 0 && platform::WaitForSingleObject(&m_ResultEvent, remaining) ==
                                                    platform::kWaitObject0;
        // Taken only after the wait, so the notifier thread can enter meanwhile. OnActionNotify
        // stores the result and sets the event under the same lock, so no result can slip in
        // between the check and the reset below.
        ScopedLock lock(*this);
        if (!signalled) {
            // Left signalled, as an operation that does not reset it expects.
            m_ResultEvent.Set();
            m_pPendingResult.reset();
            m_AwaitedAction = 0;
            return false;
        }
        std::unique_ptr<BluetoothMessage> result = std::move(m_pPendingResult);
        if (result && result->action == action) {
            m_AwaitedAction = 0;
            const std::optional<uint8_t> status = ReadResultStatus(*result);
            return status && *status == 0;
        }
        // Another action's result: OnActionNotify has handled it; wait on for ours.
        m_ResultEvent.Reset();
    }
}

// Runs post on the calling thread without the lock. There is one event and one awaited action, so
// operations must not overlap, and none may start on the notifier thread, which has to deliver the
// result. With refreshBeforeWait the operation's own result message already leads to a preference
// request; otherwise the flag is left to the caller.
template <class Post>
bool CBluetoothManagerImpl::RunAction(uint32_t action, Post post, bool refreshBeforeWait) {
    PrepareWait(action);
    post();
    if (refreshBeforeWait) m_bRefreshPending = true;
    return WaitForActionResult(action);
}

bool CBluetoothManagerImpl::EndCall() { return RunAction(BT_MP_ACTION_ENDCALL, [] { hwzorvat::EndCall(); }, false); }

bool CBluetoothManagerImpl::RejectCall() {
    return RunAction(BT_MP_ACTION_REJECTCALL, [] { hwzorvat::RejectCall(); }, false);
}

bool CBluetoothManagerImpl::AcceptCall() {
    AddRecentCall(kAcceptedCall);
    return RunAction(BT_MP_ACTION_ACCEPTCALL, [] { hwzorvat::AcceptCall(); }, false);
}

// Null, or a number that ToDialString refuses, returns false before anything is posted. The lambda
// may refer to dial, since RunAction runs it before returning and dial lives until then.
bool CBluetoothManagerImpl::PlaceCall(const char* number, unsigned length) {
    if (number == nullptr) return false;
    const std::optional<std::string> dial = ToDialString(std::string_view(number, length));
    if (!dial) return false;
    AddRecentCall(kPlacedCall);
    return RunAction(
        BT_MP_ACTION_PLACECALL, [&dial] { hwzorvat::PlaceCall(dial->data(), static_cast<unsigned>(dial->size())); },
        false);
}

bool CBluetoothManagerImpl::AudioConnect() {
    return RunAction(BT_MP_ACTION_AUDIOCONNECT, [] { hwzorvat::AudioConnect(); }, false);
}

bool CBluetoothManagerImpl::AudioDisconnect() {
    return RunAction(BT_MP_ACTION_AUDIODISCONNECT, [] { hwzorvat::AudioDisconnect(); }, false);
}

bool CBluetoothManagerImpl::SetDeviceName() {
    return RunAction(BT_MP_ACTION_SETDEVICENAME, [] { hwzorvat::SetDeviceName(); }, false);
}

// When this returns true, OnNameAndIdResult has already run on the notifier thread, so a readable
// record is in m_ConnectedDevice.
bool CBluetoothManagerImpl::GetDeviceNameAndID() {
    return RunAction(BT_MP_ACTION_GETDEVICENAMEANDID, [] { hwzorvat::GetDeviceNameAndID(); }, false);
}

bool CBluetoothManagerImpl::GetBTVersion() {
    return RunAction(BT_MP_ACTION_GETBTVERSION, [] { hwzorvat::GetBTVersion(); }, false);
}

bool CBluetoothManagerImpl::GetPreference() {
    return RunAction(BT_MP_ACTION_GETPREFERENCE, [] { hwzorvat::GetPreference(); }, false);
}

bool CBluetoothManagerImpl::DelLinkKey(const BluetoothAddress& address) {
    return RunAction(BT_MP_ACTION_DELLINKKEY, [&address] { hwzorvat::DelLinkKey(address.data()); }, false);
}

bool CBluetoothManagerImpl::InputPIN(const char* pin, unsigned length) {
    return RunAction(BT_MP_ACTION_INPUTPINCODE, [pin, length] { hwzorvat::InputPIN(pin, length); }, false);
}

bool CBluetoothManagerImpl::CancelTeleInfo() {
    return RunAction(BT_MP_ACTION_CANCELTELEINFOS, [] { hwzorvat::CancelTeleInfo(); }, true);
}

bool CBluetoothManagerImpl::DisconnectFromMP() {
    return RunAction(BT_MP_ACTION_DISCONNECTFROMMP, [] { hwzorvat::DisconnectFromMP(); }, true);
}

bool CBluetoothManagerImpl::GetTeleInfo() {
    return RunAction(BT_MP_ACTION_GETTELEINFOS, [] { hwzorvat::GetTeleInfo(); }, true);
}

bool CBluetoothManagerImpl::Reset() { return RunAction(BT_MP_ACTION_RESET, [] { hwzorvat::Reset(); }, true); }

bool CBluetoothManagerImpl::CancelConnection() {
    return RunAction(BT_MP_ACTION_CANCELCONNECTION, [] { hwzorvat::CancelConnection(); }, true);
}

// True means that the action's result had status 0. The devices come as separate messages to
// OnDeviceFound, and earlier finds stay in the map until ClearFoundDevices.
bool CBluetoothManagerImpl::SearchDevice() {
    return RunAction(BT_MP_ACTION_SEARCHDEVICE, [] { hwzorvat::SearchDevice(); }, true);
}

bool CBluetoothManagerImpl::CancelSearch() {
    return RunAction(BT_MP_ACTION_CANCELSEARCH, [] { hwzorvat::CancelSearch(); }, true);
}

bool CBluetoothManagerImpl::SetMode(int mode) {
    const bool ok =
        RunAction(BT_MP_ACTION_SETMODE, [mode] { hwzorvat::SetMode(static_cast<uint8_t>(mode & 0xff)); }, false);
    // Set after the wait, even on failure, so the result message of this action does not by itself
    // ask for the preference; the next message does.
    m_bRefreshPending = true;
    return ok;
}

bool CBluetoothManagerImpl::ConnectToMP(const BluetoothAddress& address, bool remember) {
    const bool ok = RunAction(BT_MP_ACTION_CONNECTTOMP, [&address] { hwzorvat::ConnectToMP(address.data()); }, false);
    m_bRefreshPending = true;
    if (ok) {
        // Read by EndConnectionAttempt, which shows the connected dialog if it is set. A failed
        // attempt leaves both flags alone.
        m_bUserConnect = remember;
        m_bConnected = true;
    }
    return ok;
}

// The recent-calls store records the call here once it is built.
void CBluetoothManagerImpl::AddRecentCall(int /*type*/) {}

bool CBluetoothManagerImpl::RegisterUpdateCommand(int kind, CGUICommand* command) {
    // Accepts kinds 0 to 19 and does not look for duplicates: the same command registered twice
    // for kind 12 is queued twice, and for kind 10 not at all.
    if (command == nullptr || kind < 0 || kind >= kUpdateKinds) return false;
    ScopedLock lock(*this);
    m_UpdateCommands[static_cast<size_t>(kind)].push_back(command);
    return true;
}

bool CBluetoothManagerImpl::UnregisterUpdateCommand(CGUICommand* command) {
    ScopedLock lock(*this);
    // Kind 0 is never raised, and a command there is left alone.
    for (int kind = kSearchedKindsFrom; kind < kUpdateKinds; ++kind) {
        auto& list = m_UpdateCommands[static_cast<size_t>(kind)];
        const auto found = std::find(list.begin(), list.end(), command);
        if (found != list.end()) {
            // Removes one entry, the first one in the lowest kind that has it. A command
            // registered several times needs as many calls, and it is not deleted here.
            list.erase(found);
            return true;
        }
    }
    return false;
}

// Expects a kind from 0 to 19, as it does not check. The lock also keeps UnregisterUpdateCommand
// on another thread from changing the list during the loop.
void CBluetoothManagerImpl::RaiseKind(int kind) {
    ScopedLock lock(*this);
    const auto& list = m_UpdateCommands[static_cast<size_t>(kind)];
    // The device list follows one search dialog only.
    if (kind == kDeviceListKind && list.size() != 1) return;
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler == nullptr) return;
    for (CGUICommand* command : list) static_cast<void>(handler->AddCommand(command));
}

void CBluetoothManagerImpl::QueuePreferenceRefresh() {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler == nullptr) return;
    static_cast<void>(handler->AddCommand(new CZorvatExecSyncCommands(BT_MP_ACTION_GETPREFERENCE)));
}

std::map<int32_t, BluetoothDeviceEntry>& CBluetoothManagerImpl::GetFoundDevices(
    std::map<int32_t, BluetoothDeviceEntry>& out) {
    m_Lock.Enter();
    ++m_LockCount;
    out = m_FoundDevices;
    return out;
}

void CBluetoothManagerImpl::Unlock() {
    --m_LockCount;
    m_Lock.Leave();
}

void CBluetoothManagerImpl::ClearFoundDevices() {
    ScopedLock lock(*this);
    m_FoundDevices.clear();
    // Reset together with the map: OnDeviceFound keeps existing keys, so a counter back at 0
    // beside old entries 0 to 2 would lose the next three devices.
    s_DeviceCounter = 0;
}

std::map<int32_t, BluetoothDevice> CBluetoothManagerImpl::GetDevices() {
    std::map<int32_t, BluetoothDevice> devices;
    FoundDevicesLock found(*this);
    for (const auto& [key, entry] : found.Devices()) devices[key] = BluetoothDevice{entry.name, entry.address};
    return devices;
}

int CBluetoothManagerImpl::GetStatusIcon() {
    if (!hwzorvat::IsBluetoothRunning()) return 0;
    // The order decides: a call with audio on the device gives 5 whatever the flag. Otherwise flag
    // set and connected is 1, flag set alone 2, connected alone 3, neither 4.
    if (m_bCallActive && m_bAudioOnDevice) return 5;
    if (m_bPreferenceFlag) return m_bConnected ? 1 : 2;
    return m_bConnected ? 3 : 4;
}

bool CBluetoothManagerImpl::GetConnectedDevice(BluetoothDeviceEntry& out) {
    ScopedLock lock(*this);
    out = m_ConnectedDevice;
    // Also true before a phone is known; the entry then has an empty name and a zero address.
    return true;
}

std::wstring CBluetoothManagerImpl::GetConnectedDeviceName() {
    ScopedLock lock(*this);
    return m_ConnectedDevice.name;
}

void CBluetoothManagerImpl::SetConnectedDevice(const std::wstring& name, const BluetoothAddress& address) {
    ScopedLock lock(*this);
    m_ConnectedDevice.name = name;
    m_ConnectedDevice.address = address;
}

// The phone book answers the name once it is built.
void CBluetoothManagerImpl::SetCallNumber(const std::wstring& number) {
    ScopedLock lock(*this);
    s_CallNumber = number;
    s_NumberName.clear();
}

void CBluetoothManagerImpl::SetCallName(const std::wstring& name) {
    ScopedLock lock(*this);
    s_CallName = name;
}

void CBluetoothManagerImpl::SetAudioRequest(int request) {
    ScopedLock lock(*this);
    s_AudioRequest = request;
}

void CBluetoothManagerImpl::SetAutoReconnect(bool reconnect) {
    ScopedLock lock(*this);
    s_AutoReconnect = reconnect;
}

void CBluetoothManagerImpl::SetReconnectAfterTransfer(bool reconnect) {
    ScopedLock lock(*this);
    m_bReconnectAfterTransfer = reconnect;
}

uint32_t CBluetoothManagerImpl::GetCallStartTick() {
    ScopedLock lock(*this);
    return s_CallStartTick;
}

std::wstring CBluetoothManagerImpl::GetCallerNumber() {
    ScopedLock lock(*this);
    return s_CallNumber;
}

std::wstring CBluetoothManagerImpl::GetCallerName() {
    ScopedLock lock(*this);
    return s_CallName;
}

CGUICommand* CBluetoothManagerImpl::MakeExecSyncCommand(int action) { return new CZorvatExecSyncCommands(action); }

CGUICommand* CBluetoothManagerImpl::MakeExecSyncAddressCommand(int action, const BluetoothAddress& address,
                                                                bool remember) {
    return new CZorvatExecSyncCommands(action, address, remember);
}

// The stop command comes with the Bluetooth on/off commands.
CGUICommand* CBluetoothManagerImpl::MakeRealStopCommand(int /*mode*/) { return nullptr; }
