#pragma once
// What the POI display and main settings pages reach outside the settings: speech output,
// the POI overmaps and the category search of the map data, the map view, the device's
// Bluetooth and clock, the controller and the map control manager. The program's answers
// come from the navigation core (never made here); tests put their own engine in place.
#include <optional>
#include <vector>

#include "engine/mapdb/functionality/Forward.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/pointers/MapSelection.h"

class IAppFunctionality;

class SettingsPageEngine {
public:
    virtual ~SettingsPageEngine() = default;
    // Null unless the navigation core exists and is open.
    virtual IAppFunctionality* Speech() = 0;
    // The active POI overmaps; false when the query reports nothing.
    virtual bool PoiOvermaps(std::vector<PoiOvermapEntryPtr>& out) = 0;
    // The POI categories of the selection, in the search's order; empty without a search.
    virtual std::vector<GeoResultPtr> PoiCategories(const MapSelection& selection) = 0;
    // The overmap a category result comes from; null when none.
    virtual PoiOvermapEntryPtr OvermapOfResult(const GeoResultPtr& result) = 0;
    // The picture id of a category's icon in its "_B" size.
    virtual int PoiIcon(const GeoResultPtr& result) = 0;
    // The flag of the open map data set that offers the address input order.
    virtual int MapDataFlag() = 0;
    virtual bool HasBluetooth() = 0;
    virtual bool Is3DView() = 0;
    virtual void SetLayerCombination(int combination) = 0;
    virtual void Set24Hours(bool on) = 0;
    // The controller.
    virtual void SetDelayedVoice(bool on) = 0;
    virtual void ApplyPOIWarnerSettings() = 0;
    virtual void LoadFavoritePOIs() = 0;
    // The map control manager.
    virtual void ApplyAutoZoomSettings() = 0;
    virtual void ApplyPOIVisibility() = 0;
};

SettingsPageEngine& CurrentSettingsPageEngine();
// Tests: this engine (not owned) in place of the program's; nullopt gives it back.
void OverrideSettingsPageEngineForTesting(std::optional<SettingsPageEngine*> engine);
