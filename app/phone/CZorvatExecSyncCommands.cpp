/*
 * Turns an action code into one call on the Bluetooth manager. Do calls Run, which picks the
 * operation and passes on its result, then logs a failure, frees the address and takes the command
 * out of the handler. A failure is only logged, so whoever queued the command learns nothing of
 * it.
 */
#include "app/phone/CZorvatExecSyncCommands.h"

#include "app/phone/CBluetoothManagerImpl.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "libs/hwabstraction/BluetoothCodes.h"

// No address is set here, so a command built this way with the connect action fails in Run.
CZorvatExecSyncCommands::CZorvatExecSyncCommands(int action) : m_Action(action) {}

CZorvatExecSyncCommands::CZorvatExecSyncCommands(int action, const BluetoothAddress& address, bool remember)
    : m_Action(action), m_pAddress(std::make_unique<BluetoothAddress>(address)), m_Remember(remember) {}

CZorvatExecSyncCommands::~CZorvatExecSyncCommands() = default;

bool CZorvatExecSyncCommands::Run() {
    CountedPtr<CBluetoothManagerImpl> manager = CBluetoothManagerImpl::GetInstance();
    // Without a manager the command counts as failed, and Do logs it like a refused operation.
    if (!manager) return false;
    switch (static_cast<uint32_t>(m_Action)) {
        case BT_MP_ACTION_ENDCALL: return manager->EndCall();
        case BT_MP_ACTION_ACCEPTCALL: return manager->AcceptCall();
        case BT_MP_ACTION_REJECTCALL: return manager->RejectCall();
        case BT_MP_ACTION_AUDIOCONNECT: return manager->AudioConnect();
        case BT_MP_ACTION_AUDIODISCONNECT: return manager->AudioDisconnect();
        // Without an address there is nothing to connect to.
        case BT_MP_ACTION_CONNECTTOMP: return m_pAddress && manager->ConnectToMP(*m_pAddress, m_Remember);
        case BT_MP_ACTION_DISCONNECTFROMMP: return manager->DisconnectFromMP();
        case BT_MP_ACTION_GETTELEINFOS: return manager->GetTeleInfo();
        case BT_MP_ACTION_CANCELTELEINFOS: return manager->CancelTeleInfo();
        case BT_MP_ACTION_GETPREFERENCE: return manager->GetPreference();
        case BT_MP_ACTION_CANCELCONNECTION: return manager->CancelConnection();
        case BT_MP_ACTION_SETDEVICENAME: return manager->SetDeviceName();
        // The connection attempt is ended only once the name and id request has succeeded; on
        // failure it is left as it was.
        case BT_MP_ACTION_GETDEVICENAMEANDID:
            if (!manager->GetDeviceNameAndID()) return false;
            manager->EndConnectionAttempt();
            return true;
        case BT_MP_ACTION_SEARCHDEVICE: return manager->SearchDevice();
        case BT_MP_ACTION_CANCELSEARCH: return manager->CancelSearch();
        case BT_MP_ACTION_GETBTVERSION: return manager->GetBTVersion();
        case BT_MP_ACTION_RESET: return manager->Reset();
        default: return false;
    }
}

void CZorvatExecSyncCommands::Do() {
    if (!Run()) {
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ", CGUIString("CZorvatExecSyncCommands::Do: The SyncCommand was not successfull\n")));
    }
    // GetAddress returns null from here on, so a pointer taken from it earlier must not be used
    // after Do.
    m_pAddress.reset();
    // Comes last: no member is touched once the handler has been told to let go of the command.
    RemoveFromCommandHandler(this);
}
