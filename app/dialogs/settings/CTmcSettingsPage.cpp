/*
 * Builds two single-choice lists, one for the station scan and one for recalculation, and passes
 * the choices on to the traffic manager at different moments. The constructor loads both items
 * from the user settings and remembers the stored scan mode. UpdateRows compares the scan row with
 * that remembered mode, so a change reaches the tuner and the store while the page is still open.
 * The recalculation choice waits for Save, which commits the items, reads the value back and hands
 * it to the manager.
 */
#include "app/dialogs/settings/CTmcSettingsPage.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/dialogs/settings/SettingsItems.h"
#include "app/formatters/status/CoreComponents.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/settings/CSelectEntry.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/SettingsStore.h"

namespace {

constexpr int kTmcUser = SettingsStore::kUserSettings;
constexpr wchar_t kScanKey[] = L"/Settings/TMC/RadioStationScan";
constexpr wchar_t kRecalculationKey[] = L"/Settings/TMC/AutoRecalculation";

// Tuner commands of the scan modes.
constexpr int kSearchStation = 81;
constexpr int kTuneFrequency = 80;
constexpr int kHoldStation = 1;

constexpr int kAutomaticRecalculation = 1;
constexpr int kRecalculationOnRequest = 2;

}  // namespace

CTmcSettingsPage::CTmcSettingsPage() {
    auto scan = std::make_unique<CIntSettingsItem>(GetText(kScanLabel), CEntryRepresentation::kTextList, kTmcUser, kScanKey,
                                                   kScanEntry);
    scan->AddOption(CIntOption(0, GetText(191)));
    scan->AddOption(CIntOption(1, GetText(243)));
    scan->AddOption(CIntOption(2, GetText(242)));
    scan->GetValueHandler().Load();
    // Taken before the unique_ptr is moved into AddItem. UpdateRows turns row indexes into options
    // through this pointer, so the item must live as long as the page.
    scanModes_ = scan.get();
    AddItem(std::move(scan));
    int32_t mode = 0;
    // Reads the raw number instead of the item's selection, so a stored value that matches no
    // option, say 7, is still remembered and any listed mode then counts as a change.
    if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance(); store && store->GetInt(kTmcUser, kScanKey, mode)) {
        currentScanMode_ = mode;
    }

    auto recalculation = std::make_unique<CBoolSettingsItem>(GetText(kRecalculationLabel), CEntryRepresentation::kTextList,
                                                             kTmcUser, kRecalculationKey, kRecalculationEntry);
    recalculation->AddOption(CBoolOption(true, GetText(191)));
    recalculation->AddOption(CBoolOption(false, GetText(225)));
    recalculation->GetValueHandler().Load();
    AddItem(std::move(recalculation));
}

bool CTmcSettingsPage::UpdateRows(SettingsRowList& rows) {
    const std::wstring label = GetText(kScanLabel);
    for (const CountedPtr<CSettingsListEntry>& row : rows) {
        if (!row || GUIStringToWString(row->GetLabel()) != label) continue;
        const CSelectEntry* entry = row->GetSelectEntry().Get();
        // This kind check is what makes the static_cast below valid.
        if (entry == nullptr || entry->GetKind() != CSelectEntry::kSingle) continue;
        CIntOption option(0, {});
        if (!scanModes_->GetOption(static_cast<const CSingleSelectEntry*>(entry)->GetIndex(), option)) continue;
        // Refreshing the rows with mode 1 still chosen sends nothing; going from 1 to 2 sends one
        // command and writes once.
        if (currentScanMode_ && *currentScanMode_ == option.value) continue;
        currentScanMode_ = option.value;
        ApplyScanMode(option.value);
        if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) store->SetInt(kTmcUser, kScanKey, option.value);
    }
    return true;
}

void CTmcSettingsPage::ApplyScanMode(int mode) {
    const quor::IntfPtr<ITMCManager> manager = CurrentTmcManager();
    if (!manager) return;
    if (mode == 0) {
        static_cast<void>(manager->ControlTuner(kSearchStation, 1, -1));
        return;
    }
    if (mode != 1 && mode != 2) return;
    // Modes 1 and 2 start from what the tuner reports at this moment: 1 passes on its frequency, 2
    // its piCode.
    int32_t frequency = 0;
    int32_t quality = 0;
    std::wstring name;
    int32_t piCode = 0;
    manager->GetTunerInfo(frequency, quality, name, piCode);
    if (mode == 1) {
        static_cast<void>(manager->ControlTuner(kTuneFrequency, 1, frequency));
    } else {
        static_cast<void>(manager->ControlTuner(kHoldStation, 0, piCode));
    }
}

bool CTmcSettingsPage::Save() {
    if (!IsDirty()) return true;
    CommitItems();
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    // Read from the store, not from the item, hence after CommitItems. A missing store or an
    // unreadable setting counts as automatic.
    bool automatic = true;
    if (store && !store->GetBool(kTmcUser, kRecalculationKey, automatic)) automatic = true;
    if (const quor::IntfPtr<ITMCManager> manager = CurrentTmcManager()) {
        manager->SetRecalculationMode(automatic ? kAutomaticRecalculation : kRecalculationOnRequest);
    }
    if (store) store->Save();
    return true;
}
