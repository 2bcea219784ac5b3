/*
 * Declares the control as a thin layer over the engine: many members only forward, and the rest
 * add the mode changes or stored state that a call needs. What the GUI sets is kept here as well
 * as sent on, so it can be applied again after the engine is set up or the map reopened. Drawing
 * callbacks may run while the GUI changes that state. They therefore read the settings as a
 * snapshot, the route flag as an atomic and the highlighted elements as a copy made under a lock.
 */
#pragma once
// The main map as the GUI and the navigation core drive it: view, modes, routes, traffic,
// taps, night mode, landmarks and search results. It owns the drawing engine and answers
// its callbacks; the state it keeps is what the GUI sets as a whole and what it feeds the
// engine from other components.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/control/SharedMapViewSettings.h"
#include "engine/render/engine/IMapDrawingSite.h"
#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/render/mapcontrol/MapHighlight.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/position/PositionInfo.h"
#include "foundation/components/RariDidComponent.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/threads/RecursiveLock.h"

class IMapControlCore;

// Serves three sides at once: the GUI through IMapControl, the component system through
// RariDidComponent, and the engine through IMapDrawingSite. The engine gets a pointer to this
// object in the constructor, so the object must stay at its address while the engine lives.
class MapControlImpl final : public IMapControl, public RariDidComponent, public IMapDrawingSite {
public:
    // Frame-ready listeners take no argument.
    using FrameListeners = EventSource<>;

    MapControlImpl(quor::IntfPtr<IMapControlCore> core, quor::IntfPtr<IRenderMap> mapDrawer,
                   std::shared_ptr<IMapOverlayFactory> overlays);
    ~MapControlImpl() override;

    // IMapControl.
    void SetHighlightedElements(const std::vector<RouteBlockEntry>& links) override;
    void Redraw(bool immediate) override;
    // Acquires the engine's bitmap; pair it with UnlockMapBitmap, which releases it.
    IBitmapContextFPtr LockMapBitmap() override;
    void UnlockMapBitmap() override;
    GeoRect GetVisibleArea() override;
    // The screen rectangle may be null, empty or partly off the screen; the area then fills the
    // whole screen.
    bool ShowAreaInScreenRect(const GeoRect& area, const ScreenRect* screen) override;
    quor::IntfPtr<IRouteDrawingSurface> CreateDrawingSurface(int width, int height) override;
    MapListeners& GetMapListeners() override { return mapListeners_; }
    bool Init(int width, int height, IExternalSymbolPainter* painter) override;
    bool Resize(int width, int height) override;
    // Mode 0 does not follow, 1 follows the position, and 2 follows and zooms automatically.
    void SetFollowMode(int mode) override;
    int GetFollowMode() override { return followMode_; }
    // Mode 0 leaves the angle free, 1 is north up and 2 heading up. SetRotation switches to 0, and
    // ShowArea to 1.
    void SetOrientationMode(int mode) override;
    int GetOrientationMode() override { return orientationMode_; }
    // Smaller values show more detail. Following continues, but automatic zoom ends.
    void SetScale(double metresPerPixel) override;
    double GetScale() override;
    void ZoomIn() override;
    void ZoomOut() override;
    void SetRotation(double degrees) override;
    double GetRotation() override;
    void ShowArea(const GeoRect& area) override;
    void ZoomToScreenRect(const ScreenRect& rect) override;
    void CenterOnScreenPoint(ScreenPoint point) override;
    ITargetPtr GetTargetAt(const GeoPoint& point) override;
    IMapElementPtr FindElementAt(const GeoPoint& point) override;
    void SetTrafficDisplay(bool on) override;
    bool IsTrafficDisplayed() override;
    void SetRouteManager(IRouteManagerPtr manager) override;
    void RebuildRouteDisplay(bool clear) override;
    bool ShowRouteOverview(bool wholeRoute, const ScreenRect* screen) override;
    void ShowSearchResult(const GeoResultPtr& result, int requestKind) override;
    void SetPOIVisibility(bool show, const std::vector<GeoResultPtr>* categories) override;
    void SetNightMode(bool night) override;
    bool IsNightMode() override { return night_; }
    void SetStyleName(const wchar_t* name) override;
    void SuspendDrawing(bool suspend) override;

    // Further view operations of the GUI.
    void ScrollUp();
    void ScrollDown();
    void ScrollLeft();
    void ScrollRight();
    void SetCenter(GeoPoint center);
    GeoPoint GetCenter();
    ScreenRect GetScreenRect();
    ScreenPoint GetScreenCenter();
    GeoPoint ScreenToGeo(ScreenPoint point);
    ScreenPoint GeoToScreen(GeoPoint point) { return engine_.GeoToScreen(point); }
    void SetStreetNamesVisible(bool visible) { engine_.SetShowStreetNames(visible); }
    bool AreStreetNamesVisible() { return engine_.GetShowStreetNames(); }
    bool ArePOIsVisible() const { return engine_.ArePOIsVisible(); }
    void SetTrafficDisplayFlags(int flags) { engine_.SetTrafficDisplayFlags(flags); }
    int GetTrafficDisplayFlags() const { return engine_.GetTrafficDisplayFlags(); }
    void SetPositionMarkerVisible(bool visible) { engine_.SetVehicleSymbolVisible(visible); }
    [[nodiscard]] bool SetAutoZoomTable(const AutoZoomTable& table) { return engine_.SetAutoZoomTable(table); }
    void SetAnimatedDrawing(bool on) { engine_.SetAnimatedDrawing(on); }
    void Set3DMode(bool on) { engine_.Set3DMode(on); }
    bool Is3DMode() const { return engine_.Is3DMode(); }
    void SetPerspectiveParams(const PerspectiveParams& params) { engine_.SetPerspectiveParams(params); }
    PerspectiveParams GetPerspectiveParams() { return engine_.GetPerspectiveParams(); }
    void SetScaleLimits(const double& minimum, const double& maximum) { engine_.SetScaleLimits(minimum, maximum); }
    // Null stands for no style name. Otherwise the pointer refers to the buffer of styleName_, so
    // do not keep it across a call to SetStyleName.
    const wchar_t* GetStyleName() const { return styleName_.empty() ? nullptr : styleName_.c_str(); }
    void SetViewSettings(const MapViewSettings& settings);
    // The GUI's own record, returned by reference and changed in place by SetViewSettings. Code on
    // the drawing thread should use GetViewSettings instead.
    const MapViewSettings& GetViewSettingsRecord() const { return viewSettings_; }
    FrameListeners& GetFrameListeners() { return frameListeners_; }

    // Called by the navigation core.
    // "" changes nothing; "@" unloads the landmarks and stores an empty path.
    void SetLandmarkFile(const std::wstring& path);
    // Empty when no file has been set or the landmarks were unloaded.
    const std::wstring& GetLandmarkFile() const { return landmarkFile_; }
    // Only a record with a valid fix is taken.
    void OnPosition(const PositionInfo& record);
    void OnRouteAvailable(bool available);
    void OnRouteChanged();
    void OnMapClosing();
    void OnMapReopened();

    // IMapDrawingSite.
    bool IsRouteOnTop() override { return routeAvailable_; }
    void OnBeginClass(IDrawingContext* context, uint32_t shapeClass, uint32_t drawClass) override;
    int OnEndClass(IDrawingContext* context, uint32_t shapeClass, uint32_t drawClass) override;
    int OnEndDraw(IDrawingContext* context) override;
    void OnFrameReady() override;
    bool GetCurrentPosition(PositionInfo& out) override;
    // The shared pointer keeps the record alive for as long as the caller holds it, even if new
    // settings are stored in the meantime.
    std::shared_ptr<const MapViewSettings> GetViewSettings() override { return sharedSettings_.Snapshot(); }

    // For tests and the GUI's map screen.
    MapDrawingEngine& Engine() { return engine_; }
    MapHighlight& Highlight() { return highlight_; }

private:
    void BrowseModes(int orientation);
    void EndAutoZoom();
    void ApplyLabelFont(const MapViewSettings& settings);
    void SubscribeTraffic(const quor::RefCntPtr<TmcMessageService>& service);
    void UnsubscribeTraffic(TmcMessageService& service);
    void AddTrafficItem(int32_t messageId);
    void RemoveTrafficItem(int32_t messageId);
    GeoResultPtr MakeTapResult(const IMapElementPtr& element, const GeoPoint& point);

    // Declared before highlight_, which is initialised from it; moving it below would hand over a
    // pointer not yet set.
    quor::IntfPtr<IMapControlCore> core_;
    MapListeners mapListeners_;
    FrameListeners frameListeners_;
    // Empty means that no name is set, so a null and an empty name read back alike.
    std::wstring styleName_;
    // The path last given to the engine, kept for loading the landmarks again when the map is
    // reopened. It does not hold the "@" marker: that clears it.
    std::wstring landmarkFile_;
    // Also decides which of the two label fonts applies, so SetNightMode sets the font anew.
    bool night_ = false;
    std::atomic<bool> routeAvailable_{false};
    IRouteManagerPtr routeManager_;
    RecursiveLock routeLock_;
    int followMode_ = 0;
    int orientationMode_ = 0;
    // The settings exist twice: this plain copy for the GUI side, and sharedSettings_ for the
    // drawing callbacks. SetViewSettings must update both.
    MapViewSettings viewSettings_;
    SharedMapViewSettings sharedSettings_;
    // Read by OnBeginClass on the drawing thread; touch it only with highlightedLock_ held.
    std::vector<int32_t> highlightedElements_;
    RecursiveLock highlightedLock_;
    GeoPoint hitPoint_{0.0f, 0.0f};
    double hitScale_ = 0.0;
    ITargetPtr hitTarget_;
    PositionInfo lastPosition_;
    RecursiveLock positionLock_;
    // The traffic service whose lists hold our listeners; null while none do.
    quor::RefCntPtr<TmcMessageService> subscribedService_;
    // Last, so the engine (and with it the drawing thread, which calls back into all of
    // the above) goes first.
    MapHighlight highlight_;
    // The highlight, declared above, holds a reference to this engine although it is built earlier
    // and destroyed later. That works because its constructor only stores the reference and its
    // destructor clears only its own fields; neither may call the engine.
    MapDrawingEngine engine_;
};
