#include "app/formatters/base/SettingsUpdates.h"

std::unique_ptr<UpdateServiceHandle> SettingsUpdates::MakeHandle() {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return nullptr;
    return std::make_unique<CSettingsStoreHandle>(std::move(store));
}

void SettingsUpdates::Register(const Handle& handle, int list, CBaseFillerCmd* filler) {
    static_cast<void>(handle.GetTarget()->AddUpdateCommand(list, filler));
}

void CSettingsChangedUpdateCmd::Do() {
    TServiceUpdateCmd::Do();
    if (const auto* handle = static_cast<const CSettingsStoreHandle*>(GetServiceHandle())) {
        handle->GetTarget()->QueueUpdateCommands();
    }
}
