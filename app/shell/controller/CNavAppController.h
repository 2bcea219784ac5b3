#pragma once
// The GUI's link to the navigation core: nineteen lists of update commands, one per event,
// queued on the command handler when the event arrives on an engine thread; the engine
// and device listeners; the user's targets and storages; the interface language; the
// storage-card exit and the orderly shut-down. A process-wide singleton.
//
// Locks: the controller lock guards the update lists, the current route, the exit texts
// and the traffic-decision state; the position lock only the current position (taken
// inside the controller lock by the position listener, nowhere else nested); the exit
// lock only the card-removal stop. The target lock guards the target and storage handles,
// which the map functionality's thread loads and saves while the GUI thread uses them; it
// is never held while calling out.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/IUpdateCommandRegistry.h"
#include "app/shell/UpdateCommandLists.h"
#include "app/shell/routing/RouteCalculationWorkers.h"
#include "engine/routing/component/INavAppController.h"
#include "engine/routing/nearby/Forward.h"
#include "engine/routing/plan/Forward.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/targets/Forward.h"
#include "engine/tmc/TmcManagerTypes.h"
#include "foundation/components/IAppControllerLink.h"
#include "foundation/components/IPMPowerListener.h"
#include "foundation/pointers/CountedPtr.h"
#include "foundation/strings/CGUIString.h"
#include "foundation/threads/RecursiveLock.h"

class CGUICommand;
class CNavCardListener;
class CNavHardwareKeyListener;
class CNavPowerListener;
class IAdvice;
class IHardwareKeyListener;
class INavCoreAccess;
class RouteResult;
struct TmcStatus;

class CNavAppController final : public IUpdateCommandRegistry, public INavAppController, public IAppControllerLink {
public:
    static constexpr int kEventCount = 19;
    // Events (index of the update list).
    static constexpr int kEventPosition = 1;
    static constexpr int kEventGpsReception = 2;
    static constexpr int kEventTmcMapButton = 3;
    static constexpr int kEventTmcStatusBar = 4;
    static constexpr int kEventRouteCalculated = 6;
    static constexpr int kEventCurrentRoute = 7;
    static constexpr int kEventVolume = 9;
    static constexpr int kEventRoutePlan = 11;
    static constexpr int kEventPower = 13;
    static constexpr int kEventHardwareKey = 14;
    static constexpr int kEventClock = 15;
    static constexpr int kEventSearch = 16;
    static constexpr int kEventMapScale = 17;
    static constexpr int kEventTmcDecision = 18;

    static constexpr int32_t kCardRemovedCode = -9999;
    static constexpr uint32_t kCardRemovedMessage = 5026;
    static constexpr const wchar_t* kMainWindowName = L"Wayfarix 6";
    static constexpr const wchar_t* kExitTitle = L"TAVO qelmo";
    static constexpr int32_t kExitTextId = 596;
    static constexpr int32_t kInitialPositionCounter = 99;
    static constexpr int32_t kRouteAvailable = 8;

    // Settings keys.
    static constexpr const wchar_t* kLastTargetKey = L"/Settings/LastTarget";
    static constexpr const wchar_t* kHomeTargetKey = L"/Settings/HomeTarget";
    static constexpr const wchar_t* kCountryFederalStateKey = L"/Settings/LastCountryFederalState";
    static constexpr const wchar_t* kLastGpsPositionKey = L"/Settings/LastGpsPosition";
    static constexpr const wchar_t* kRecentMaxNumberKey = L"/Settings/RecentTargets/MaxNumber";
    static constexpr const wchar_t* kFavoritePoisKey = L"/Settings/FavoritePOIs/POI";
    static constexpr const wchar_t* kPoiWarnerKey = L"/Settings/POIWarner/PoiWarner";
    static constexpr const wchar_t* kPoiWarnerFlashKey = L"/Settings/POIWarner/Flash";
    static constexpr const wchar_t* kDevModeKey = L"/Settings/DevMode";
    static constexpr const wchar_t* kShotModeKey = L"/Settings/ShotMode";
    static constexpr const wchar_t* kShotKeyKey = L"/Settings/ShotKey";
    static constexpr const wchar_t* kDelayedVoiceKey = L"/Settings/Sound/DelayedVoice";
    static constexpr const wchar_t* kVolumeKey = L"/Settings/Sound/Volume";
    static constexpr const wchar_t* kMuteKey = L"/Settings/Sound/Mute";
    static constexpr const wchar_t* kDistanceUnitKey = L"/Settings/DistanceUnit";
    static constexpr int32_t kDefaultRecentMaxNumber = 30;
    // Files in the user-data folder, and the POI categories of kind-1 maps.
    static constexpr const wchar_t* kRecentStorageFile = L"\\Recent.storage";
    static constexpr const wchar_t* kFavoritesStorageFile = L"\\Favorites.storage";
    static constexpr const wchar_t* kRoutesFolder = L"\\Routes";
    static constexpr const wchar_t* kUsPoiCategoryFile = L"poi_US.cat";

    using CoreAccessFactory = std::function<std::unique_ptr<INavCoreAccess>()>;

    // --- Lifetime.
    // Made on the first call; empty once ReleaseInstance has run, for good.
    static CountedPtr<CNavAppController> GetInstance();
    static void ReleaseInstance();
    static bool HasInstance();
    // The core access the next controller is made with; empty: the adapter over the core
    // facade. Start-up and tests set it before the first GetInstance.
    static void SetCoreAccessFactory(CoreAccessFactory factory);
    // Tests: drops the instance and lets GetInstance make a controller again.
    static void ResetForTesting();

    ~CNavAppController() override;
    CNavAppController(const CNavAppController&) = delete;
    CNavAppController& operator=(const CNavAppController&) = delete;

    // --- Update commands.
    // False for a null command or an event outside 0..18; queued at once for the events
    // whose display shows a current state.
    bool RegisterUpdateCommand(int event, CGUICommand* command);
    // Removes the first occurrence, searching lists 1 to 18 in order; false when none.
    bool UnregisterUpdateCommand(CGUICommand* command) override;
    // Queues list `event` under the controller lock (no-op outside 0..18).
    void RaiseEvent(int event);

    // --- Engine listeners.
    void AddAllListeners();
    void RemoveAllListeners();
    void OnTMCStatusChanged(const TmcStatus* status);
    void SetCurrentRoute(std::shared_ptr<RouteResult> route);
    [[nodiscard]] bool GetCurrentRoute(std::shared_ptr<RouteResult>& out);
    void ClearCurrentRoute();
    // The advice guidance gave last, measured from the car: the schematic shows its
    // distance and progress. Cleared with the route.
    void SetCurrentAdvice(std::shared_ptr<IAdvice> advice);
    std::shared_ptr<IAdvice> GetCurrentAdvice();
    void OnRouteCalculationResult(bool success);
    void OnVolumeChanged();
    void NotifyRouteManagerChanged();
    void NotifySearchChanged();
    void NotifyMapScaleChanged();
    void OnAnnouncementStateChanged(bool active);
    // Destination arrival (CNavAppControllerArrival.cpp).
    void OnDestinationReached(bool lastTarget);
    // Traffic decisions (CNavAppControllerTraffic.cpp).
    void OnTMCMessagesChanged(const TmcMessageChangeList* changes);
    void ShowTMCDecisionRequest();

    // --- Position listener (CNavAppControllerPosition.cpp).
    void OnPositionUpdate(const quor::IntfPtr<IGPSPosition>& position);
    void OnGPSEvent(int state);
    // A new handle on the newest fix; false when there is none.
    [[nodiscard]] bool GetCurrentPosition(quor::IntfPtr<IGPSPosition>& out);
    // Longitude, latitude; false while it is 0, 0 (no position).
    [[nodiscard]] bool GetLastGpsPosition(float& longitude, float& latitude);

    // --- Device listeners (IAppControllerLink: the hardware library's threads).
    void SetPowerStatus(const PowerStatus& status) override;
    void GetPowerStatus(PowerStatus& out);
    void OnHardwareKey(uint32_t keyCode) override;
    // Ends the program after the storage card went; runs once.
    void OnCardRemoved(int code) override;
    bool CreateHardwareKeyMap();
    void ConnectDeviceListeners();
    void DisconnectDeviceListeners();

    // --- Shut-down (the application's exit): the navigation side in order, the controller
    // released at its end.
    void Shutdown();

    // --- Targets, storages and navigation data (CNavAppControllerTargets.cpp,
    // CNavAppControllerData.cpp).
    bool SetLastTarget(const ITargetPtr& target);
    bool SetLastTargetFromResult(const GeoResultPtr& result);
    void RestorePreviousTarget();
    [[nodiscard]] bool GetLastTarget(ITargetPtr& out);
    [[nodiscard]] bool GetHomeTarget(ITargetPtr& out);
    bool SetHomeTarget(const ITargetPtr& target);
    // The result is dropped in every case; true when the context changed.
    bool SetCountryFederalState(GeoResultPtr result);
    [[nodiscard]] bool GetCountryFederalState(GeoResultPtr& out);
    bool LoadCountryFederalState();
    void GetRecentTargetsStorage(ITargetStoragePtr& out);
    void GetFavoritesStorage(ITargetStoragePtr& out);
    void GetRouteStorage(IRouteStoragePtr& out);
    // Fetched from the core on first use.
    void GetRouteManager(IRouteManagerPtr& out);
    IRouteManagerPtr GetRouteManager() override;
    void SetRouteManager(IRouteManagerPtr routeManager);
    bool LoadFavoritePOIs();
    [[nodiscard]] bool GetFavoritePOIs(std::vector<GeoResultPtr>& out);
    bool ApplyPOIWarnerSettings();
    void LoadNavigationData();
    void SaveNavigationData();

    // --- Language and developer keys (CNavAppControllerLanguage.cpp).
    // Throws CGUIException when the file cannot be loaded; the previous texts stay.
    void SelectLanguage(int code);
    void SetEngineLanguage(int code);
    void SetLanguage(int code);
    void ConnectDebugKeys();
    void SetApplicationText(const std::wstring& text);
    std::wstring GetExitMessage();
    std::wstring GetExitTitle();
    // The language file of a code, relative to the resource location.
    static const char* GetLanguageFileName(int code);

    // --- Plain accessors (no lock).
    bool IsSimulationRunning() const { return simulationRunning_; }
    void SetSimulationRunning(bool running) { simulationRunning_ = running; }
    bool IsDemoRunning() const { return demoRunning_; }
    void SetDemoRunning(bool running) { demoRunning_ = running; }
    bool IsContinueQuestionOpen() const { return continueQuestionOpen_; }
    void SetContinueQuestionOpen(bool open) { continueQuestionOpen_ = open; }
    bool IsTimeSetFromGps() const { return clockSet_; }
    void SetTimeSetFromGps(bool set) { clockSet_ = set; }
    int32_t GetRouteResultStatus() const { return lastRouteResult_; }
    void SetRouteResultStatus(int32_t status) { lastRouteResult_ = status; }
    int32_t GetTMCListMode() const { return trafficListFilter_; }
    void SetTMCListMode(int32_t mode) { trafficListFilter_ = mode; }
    int32_t GetSearchMode() const { return searchMode_; }
    void SetSearchMode(int32_t mode) { searchMode_ = mode; }
    // Set once the settings switched the map, so a later switch clears the route plan first.
    bool IsMapUpdateFlag() const { return mapUpdateFlag_; }
    void SetMapUpdateFlag(bool set) { mapUpdateFlag_ = set; }
    bool IsMapUsable() const { return mapUsable_; }
    void SetMapUsable(bool usable) { mapUsable_ = usable; }
    int32_t GetMapCandidateCount() const { return mapCandidateCount_; }
    void SetMapCandidateCount(int32_t count) { mapCandidateCount_ = count; }
    CGUIString GetUnusableMapName() const { return unusableMapName_; }
    void SetUnusableMapName(const std::wstring& name);
    // The voice archive that failed the start-up check (empty: none), shown once the root
    // dialog is entered.
    const std::wstring& GetUnusableVoiceArchive() const { return unusableVoiceArchive_; }
    void SetUnusableVoiceArchive(const std::wstring& path) { unusableVoiceArchive_ = path; }
    int32_t GetDetourParameter() const { return detourParameter_; }
    void SetDetourParameter(int32_t parameter) { detourParameter_ = parameter; }
    IHardwareKeyListener* GetKeyMapListener() const { return keyMapListener_.get(); }
    void SetKeyMapListener(std::unique_ptr<IHardwareKeyListener> listener);
    bool IsDelayedVoice() const { return muteRadioDuringAnnouncements_; }
    void SetDelayedVoice(bool on) { muteRadioDuringAnnouncements_ = on; }
    bool IsDeveloperMode() const { return developerMode_; }
    bool AreDebugKeysConnected() const { return debugKeysConnected_; }
    uint32_t GetLastHardwareKey() const { return lastHardwareKey_; }

    // The core access (for the controller's other parts and their tests).
    INavCoreAccess& Core() { return *core_; }

private:
    explicit CNavAppController(std::unique_ptr<INavCoreAccess> core);

    // Queues list `event`; the controller lock is held.
    void QueueListLocked(int event);
    // Shut-down steps.
    void WaitForRouteCalculationWorkers();
    void WriteSoundAndUnitSettings();
    // Card removal without a main window: the box, then the end of the process.
    void StopAfterCardRemoval(const std::wstring& message, const std::wstring& title);
    // Target helpers (CNavAppControllerTargets.cpp).
    void InsertRecentTarget(const ITargetPtr& target);
    void TrimRecentTargets(const ITargetStoragePtr& storage);
    ITargetPtr ParseTarget(const std::wstring& text);
    std::wstring UserDataPath();

    std::unique_ptr<INavCoreAccess> core_;

    std::unique_ptr<CNavPowerListener> powerListener_;
    std::unique_ptr<CNavCardListener> cardListener_;
    std::unique_ptr<CNavHardwareKeyListener> keyListener_;
    RecursiveLock exitLock_;
    std::shared_ptr<RouteResult> currentRoute_;
    std::shared_ptr<IAdvice> currentAdvice_;
    RecursiveLock controllerLock_;

    // Guarded by targetLock_.
    RecursiveLock targetLock_;
    ITargetPtr lastTarget_;
    ITargetPtr previousTarget_;
    ITargetPtr homeTarget_;
    ITargetPtr countryContext_;
    ITargetStoragePtr recentTargets_;
    ITargetStoragePtr favorites_;
    IRouteManagerPtr routeManager_;
    IRouteStoragePtr routeStorage_;
    std::vector<GeoResultPtr> favoritePois_;
    std::vector<GeoResultPtr> poiWarnerCategories_;
    bool navigationDataLoadedOnce_ = false;

    UpdateCommandLists updateLists_{kEventCount};

    // Position state (the position listener's).
    std::atomic<float> lastGpsLongitude_{0.0f};
    std::atomic<float> lastGpsLatitude_{0.0f};
    quor::IntfPtr<IGPSPosition> currentPosition_;
    RecursiveLock positionLock_;
    int32_t lastCountryCode_ = 0;
    int32_t positionCounter_ = kInitialPositionCounter;
    int32_t lastGpsState_ = 0;
    int16_t lastFixValue_ = 0;
    // GPS time of the last clock synchronisation, as the hardware library serialises it.
    std::string lastClockSync_;

    CGUIString unusableMapName_;
    std::wstring unusableVoiceArchive_;
    int32_t detourParameter_ = 0;
    bool mapUsable_ = false;
    bool mapUpdateFlag_ = false;
    int32_t mapCandidateCount_ = -1;
    std::atomic<bool> clockSet_{false};
    // Under the controller lock.
    std::wstring exitMessage_;
    std::wstring exitTitle_;
    int32_t trafficListFilter_ = 0;
    int32_t searchMode_ = 0;
    // Traffic decisions, under the controller lock.
    std::vector<int32_t> toggledTrafficMessages_;
    std::vector<int32_t> pendingTrafficMessages_;
    bool decisionRequestShown_ = false;
    bool rerouteNeeded_ = false;

    bool debugKeysConnected_ = false;
    bool screenshotKeyConnected_ = false;
    std::atomic<bool> muteRadioDuringAnnouncements_{false};
    std::atomic<bool> developerMode_{false};
    std::atomic<bool> simulationRunning_{false};
    std::atomic<bool> demoRunning_{false};
    std::atomic<bool> exitStarted_{false};
    std::atomic<bool> continueQuestionOpen_{false};
    std::unique_ptr<IHardwareKeyListener> keyMapListener_;
    // Under the controller lock.
    PowerStatus powerStatus_;
    std::atomic<uint32_t> lastHardwareKey_{0};
    std::atomic<int32_t> lastRouteResult_{kRouteAvailable};

    // --- The position listener's own parts (CNavAppControllerPosition.cpp).
public:
    static constexpr const wchar_t* kMapStyleKey = L"/Settings/Display/Mapstyle";
    static constexpr const wchar_t* kBorderInfoKey = L"/Settings/Display/BorderInfo";
    static constexpr const wchar_t* kMapUpdateDateKey = L"/Settings/MapUpdateFlag/Date";
    static constexpr const wchar_t* kMapUpdateShowKey = L"/Settings/MapUpdateFlag/Show";
    static constexpr int32_t kAutomaticMapStyle = 2;
    // The map style is looked at on the first fix and then on every 100th.
    static constexpr int32_t kMapStyleInterval = 100;
    // Seconds of GPS time between two settings of the clock.
    static constexpr int64_t kClockSyncSeconds = 300;
    static constexpr int32_t kMapStateType = 3;
    static constexpr int32_t kBorderInfoStateType = 106;

    int32_t GetLastCountryCode() const { return lastCountryCode_; }
    void SetDeveloperMode(bool on) { developerMode_ = on; }

private:
    // Steps of OnPositionUpdate, under the controller lock. Each returns whether the
    // flash setting was read for the POI warner.
    bool SyncClockLocked(IGPSPosition& position, const GPSPositionData& data);
    void CheckMapStyleLocked();
    bool CheckBorderLocked(IGPSPosition& position);
    // UTC seconds of the last clock synchronisation; valid once clockSynced_ is set.
    int64_t lastClockSyncSeconds_ = 0;
    bool clockSynced_ = false;
    bool poiWarnerFlash_ = false;

    // --- Route calculation start and traffic decisions (CNavAppControllerCalculation.cpp,
    // CNavAppControllerTraffic.cpp). Starters run on the GUI thread and return at once; the
    // workers they start are kept and joined at shut-down, so none outlives the singletons.
public:
    static constexpr int32_t kTmcAutomatic = 1;
    static constexpr int32_t kTmcAsk = 2;
    // Announcement "[TMCOnRoute]".
    static constexpr int kTmcOnRouteSound = 3;
    static constexpr int32_t kMapModeFollow = 0;
    static constexpr int32_t kMapModeCalculation = 2;

    // The user's routing choices (or the route plan's own) to routing and the traffic manager.
    void ApplyRoutingSettings();
    // From the current position to the route plan's current target.
    void StartRouteCalculation();
    // Every target of the route plan, unless its legs have their routes already.
    void StartRoutePlanCalculation();
    void StartRouteSimulation();
    // From the route options: again on the map screen in calculation mode.
    void StartRecalculation();
    static constexpr const wchar_t* kSimulationMaxDistKey = L"/Settings/Simulation/MaxDist";
    static constexpr int32_t kDefaultSimulationMaxDist = 100000;
    // A message box of the calculation (popup 85, title 357) with the text of the id.
    void QueueRouteResultMessageText(int32_t textId);
    void StartDetourCalculation(int32_t detourParameter);
    // Records the status, shows its message and keeps the demo's route-ready flag; 1 for a
    // route (status 8), else 0. The route is dropped in every case.
    int32_t EvaluateRouteResult(int32_t status, std::shared_ptr<RouteResult> route);
    void StartTMCRecalculation();
    // The oldest pending message; false when none is pending.
    [[nodiscard]] bool PopPendingTMCMessage(int32_t& id);
    void ApplyPendingTMCDecisions();
    void ClearPendingTMCMessages();
    // GUI thread only, like the application of the toggles.
    void ToggleTMCMessageDecision(int32_t id);
    bool IsTMCMessageDecisionToggled(int32_t id) const;
    // Flips the avoidance of every toggled message; false when none was toggled.
    bool ApplyTMCMessageDecisions();
    size_t GetRouteCalculationWorkerCount() { return workers_.Count(); }
    void JoinRouteCalculationWorkersForTesting() { workers_.JoinAll(); }
    // Every calculation ended; the parked worker stays for the next start.
    void WaitForRouteCalculationsForTesting() { workers_.WaitIdle(); }
    size_t GetRouteCalculationThreadCount() { return workers_.ThreadCount(); }
    size_t GetPendingTMCMessageCount();
    std::vector<int32_t> GetToggledTMCMessages() const { return toggledTrafficMessages_; }

private:
    bool StartWorker(RouteCalculationWorkers::WorkerFunction function);
    // The map screen first, then the recalculation; the controller lock is held.
    void QueueTMCRecalculationLocked(bool checkMapMode);
    void QueueRouteResultMessage(const std::wstring& text, bool toRoutePlan);
    // Last: destroyed first, so a worker still running is joined while the rest is there.
    RouteCalculationWorkers workers_;
};
