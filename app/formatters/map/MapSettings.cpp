/*
 * Reads one boolean user setting and discards whatever a failed read may have left in the output.
 */
#include "app/formatters/map/MapSettings.h"

#include "foundation/settings/SettingsStore.h"

bool UserSettingBool(const wchar_t* key, bool fallback) {
    bool value = fallback;
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store || !store->GetBool(SettingsStore::kUserSettings, key, value)) value = fallback;
    return value;
}
