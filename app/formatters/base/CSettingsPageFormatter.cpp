#include "app/formatters/base/CSettingsPageFormatter.h"

#include "foundation/settings/CSettingsPage.h"
#include "foundation/settings/SettingsStore.h"

bool FillSettingsPageRecord(int pageType, SettingsPageData& data) {
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return false;
    static_cast<void>(store->SelectSettingsPage(pageType));
    // A type without a page (6, 7) leaves the rows as they are.
    if (const CountedPtr<CSettingsPage> page = store->GetSettingsPage()) {
        static_cast<void>(page->BuildRows(data.rows));
        data.immediate = page->UpdateRows(data.rows);
    }
    data.parentRefilled = false;
    return true;
}

bool CSettingsPageFormatter::GetData(FormatterRecord& record) {
    auto* out = dynamic_cast<SettingsPageData*>(&record);
    if (out == nullptr || !FillSettingsPageRecord(pageType_, *out)) return false;
    out->pageChanged = SettingsStore::TakePageRefresh();
    return true;
}
