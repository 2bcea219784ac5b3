#include "foundation/settings/SettingsStoreHost.h"

#include <utility>

#include "foundation/settings/CSettingsPage.h"

void SettingsStore::Host::SetPageCreator(int type, PageCreator creator) {
    if (creator) {
        creators_[type] = std::move(creator);
    } else {
        creators_.erase(type);
    }
}

CountedPtr<CSettingsPage> SettingsStore::Host::CreateSettingsPage(int type) {
    const auto found = creators_.find(type);
    return found != creators_.end() ? found->second() : CountedPtr<CSettingsPage>();
}
