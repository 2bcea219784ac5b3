#include "app/formatters/base/CSettingsPageFormatter.h"

#include "foundation/settings/CSettingsPage.h"
#include "foundation/settings/SettingsStore.h"

bool CSettingsPageFormatter::GetData(FormatterRecord& record) {
    auto* out = dynamic_cast<SettingsPageData*>(&record);
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (out == nullptr || !store) return false;
    SettingsPageData& data = *out;
    static_cast<void>(store->SelectSettingsPage(pageType_));
    // A type without a page (6, 7) leaves the rows as they are.
    if (const CountedPtr<CSettingsPage> page = store->GetSettingsPage()) {
        static_cast<void>(page->BuildRows(data.rows));
        data.immediate = page->UpdateRows(data.rows);
    }
    data.parentRefilled = false;
    data.pageChanged = SettingsStore::TakePageRefresh();
    return true;
}
