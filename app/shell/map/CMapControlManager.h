#pragma once
// The GUI side's one contact with the map view of the navigation core. It creates and
// sizes the map view and the two schematic views when the GUI's map controls report their
// rectangles, hands the views' bitmaps to those controls with the provider's lock held,
// keeps what the map screen's fillers show (signpost, speed limit and its warning, POI
// warning, route flags, the element under the map centre) and queues the update commands
// registered for its thirteen events. It carries the map view settings into the view and
// turns picture files into GUI images.
//
// The GUI thread, the controller's workers and the engine threads that deliver listener
// calls all use it. The lock guards the command lists, the signpost and speed-limit
// records, the route flags, the POI warning and the writing of the centre element; it is
// always taken before the command handler's, and it is never held while the controller is
// called. Rectangles, created flags and the bitmap flags belong to the GUI thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/IUpdateCommandRegistry.h"
#include "app/shell/map/CPositionArrowOverlay.h"
#include "app/shell/map/IMapManagerCore.h"
#include "app/shell/map/MapPictureCache.h"
#include "app/shell/map/MapUpdateCommandLists.h"
#include "app/shell/map/SpeedLimitWarning.h"
#include "engine/mapdb/overlay/Forward.h"
#include "engine/render/poipages/DynamicImageRegistry.h"
#include "engine/render/schematic/SchematicStyle.h"
#include "engine/routing/component/IMapControlManager.h"
#include "engine/routing/component/SignPostInfo.h"
#include "foundation/geo/ScreenRect.h"
#include "foundation/pointers/CountedPtr.h"
#include "platform/kit/Forward.h"

class CGUICommand;
class CTargetFlagOverlay;
class GUIBitmapPair;
class IRouteCalculationDrawer;
class WarningSet;

class CMapControlManager : public IUpdateCommandRegistry,
                           public DynamicImageRegistry,
                           private CPositionArrowOverlay::LaneSource {
public:
    static constexpr int kEventCount = MapUpdateCommandLists::kEventCount;
    static constexpr int kEventMapView = 1;
    static constexpr int kEventSchematicView = 2;
    static constexpr int kEventRouteEnded = 5;
    static constexpr int kEventOffRouteHandled = 6;
    static constexpr int kEventCalculationStarted = 7;
    static constexpr int kEventCalculationFinished = 8;
    static constexpr int kEventSignPost = 9;
    static constexpr int kEventPoiWarning = 10;
    static constexpr int kEventCenterElement = 12;
    // The fixed centre of map centre type 2.
    static constexpr int32_t kFixedCenterX = 239;
    static constexpr int32_t kFixedCenterY = 126;
    // The attention signal, which speaks "[Attention]".
    static constexpr int32_t kAttentionSignal = 2;

    // Made on the first call over the core set then (the program's link when none was set),
    // and registered as the dynamic-image registry; empty once ReleaseInstance has run.
    static CountedPtr<CMapControlManager> GetInstance();
    static void ReleaseInstance();
    // Test seam: forgets the instance and the release.
    static void ResetForTesting();
    // The link to the navigation core that the next instance uses; set at start-up.
    static void SetCore(std::shared_ptr<IMapManagerCore> core);
    static std::shared_ptr<IMapManagerCore> GetCore();

    // The core may be null: every operation that needs it then does nothing.
    explicit CMapControlManager(std::shared_ptr<IMapManagerCore> core);
    ~CMapControlManager() override;
    CMapControlManager(const CMapControlManager&) = delete;
    CMapControlManager& operator=(const CMapControlManager&) = delete;

    // The listeners on the core's components (once, at start-up), and their removal.
    void RegisterEngineListeners();
    void UnregisterEngineListeners();
    // The shut-down's stop step: nothing of the manager runs on its own.
    void Stop() {}

    // Update-command registry. Events 0 to 12; a command of event 9 is also queued at once,
    // so the signpost display fills immediately.
    [[nodiscard]] bool RegisterUpdateCommand(int event, CGUICommand* command);
    // The first occurrence in the lists of events 1 to 12.
    bool UnregisterUpdateCommand(CGUICommand* command) override;
    int32_t GetUpdateCommandCount(int event) { return lists_.CountOf(event); }
    // The manager's lock, for callers that read several of its values at once.
    RecursiveLock& GetLock() { return lists_.Lock(); }

    // Map and schematic views (GUI pixels; false when the rectangle is the stored one).
    bool SetMapRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    bool SetMainSchematicRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    bool SetSecondarySchematicRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    [[nodiscard]] bool GetMainSchematicRect(ScreenRect& out) const;
    [[nodiscard]] bool GetSecondarySchematicRect(ScreenRect& out) const;
    ScreenRect GetMapRect() const { return mapRect_; }
    bool IsMapViewCreated() const { return mapViewCreated_; }
    // The map view shows the perspective view; false without a view.
    bool Is3DView() const { return core_ != nullptr && core_->Is3DView(); }

    // Bitmap hand-over: each Acquire leaves the provider's lock held, also when it answers
    // false for an empty bitmap; the matching Release leaves it.
    [[nodiscard]] bool AcquireMapBitmap(kit::KitTarget*& handle);
    bool ReleaseMapBitmap();
    [[nodiscard]] bool AcquireMainSchematicBitmap(kit::KitTarget*& handle, kit::KitBitmap*& mask);
    bool ReleaseMainSchematicBitmap();
    [[nodiscard]] bool AcquireSecondarySchematicBitmap(kit::KitTarget*& handle, kit::KitBitmap*& mask);
    bool ReleaseSecondarySchematicBitmap();

    // Visible area and map centre.
    bool SetVisibleArea(int32_t left, int32_t top, int32_t right, int32_t bottom);
    [[nodiscard]] bool GetVisibleArea(ScreenRect& out) const;
    void GetCenterPoint(ScreenPoint& out) const;
    void UpdateCenterElement();
    [[nodiscard]] bool GetCenterElement(IMapElementPtr& out);
    void OnMapViewChanged();

    // Route and guidance state.
    void OnRouteCalculationStarted();
    void OnRouteCalculationFinished();
    bool IsRouteCalculationRunning();
    bool HasRouteEnded();
    void SetRouteEnded(bool ended);
    void OnRouteEnded();
    void OnOffRouteHandled();
    void SetSignPostInfo(const SignPostInfo& info);
    bool GetSignPostInfo(SignPostInfo& out);
    void SetSpeedLimitInfo(const SpeedLimitInfo& info);
    void GetSpeedLimitInfo(SpeedLimitState& out);
    void OnSchematicViewChanged();
    void OnPOIWarning(const std::shared_ptr<const WarningSet>& warning);
    // The current warning; null when none.
    std::shared_ptr<const WarningSet> GetPOIWarning();
    void SetLaneInfoVisible(bool visible) { laneInfoVisible_ = visible; }
    bool IsLaneInfoVisible() override { return laneInfoVisible_; }
    // The traffic message that the map is to show next (0: none); taking it resets it.
    void SetTmcMessageToShow(int32_t key) { tmcMessageToShow_ = key; }
    int32_t GetTmcMessageToShow() const { return tmcMessageToShow_; }
    int32_t TakeTmcMessageToShow() { return tmcMessageToShow_.exchange(0); }
    void SetPendingRequest(int32_t request) { pendingRequest_ = request; }
    int32_t GetPendingRequest() const { return pendingRequest_; }

    // Drawing control and map switching.
    bool SuspendMapDrawing();
    bool ResumeMapDrawing();
    // The map view's displayed search result goes.
    void ClearSearchResult() {
        if (core_ != nullptr) core_->ClearSearchResult();
    }
    bool OpenMap(const std::wstring& path);
    bool IsOpeningMap() const { return openingMap_; }

    // Owned objects (not counted).
    IRouteCalculationDrawer* GetRouteCalculationDrawer() const { return drawer_.get(); }
    // The route calculation drawer of the map screen, made by the layer that builds it.
    void SetRouteCalculationDrawer(std::unique_ptr<IRouteCalculationDrawer> drawer);
    CPositionArrowOverlay* GetPositionOverlay() const { return positionOverlay_.get(); }
    CTargetFlagOverlay* GetTargetFlagOverlay() const { return targetFlagOverlay_.get(); }
    // The manager as the route server's drawer sees it.
    IMapControlManager& GetRouteDrawerSite() { return site_; }

    // Pictures.
    static std::unique_ptr<GUIBitmapPair> LoadPicture(const std::wstring& path);
    int32_t GetPictureImageID(const std::wstring& path) { return pictures_.GetPictureImageID(path); }
    int32_t GetDynamicImageID(const std::wstring& path) override { return pictures_.GetDynamicImageID(path); }
    bool ReleaseDynamicImage(const std::wstring& path) override { return pictures_.ReleaseDynamicImage(path); }
    MapPictureCache& GetPictureCache() { return pictures_; }

    // Map view settings.
    void LoadMapSettings();
    void OnMapOpened();
    void SaveLastVisibleArea();
    void ApplyResolutionLimits();
    void RestoreLastVisibleArea();
    void ApplyAutoZoomSettings();
    void ApplyPositionArrowOffsets();
    void ApplyPOIVisibility();
    int32_t StepResolutionDown();
    int32_t StepResolutionUp();
    int32_t GetResolutionStepIndex() const { return resolutionStepIndex_; }
    void UpdateResolutionStepIndex();
    bool LimitResolutionIn3D();
    bool ApplyInCallSettings();
    void RestoreNormalSettings();
    void ApplyStandardView();
    void GetMapNames(std::vector<std::wstring>& out);

    const SchematicStyle& GetPrimarySchematicParams() const { return primaryParams_; }
    const SchematicStyle& GetSecondarySchematicParams() const { return secondaryParams_; }
    const std::vector<double>& GetResolutionSteps() const { return resolutionSteps_; }
    float GetMaxResolution3D() const { return maxResolution3D_; }
    int32_t GetMapCenterType() const { return mapCenterType_; }
    // The scale when the scrolling mode is entered, brought back when navigation resumes;
    // nothing happens before a scale was remembered.
    void RememberMapScale();
    void RestoreMapScale();

private:
    // IMapControlManager of the route server's drawer, forwarded to the manager.
    class RouteDrawerSite final : public IMapControlManager {
    public:
        explicit RouteDrawerSite(CMapControlManager& manager) : manager_(manager) {}
        bool GetVisibleArea(ScreenRect& out) override { return manager_.GetVisibleArea(out); }
        void SuspendMapDrawing() override { static_cast<void>(manager_.SuspendMapDrawing()); }
        void ResumeMapDrawing() override { static_cast<void>(manager_.ResumeMapDrawing()); }
        void OnMapViewChanged() override { manager_.OnMapViewChanged(); }
        MapControlListener* GetMapControlListener() override { return nullptr; }

    private:
        CMapControlManager& manager_;
    };

    bool GetLaneInfo(LaneInfo& out) override;
    bool SetSchematicRect(bool main, const ScreenRect& rect);
    bool AcquireSchematicBitmap(bool main, kit::KitTarget*& handle, kit::KitBitmap*& mask);
    bool ReleaseSchematicBitmap(bool main);
    void ApplyStreetNames2D();
    void ReadSchematicParams();
    void ReadResolutionSteps();
    // Hands a speed table and its last entry to the map view; false for an empty list.
    bool ApplyAutoZoomTexts(const std::vector<std::wstring>& texts);
    int32_t SetResolutionStep(int32_t index);
    int32_t MapWidth() const { return mapRect_.right - mapRect_.left; }
    int32_t MapHeight() const { return mapRect_.bottom - mapRect_.top; }

    std::shared_ptr<IMapManagerCore> core_;
    ScreenRect mapRect_;
    bool mapViewCreated_ = false;
    ScreenRect mainSchematicRect_;
    bool mainSchematicCreated_ = false;
    ScreenRect secondarySchematicRect_;
    bool secondarySchematicCreated_ = false;
    std::atomic<bool> laneInfoVisible_{false};
    SignPostInfo signPost_;
    SpeedLimitState speedLimit_;
    std::shared_ptr<const WarningSet> poiWarning_;
    ScreenRect visibleArea_;
    int32_t mapCenterType_ = 0;
    IMapElementPtr centerElement_;
    MapUpdateCommandLists lists_;
    std::vector<std::wstring> mapNames_;
    std::unique_ptr<CPositionArrowOverlay> positionOverlay_;
    std::unique_ptr<IRouteCalculationDrawer> drawer_;
    std::unique_ptr<CTargetFlagOverlay> targetFlagOverlay_;
    bool drawerBitmapAcquired_ = false;
    bool mapBitmapAcquired_ = false;
    bool routeCalculationRunning_ = false;
    bool routeEnded_ = false;
    std::atomic<bool> openingMap_{false};
    SchematicStyle secondaryParams_ = SchematicStyle::SecondaryDefaults();
    SchematicStyle primaryParams_ = SchematicStyle::PrimaryDefaults();
    MapPictureCache pictures_;
    int32_t resolutionStepIndex_ = 0;
    bool scaleRemembered_ = false;
    double rememberedResolution_ = 0.0;
    int32_t resolutionStepCount_ = 0;
    float maxResolution3D_ = 3.0f;
    std::vector<double> resolutionSteps_;
    double lastResolution_ = 0.0;
    std::atomic<int32_t> pendingRequest_{0};
    std::atomic<int32_t> tmcMessageToShow_{0};
    RouteDrawerSite site_{*this};
    bool listenersRegistered_ = false;
};

// Opens the map set at the path through the map functionality; true when it answers 0.
bool OpenMapSet(const std::wstring& path);
