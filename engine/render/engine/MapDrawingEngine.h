#pragma once
// The drawing core of the main map: it owns the view, the frame's layer, the off-screen
// bitmap that the GUI shows and the drawing thread, and draws each frame through the map
// drawer with its own filter, which puts the route, traffic and vehicle overlays in their
// places between the map's classes.
//
// Locks, always in this order: state, then view, MapDrawingLock, bitmap or route. The GUI
// holds the bitmap lock alone between AcquireBitmap and ReleaseBitmap. All are reentrant.
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/render/engine/AutoZoomTable.h"
#include "engine/render/engine/DrawingThread.h"
#include "engine/render/engine/Forward.h"
#include "engine/render/map/IRenderMap.h"
#include "engine/render/map/MapDrawOptions.h"
#include "engine/render/view/TiltSettings.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/geo/ScreenRect.h"
#include "foundation/gfx/Forward.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/threads/RecursiveLock.h"

class IMapLayer;
class IProjection;
class MapView;
class MapViewSettings;
class TmcMessageService;

namespace platform::gdi {
struct LogFont;
}

class MapDrawingEngine final : public IDrawingThreadClient {
public:
    // Controller slots, in the order they are applied.
    enum ControllerSlot : int { kOrientationSlot = 0, kZoomSlot = 1, kFollowSlot = 2, kPositionWatchSlot = 3 };
    static constexpr int kControllerSlots = 4;
    static constexpr double kDefaultMaxScale = 6400.0;
    static constexpr double kDefaultMinScale = static_cast<double>(0.55f);
    static constexpr double kSetupScale = 10.0;
    static constexpr int kAllTrafficFlags = 255;

    // The overlay factory may be null: then no vehicle, route or traffic painter exists.
    MapDrawingEngine(IMapDrawingSite* site, quor::IntfPtr<IRenderMap> mapDrawer,
                     std::shared_ptr<IMapOverlayFactory> overlays = nullptr);
    ~MapDrawingEngine() override;
    MapDrawingEngine(const MapDrawingEngine&) = delete;
    MapDrawingEngine& operator=(const MapDrawingEngine&) = delete;

    // Life cycle.
    [[nodiscard]] bool Setup(int width, int height, IExternalSymbolPainter* externalPainter);
    [[nodiscard]] bool Resize(int width, int height);
    void BeginMapChange();
    void RebuildView();

    // Drawing.
    void Draw(bool onDrawingThread) override;
    void RequestRedraw();
    // Holds the bitmap lock until ReleaseBitmap, also when the result is empty (no good
    // frame yet, or resized since).
    IBitmapContextFPtr AcquireBitmap();
    void ReleaseBitmap();
    void SuspendDrawing(bool suspend);

    // Map content.
    void LoadLandmarks(const wchar_t* path);
    void SetStyleName(const wchar_t* name);
    void SetNightMode(bool night);
    void SetShowStreetNames(bool show);
    bool GetShowStreetNames();
    void SetLabelFont(const platform::gdi::LogFont& font, uint32_t textColour, uint32_t haloColour);
    void GetLabelFont(platform::gdi::LogFont& font, uint32_t& textColour, uint32_t& haloColour);
    void ResetLabels();
    // Only from a frame's overlays.
    void DrawShape(const std::vector<GeoPoint>& points, uint16_t typeCode);
    void DrawElements(const std::vector<int32_t>& ids, uint32_t width, uint32_t colour);

    // Overlays.
    void SetVehicleSymbolVisible(bool visible);
    bool IsVehicleSymbolVisible();
    // An empty set with show = true shows every POI; a set shows only its type codes.
    void SetPOIVisibility(bool show, const std::set<uint32_t>& categories);
    bool ArePOIsVisible() const { return poisVisible_.load(); }
    void SetRouteList(const RouteDisplayListPtr& routes);
    // Kept only while the traffic icon store exists; answers whether it does.
    bool SetTrafficService(const quor::RefCntPtr<TmcMessageService>& service);
    void ClearTraffic();
    bool IsTrafficOn();
    [[nodiscard]] bool AddTrafficItem(int32_t messageId);
    [[nodiscard]] bool RemoveTrafficItem(int32_t messageId);
    quor::RefCntPtr<TmcMessageService> GetTrafficService();
    void SetTrafficDisplayFlags(int flags) { trafficFlags_ = flags; }
    int GetTrafficDisplayFlags() const { return trafficFlags_.load(); }
    std::shared_ptr<const MapViewSettings> GetViewSettings();

    // View operations (the view lock; state lock where said).
    ScreenPoint GeoToScreen(GeoPoint point);
    GeoPoint ScreenToGeo(ScreenPoint pixel);
    // Screen points in pixels; false when nothing of the segment can be seen.
    bool ProjectSegment(GeoPoint from, GeoPoint to, ScreenPoint& outFrom, ScreenPoint& outTo);
    bool IsOnScreen(ScreenPoint pixel);
    void SetCenter(GeoPoint center);
    GeoPoint GetCenter();
    void ShowArea(const GeoRect& area);
    GeoRect GetVisibleArea();
    void SetScale(double metresPerPixel);
    double GetScale();
    void SetRotation(double degrees);
    double GetRotation();
    void ZoomIn();
    void ZoomOut();
    void ScrollUp();
    void ScrollDown();
    void ScrollLeft();
    void ScrollRight();
    // A private duplicate; null before set-up.
    std::unique_ptr<IProjection> GetProjection();
    void SetScaleLimits(double minimum, double maximum);
    void SetPerspectiveParams(const PerspectiveParams& params);
    PerspectiveParams GetPerspectiveParams();
    int GetWidth();
    int GetHeight();
    void Set3DMode(bool on);
    bool Is3DMode() const { return perspective_.load(); }

    // Position-driven view control.
    void OnPosition(const PositionInfo& record);
    [[nodiscard]] bool SetPositionRedrawInterval(int interval);
    void SetAnimatedDrawing(bool on);
    bool IsAnimatedDrawing() const { return animated_; }
    // operation: orientation slot 0 north up, 1 heading up, 2 none; other slots 0 install
    // (when empty), 1 remove.
    void SetController(int slot, int operation);
    // The slot's controller, empty when none (for the map control's mode queries).
    ViewControllerPtr GetController(int slot);
    [[nodiscard]] bool SetAutoZoomTable(const AutoZoomTable& table);
    // Read by the zoom controllers under the state lock.
    const AutoZoomTable& GetAutoZoomTable() const { return autoZoom_; }
    bool ApplyViewControllers(const DrawRequest& request) override;
    bool CheckRedraw();

    // The lockable surface over the main view's projection; empty for a size below 1 or
    // before set-up.
    quor::IntfPtr<IDrawingSurface> CreateDrawingSurface(int width, int height);

    // For tests and the map control: the thread, null before set-up.
    DrawingThread* GetDrawingThread() { return thread_.get(); }

private:
    friend class MainMapDrawFilter;
    friend class MainDrawingSurface;

    bool InitControllers();
    bool CreateDrawingThread(bool animated);
    MapDatabasePtr LevelDatabase();
    // The level database's bounds, or false when the map drawer has none.
    bool WorldBounds(GeoRectMicro& bounds);
    void ListenTo(MapView& view);
    void StopListening(MapView& view);
    void OnScaleChanged(MapView& view, double scale);
    void OnCenterChanged(MapView& view, GeoPointMicro point);
    void InstallController(int slot, int kind);
    void RenewController(int slot);
    void StopThread();
    // Frame overlays, called by the filter.
    void DrawRoute(IDrawingContext* context, bool afterClass);
    void DrawTrafficItems(IDrawingContext* context, bool second);
    void DrawVehicleSymbol(IDrawingContext* context);
    bool SkipsPoiType(uint32_t typeCode);
    bool AsksPoiTypes();

    quor::IntfPtr<IRenderMap> drawer_;
    RecursiveLock stateLock_;
    RecursiveLock viewLock_;
    MapDrawOptionsPtr options_;
    quor::IntfPtr<IMapLayer> layer_;
    IBitmapContextFPtr bitmap_;
    std::unique_ptr<MapView> view_;
    int width_ = -1;
    int height_ = -1;
    IMapDrawingSite* site_;
    std::shared_ptr<IMapOverlayFactory> overlays_;
    std::atomic<bool> vehicleVisible_{true};
    std::atomic<bool> poisVisible_{true};
    std::set<uint32_t> poiCategories_;
    bool animated_ = false;
    std::atomic<bool> perspective_{false};
    quor::RefCntPtr<TmcMessageService> traffic_;
    std::unique_ptr<DrawingThread> thread_;
    std::array<ViewControllerPtr, kControllerSlots> controllers_;
    std::unique_ptr<IVehicleSymbolPainter> vehicleSymbol_;
    std::unique_ptr<IRouteOverlay> routeOverlay_;
    RouteDisplayListPtr routes_;
    RecursiveLock routeLock_;
    std::map<int32_t, std::unique_ptr<ITrafficItem>> trafficItems_;
    int redrawInterval_ = 1;
    int redrawCountdown_ = 1;
    bool controllersReady_ = false;
    AutoZoomTable autoZoom_;
    PerspectiveSettings perspectiveSettings_;
    bool bitmapValid_ = false;
    RecursiveLock bitmapLock_;
    double maxScale_ = kDefaultMaxScale;
    double minScale_ = kDefaultMinScale;
    IExternalSymbolPainter* externalPainter_ = nullptr;
    std::atomic<bool> cancel_{false};
    GeoPointMicro lastCenter_;
    std::atomic<bool> mapChange_{false};
    std::atomic<int> trafficFlags_{kAllTrafficFlags};
};
