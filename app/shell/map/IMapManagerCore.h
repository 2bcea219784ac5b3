#pragma once
// What the map control manager asks of the navigation core, the controller and the phone:
// the map view, the two schematic pictures, the map functionality, the routing component's
// lanes, the route plan's targets, the GPS position and the attention signal. The program's
// link goes to the core's components; tests give a fake. Every operation answers its
// failure value (false, empty) while the component is missing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routing/events/EventSource.h"
#include "engine/routing/nearby/Forward.h"
#include "engine/mapdb/overlay/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/geo/ScreenRect.h"
#include "foundation/gfx/Forward.h"

class CMapControlManager;
class IDrawingContext;
class IExternalSymbolPainter;
class IRouteCalculationDrawer;
class ZoomStepTable;
struct LaneInfo;
struct PictureSize;
struct SchematicStyle;

// The vehicle marker's place in follow mode, fractions of the map's width and height.
struct PositionArrowOffsets {
    float x2D = 0.5f;
    float y2D = 0.5f;
    float x3D = 0.5f;
    float y3D = 0.8f;
    bool operator==(const PositionArrowOffsets&) const = default;
};

// One target of the route plan as the flag overlay needs it.
struct RouteFlagTarget {
    int32_t type = 0;
    bool hasPosition = false;
    GeoPoint position{0.0f, 0.0f};
};

class IMapManagerCore {
public:
    // Told at the end of each drawing pass with the frame's canvas.
    using MapListeners = EventSource<IDrawingContext*>;
    // Auto-zoom modes of the map view.
    static constexpr int kAutoZoomOff = 1;
    static constexpr int kAutoZoomOn = 2;

    virtual ~IMapManagerCore() = default;

    // Map view.
    [[nodiscard]] virtual bool CreateMapView(int32_t width, int32_t height, IExternalSymbolPainter* painter) = 0;
    [[nodiscard]] virtual bool ResizeMapView(int32_t width, int32_t height) = 0;
    // Enters the view's bitmap lock; UnlockMapBitmap leaves it, also after an empty answer.
    virtual IBitmapContextFPtr LockMapBitmap() = 0;
    virtual void UnlockMapBitmap() = 0;
    virtual void SetResolutionLimits(double minimum, double maximum) = 0;
    virtual double GetResolution() = 0;
    virtual void SetResolution(double resolution) = 0;
    virtual void SetStreetNamesVisible(bool visible) = 0;
    virtual bool AreStreetNamesVisible() = 0;
    virtual bool Is3DView() = 0;
    virtual void Set3DView(bool on) = 0;
    virtual void SetAutoZoomMode(int mode) = 0;
    virtual void SetAutoZoomTable(const ZoomStepTable& table) = 0;
    virtual PositionArrowOffsets GetPositionArrowOffsets() = 0;
    // The view shows no search result any more.
    virtual void ClearSearchResult() {}
    virtual void SetPositionArrowOffsets(const PositionArrowOffsets& offsets) = 0;
    virtual GeoRect GetVisibleGeoArea() = 0;
    virtual void ShowArea(const GeoRect& area) = 0;
    // Categories are POI category results; null with show false.
    virtual void SetPOIVisibility(bool show, const std::vector<GeoResultPtr>* categories) = 0;
    virtual bool ArePOIsVisible() = 0;
    virtual IMapElementPtr FindElementAt(ScreenPoint point) = 0;
    virtual void Redraw(bool immediate) = 0;
    virtual void SuspendDrawing(bool suspend) = 0;
    // Null while there is no map view.
    virtual MapListeners* GetMapListeners() = 0;

    // Schematic pictures: main true for the primary one.
    [[nodiscard]] virtual bool CreateSchematic(bool main, const PictureSize& size) = 0;
    [[nodiscard]] virtual bool ResizeSchematic(bool main, const PictureSize& size) = 0;
    // Enters the drawer's picture lock; UnlockSchematic leaves it.
    virtual IBitmapContextFPtr LockSchematic(bool main) = 0;
    virtual void UnlockSchematic(bool main) = 0;
    virtual void SetSchematicStyles(const SchematicStyle& primary, const SchematicStyle& secondary) = 0;

    // Map functionality. OpenMapSet answers the functionality's result code (0: opened).
    virtual int32_t OpenMapSet(const std::wstring& path) = 0;
    [[nodiscard]] virtual bool GetMapExtent(GeoRect& out) = 0;
    virtual void GetMapNames(std::vector<std::wstring>& out) = 0;
    virtual void LoadPoiOvermaps() = 0;
    virtual void UnloadPoiOvermaps() = 0;

    // The categories that the texts name, in text order; texts that name none are left out.
    virtual std::vector<GeoResultPtr> ParseCategories(const std::vector<std::wstring>& texts) = 0;
    [[nodiscard]] virtual bool GetLaneInfo(LaneInfo& out) = 0;
    virtual std::vector<RouteFlagTarget> GetRouteTargets() = 0;
    virtual bool HasCurrentGpsPosition() = 0;
    virtual void PlaySignal(int32_t signal) = 0;

    // The controller.
    virtual void ClearCurrentRoute() = 0;
    virtual void NotifyMapScaleChanged() = 0;
    virtual GeoPoint GetLastGpsPosition() = 0;
    virtual void ApplyPOIWarnerSettings() = 0;

    // The phone.
    virtual bool IsCallActive() = 0;

    // The manager's listeners on the core's components: map view changes, signposts, route
    // ends, off-route handling, schematic changes, map opened and closing, POI warnings.
    virtual void ConnectListeners(CMapControlManager& manager) = 0;
    virtual void DisconnectListeners(CMapControlManager& manager) = 0;
    // The map screen's route calculation drawer over the core, drawing for the manager; null
    // without a core.
    virtual std::unique_ptr<IRouteCalculationDrawer> CreateRouteCalculationDrawer(CMapControlManager& manager) = 0;
};
