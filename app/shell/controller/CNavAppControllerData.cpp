// Loading the user's navigation data when a map has been opened and saving it when the
// map closes; the favourite POIs and the POI warner's settings.
#include <cwchar>

#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/controller/TargetText.h"
#include "app/shell/controller/MapBounds.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/settings/SettingsStore.h"

namespace {

constexpr const wchar_t* kGpsPositionFormat = L"%f|%f";

// The address elements of the texts that parse, each looked up with the verify flag.
std::vector<GeoResultPtr> ElementsOfTexts(const XmlStringList& texts, const ITargetPtr& scratch, bool verify) {
    std::vector<GeoResultPtr> elements;
    if (!scratch) return elements;
    for (const std::wstring& text : texts) {
        // One scratch target is refilled for each text. A text that does not parse or yields no
        // element is skipped, so the result keeps the order but can be shorter than the list.
        if (!scratch->FromString(text)) continue;
        if (GeoResultPtr element = scratch->GetSearchResult(verify)) elements.push_back(element);
    }
    return elements;
}

// A folder and a file name that both may bring the separator.
std::wstring JoinPath(const std::wstring& folder, const wchar_t* name) {
    // "data\" and "\file" give "data\file" instead of a doubled separator. None is added when both
    // lack it, so one of the two must bring it.
    if (!folder.empty() && folder.back() == L'\\' && name[0] == L'\\') return folder + (name + 1);
    return folder + name;
}

}  // namespace

std::wstring CNavAppController::UserDataPath() {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    return store ? store->GetUserSettingsPath() : std::wstring();
}

// The list is emptied first, the lookups run without the lock, and the result is moved in at the
// end. Until then GetFavoritePOIs returns false. The result is true even when no favourite was
// found.
bool CNavAppController::LoadFavoritePOIs() {
    XmlStringList texts;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        store->GetStringList(SettingsStore::kUserSettings, kFavoritePoisKey, texts);
    }
    {
        RecursiveLockGuard guard(targetLock_);
        favoritePois_.clear();
    }
    std::vector<GeoResultPtr> pois = ElementsOfTexts(texts, core_->CreateTarget(), true);
    RecursiveLockGuard guard(targetLock_);
    favoritePois_ = std::move(pois);
    return true;
}

// Hands out a copy made under the lock. On an empty list out keeps its previous content.
bool CNavAppController::GetFavoritePOIs(std::vector<GeoResultPtr>& out) {
    RecursiveLockGuard guard(targetLock_);
    if (favoritePois_.empty()) return false;
    out = favoritePois_;
    return true;
}

bool CNavAppController::ApplyPOIWarnerSettings() {
    core_->SetPoiWarnerVoiceWarnings(true);
    core_->SetPoiWarnerDemoMode(true);
    core_->SetPoiWarnerProcessTMC(false);
    {
        RecursiveLockGuard guard(targetLock_);
        poiWarnerCategories_.clear();
    }
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    // Without a current position the warnings are neither switched on nor off here. With a
    // position but no store they are switched off.
    if (core_->HasCurrentPosition()) {
        bool flash = false;
        if (store) store->GetBool(SettingsStore::kUserSettings, kPoiWarnerFlashKey, flash);
        core_->EnablePoiWarnings(flash);
    }
    XmlStringList texts;
    if (store) store->GetStringList(SettingsStore::kUserSettings, kPoiWarnerKey, texts);
    std::vector<GeoResultPtr> categories = ElementsOfTexts(texts, core_->CreateTarget(), false);
    {
        RecursiveLockGuard guard(targetLock_);
        // Copied rather than moved, because the same list goes to the core below, after the lock
        // has been released.
        poiWarnerCategories_ = categories;
    }
    core_->SetPoiWarnCategories(categories);
    return true;
}

// Reads settings and files without holding targetLock_ and takes the lock just to publish each
// result. SaveNavigationData is the counterpart that empties these members again.
void CNavAppController::LoadNavigationData() {
    bool firstLoad = false;
    {
        // Test and set share one lock, so two calls cannot both count as the first. Saving does
        // not reset the flag, so reopening a map counts as a later load.
        RecursiveLockGuard guard(targetLock_);
        firstLoad = !navigationDataLoadedOnce_;
        navigationDataLoadedOnce_ = true;
    }
    // The first load leaves the category file as it is. Later loads set it anew, because the map
    // kind may have changed: kind 1 gets its own file, any other kind a null name.
    if (!firstLoad) {
        if (core_->GetMapKind() == 1) {
            const std::wstring file = core_->GetApplicationFolder() + kUsPoiCategoryFile;
            core_->SetPoiCategoryFile(file.c_str());
        } else {
            core_->SetPoiCategoryFile(nullptr);
        }
    }
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    std::wstring text;

    if (store && store->GetString(SettingsStore::kUserData, kLastTargetKey, text) && !text.empty()) {
        ITargetPtr last = ParseTarget(text);
        // A text that parses into an invalid target clears the last target instead of storing it.
        if (last && !last->IsValid()) last = nullptr;
        RecursiveLockGuard guard(targetLock_);
        lastTarget_ = last;
    }

    const std::wstring userData = UserDataPath();
    // Both storages are loaded before they are published, so other threads do not meet a
    // half-filled one.
    ITargetStoragePtr recent = core_->CreateTargetStorage(JoinPath(userData, kRecentStorageFile));
    ITargetStoragePtr favorites = core_->CreateTargetStorage(JoinPath(userData, kFavoritesStorageFile));
    if (recent) static_cast<void>(recent->Load());
    if (favorites) static_cast<void>(favorites->Load());
    {
        RecursiveLockGuard guard(targetLock_);
        recentTargets_ = recent;
        favorites_ = favorites;
    }

    bool developerMode = false;
    if (store) store->GetBool(SettingsStore::kApplicationSettings, kDevModeKey, developerMode);
    developerMode_ = developerMode;

    // Cleared so that the text of the previous key cannot be taken for this one.
    text.clear();
    if (store && store->GetString(SettingsStore::kUserSettings, kHomeTargetKey, text) && !text.empty()) {
        ITargetPtr home = ParseTarget(text);
        RecursiveLockGuard guard(targetLock_);
        homeTarget_ = home;
    }

    text.clear();
    if (store && store->GetString(SettingsStore::kUserData, kLastGpsPositionKey, text) && !text.empty()) {
        float longitude = 0.0f;
        float latitude = 0.0f;
        // "8.4|49.0" gives longitude 8.4 and latitude 49.0, while "8.4" alone yields one value and
        // is ignored. A position outside the opened map's bounds is dropped too.
        if (std::swscanf(text.c_str(), kGpsPositionFormat, &longitude, &latitude) == 2 &&
            IsInsideMapBounds(core_->GetMapBounds(), longitude, latitude)) {
            lastGpsLongitude_ = longitude;
            lastGpsLatitude_ = latitude;
        }
    }

    IRouteStoragePtr routes = core_->CreateRouteStorage(JoinPath(userData, kRoutesFolder));
    {
        RecursiveLockGuard guard(targetLock_);
        routeStorage_ = routes;
    }
    LoadFavoritePOIs();
    if (upper::searchManagerSetStartReference.IsFilled()) upper::searchManagerSetStartReference.Call(0, std::wstring());
    LoadCountryFederalState();
}

// The members are taken over under the lock and written after its release, so file access does not
// block other threads. A second call finds them empty and saves nothing.
void CNavAppController::SaveNavigationData() {
    ITargetPtr last;
    ITargetPtr home;
    ITargetStoragePtr recent;
    ITargetStoragePtr favorites;
    {
        RecursiveLockGuard guard(targetLock_);
        last = std::move(lastTarget_);
        lastTarget_ = nullptr;
        home = std::move(homeTarget_);
        homeTarget_ = nullptr;
        recent = std::move(recentTargets_);
        recentTargets_ = nullptr;
        favorites = std::move(favorites_);
        favorites_ = nullptr;
        routeStorage_ = nullptr;
        favoritePois_.clear();
    }
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    // With no last target the stored text is left as it was. The home target below is treated the
    // same way.
    if (last && store) store->SetString(SettingsStore::kUserData, kLastTargetKey, TargetText(last));
    if (recent) static_cast<void>(recent->Save(false));
    if (favorites) static_cast<void>(favorites->Save(false));
    if (home && store) store->SetString(SettingsStore::kUserSettings, kHomeTargetKey, TargetText(home));
    const float longitude = lastGpsLongitude_;
    const float latitude = lastGpsLatitude_;
    // The pair 0 and 0 stands for no position. One value other than zero is enough, so longitude 0
    // with latitude 51.5 is saved.
    if (longitude != 0.0f || latitude != 0.0f) {
        wchar_t position[64];
        // Uses the same format that LoadNavigationData scans, so the two must change together. The
        // buffer has ample room: "-179.123456|-89.123456" takes 22 characters.
        std::swprintf(position, sizeof position / sizeof position[0], kGpsPositionFormat, static_cast<double>(longitude),
                      static_cast<double>(latitude));
        if (store) store->SetString(SettingsStore::kUserData, kLastGpsPositionKey, position);
        // Back to the no-position state, so a position from this map is not saved again after the
        // next one closes.
        lastGpsLongitude_ = 0.0f;
        lastGpsLatitude_ = 0.0f;
    }
}
