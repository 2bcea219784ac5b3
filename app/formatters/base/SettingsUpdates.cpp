#include "app/formatters/base/SettingsUpdates.h"

void CSettingsChangedUpdateCmd::Do() {
    TServiceUpdateCmd::Do();
    if (const auto* handle = static_cast<const CSettingsStoreHandle*>(GetServiceHandle())) {
        handle->GetTarget()->QueueUpdateCommands();
    }
}
