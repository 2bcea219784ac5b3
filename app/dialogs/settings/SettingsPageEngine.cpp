/*
 * Puts speech, map, search, device and controller functions behind one interface for the settings
 * pages. The program engine keeps no state: it looks up the component on each call, and where that
 * lookup gives a null pointer it returns an empty result or does nothing.
 * CurrentSettingsPageEngine hands out the override if one is set, otherwise the program engine, so
 * callers should ask for it anew instead of keeping the reference.
 */
#include "app/dialogs/settings/SettingsPageEngine.h"

#include <atomic>

#include "app/formatters/map/MapScreenEngine.h"
#include "app/formatters/search/SearchComponent.h"
#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/target/PoiIcon.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/render/mapcontrol/SearchResultIterator.h"
#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "search/categorysearch/PoiCategoryNameSearch.h"
#include "search/facade/AddressSearch.h"
#include "search/results/GeoPoiResult.h"

namespace {

// Category level of the icons the settings show.
constexpr int kIconCategoryLevel = 15;

// Asks HasInstance first, so GetInstance is not called while there is no controller; callers get
// an empty pointer to test instead.
CountedPtr<CNavAppController> SettingsPageController() {
    return CNavAppController::HasInstance() ? CNavAppController::GetInstance() : CountedPtr<CNavAppController>();
}

class ProgramSettingsPageEngine final : public SettingsPageEngine {
public:
    // Needs a core that exists and is open, otherwise null. The core reference ends with this
    // call, so the returned raw pointer gives the caller no hold on the core.
    IAppFunctionality* Speech() override {
        if (!RariDidCoreImpl::HasInstance()) return nullptr;
        const RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
        return core && core->IsOpen() ? core->GetAppObject() : nullptr;
    }
    bool PoiOvermaps(std::vector<PoiOvermapEntryPtr>& out) override {
        // Cleared first so that entries from an earlier call cannot pass for current ones, even
        // when there is no map.
        out.clear();
        MapFunctionality* maps = CurrentMapFunctionality();
        return maps != nullptr && maps->GetActivePoiOvermaps(out) > 0 && !out.empty();
    }
    std::vector<GeoResultPtr> PoiCategories(const MapSelection& selection) override {
        std::vector<GeoResultPtr> categories;
        const SearchComponentRef facade = CurrentSearchComponent();
        if (!facade) return categories;
        CountedPtr<SearchResultIterator> results =
            facade->CreateResultIterator(PoiCategoryNameSearch::Create(nullptr, L"", 0, selection));
        // The iterator itself is tested too, so a search that yields none gives an empty list.
        for (; results && results->IsValid(); results->Next()) categories.push_back(results->Current());
        return categories;
    }
    PoiOvermapEntryPtr OvermapOfResult(const GeoResultPtr& result) override {
        PoiOvermapEntryPtr overmap;
        const PoiResultInfoPtr info = AsPoiResultInfo(result);
        // The result stays null without a map, or when the search result carries no POI
        // information.
        if (MapFunctionality* maps = CurrentMapFunctionality(); maps != nullptr && info) maps->GetPoiOvermapOfResult(overmap, info);
        return overmap;
    }
    int PoiIcon(const GeoResultPtr& result) override { return GetPoiIconID(kIconCategoryLevel, result, L"_B"); }
    int MapDataFlag() override {
        MapFunctionality* maps = CurrentMapFunctionality();
        // 0 is also the answer when there is no map.
        return maps != nullptr ? maps->GetCoordinateMode() : 0;
    }
    bool HasBluetooth() override { return hwzorvat::HasBluetooth(); }
    bool Is3DView() override { return IsMap3DView(); }
    void SetLayerCombination(int combination) override {
        if (MapViewControl* map = CurrentMapScreenEngine().Map()) map->SetLayerCombination(combination);
    }
    void Set24Hours(bool on) override { CNavTime::set24Hours(on); }
    void SetDelayedVoice(bool on) override {
        if (const CountedPtr<CNavAppController> controller = SettingsPageController()) controller->SetDelayedVoice(on);
    }
    void ApplyPOIWarnerSettings() override {
        if (const CountedPtr<CNavAppController> controller = SettingsPageController()) controller->ApplyPOIWarnerSettings();
    }
    void LoadFavoritePOIs() override {
        if (const CountedPtr<CNavAppController> controller = SettingsPageController()) controller->LoadFavoritePOIs();
    }
    void ApplyAutoZoomSettings() override {
        if (const CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->ApplyAutoZoomSettings();
    }
    void ApplyPOIVisibility() override {
        if (const CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance()) manager->ApplyPOIVisibility();
    }
};

// Not owned: whoever sets an override must keep it alive until it is replaced or cleared. The
// atomic covers the pointer, not calls on the object behind it.
std::atomic<SettingsPageEngine*> g_settingsPageEngine{nullptr};

}  // namespace

SettingsPageEngine& CurrentSettingsPageEngine() {
    // Built on the first call and kept until the program ends, even if an override is in use.
    static ProgramSettingsPageEngine program;
    SettingsPageEngine* engine = g_settingsPageEngine.load();
    return engine != nullptr ? *engine : program;
}

void OverrideSettingsPageEngineForTesting(std::optional<SettingsPageEngine*> engine) {
    // An empty optional and one holding null do the same: both bring back the program engine.
    g_settingsPageEngine.store(engine ? *engine : nullptr);
}
