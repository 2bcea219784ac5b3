/*
 * Builds the navigation engine's facade in stages and takes it down again. The constructor makes
 * the parts that exist without a map, Open adds the map drawer and the onboard server, and the
 * held components follow on request. The server pointer is the open state itself: the held
 * components' getters answer null without it, so it is set late in Open and cleared late in Close.
 * A request runs through Ensure to a Create method, which stores the new component before wiring
 * it. Components get the core link rather than the core, and the destructor tells that link to let
 * go before the members are dropped.
 */
#include "navcore/core/RariDidCoreImpl.h"

#include <new>

#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/mapdb/overlay/IMapDrawer.h"
#include "engine/render/junction/IJunctionViewDrawer.h"
#include "engine/render/schematic/ISchematicViewDrawer.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/plan/RouteManagerImpl.h"
#include "engine/routing/plan/RouteStorage.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/routing/targets/ExtendedTargetStorage.h"
#include "engine/routing/targets/Target.h"
#include "engine/routing/targets/TargetStorage.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/errors/DebugTrace.h"
#include "foundation/profile/Profile.h"
#include "navcore/core/CoreDataSets.h"
#include "navcore/core/CoreParts.h"
#include "navcore/core/CoreSingleton.h"
#include "navcore/core/IAddressSearch.h"
#include "navcore/core/ILogFacility.h"
#include "navcore/core/IPOIWarner.h"
#include "navcore/core/RariDidCoreLink.h"

namespace {

CoreSingleton<RariDidCoreImpl>& TheSingleton() {
    // A local static is built on the first call, so code that runs during static initialisation
    // elsewhere finds it ready.
    static CoreSingleton<RariDidCoreImpl> singleton;
    return singleton;
}

}  // namespace

RariDidCoreImpl::Ptr RariDidCoreImpl::GetInstance() {
    // The lambda runs under the singleton's lock, which is not recursive: nothing reached from the
    // constructor may call GetInstance or HasInstance, or the thread blocks on itself. A failed
    // allocation stores null without marking the instance as released, so the next call tries
    // again.
    return TheSingleton().Get([] { return Ptr(new (std::nothrow) RariDidCoreImpl(kCacheKilobytes, L"", L"", L"")); });
}

// Drops only the singleton's own reference. While a caller still holds one the core lives on, and
// its destructor closes it when the last goes. If this was the last, the destructor runs after the
// singleton's lock is released.
void RariDidCoreImpl::ReleaseInstance() { TheSingleton().Release(); }

// Never makes the instance; false both before the first request and after the release.
bool RariDidCoreImpl::HasInstance() { return TheSingleton().Has(); }

void RariDidCoreImpl::ResetForTesting() { TheSingleton().ResetForTesting(); }

// The creators are declared before the link and so are ready when the link is made. The two ini
// paths are declared after it: the link's constructor must not read them through the core.
RariDidCoreImpl::RariDidCoreImpl(uint32_t cacheKilobytes, const std::wstring& applicationDirectory,
                                 const std::wstring& iniName, const std::wstring& gpsIniName,
                                 const CoreCreators& creators)
    : creators_(creators), coreLink_(new (std::nothrow) RariDidCoreLink(this)) {
    // So that the combined receiver exists from the start.
    if (coreLink_ && creators_.deviceType && creators_.deviceType() == 1) (void)coreLink_->GetGpsTmcReceiver(true);

    // The ini paths are still unset here, so the creator must not depend on reading them through
    // the link.
    if (creators_.appFunctionality) appFunctionality_ = creators_.appFunctionality(GetLinkHandle());
    std::wstring directory = applicationDirectory;
    if (appFunctionality_) {
        // The directory is set first and then read back, because the application side settles
        // which folder counts; without it the argument is used as given.
        appFunctionality_->SetApplicationDirectory(applicationDirectory);
        directory = appFunctionality_->App().GetProgramDirectory();
        DebugTrace(L"Created AppFunctionality\n");
    }
    rariDidIniPath_ = directory + (iniName.empty() ? std::wstring(kIniName) : iniName);
    gpsIniPath_ = directory + (gpsIniName.empty() ? std::wstring(kGpsIniName) : gpsIniName);

    std::shared_ptr<MapCoreLink> mapLink;
    // The deleter frees nothing, as the link is reference counted. Its captured reference keeps
    // the link alive for as long as the map functionality holds this pointer.
    if (coreLink_) mapLink = std::shared_ptr<MapCoreLink>(coreLink_.Get(), [keep = coreLink_](MapCoreLink*) {});
    mapFunctionality_.reset(new (std::nothrow) MapFunctionality(std::move(mapLink), cacheKilobytes,
                                                               rariDidIniPath_.c_str(), gpsIniPath_.c_str()));
    if (mapFunctionality_) DebugTrace(L"Created MapFunctionality\n");

    if (!audioPlayer_ && creators_.audioPlayer) audioPlayer_ = creators_.audioPlayer(GetLinkHandle());
    DebugTrace(L"Created RariDidCoreImpl\n");
}

RariDidCoreImpl::~RariDidCoreImpl() {
    (void)Close();
    // Handles on the link may outlive the core, and the link was made with a bare pointer to it,
    // so it is told before the members go.
    if (coreLink_) coreLink_->LetGo();
    DebugTrace(L"Destroyed RariDidCoreImpl\n");
    rariDidIniPath_.clear();
    gpsIniPath_.clear();
    coreLink_ = nullptr;
    // Close returns early on a core that was never opened, so the player made by the constructor
    // is dropped here in that case.
    audioPlayer_ = nullptr;
    onboardServer_ = nullptr;
    appFunctionality_ = nullptr;
    // Goes after the server, whose data sets hold a bare pointer to the data paths in here.
    mapFunctionality_.reset();
}

quor::IntfPtr<IRariDidCoreLink> RariDidCoreImpl::GetLinkHandle() const { return LinkAs<IRariDidCoreLink>(); }

IAppFunctionality* RariDidCoreImpl::GetAppObject() const {
    return appFunctionality_ ? &appFunctionality_->App() : nullptr;
}

bool RariDidCoreImpl::Open() {
    // False also means that the core was open already; IsOpen tells the two cases apart.
    if (IsOpen() || !mapFunctionality_) return false;
    if (creators_.mapDrawer) mapDrawer_ = creators_.mapDrawer(mapFunctionality_->GetFileCache());
    mapFunctionality_->OnCoreOpened();

    dataSets_ = IDatasetsPtr(new (std::nothrow) CoreDataSets(&mapFunctionality_->DataPaths(), gpsIniPath_));
    if (creators_.onboardServer) {
        // From this assignment on IsOpen is true, so components can be requested while the map
        // opens and when the application side is told.
        onboardServer_ = creators_.onboardServer(quor::MakeIntfPtr<MapDrawer::IMapDrawer>(mapDrawer_), dataSets_);
    }
    if (!onboardServer_) {
        // Without a server the core is not open: nothing would answer.
        mapFunctionality_->OnCoreClosed();
        mapDrawer_ = nullptr;
        return false;
    }
    // A map that does not open leaves the core open without map data; the link asks the
    // server for its map handle whenever it needs one.
    static_cast<void>(onboardServer_->OpenMap(nullptr));
    if (appFunctionality_) appFunctionality_->OnCoreOpened();
    DebugTrace(L"Opened RariDidCoreImpl\n");
    return true;
}

bool RariDidCoreImpl::Close() {
    // Closing a closed core succeeds, which lets the destructor call this in every state.
    if (!IsOpen()) return true;
    mapFunctionality_->OnCoreClosed();
    mapDrawer_ = nullptr;
    if (tmcManager_) tmcManager_->Close();
    // The application side and the map functionality outlast Close and serve the next Open, so
    // they are told to let go instead of being dropped.
    if (appFunctionality_) appFunctionality_->App().ReleaseMapData();
    // The record link holds the server's address database, which goes below.
    if (coreLink_) coreLink_->ReleaseAddressCaches();
    // Connections are undone while the components at both ends and the server still exist.
    Unwire();
    if (poiWarner_) poiWarner_->EnableWarnings(false);
    addressSearch_ = nullptr;
    tmcManager_ = nullptr;
    poiWarner_ = nullptr;
    mapControl_ = nullptr;
    gpsManager_ = nullptr;
    logFacility_ = nullptr;
    routing_ = nullptr;
    schematicViewDrawer_ = nullptr;
    junctionViewDrawer_ = nullptr;
    // The server goes after the components that were made while it was there; until this line
    // IsOpen still answers true.
    onboardServer_ = nullptr;
    audioPlayer_ = nullptr;
    return true;
}

template <class Held>
bool RariDidCoreImpl::Store(quor::RefCntPtr<Held>& member, quor::RefCntPtr<Held> made, const wchar_t* announcement) {
    // A creator's null leaves the member untouched, and the false result keeps the caller from
    // wiring anything.
    if (!made) return false;
    member = std::move(made);
    DebugTrace(announcement);
    return true;
}

bool RariDidCoreImpl::CreateLogFacility() {
    if (!creators_.logFacility || !Store(logFacility_, creators_.logFacility(GetLinkHandle()), L"Created LogFacility\n"))
        return false;
    // Wiring comes after storing, here and in the other Create methods, so that it finds the new
    // component in its member.
    WireLogFacility();
    return true;
}

bool RariDidCoreImpl::CreateTmcManager() {
    return creators_.tmcManager &&
           Store(tmcManager_, creators_.tmcManager(LinkAs<TmcCoreLink>(), rariDidIniPath_), L"Created TMCManager\n");
}

bool RariDidCoreImpl::CreateAddressSearch() {
    if (!creators_.addressSearch || !Store(addressSearch_, creators_.addressSearch(), L"Created AddressSearch\n"))
        return false;
    // This creator takes no link, unlike those of the other held components, so the link is handed
    // over afterwards.
    addressSearch_->SetCoreLink(GetLinkHandle());
    return true;
}

bool RariDidCoreImpl::CreateMapControl() {
    if (!creators_.mapControl ||
        !Store(mapControl_, creators_.mapControl(LinkAs<IMapControlCore>(), mapDrawer_), L"Created MapControl\n"))
        return false;
    WireMapControl();
    std::wstring landmarks;
    ProfileGetString(landmarks, L"Landmarks", L"Filename", rariDidIniPath_, L"");
    mapControl_->SetLandmarkFile(landmarks);
    return true;
}

bool RariDidCoreImpl::CreateGpsManager() {
    if (!creators_.gpsManager ||
        !Store(gpsManager_, creators_.gpsManager(LinkAs<GpsCoreLink>()), L"Created GPSManager\n"))
        return false;
    WireGpsManager();
    return true;
}

bool RariDidCoreImpl::CreateRouting() {
    (void)GetGPSManager(true);
    (void)GetTMCManager(true);
    // The GPS and TMC managers are requested first so that they exist when routing is made and
    // wired. Their results are ignored: routing is made even if either is missing.
    if (!creators_.routing || !Store(routing_, creators_.routing(GetLinkHandle()), L"Created Routing\n")) return false;
    WireRouting();
    return true;
}

bool RariDidCoreImpl::CreatePoiWarner() {
    if (!creators_.poiWarner || !Store(poiWarner_, creators_.poiWarner(GetLinkHandle()), L"Created POIWarner\n"))
        return false;
    // Makes the map control if there is none yet. If that fails the warner gets a null handle and
    // stays unwired, but is still kept.
    poiWarner_->SetMapControl(GetMapControl(true));
    if (mapControl_) WirePoiWarner();
    return true;
}

// Rule A: null while closed; made on request.
template <class Part>
bool RariDidCoreImpl::Ensure(const quor::RefCntPtr<Part>& member, bool create, bool (RariDidCoreImpl::*make)()) {
    if (!IsOpen()) return false;
    // True guarantees a filled member, since a Create method succeeds only after storing; the
    // getters below dereference on that basis. A failed creation is not remembered, so the next
    // request with create set tries again.
    return member || (create && (this->*make)());
}

quor::IntfPtr<ILogFacility> RariDidCoreImpl::GetLogFacility(bool create) {
    if (!Ensure(logFacility_, create, &RariDidCoreImpl::CreateLogFacility)) return nullptr;
    return quor::MakeIntfPtr<ILogFacility>(logFacility_);
}

quor::IntfPtr<ITMCManager> RariDidCoreImpl::GetTMCManager(bool create) {
    if (!Ensure(tmcManager_, create, &RariDidCoreImpl::CreateTmcManager)) return nullptr;
    return quor::MakeIntfPtr<ITMCManager>(tmcManager_);
}

quor::IntfPtr<IAddressSearch> RariDidCoreImpl::GetAddressSearch(bool create) {
    if (!Ensure(addressSearch_, create, &RariDidCoreImpl::CreateAddressSearch)) return nullptr;
    return quor::MakeIntfPtr<IAddressSearch>(addressSearch_);
}

quor::IntfPtr<IMapControl> RariDidCoreImpl::GetMapControl(bool create) {
    if (!Ensure(mapControl_, create, &RariDidCoreImpl::CreateMapControl)) return nullptr;
    // The interface belongs to the part, so the handle is made with the part as its owner.
    return quor::MakeIntfPtr<IMapControl>(&mapControl_->Control(), mapControl_);
}

quor::IntfPtr<IGPSManager> RariDidCoreImpl::GetGPSManager(bool create) {
    if (!Ensure(gpsManager_, create, &RariDidCoreImpl::CreateGpsManager)) return nullptr;
    return quor::MakeIntfPtr<IGPSManager>(gpsManager_);
}

quor::IntfPtr<IRouting> RariDidCoreImpl::GetRouting(bool create) {
    if (!Ensure(routing_, create, &RariDidCoreImpl::CreateRouting)) return nullptr;
    return quor::MakeIntfPtr<IRouting>(&routing_->Routing(), routing_);
}

quor::IntfPtr<IPOIWarner> RariDidCoreImpl::GetPOIWarner(bool create) {
    if (!Ensure(poiWarner_, create, &RariDidCoreImpl::CreatePoiWarner)) return nullptr;
    return quor::MakeIntfPtr<IPOIWarner>(poiWarner_);
}

// Rule B: null while closed; made on the first call.
template <class Drawer, class Creator>
quor::IntfPtr<Drawer> RariDidCoreImpl::ViewDrawer(quor::IntfPtr<Drawer>& member, const Creator& creator,
                                                 const wchar_t* announcement) {
    if (!IsOpen()) return nullptr;
    if (!member && creator) {
        // A null from the creator leaves the member empty, and the next call asks again.
        member = creator(GetLinkHandle());
        if (member) DebugTrace(announcement);
    }
    return member;
}

quor::IntfPtr<ISchematicViewDrawer> RariDidCoreImpl::GetSchematicViewDrawer() {
    return ViewDrawer(schematicViewDrawer_, creators_.schematicViewDrawer, L"Created SchematicViewDrawer\n");
}

quor::IntfPtr<IJunctionViewDrawer> RariDidCoreImpl::GetJunctionViewDrawer() {
    return ViewDrawer(junctionViewDrawer_, creators_.junctionViewDrawer, L"Created JunctionViewDrawer\n");
}

quor::IntfPtr<IAppFunctionality> RariDidCoreImpl::GetAppFunctionality() {
    // Not tied to Open: the application side is made in the constructor and stays available while
    // the core is closed.
    return quor::MakeIntfPtr<IAppFunctionality>(GetAppObject(), appFunctionality_);
}

// Rule C: a new object on every call, the caller's handle its only owner.
template <class Interface, class Made>
static quor::IntfPtr<Interface> NewComponent(Made* made, const wchar_t* announcement) {
    // Takes over a freshly made object that nothing else owns yet. The local reference ends with
    // the function, leaving the returned handle. A null from a failed allocation passes through as
    // null, without the trace.
    const quor::RefCntPtr<Made> ref(made);
    if (!ref) return nullptr;
    DebugTrace(announcement);
    return quor::MakeIntfPtr<Interface>(ref);
}

quor::IntfPtr<ITargetStorage> RariDidCoreImpl::CreateTargetStorage(const wchar_t* filePath,
                                                                   const wchar_t* archivePath) {
    return NewComponent<ITargetStorage>(new (std::nothrow) TargetStorage(filePath, archivePath, GetLinkHandle()),
                                        L"Created TargetStorage\n");
}

quor::IntfPtr<IExtendedTargetStorage> RariDidCoreImpl::CreateExtendedTargetStorage(const wchar_t* filePath,
                                                                                   const wchar_t* archivePath) {
    return NewComponent<IExtendedTargetStorage>(
        new (std::nothrow) ExtendedTargetStorage(filePath, archivePath, GetLinkHandle()),
        L"Created ExtendedTargetStorage\n");
}

quor::IntfPtr<IRouteStorage> RariDidCoreImpl::CreateRouteStorage(const wchar_t* path) {
    // A null path is refused before any storage is made.
    if (path == nullptr) return nullptr;
    return NewComponent<IRouteStorage>(new (std::nothrow) RouteStorage(path, GetLinkHandle()),
                                       L"Created RouteStorage\n");
}

quor::IntfPtr<IRouteManager> RariDidCoreImpl::CreateRouteManager() {
    return NewComponent<IRouteManager>(new (std::nothrow) RouteManagerImpl(GetLinkHandle()),
                                       L"Created RouteManager\n");
}

quor::IntfPtr<ITarget> RariDidCoreImpl::CreateTarget() {
    return NewComponent<ITarget>(new (std::nothrow) Target(GetLinkHandle()), L"Created Target\n");
}

quor::IntfPtr<IAudioPlayer> RariDidCoreImpl::GetAudioPlayer() { return quor::MakeIntfPtr<IAudioPlayer>(audioPlayer_); }
