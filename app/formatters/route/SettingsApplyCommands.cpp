/*
 * Applies what was changed in the settings dialogs, either the whole current page or a list of
 * edited rows. Applying a page saves it and marks the settings as changed; if this has just
 * switched the main page's flash value to 1, the POI warner categories are also chosen, stored and
 * handed to the map and the controller. Applying rows works on copies taken when the command is
 * built and then queues the store's update commands.
 */
#include "app/formatters/route/SettingsApplyCommands.h"

#include <algorithm>

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/route/RouteEngine.h"
#include "app/formatters/route/RoutePlanAccess.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/CSettingsPage.h"
#include "foundation/settings/SettingsStore.h"

namespace {

std::wstring FlashValue(SettingsStore& store) {
    std::wstring value;
    // A failed read gives an empty text whatever the call left in value, so it can never pass for
    // the 1 that ApplyPage looks for.
    if (!store.GetString(SettingsStore::kUserSettings, settings_apply::kFlashKey, value)) value.clear();
    return value;
}

// The text forms of categories 15 to 17; empty texts where the list is too short.
std::vector<std::wstring> WarnerCategoryTexts() {
    std::vector<std::wstring> texts(settings_apply::kWarnerCategoryCount);
    const std::vector<GeoResultPtr> categories = CurrentRouteEngine().PoiCategories();
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    // One target serves as the converter from search result to text for all places, and it is made
    // only when there are categories to convert.
    ITargetPtr target = controller && !categories.empty() ? NewTarget() : nullptr;
    if (!target) return texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Places count from 1, so place 15 reads index 14. With 16 categories, places 15 and 16
        // get texts, and 17 ends the loop with its text left empty.
        const size_t place = settings_apply::kFirstWarnerCategory + i;
        if (place > categories.size()) break;
        target->SetSearchResult(categories[place - 1]);
        target->ToString(&texts[i]);
    }
    return texts;
}

void ChooseWarnerCategories(SettingsStore& store) {
    const std::vector<std::wstring> chosen = WarnerCategoryTexts();
    XmlStringList shown;
    static_cast<void>(store.GetStringList(SettingsStore::kUserSettings, settings_apply::kShowPoiKey, shown));
    // The warner categories are merged into the shown ones, so whatever is warned of is also
    // listed as shown, without a second entry for it.
    static_cast<void>(
        store.SetStringList(SettingsStore::kUserSettings, settings_apply::kShowPoiKey, WithChosenAtEnd(shown, chosen)));
    static_cast<void>(store.SetStringList(SettingsStore::kUserSettings, settings_apply::kPoiWarnerKey, chosen));
    static_cast<void>(store.Save());
    // The map and the controller are told only after both lists are stored; earlier they could
    // still meet the old lists.
    if (CountedPtr<CMapControlManager> map = CMapControlManager::GetInstance()) map->ApplyPOIVisibility();
    if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
        static_cast<void>(controller->ApplyPOIWarnerSettings());
    }
}

void ApplyPage() {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    CountedPtr<CSettingsPage> page = store ? store->GetSettingsPage() : nullptr;
    if (!page) return;
    const bool mainPage = page->GetPageType() == settings_apply::kMainPage;
    // The old value has to be read before the page is saved, or the change to 1 could no longer be
    // seen.
    const std::wstring oldFlash = mainPage ? FlashValue(*store) : std::wstring();
    static_cast<void>(page->Save());
    // The next page selection builds a fresh model, and the time format is read again.
    SettingsStore::MarkSettingsChanged();
    store->ResetCachedInt();
    // Only the step to 1 counts: from empty to 1 chooses the categories, while saving the page
    // again with 1 leaves the stored lists alone.
    if (mainPage && FlashValue(*store) == L"1" && oldFlash != L"1") ChooseWarnerCategories(*store);
}

}  // namespace

// Entries keep their order except those also chosen, which move to the end in the order of chosen:
// A, B, C with B, D chosen gives A, C, B, D. Repeats among the other entries stay.
std::vector<std::wstring> WithChosenAtEnd(const std::vector<std::wstring>& entries,
                                          const std::vector<std::wstring>& chosen) {
    std::vector<std::wstring> result;
    result.reserve(entries.size() + chosen.size());
    for (const std::wstring& entry : entries) {
        if (std::find(chosen.begin(), chosen.end(), entry) == chosen.end()) result.push_back(entry);
    }
    result.insert(result.end(), chosen.begin(), chosen.end());
    return result;
}

void CApplySettingsPageCmd::Do() {
    RunCaught("CApplySettingsPageCmd", [] { ApplyPage(); });
    RemoveFromCommandHandler(this);
}

CApplySettingsListCmd::CApplySettingsListCmd(const SettingsRowList& entries) : CGUICommand(0) {
    entries_.reserve(entries.size());
    for (const CountedPtr<CSettingsListEntry>& entry : entries) {
        // Each row object is copied, not just its pointer, so edits made in the dialog before the
        // command runs do not reach it. Empty entries are kept so that the rows keep their
        // positions.
        entries_.push_back(entry ? CountedPtr<CSettingsListEntry>(new CSettingsListEntry(*entry)) : entry);
    }
}

CApplySettingsListCmd::~CApplySettingsListCmd() = default;

void CApplySettingsListCmd::Do() {
    RunCaught("CApplySettingsListCmd", [this] {
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        if (!store) return;
        if (CountedPtr<CSettingsPage> page = store->GetSettingsPage()) static_cast<void>(page->ApplyRows(entries_));
        // The updates are queued after the rows are applied, and also when there is no page to
        // apply them to.
        store->QueueUpdateCommands();
    });
    RemoveFromCommandHandler(this);
}
