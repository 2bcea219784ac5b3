#include "app/formatters/base/BluetoothUpdates.h"

#include "gui/framework/CGUICommandHandler.h"

std::unique_ptr<UpdateServiceHandle> BluetoothUpdates::MakeHandle() {
    CountedPtr<BluetoothAccess> access = GetBluetoothAccess();
    if (!access) return nullptr;
    return std::make_unique<BluetoothServiceHandle>(std::move(access));
}

void BluetoothUpdates::Register(const Handle& handle, int kind, CBaseFillerCmd* filler) {
    static_cast<void>(handle.GetTarget()->RegisterUpdateCommand(kind, filler));
}

void CBluetoothIconUpdateCmd::Do() {
    TServiceUpdateCmd::Do();
    if (!IsRegistered()) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(GetFiller());
}
