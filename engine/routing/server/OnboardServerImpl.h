#pragma once
// The onboard server over a map engine. It creates the engine services at start-up (in the
// order positioning, address database, router, traffic messages, route tracker, traffic
// route monitor), wires their events to itself, opens and closes the map on the engine,
// runs the traffic data components on their own threads and answers guidance queries
// through the route advisor. The calculations live in OnboardServerCalculation.cpp.
//
// Locks: the main lock serialises calculations, advice queries and closing; the open lock
// serialises opening the traffic message service and changes of its language.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/advice/AdviceGeneratorHolder.h"
#include "engine/mapdb/advice/NavServerConfig.h"
#include "engine/mapdb/database/IRetrievalEngine.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/server/CalculationProgress.h"
#include "engine/routing/server/CalculationWorker.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/routing/server/RouteTracker.h"
#include "engine/routing/server/TmcDataComponents.h"
#include "engine/routing/server/TrafficRouteMonitor.h"
#include "engine/routing/service/RouterService.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "foundation/threads/CThread.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/threads/Sync.h"

class IAddressDatabase;

class OnboardServerImpl : public Onboard::IOnboardServer, public EventTarget {
public:
    static constexpr const wchar_t* kVersion = L"6.2.10";
    // Codes recorded under the server's error component.
    static constexpr int kNoEngine = 3;
    static constexpr int kNoDatabaseDirectory = 4;
    static constexpr int kCloseFailed = 6;
    static constexpr int kNoAdviceGenerator = 7;
    static constexpr int kWorkerNotStarted = 8;
    // The archive layer's code for an archive that still has open files.
    static constexpr int kArchiveInUse = -18;

    // What the server builds its services with; each creator gives an empty reference when
    // memory is short. The defaults are the real services and the registered creators.
    struct Parts {
        // configText null: no data set.
        std::function<IPositioningServicePtr(const MapDatabasePtr& engine, const wchar_t* configText)> positioning;
        std::function<quor::RefCntPtr<IAddressDatabase>(const RetrievalEnginePtr& engine)> addressDatabase;
        std::function<RouterServicePtr(const MapDatabasePtr& engine)> router;
        std::function<quor::RefCntPtr<TmcMessageService>()> tmcService;
        std::function<std::unique_ptr<NavServerConfig>(const IDatasetsPtr& datasets)> configuration;
        AdviceGeneratorFactory* adviceFactory = nullptr;
        TmcDataComponents::Factories components;
    };
    static Parts DefaultParts();

    OnboardServerImpl(const RetrievalEnginePtr& engine, const IDatasetsPtr& datasets, Parts parts = DefaultParts());
    ~OnboardServerImpl() override;

    // Version and errors.
    const wchar_t* GetVersion() const override { return kVersion; }
    const IErrorInfo* GetErrorInfo() const override;

    // Maps.
    [[nodiscard]] bool OpenMap(const wchar_t* databaseDirectory) override;
    bool CloseMap() override;
    bool IsMapOpen() override;
    void* Reserved6() override { return nullptr; }
    RetrievalEnginePtr GetRetrievalEngine() override;
    void GetMapList(std::vector<std::wstring>& paths, bool rescan) override;
    [[nodiscard]] bool Close(bool unmountArchives) override;

    // Services.
    quor::RefCntPtr<IAddressDatabase> GetAddressDatabase() override;
    RouterServicePtr GetRouter() override;
    IPositioningServicePtr GetPositioningService() override;
    quor::RefCntPtr<TmcMessageService> GetTmcMessageService() override;
    quor::RefCntPtr<TmcComponent> GetTmcReplayComponent() override;
    quor::RefCntPtr<TmcComponent> GetTmcLiveComponent() override;
    quor::RefCntPtr<TmcComponent> GetTmcAuxComponent() override;

    // Guidance and languages.
    std::shared_ptr<IAdviceList> GetCurrentAdvices() override;
    int GetLanguage() override;
    [[nodiscard]] bool SetAdviceParams(const AdviceParams* params) override;
    [[nodiscard]] bool SetAdviceLanguage(const int* language) override;
    int GetAdviceLanguage() override;
    [[nodiscard]] bool SetTmcLanguage(int index) override;
    int GetTmcLanguage() override;

    // Traffic.
    void SetTrafficMode(int mode) override;
    [[nodiscard]] bool ApplyTrafficMessage(int32_t id) override;
    [[nodiscard]] bool LiftTrafficMessage(int32_t id) override;
    bool GetRouterCalculationFlag() override;
    void SetRouterCalculationFlag(bool flag) override;
    RouteProgressEvents* GetRouteProgressListeners() override {
        return tracker_ ? &tracker_->ProgressListeners() : nullptr;
    }

    // Calculations (OnboardServerCalculation.cpp).
    std::vector<RouteBlockEntry> BlockRouteAhead(int32_t metres, ICalculationProgress* observer,
                                                 bool recalculate) override;
    [[nodiscard]] bool RefreshRoute(ICalculationProgress* observer) override;
    RouteResult& CalculateRouteToTargets(RouteResult& out, const PositionInfo* position,
                                         const std::vector<ILocationPartPtr>& targets, uint8_t anchorOnRoute,
                                         int* legIndex, ICalculationProgress* observer,
                                         uint8_t firstLegTraffic) override;
    RouteResult& CalculateRoute(RouteResult& out, const PositionInfo* start, ILocationPartPtr destination,
                                uint8_t reroute, ICalculationProgress* observer, uint8_t background, uint8_t compare,
                                uint8_t calculationFlag) override;
    void CancelRouteCalculation() override;

    // Handlers the start-up registers (OnboardServerCalculation.cpp); they run on the
    // threads of the notifying services.
    void OnPositionUpdate(const PositionInfo& position);
    void OnRouteProgress(RouteIteratorPtr remaining, const PositionInfo* position);
    // The recalculation check.
    void OnOffRoute();
    void OnTrafficOnRoute(int32_t id, bool recalculate);
    void OnTrafficChanged(int32_t id, bool recalculate);

    // For tests and the calculations.
    NavServerConfig* GetConfiguration() const { return configuration_.get(); }
    const quor::RefCntPtr<RouteTracker>& GetRouteTracker() const { return tracker_; }
    const quor::RefCntPtr<TrafficRouteMonitor>& GetTrafficRouteMonitor() const { return monitor_; }
    const std::wstring& GetMapPath() const { return mapPath_; }
    const std::wstring& GetTmcDirectory() const { return tmcDirectory_; }
    bool IsRouterReady() const { return routerReady_; }
    bool HasAdvisor() const { return advisor_ != nullptr; }

protected:
    // The open of the map itself; the drawer variant asks its drawer.
    [[nodiscard]] virtual bool OpenEngineMap(const wchar_t* mapPath, int32_t value);
    // Ends the calculation worker, if one runs (OnboardServerCalculation.cpp).
    void StopWorker();
    // Unregisters from the configuration; both destructors call it first.
    void DetachConfiguration();

    // Opens the router's road data once per map; false without a router or road data.
    [[nodiscard]] bool EnsureRouterReady();
    // A new route advisor over the engine and the configuration.
    void CreateAdvisor();

private:
    class ConfigChangeDelegate;

    void StartUp();
    void RegisterDelegates();
    void UnregisterDelegates();
    [[nodiscard]] bool OpenTmcService();
    [[nodiscard]] bool OpenTmcServiceWith(int index);
    void OnConfigurationChange(bool* accepted);
    int32_t GetOpenValue() const;

    Parts parts_;
    mutable RecursiveLock mainLock_;
    mutable RecursiveLock openLock_;
    RetrievalEnginePtr engine_;
    IDatasetsPtr datasets_;
    quor::RefCntPtr<IAddressDatabase> addressDatabase_;
    RouterServicePtr router_;
    quor::RefCntPtr<TmcMessageService> tmcService_;
    // The replay, live and auxiliary components with their runners.
    TmcDataComponents components_;
    quor::RefCntPtr<RouteTracker> tracker_;
    quor::RefCntPtr<TrafficRouteMonitor> monitor_;
    IPositioningServicePtr positioning_;
    std::vector<RouteBlockEntry> blockList_;
    std::unique_ptr<AdviceGeneratorHolder> advisor_;
    int tmcLanguage_ = -1;
    std::unique_ptr<NavServerConfig> configuration_;
    bool routerReady_ = false;

    // Calculation state.
    CalculationProgress progress_;
    bool backgroundMode_ = false;
    bool backgroundPending_ = false;
    bool routeEstablished_ = true;
    bool backgroundReady_ = false;
    bool fullRouteDone_ = true;
    bool trafficRecalcPending_ = false;
    bool savedCalculationFlag_ = false;
    bool compareWithCurrent_ = true;
    bool multiTarget_ = false;
    bool firstLegTrafficFlag_ = false;
    // Tick counts (ms).
    uint32_t preliminaryTime_ = 0;
    uint32_t backgroundStartTime_ = 0;
    uint32_t lastCheckTime_ = 0;
    PositionInfo startPosition_;
    std::vector<ILocationPartPtr> targets_;
    RouteResult currentResult_{RouteResult::kNoRoute};

    std::wstring mapPath_;
    std::wstring tmcDirectory_;

    // ---- Calculation members added with the calculations go below this line. ----
    // The background worker; it replaces the thread object and events above.
    CalculationWorker calculationWorker_{[this] { return RunBackgroundCalculation(); }};
    // Raised by every new calculation and cancel: a background result of an older one is dropped.
    uint64_t calculationGeneration_ = 0;

    // All with the main lock held, but RunBackgroundCalculation (worker lock) and
    // RecalculationCheck (takes the main lock itself).
    RouteResult PreliminaryCalculation(const PositionInfo* start, ICalculationProgress* observer);
    RouteResult SynchronousCalculation(const PositionInfo* start, const ILocationPartPtr& destination,
                                       uint8_t reroute, ICalculationProgress* observer);
    CalculationWorker::Outcome RunBackgroundCalculation();
    void AdoptBackgroundRoute();
    RouteResult MultiTargetCalculation(std::vector<ILocationPartPtr> targets, const PositionInfo& position,
                                       int* legIndex, ICalculationProgress* observer);
    ILocationPartPtr ReanchorTargets(std::vector<ILocationPartPtr>& targets, const RouteResult& route,
                                     const PositionInfo& position);
    void RecalculationCheck();
    void WaitForBackgroundRoute(const PositionInfo& position);
    void HandOverRoute(const RouteResult& result, bool notify, bool skipCheck);
    int RemainingRouteSeconds() const;
    bool TrafficOnRoute() const;
    ILocationPartPtr TrackedDestination() const;
    // True when the advisor had advices for the position to raise.
    bool RaiseAdvices(const PositionInfo* position, const RouteIteratorPtr& remaining);
    double DistanceLeftOnMatchedLink(const PositionInfo& position) const;
    void TrafficRecalculation(bool needPosition);
};
