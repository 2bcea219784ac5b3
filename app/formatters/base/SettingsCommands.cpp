#include "app/formatters/base/SettingsCommands.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/settings/CSettingsPage.h"
#include "foundation/settings/SettingsStore.h"

void CSettingsPageValueCmd::Do() {
    RunCaught("CSettingsPageValueCmd", [this] {
        const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        if (!store) return;
        if (const CountedPtr<CSettingsPage> page = store->GetSettingsPage()) {
            static_cast<void>(page->HandleCommand(value_));
        }
        store->QueueUpdateCommands();
    });
    RemoveFromCommandHandler(this);
}

void CRestoreSettingsCmd::Do() {
    RunCaught("CRestoreSettingsCmd", [] {
        if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
            SettingsStore::MarkSettingsChanged();
            store->ApplyDeviceSettings(true);
        }
    });
    RemoveFromCommandHandler(this);
}
