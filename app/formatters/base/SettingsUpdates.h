#pragma once
// The update commands on the settings store's lists: list 1 runs when settings change,
// list 2 when traffic data changes (the store queues a command of list 2 at registration).
#include <memory>

#include "app/formatters/base/RelayServiceHandle.h"
#include "app/formatters/base/TServiceUpdateCmd.h"
#include "foundation/settings/SettingsStore.h"

using CSettingsStoreHandle = RelayServiceHandle<SettingsStore, &SettingsStore::RemoveUpdateCommand>;

using SettingsUpdates = ServiceKind<SettingsStore, CSettingsStoreHandle, &SettingsStore::GetInstance,
                                    &SettingsStore::AddUpdateCommand>;

// Registers on list 1 and then, at every run, has every filler of list 1 run at once.
class CSettingsChangedUpdateCmd final : public TServiceUpdateCmd<SettingsUpdates, 1> {
public:
    using TServiceUpdateCmd::TServiceUpdateCmd;
    void Do() override;
};

class CSettingsPageUpdateCmd final : public TServiceUpdateCmd<SettingsUpdates, 2> {
public:
    using TServiceUpdateCmd::TServiceUpdateCmd;
};
