/*
 * Fills four rows from one category search: the categories shown on the map and three favourites.
 * A route target turns each result into the string that is stored, and the same option goes to the
 * shown row and, unless its overmap type rules it out, to all the favourites. Stored values are
 * loaded after the options are added. Saving commits the items before the engine reloads the
 * favourites and applies the visibility.
 */
#include "app/dialogs/settings/CPoiSettingsPage.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "app/dialogs/settings/SettingsItems.h"
#include "app/dialogs/settings/SettingsPageEngine.h"
#include "app/formatters/route/RouteEngine.h"
#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/settings/SettingsStore.h"

namespace {

constexpr int kPoiUser = SettingsStore::kUserSettings;
constexpr int kPoiIconRows = CEntryRepresentation::kTextNumberList;
constexpr wchar_t kPoiShownKey[] = L"/Settings/POI/ShowPOI";
constexpr const wchar_t* kFavoriteKeys[] = {L"/Settings/FavoritePOIs/POI[0]", L"/Settings/FavoritePOIs/POI[1]",
                                            L"/Settings/FavoritePOIs/POI[2]"};
constexpr int kFavoriteLabels[] = {381, 382, 383};

}  // namespace

CPoiSettingsPage::CPoiSettingsPage() {
    MapSelection selection;
    selection.needsArea = false;
    selection.countryCategories = false;

    auto shown = std::make_unique<CPoiCategoriesSettingsItem>(GetText(380), kPoiIconRows, kPoiUser, kPoiShownKey, kShownEntry);
    std::array<std::unique_ptr<CPoiCategorySettingsItem>, 3> favorites;
    for (size_t i = 0; i < favorites.size(); ++i) {
        favorites[i] = std::make_unique<CPoiCategorySettingsItem>(GetText(kFavoriteLabels[i]), kPoiIconRows, kPoiUser,
                                                                  kFavoriteKeys[i], kFavoriteEntries[i]);
    }

    SettingsPageEngine& engine = CurrentSettingsPageEngine();
    const ITargetPtr target = CurrentRouteEngine().CreateTarget();
    // Without a target no result could be turned into its stored string, so the search is skipped
    // and the rows get no options.
    const std::vector<GeoResultPtr> categories = target ? engine.PoiCategories(selection) : std::vector<GeoResultPtr>();
    for (const GeoResultPtr& result : categories) {
        if (!result || result->Name().empty()) continue;
        // One target serves all results, so each result must be set before ToString reads it.
        target->SetSearchResult(result);
        std::wstring stored;
        target->ToString(&stored);
        const CPoiCategoryOption option(stored, result->Name(), engine.PoiIcon(result));
        shown->AddOption(option);
        const PoiOvermapEntryPtr overmap = engine.OvermapOfResult(result);
        // A category without an overmap stays available as a favourite.
        if (overmap && overmap->GetOvermapType() == kNoFavoriteOvermapType) continue;
        for (auto& favorite : favorites) favorite->AddOption(option);
    }

    // Loading uses the selection that drove the search and must come before the moves below, which
    // leave these pointers empty.
    shown->GetValueHandler().LoadForMapSelection(selection);
    for (auto& favorite : favorites) favorite->GetValueHandler().LoadForMapSelection(selection);
    AddItem(std::move(shown));
    for (auto& favorite : favorites) AddItem(std::move(favorite));
}

bool CPoiSettingsPage::Save() {
    CommitItems();
    SettingsPageEngine& engine = CurrentSettingsPageEngine();
    engine.LoadFavoritePOIs();
    engine.ApplyPOIVisibility();
    if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) store->Save();
    return true;
}
