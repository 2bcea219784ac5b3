/*
 * Builds the engine's services, connects their events, and opens and closes the map with
 * everything that depends on it. Positions go from the positioning service to the server and on to
 * the tracker, whose progress events feed both the server and the traffic monitor. The main lock
 * guards the route, the advisor and the map state, while a second lock guards the traffic
 * service's opening and language. Opening a map brings up the engine's map, the advisor, the
 * address database and the traffic service; the router's road data follows at first need. Closing
 * takes the route away from its followers before the map goes.
 */
#include "engine/routing/server/OnboardServerImpl.h"

#include <new>
#include <utility>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/addressdb/database/IAddressDatabase.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/routing/server/ServerFactories.h"
#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsArchiveMount.h"

namespace {

constexpr int kServerSeverity = 2;

void RecordServerError(int code) { SetThreadErrorInfo(errc::kOnboardServer, code, kServerSeverity, L"", L"", -1); }

// Adds a function object under the key of a target object, by which RemoveServerCalls finds it
// again. Returns false when the delegate could not be created or added.
template <class Arg, class Function>
bool AddServerCall(LockedListenerList<Arg>& list, const void* target, Function function) {
    std::unique_ptr<ListenerDelegate<Arg>> delegate = MakeListenerDelegate<Arg>(target, std::move(function));
    return delegate != nullptr && list.Add(std::move(delegate));
}

template <class Arg>
void RemoveServerCalls(LockedListenerList<Arg>& list, const void* target) {
    list.Remove(ListenerTargetKey<Arg>(target));
}

}  // namespace

// Each service comes from a replaceable function. StartUp takes an empty function as a service
// that does not exist and leaves its pointer null.
OnboardServerImpl::Parts OnboardServerImpl::DefaultParts() {
    Parts parts;
    parts.positioning = [](const MapDatabasePtr& engine, const wchar_t* configText) {
        return CreatePositioningServiceFor(engine, configText);
    };
    parts.addressDatabase = [](const RetrievalEnginePtr& engine) {
        MapDatabase* database = engine ? engine->GetMapDatabase().Get() : nullptr;
        return quor::RefCntPtr<IAddressDatabase>(new (std::nothrow) AddressDatabaseImpl(database));
    };
    parts.router = [](const MapDatabasePtr& engine) {
        RouterServicePtr router;
        return CreateRouterService(router, engine);
    };
    parts.tmcService = [] { return TmcMessageService::Create(); };
    parts.configuration = [](const IDatasetsPtr& datasets) { return CreateNavServerConfig(datasets); };
    parts.adviceFactory = GetAdviceGeneratorFactory();
    parts.components = TmcDataComponents::DefaultFactories();
    return parts;
}

// A missing engine is recorded as an error but does not stop construction. The object then exists
// without services, which is why the methods test their pointers.
OnboardServerImpl::OnboardServerImpl(const RetrievalEnginePtr& engine, const IDatasetsPtr& datasets, Parts parts)
    : parts_(std::move(parts)), engine_(engine), datasets_(datasets), components_(parts_.components) {
    if (parts_.configuration) configuration_ = parts_.configuration(datasets_);
    if (!engine_) RecordServerError(kNoEngine);
    StartUp();
    if (configuration_ != nullptr) {
        // Close asks the archive mount about this path, so it has a value even before the first
        // map is opened.
        mapPath_ = configuration_->GetLevelFile();
        (void)AddServerCall(configuration_->GetChangeListeners(), this,
                            [this](bool* accepted) { OnConfigurationChange(accepted); });
    }
}

// The order matters: first the worker, which calls back into this object, then the map, and then
// the event connections while the services that hold them still exist.
OnboardServerImpl::~OnboardServerImpl() {
    StopWorker();
    (void)Close(false);
    // A configuration change arriving later would open a map in an object that is being taken
    // apart.
    DetachConfiguration();
    {
        RecursiveLockGuard guard(mainLock_);
        advisor_.reset();
    }
    UnregisterDelegates();
    // Whatever source still holds a delegate of ours must not call into the parts of us
    // that are going away.
    GetConnectionList().DisconnectAll();
}

void OnboardServerImpl::DetachConfiguration() {
    if (configuration_ != nullptr) RemoveServerCalls(configuration_->GetChangeListeners(), this);
}

// Errors are kept per thread, so ask on the same thread on which the call failed.
const IErrorInfo* OnboardServerImpl::GetErrorInfo() const { return GetThreadErrorInfo(); }

int32_t OnboardServerImpl::GetOpenValue() const { return datasets_ ? datasets_->GetOpenValue() : 0; }

// Creates the services, connects them and leaves the router without road data. No map is opened
// here.
void OnboardServerImpl::StartUp() {
    if (engine_) {
        // Must run while the pointers still name the old services; once they are replaced, the old
        // connections could not be found.
        UnregisterDelegates();
        const MapDatabasePtr map = engine_->GetMapDatabase();
        if (parts_.positioning) {
            if (datasets_) {
                // The local string keeps the text alive while the factory reads it through the
                // plain pointer.
                const std::wstring text = datasets_->GetPositioningText();
                positioning_ = parts_.positioning(map, text.c_str());
            } else {
                positioning_ = parts_.positioning(map, nullptr);
            }
        }
        addressDatabase_ = parts_.addressDatabase ? parts_.addressDatabase(engine_) : nullptr;
        router_ = parts_.router ? parts_.router(map) : nullptr;
        tmcService_ = parts_.tmcService ? parts_.tmcService() : nullptr;
        tracker_ = quor::RefCntPtr<RouteTracker>(new (std::nothrow) RouteTracker(0));
        // Created after the router and the traffic service, because it is given both.
        monitor_ = quor::RefCntPtr<TrafficRouteMonitor>(new (std::nothrow) TrafficRouteMonitor(router_, tmcService_, map));
    } else {
        RecordServerError(kNoEngine);
    }
    RegisterDelegates();
    // A newly created router has no road data yet, so the next EnsureRouterReady must open it.
    routerReady_ = false;
}

// Each connection is made under the key of the object that receives the call, and
// UnregisterDelegates removes it under the same key. A connection added here needs its counterpart
// there.
void OnboardServerImpl::RegisterDelegates() {
    if (positioning_) (void)positioning_->GetPositionListeners().Add(*this, &OnboardServerImpl::OnPositionUpdate);
    if (tracker_) {
        (void)tracker_->ProgressListeners().Add(*this, &OnboardServerImpl::OnRouteProgress);
        (void)tracker_->OffRouteListeners().Add(*this, &OnboardServerImpl::OnOffRoute);
        if (monitor_) (void)tracker_->ProgressListeners().Add(*monitor_, &TrafficRouteMonitor::OnRemainingRoute);
    }
    if (monitor_) {
        // The functions below hold a plain pointer that does not keep the monitor alive, so they
        // must be removed before the monitor is released.
        TrafficRouteMonitor* monitor = monitor_.Get();
        if (tmcService_) {
            (void)AddServerCall(tmcService_->AddedListeners(), monitor,
                                [monitor](TmcMessagePtr message) { monitor->OnMessageAdded(std::move(message)); });
            (void)AddServerCall(tmcService_->RemovedListeners(), monitor,
                                [monitor](TmcMessagePtr message) { monitor->OnMessageRemoved(std::move(message)); });
            (void)AddServerCall(tmcService_->ChangedListeners(), monitor,
                                [monitor](TmcMessageChange change) { monitor->OnMessageChanged(std::move(change)); });
        }
        (void)monitor_->ReportListeners().Add(*this, &OnboardServerImpl::OnTrafficOnRoute);
        (void)monitor_->ChangeListeners().Add(*this, &OnboardServerImpl::OnTrafficChanged);
    }
}

// Mirrors RegisterDelegates with the same conditions and keys. It is harmless to connections never
// made only as far as the pointers are null, so keep both methods in step.
void OnboardServerImpl::UnregisterDelegates() {
    if (positioning_) positioning_->GetPositionListeners().Remove(*this);
    if (tracker_) {
        tracker_->ProgressListeners().Remove(*this);
        tracker_->OffRouteListeners().Remove(*this);
        if (monitor_) tracker_->ProgressListeners().Remove(*monitor_);
    }
    if (monitor_) {
        if (tmcService_) {
            RemoveServerCalls(tmcService_->AddedListeners(), monitor_.Get());
            RemoveServerCalls(tmcService_->RemovedListeners(), monitor_.Get());
            RemoveServerCalls(tmcService_->ChangedListeners(), monitor_.Get());
        }
        monitor_->ReportListeners().Remove(*this);
        monitor_->ChangeListeners().Remove(*this);
    }
}

// Opens the map again from the configured place, as the null directory leaves the location
// unchanged. The outcome goes back through the pointer if there is one.
void OnboardServerImpl::OnConfigurationChange(bool* accepted) {
    RecursiveLockGuard guard(mainLock_);
    const bool opened = OpenMap(nullptr);
    if (accepted != nullptr) *accepted = opened;
}

// ---- Maps ----

bool OnboardServerImpl::OpenEngineMap(const wchar_t* mapPath, int32_t value) {
    return engine_ && engine_->OpenMap(mapPath, value);
}

// Closes the open map first, then opens the engine's map, the advisor, the address database and
// the traffic service. A null directory keeps the configured location.
bool OnboardServerImpl::OpenMap(const wchar_t* databaseDirectory) {
    RecursiveLockGuard guard(mainLock_);
    // Closing fails when an archive is still in use; the new map is then refused.
    if (IsMapOpen() && !CloseMap()) {
        RecordServerError(kCloseFailed);
        return false;
    }
    if (databaseDirectory != nullptr && configuration_ != nullptr) {
        configuration_->SetDatabaseLocation(databaseDirectory);
    }
    if (configuration_ == nullptr || !configuration_->HasDatabase()) {
        RecordServerError(kNoDatabaseDirectory);
        return false;
    }
    const std::wstring mapPath = configuration_->GetLevelFile();
    if (!OpenEngineMap(mapPath.c_str(), GetOpenValue())) return false;
    // The advisor is given the engine's map database, so it is created only after the map has been
    // opened.
    CreateAdvisor();
    if (!addressDatabase_) return false;
    if (addressDatabase_->IsOpen()) addressDatabase_->Close();
    if (!addressDatabase_->Open(mapPath)) return false;
    {
        // A map opens without traffic data; the service joins the components only once open.
        RecursiveLockGuard open(openLock_);
        if (OpenTmcService()) {
            // Remembered so that OpenTmcService can tell at the next opening whether the directory
            // has changed.
            tmcDirectory_ = configuration_->GetTmcDirectory();
            components_.SetMessageService(tmcService_);
        }
    }
    // Close needs the path of the map that is really open, even if the configuration names another
    // one by then.
    mapPath_ = configuration_->GetLevelFile();
    return true;
}

bool OnboardServerImpl::CloseMap() { return Close(true); }

bool OnboardServerImpl::IsMapOpen() { return engine_ && engine_->IsMapOpen(); }

RetrievalEnginePtr OnboardServerImpl::GetRetrievalEngine() { return engine_; }

void OnboardServerImpl::GetMapList(std::vector<std::wstring>& paths, bool rescan) {
    paths = configuration_ != nullptr ? configuration_->GetDatabaseList(rescan) : std::vector<std::wstring>();
}

// Takes the route from its followers, then closes the map and its services. Only an archive that
// is still in use makes it return false.
bool OnboardServerImpl::Close(bool unmountArchives) {
    RecursiveLockGuard guard(mainLock_);
    // The empty result is handed round before the map closes, so that no follower goes on with a
    // route on a closed map.
    currentResult_ = RouteResult(RouteResult::kNoRoute);
    targets_.clear();
    if (tracker_) tracker_->SetRoute(currentResult_);
    if (monitor_) (void)monitor_->OnRoute(currentResult_, false, true);
    if (positioning_) {
        // EnsureRouterReady lent the router to the positioning service as road graph; this takes
        // it back before the router closes its data.
        positioning_->SetRoadGraph(RouterServicePtr());
        positioning_->SetRoute(&currentResult_);
        positioning_->ResetMapMatcher();
    }
    advisor_.reset();
    routerReady_ = false;
    if (engine_) engine_->CloseMap();
    if (addressDatabase_) addressDatabase_->Close();
    if (router_) router_->CloseMap();
    {
        // The main lock comes first and this one second, as in OpenMap. Code that holds only this
        // lock must not go on to take the main lock, or two threads could wait for each other.
        RecursiveLockGuard open(openLock_);
        // The components let go of the service before it is closed.
        components_.SetMessageService(quor::RefCntPtr<TmcMessageService>());
        if (tmcService_) tmcService_->Close();
    }
    if (unmountArchives) {
        const quor::RefCntPtr<SfsArchiveMount>& mount = GetSharedArchiveMount();
        if (mount && mount->IsMounted(mapPath_) && !mount->UnmountAll()) {
            const IErrorInfo* error = GetThreadErrorInfo();
            if (error != nullptr && error->GetCode() == kArchiveInUse) {
                // The map stays usable for whoever still reads it.
                (void)OpenEngineMap(mapPath_.c_str(), GetOpenValue());
                // Only the engine's map is open again. The route, the advisor and the address
                // database stay closed, and the router opens its data at the next need.
                return false;
            }
        }
    }
    return true;
}

// ---- Router, advisor and traffic service ----

bool OnboardServerImpl::EnsureRouterReady() {
    RecursiveLockGuard guard(mainLock_);
    // Later calls cost only this test. After a failure the flag stays false, so the next call
    // tries again.
    if (routerReady_) return true;
    if (!router_) return false;
    const std::wstring path = configuration_ != nullptr ? configuration_->GetKwaFile() : std::wstring();
    if (!router_->OpenMap(path.c_str())) return false;
    // The positioning service gets the router as road graph only once its data is open.
    if (positioning_) positioning_->SetRoadGraph(router_);
    routerReady_ = true;
    return true;
}

// Replaces any existing advisor. The pointer is null when memory is short, so users of advisor_
// must test it.
void OnboardServerImpl::CreateAdvisor() {
    RecursiveLockGuard guard(mainLock_);
    MapDatabase* map = engine_ ? engine_->GetMapDatabase().Get() : nullptr;
    advisor_.reset(new (std::nothrow) AdviceGeneratorHolder(map, configuration_.get(), parts_.adviceFactory));
}

// Does not store the index; callers do that after success, so tmcLanguage_ keeps the last one that
// worked.
bool OnboardServerImpl::OpenTmcServiceWith(int index) {
    if (!tmcService_ || configuration_ == nullptr) return false;
    const std::wstring dataDirectory = configuration_->GetTmcDirectory();
    const std::wstring programDirectory = configuration_->GetProgramTmcDirectory();
    return tmcService_->Open(dataDirectory.c_str(), programDirectory.c_str(), engine_,
                             quor::RefCntPtr<AddressDatabase>(), index);
}

// Reopens the service but leaves the components detached; OpenMap connects them once this has
// returned true.
bool OnboardServerImpl::OpenTmcService() {
    RecursiveLockGuard guard(openLock_);
    if (!tmcService_ || configuration_ == nullptr) return false;
    if (tmcService_->IsOpen()) tmcService_->Close();
    components_.SetMessageService(quor::RefCntPtr<TmcMessageService>());
    if (!tmcDirectory_.empty() && tmcDirectory_ != configuration_->GetTmcDirectory()) {
        return OpenTmcServiceWith(tmcLanguage_);
    }
    // -1 stands for no choice yet: with -1 stored and a configured language of 2, the service
    // opens with 2, and 2 is stored if that succeeds.
    const int index = tmcLanguage_ != -1 ? tmcLanguage_ : configuration_->GetLanguage();
    const bool opened = OpenTmcServiceWith(index);
    if (opened) tmcLanguage_ = index;
    return opened;
}

// Without an open map the index is only stored and takes effect at the next opening. With one, the
// service is reopened, and after a failure it is opened again with the old index.
bool OnboardServerImpl::SetTmcLanguage(int index) {
    RecursiveLockGuard guard(openLock_);
    if (!IsMapOpen()) {
        tmcLanguage_ = index;
        return true;
    }
    if (index == tmcLanguage_) return true;
    components_.SetMessageService(quor::RefCntPtr<TmcMessageService>());
    if (tmcService_ && tmcService_->IsOpen()) tmcService_->Close();
    const bool changed = OpenTmcServiceWith(index);
    if (changed) {
        tmcLanguage_ = index;
    } else {
        (void)OpenTmcServiceWith(tmcLanguage_);
    }
    // Connects the components again after either attempt, so false can also mean that the service
    // runs on in its old language.
    if (tmcService_ && tmcService_->IsOpen()) components_.SetMessageService(tmcService_);
    return changed;
}

int OnboardServerImpl::GetTmcLanguage() {
    RecursiveLockGuard guard(openLock_);
    return tmcLanguage_;
}

// ---- Services ----

quor::RefCntPtr<IAddressDatabase> OnboardServerImpl::GetAddressDatabase() { return addressDatabase_; }

RouterServicePtr OnboardServerImpl::GetRouter() {
    // A failure to open the road data is not reported here; the router is returned all the same.
    if (IsMapOpen()) (void)EnsureRouterReady();
    return router_;
}

IPositioningServicePtr OnboardServerImpl::GetPositioningService() { return positioning_; }

quor::RefCntPtr<TmcMessageService> OnboardServerImpl::GetTmcMessageService() { return tmcService_; }

quor::RefCntPtr<TmcComponent> OnboardServerImpl::GetTmcReplayComponent() {
    return components_.GetTmcReplayComponent();
}

quor::RefCntPtr<TmcComponent> OnboardServerImpl::GetTmcLiveComponent() { return components_.GetTmcLiveComponent(); }

quor::RefCntPtr<TmcComponent> OnboardServerImpl::GetTmcAuxComponent() { return components_.GetTmcAuxComponent(); }

// ---- Guidance ----

std::shared_ptr<IAdviceList> OnboardServerImpl::GetCurrentAdvices() {
    RecursiveLockGuard guard(mainLock_);
    if (!positioning_ || advisor_ == nullptr || !tracker_) return nullptr;
    PositionInfo position;
    // A position without a matched segment cannot be placed on the route, so there are no advices
    // for it.
    if (!positioning_->GetPosition(position) || position.segmentId == -1) return nullptr;
    RouteIteratorPtr remaining;
    tracker_->GetRemainingRoute(remaining);
    // The last argument is 1 here, while RaiseAdvices passes kAdvicesAtPosition for the position
    // only.
    return advisor_->GetAdvices(&position, remaining.Get(), 1);
}

int OnboardServerImpl::GetLanguage() { return configuration_ != nullptr ? configuration_->GetLanguage() : -1; }

bool OnboardServerImpl::SetAdviceParams(const AdviceParams* params) {
    RecursiveLockGuard guard(mainLock_);
    // The settings go to the present advisor only. This class keeps no copy, and Close drops the
    // advisor.
    return advisor_ != nullptr && params != nullptr && advisor_->SetParams(*params);
}

bool OnboardServerImpl::SetAdviceLanguage(const int* language) {
    RecursiveLockGuard guard(mainLock_);
    return advisor_ != nullptr && language != nullptr && advisor_->SetLanguageCode(*language);
}

int OnboardServerImpl::GetAdviceLanguage() {
    RecursiveLockGuard guard(mainLock_);
    return advisor_ != nullptr ? advisor_->GetLanguageCode() : -1;
}

// ---- Traffic ----

void OnboardServerImpl::SetTrafficMode(int mode) {
    if (monitor_) monitor_->SetMode(mode);
}

bool OnboardServerImpl::ApplyTrafficMessage(int32_t id) { return monitor_ && monitor_->ApplyTrafficMessage(id); }

bool OnboardServerImpl::LiftTrafficMessage(int32_t id) { return monitor_ && monitor_->LiftTrafficMessage(id); }

// More than a query: it also stores the router's present flag as the value that later calculations
// put back. Calling it while a changed flag is in force replaces that saved value.
bool OnboardServerImpl::GetRouterCalculationFlag() {
    RecursiveLockGuard guard(mainLock_);
    const RoutingOptions* options = router_ ? router_->GetOptions() : nullptr;
    savedCalculationFlag_ = options != nullptr && options->calculationFlag != 0;
    return savedCalculationFlag_;
}

void OnboardServerImpl::SetRouterCalculationFlag(bool flag) {
    if (!router_) return;
    const RoutingOptions* current = router_->GetOptions();
    if (current == nullptr) return;
    // The options are copied and set as a whole, so that the other settings keep their values.
    // savedCalculationFlag_ is left alone.
    RoutingOptions options = *current;
    options.calculationFlag = flag ? 1 : 0;
    router_->SetOptions(&options);
}
