/*
 * Answers CMapControlManager from public fields that a test sets beforehand, and records the calls
 * in counters and lists that the test reads afterwards. Setters such as SetResolution and
 * Set3DView both store the value and append it to a list, so the matching getter returns the
 * latest value while the list keeps the history. The shared log holds the relative order of a few
 * setup calls; other calls leave just their own counter or list. Nothing here resets itself, so a
 * test with several steps clears what it wants to compare afresh.
 */
#pragma once
// A navigation core for the map control manager: a map view, two schematic pictures, the
// map functionality, lanes, route targets and the controller's calls, each recording what
// the manager asked of it. Bitmap locks are real locks, so a test can see that an acquired
// bitmap holds its provider.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/IMapManagerCore.h"
#include "engine/render/schematic/PictureSize.h"
#include "engine/render/schematic/SchematicStyle.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "engine/routing/display/LaneInfo.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/threads/RecursiveLock.h"
#include "search/autozoom/ZoomStepTable.h"

namespace maptest {

// The counters and lists are plain members without locking of their own; read them when no other
// thread is calling into the core.
class FakeMapCore : public IMapManagerCore {
public:
    // Map view.
    bool createSucceeds = true;
    int createCalls = 0;
    int resizeCalls = 0;
    int32_t viewWidth = 0;
    int32_t viewHeight = 0;
    IExternalSymbolPainter* painter = nullptr;
    // Handed out by LockMapBitmap as it is. The lock is entered and counted even when a test has
    // set no bitmap.
    IBitmapContextFPtr mapBitmap;
    RecursiveLock mapBitmapLock;
    int mapLocks = 0;
    int mapUnlocks = 0;
    std::vector<std::pair<double, double>> limits;
    double resolution = 1.0;
    // Filled by SetResolution alone. A test that assigns resolution directly changes the answer
    // without leaving an entry here.
    std::vector<double> resolutionsSet;
    bool streetNames = false;
    std::vector<bool> streetNamesSet;
    bool view3D = false;
    std::vector<bool> view3DSet;
    std::vector<int> autoZoomModes;
    std::vector<std::vector<ZoomStep>> autoZoomTables;
    PositionArrowOffsets offsets;
    int offsetSets = 0;
    GeoRect visibleGeoArea;
    std::vector<GeoRect> shownAreas;
    struct PoiCall {
        bool show;
        size_t categories;
        // Tells a null category pointer from an empty vector, as categories is 0 for both.
        bool hasVector;
    };
    std::vector<PoiCall> poiCalls;
    bool poisVisible = false;
    std::vector<ScreenPoint> elementQueries;
    IMapElementPtr element;
    std::vector<bool> redraws;
    std::vector<bool> suspends;
    int searchResultClears = 0;
    // Owned by the core and handed out by address, so a test can raise the listeners itself and
    // whatever registered here must leave before the core goes.
    MapListeners listeners;

    // Schematic pictures.
    int schematicCreates[2] = {0, 0};
    int schematicResizes[2] = {0, 0};
    IBitmapContextFPtr schematicBitmaps[2];
    int schematicLocks[2] = {0, 0};
    int schematicUnlocks[2] = {0, 0};
    int styleSets = 0;
    SchematicStyle primaryStyle;
    SchematicStyle secondaryStyle;

    // Map functionality and the rest.
    int32_t openAnswer = 0;
    std::vector<std::wstring> openedPaths;
    // The answer of GetMapExtent. The extent is copied out even when this is false, so a caller
    // has to go by the return value.
    bool hasExtent = true;
    GeoRect extent{0.0f, 40.0f, 10.0f, 50.0f};
    std::vector<std::wstring> mapNames;
    int overmapLoads = 0;
    int overmapUnloads = 0;
    std::vector<std::wstring> parsedCategoryTexts;
    bool hasLanes = false;
    LaneInfo lanes;
    std::vector<RouteFlagTarget> targets;
    bool hasGpsPosition = true;
    std::vector<int32_t> signals;
    int clearRouteCalls = 0;
    // Called from ClearCurrentRoute, as the controller clears the route-ended flag there.
    std::function<void()> onClearRoute;
    int scaleNotifications = 0;
    GeoPoint lastGps{8.0f, 48.0f};
    int poiWarnerApplications = 0;
    bool callActive = false;
    int connects = 0;
    int disconnects = 0;
    // Takes entries from six calls: create, limits, streetnames, autozoom, offsets and showarea.
    // Resizing, redrawing or setting the resolution adds nothing, so a check of the whole log does
    // not depend on them.
    std::vector<std::string> log;

    bool CreateMapView(int32_t width, int32_t height, IExternalSymbolPainter* symbolPainter) override {
        ++createCalls;
        log.push_back("create");
        // Size and painter are stored before the answer is given, so they can be checked for a
        // creation that fails too.
        viewWidth = width;
        viewHeight = height;
        painter = symbolPainter;
        return createSucceeds;
    }
    bool ResizeMapView(int32_t width, int32_t height) override {
        ++resizeCalls;
        viewWidth = width;
        viewHeight = height;
        return true;
    }
    IBitmapContextFPtr LockMapBitmap() override {
        // The lock stays held after the return, until UnlockMapBitmap leaves it. Being recursive,
        // it lets the same thread lock again, while another thread waits here; each lock needs its
        // own unlock on the thread that took it.
        mapBitmapLock.Enter();
        ++mapLocks;
        return mapBitmap;
    }
    void UnlockMapBitmap() override {
        // Counted before leaving, so that the counter changes while the lock is still held, just
        // as mapLocks does.
        ++mapUnlocks;
        mapBitmapLock.Leave();
    }
    void SetResolutionLimits(double minimum, double maximum) override {
        log.push_back("limits");
        limits.emplace_back(minimum, maximum);
    }
    double GetResolution() override { return resolution; }
    void SetResolution(double value) override {
        resolution = value;
        resolutionsSet.push_back(value);
    }
    void SetStreetNamesVisible(bool visible) override {
        log.push_back("streetnames");
        streetNames = visible;
        streetNamesSet.push_back(visible);
    }
    bool AreStreetNamesVisible() override { return streetNames; }
    bool Is3DView() override { return view3D; }
    void Set3DView(bool on) override {
        view3D = on;
        view3DSet.push_back(on);
    }
    void SetAutoZoomMode(int mode) override { autoZoomModes.push_back(mode); }
    void SetAutoZoomTable(const ZoomStepTable& table) override {
        log.push_back("autozoom");
        // The steps are stored as a list of their own for each call, so a later table does not
        // overwrite an earlier one.
        autoZoomTables.push_back(table.Steps());
    }
    PositionArrowOffsets GetPositionArrowOffsets() override { return offsets; }
    void SetPositionArrowOffsets(const PositionArrowOffsets& value) override {
        log.push_back("offsets");
        offsets = value;
        ++offsetSets;
    }
    GeoRect GetVisibleGeoArea() override { return visibleGeoArea; }
    void ShowArea(const GeoRect& area) override {
        log.push_back("showarea");
        shownAreas.push_back(area);
    }
    void SetPOIVisibility(bool show, const std::vector<GeoResultPtr>* categories) override {
        // Keeps the size and whether a vector came, not the pointer, so the record stays valid
        // once the caller's vector is gone.
        poiCalls.push_back({show, categories != nullptr ? categories->size() : 0, categories != nullptr});
        poisVisible = show;
    }
    bool ArePOIsVisible() override { return poisVisible; }
    IMapElementPtr FindElementAt(ScreenPoint point) override {
        elementQueries.push_back(point);
        // The same preset element answers for any point; elementQueries shows which point was
        // asked for.
        return element;
    }
    void Redraw(bool immediate) override { redraws.push_back(immediate); }
    void SuspendDrawing(bool suspend) override { suspends.push_back(suspend); }
    void ClearSearchResult() override { ++searchResultClears; }
    MapListeners* GetMapListeners() override { return &listeners; }

    bool CreateSchematic(bool main, const PictureSize&) override {
        ++schematicCreates[main ? 0 : 1];
        return true;
    }
    bool ResizeSchematic(bool main, const PictureSize&) override {
        ++schematicResizes[main ? 0 : 1];
        return true;
    }
    IBitmapContextFPtr LockSchematic(bool main) override {
        // Counts without taking a lock, unlike LockMapBitmap, so a schematic picture never makes
        // another thread wait.
        ++schematicLocks[main ? 0 : 1];
        return schematicBitmaps[main ? 0 : 1];
    }
    void UnlockSchematic(bool main) override { ++schematicUnlocks[main ? 0 : 1]; }
    void SetSchematicStyles(const SchematicStyle& primary, const SchematicStyle& secondary) override {
        ++styleSets;
        primaryStyle = primary;
        secondaryStyle = secondary;
    }

    int32_t OpenMapSet(const std::wstring& path) override {
        openedPaths.push_back(path);
        return openAnswer;
    }
    bool GetMapExtent(GeoRect& out) override {
        out = extent;
        return hasExtent;
    }
    // Appends to the caller's list and leaves the names already in it.
    void GetMapNames(std::vector<std::wstring>& out) override { out.insert(out.end(), mapNames.begin(), mapNames.end()); }
    void LoadPoiOvermaps() override { ++overmapLoads; }
    void UnloadPoiOvermaps() override { ++overmapUnloads; }
    // A text that starts with "poi" names a category; null results stand for them.
    std::vector<GeoResultPtr> ParseCategories(const std::vector<std::wstring>& texts) override {
        std::vector<GeoResultPtr> out;
        for (const std::wstring& text : texts) {
            parsedCategoryTexts.push_back(text);
            // Searching backwards from position 0 can match at the very start only, which makes
            // this a prefix test. The texts "poi fuel" and "my poi" are both recorded, but give
            // one result.
            if (text.rfind(L"poi", 0) == 0) out.emplace_back();
        }
        return out;
    }
    bool GetLaneInfo(LaneInfo& out) override {
        // Without lanes the caller's LaneInfo stays untouched.
        if (!hasLanes) return false;
        out = lanes;
        return true;
    }
    std::vector<RouteFlagTarget> GetRouteTargets() override { return targets; }
    bool HasCurrentGpsPosition() override { return hasGpsPosition; }
    void PlaySignal(int32_t signal) override { signals.push_back(signal); }
    void ClearCurrentRoute() override {
        ++clearRouteCalls;
        // The counter has already risen when the hook runs. The test for an empty hook is needed
        // because calling an empty std::function throws.
        if (onClearRoute) onClearRoute();
    }
    void NotifyMapScaleChanged() override { ++scaleNotifications; }
    GeoPoint GetLastGpsPosition() override { return lastGps; }
    void ApplyPOIWarnerSettings() override { ++poiWarnerApplications; }
    bool IsCallActive() override { return callActive; }
    void ConnectListeners(CMapControlManager&) override { ++connects; }
    void DisconnectListeners(CMapControlManager&) override { ++disconnects; }
    // A test that wants the program's drawer sets the maker.
    std::unique_ptr<IRouteCalculationDrawer> CreateRouteCalculationDrawer(CMapControlManager& manager) override {
        // Counted before the maker is looked at, so a request shows up even when no maker is set
        // and the caller gets null.
        ++drawersMade;
        return makeDrawer ? makeDrawer(manager) : nullptr;
    }
    std::function<std::unique_ptr<IRouteCalculationDrawer>(CMapControlManager&)> makeDrawer;
    int drawersMade = 0;
};

}  // namespace maptest
