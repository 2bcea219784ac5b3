/*
 * Opens a map's road graph and calculates routes on it between locations. Without a road graph, a
 * calculation whose ends are usable yields kNoRoadData. CalculateLegs calls CalculateBetween for
 * each neighbouring pair; that method and CalculateFromPosition both finish in CalculateSection,
 * which transfers the options, runs the core, maps its code and wraps the item list.
 * CalculateBetween makes a fresh calculation for each call, while CalculateFromPosition keeps one
 * in positionCalculation_ until a map is opened or closed.
 */
#include "engine/routing/service/RouterService.h"

#include <climits>
#include <cstring>
#include <new>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/network/ReportRouteError.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/route/RouteElement.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/routing/location/ILinkIdIterator.h"
#include "engine/routing/location/MapRetrievalHandle.h"
#include "engine/routing/location/MatchedLocation.h"
#include "engine/routing/result/RouteItemIterator.h"
#include "engine/routing/search/RouteStatus.h"
#include "engine/routing/service/ICalculationProgress.h"
#include "engine/routing/service/NetworkRouterGraph.h"
#include "engine/routing/service/RouteCalculatorCore.h"
#include "foundation/files/MapFileNames.h"
#include "foundation/profile/Profile.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "platform/files/DevicePath.h"

namespace {

constexpr wchar_t kRouteLogPath[] = L"\\Temp\\RouteLog.txt";
constexpr char kRouteLogLine[] = "Map opened\n";

// An archive entry name that stays inside the archive's folder: no folders, no way up, no
// drive or device.
bool IsPlainEntryName(const std::wstring& name) {
    if (name.empty()) return false;
    if (name.find_first_of(L"\\/:") != std::wstring::npos) return false;
    // Two dots are refused anywhere, so a..b fails as well as a bare way up.
    return name.find(L"..") == std::wstring::npos;
}

bool SamePoint(GeoPoint a, GeoPoint b) { return a.x == b.x && a.y == b.y; }

// Only a matched vehicle position says which way the start is driven; a point on the map or
// a search result may be left either way.
uint8_t StartBothWays(const ILocationPartPtr& start) {
    // Only the low byte of the kind is compared; higher bits do not matter. No start at all counts
    // as one that may be left both ways.
    return start && (start->GetKind() & 0xFF) == static_cast<int32_t>(LocationKind::VehiclePosition) ? 0 : 1;
}

}  // namespace

RouterService::Parts RouterService::DefaultParts() {
    Parts parts;
    parts.createCalculation = [] { return RouteCalculatorCore::Create(); };
    // Null passes through when the database does not open, and OpenMap reports that as failure.
    parts.loadRoadGraph = [](const std::wstring& path) -> std::shared_ptr<IRouterRoadGraph> {
        std::shared_ptr<RoutingNetwork> network = OpenRoutingDatabase(path, nullptr);
        if (!network) return nullptr;
        return std::make_shared<NetworkRouterGraph>(std::move(network));
    };
    return parts;
}

RouterService::RouterService(MapDatabasePtr engine, Parts parts) : engine_(std::move(engine)), parts_(std::move(parts)) {}

RouterService::~RouterService() {
    // Drops the road graph while the block sets still exist. It returns early when no map is open,
    // but closes the log in either case.
    CloseMap();
    CloseRouteLog();
    // The index holds iterators into blockSets_, so it goes first and never points at erased
    // entries.
    blockIndex_.clear();
    blockSets_.clear();
}

const IErrorInfo* RouterService::GetErrorInfo() const { return GetThreadErrorInfo(); }

void RouterService::CloseRouteLog() {
    if (routeLog_ != nullptr) std::fclose(routeLog_);
    routeLog_ = nullptr;
}

// Failure is silent: routeLog_ stays null and the map opens without a log. Mode "w" empties the
// file at each open.
void RouterService::OpenRouteLog() {
    const std::optional<std::string> path = platform::ResolveDevicePath(kRouteLogPath, true);
    if (!path) return;
    routeLog_ = std::fopen(path->c_str(), "w");
    if (routeLog_ == nullptr) return;
    std::fputs(kRouteLogLine, routeLog_);
    // The file stays open until CloseRouteLog, so without the flush the line could sit in the
    // buffer until then.
    std::fflush(routeLog_);
}

// A null path or an archive that cannot be mounted or listed returns false before mapPath_ and
// roadGraph_ change, so the previous map stays in use. Past that point the old road graph is
// replaced, even by null.
bool RouterService::OpenMap(const wchar_t* path) {
    if (path == nullptr) return false;
    quor::RefCntPtr<SfsArchiveMount>& shared = GetSharedArchiveMount();
    if (mount_.Get() != shared.Get()) mount_ = shared;

    const std::wstring given(path);
    std::wstring configuration = given;
    bool archive = false;
    if (IsMapFileName(given, true)) {
        if (!mount_ || !mount_->Mount(path)) return false;
        std::vector<std::wstring> names;
        if (!ListArchiveFileNames(path, names)) return false;
        const size_t separator = given.find_last_of(L"\\/");
        // The entry name is appended to the archive's own folder: \Card\Maps\x with the entry a.rd
        // gives \Card\Maps\a.rd. A path without a separator gives the entry name alone.
        configuration = separator == std::wstring::npos ? std::wstring() : given.substr(0, separator + 1);
        for (const std::wstring& name : names) {
            // The first match wins. The name becomes part of a path, hence the check that it
            // cannot lead out of the folder. With no match, configuration stays the bare folder.
            if (name.find(L".rd") != std::wstring::npos && IsPlainEntryName(name)) {
                configuration += name;
                break;
            }
        }
        archive = true;
    }
    mapPath_ = given;

    // Read from configuration, which for an archive differs from the given path. Only the value 1
    // turns the log on; an absent entry counts as 0.
    routeLogFlag_ = ProfileGetIntEx(L"General", L"RecalcWriteLogfile", configuration, 0, archive) == 1;
    // A second open with the flag set would otherwise leave the first handle behind.
    CloseRouteLog();
    if (routeLogFlag_) OpenRouteLog();

    // The kept calculation was bound to the previous road graph when it was created. Dropping it
    // makes the next CalculateFromPosition create one with the new graph and mapPath_.
    positionCalculation_ = nullptr;
    roadGraph_ = parts_.loadRoadGraph ? parts_.loadRoadGraph(given) : nullptr;
    if (roadGraph_) open_ = true;
    return roadGraph_ != nullptr;
}

void RouterService::CloseMap() {
    // Comes before the open_ check because OpenMap opens the log before it loads the road graph:
    // after a failed load there can be a log without an open map.
    CloseRouteLog();
    if (!open_) return;
    roadGraph_.reset();
    positionCalculation_ = nullptr;
    open_ = false;
}

// Null leaves the options as they are. New options take effect at the next section, because
// TransferOptions runs for each one.
void RouterService::SetOptions(const RoutingOptions* options) {
    if (options != nullptr) options_ = *options;
}

// The caller gets a share of the graph, which keeps it alive even after CloseMap. It is null while
// no road graph is loaded.
std::shared_ptr<IRouterRoadGraph>& RouterService::GetRoadGraph(std::shared_ptr<IRouterRoadGraph>& out) const {
    out = roadGraph_;
    return out;
}

// Empty when there is no factory, when the factory yields nothing, or when its object is not a
// calculation core.
RouteCalculationPtr RouterService::NewCalculation() const {
    if (!parts_.createCalculation) return RouteCalculationPtr();
    RouteCalculationPtr calculation = parts_.createCalculation();
    if (IRouteCalculationCore::AsCore(calculation) == nullptr) return RouteCalculationPtr();
    return calculation;
}

// A code the mapping does not know ends as kNoRoute with error 27. The fallback is assigned again
// so that nothing a failed lookup wrote into mapping is used.
int RouterService::MapCoreCode(int code) {
    RouteStatusMapping mapping{RouteResult::kNoRoute, 27};
    if (!MapSearchStatus(code, mapping)) mapping = RouteStatusMapping{RouteResult::kNoRoute, 27};
    // Only a cancel is recorded as no error.
    ReportRouteError(mapping.errorCode, code == 0 ? 0 : 2);
    return mapping.resultStatus;
}

// Starts from a copy of the core's current parameters, so a field not written here keeps its
// value. The core sees the changes only at the final SetParameters.
void RouterService::TransferOptions(IRouteCalculationCore& core) const {
    RouteSearchParams params = core.GetParameters();
    const RoutingOptions& o = options_;
    for (int i = 0; i < 8; ++i) {
        // Zero means not set and keeps the core's speed. Open-road speeds fill slots 0 to 7 and
        // city speeds 8 to 15: openRoadSpeeds[2] = 90 goes to classSpeed[2], citySpeeds[2] = 50 to
        // classSpeed[10].
        if (o.openRoadSpeeds[i] != 0) params.classSpeed[i] = static_cast<float>(o.openRoadSpeeds[i]);
        if (o.citySpeeds[i] != 0) params.classSpeed[8 + i] = static_cast<float>(o.citySpeeds[i]);
    }
    // Unlike the speeds, the factors are copied whole, so a zero here does replace the core's
    // value.
    std::memcpy(params.preference, o.preferenceFactors, sizeof(params.preference));
    for (int i = 0; i < 8; ++i) {
        params.priorityIndex[i] = o.routerTableA[i];
        params.priorityIndex[8 + i] = o.routerTableB[i];
    }
    params.ferryIndex = o.routerWords[0];
    params.tollIndex = o.routerWords[1];
    params.avoidClassZero = o.routerWords[RoutingOptions::kAvoidClassZeroWord];
    params.bit12Index = o.routerWords[3];
    params.routeType = o.routerInt;
    params.carriedFloat = o.routerWeights[0];
    params.SetRouteTypeWeight(o.routeTypeValue);
    params.SetFirstCarried(o.routerWeights[1]);
    params.SetSecondCarried(o.routerWeights[2]);
    params.SetThirdCarried(static_cast<float>(o.routerInts[0]));
    params.SetFourthCarried(static_cast<float>(o.routerInts[1]));
    params.vehicleType = o.vehicleType;
    params.carriedWord = static_cast<int32_t>(o.word);
    if (roadGraph_ && roadGraph_->GetRegionFlag()) params.restrictedKinds = 1;
    // Has to follow the last speed assignment, since it builds the speed table, and precede
    // SetParameters, which hands over the finished copy.
    core.CompleteParameters(params);
    core.SetParameters(params);
}

// Calculates one section on a calculation that already has its road graph and map path. The
// request comes by value, so the fields filled in here do not reach the caller's copy. Each
// failure returns a result without an iterator, with length and duration 0.
RouteResult RouterService::CalculateSection(const RouteCalculationPtr& calculation,
                                            const LinkPosition& startCandidate, const ILocationPartPtr& start,
                                            const LinkPosition& destinationCandidate,
                                            const ILocationPartPtr& destination, RouteRequest request,
                                            ICalculationProgress* observer) {
    IRouteCalculationCore* core = IRouteCalculationCore::AsCore(calculation);
    if (core == nullptr) return RouteResult(RouteResult::kNoRoute, RouteIteratorPtr(), 0, 0, start, destination);
    TransferOptions(*core);
    // These three fields come from the current options and the start, whatever the caller put in
    // them.
    request.calculationFlag = options_.calculationFlag;
    request.reservedFlag = options_.reservedFlag;
    request.startBothWays = StartBothWays(start);
    // Set for each section, null included, so a reused calculation does not report to the observer
    // of an earlier call.
    core->SetObserver(observer);

    RouteElementList* items = nullptr;
    int status = RouteResult::kRouteAvailable;
    if (request.kind == RouteRequest::kAdoptBackgroundRoute) {
        // No search runs for this kind: the list must already be in this calculation, and an empty
        // one counts as no route.
        items = core->GetRouteItems(IRouteCalculationCore::kAdoptWorkingList);
        if (items == nullptr || items->empty()) {
            return RouteResult(RouteResult::kNoRoute, RouteIteratorPtr(), 0, 0, start, destination);
        }
    } else {
        // Block sets are added and removed under the same lock, so the blocks cannot change during
        // this search. The progress report of 75 is also made with the lock held.
        RecursiveLockGuard guard(lock_);
        status = MapCoreCode(core->Search(startCandidate, destinationCandidate, request));
        if (observer != nullptr) observer->ReportProgress(75);
        // Status 5 goes on to build a route as well; any other status ends the section.
        if (status != RouteResult::kRouteAvailable && status != 5) {
            return RouteResult(status, RouteIteratorPtr(), 0, 0, start, destination);
        }
        items = core->GetRouteItems(IRouteCalculationCore::kBuildRoute);
    }
    if (items == nullptr) return RouteResult(RouteResult::kNoRoute, RouteIteratorPtr(), 0, 0, start, destination);

    // True when a vehicle start lies exactly on the position of the second item. The size test
    // comes first, so elements[1] exists when it is read.
    const bool turn = start && (start->GetKind() & 0xFF) == static_cast<int32_t>(LocationKind::VehiclePosition) &&
                      items->size() > 2 && SamePoint(startCandidate.reference, items->elements[1].position);
    RouteIteratorPtr route = RouteItemIterator::Create(calculation, engine_, options_.vehicleType, turn);
    if (observer != nullptr) observer->ReportProgress(100);

    int32_t length = static_cast<int32_t>(core->GetLength());
    // Hours become whole seconds, cut off and not rounded: 0.5 hours gives 1800.
    int32_t duration = static_cast<int32_t>(core->GetTimeHours() * 3600.0);
    if (turn && route) {
        // A duplicate, so the result's iterator keeps its place.
        RouteIteratorPtr first = route->Clone();
        if (first) {
            const RouteElement* item = first->Current();
            // The first item is counted twice more, there and back: length 1000 with a first item
            // of 40 gives 1080, and an item time of 5 adds 10 seconds.
            length += 2 * item->length;
            duration += 2 * item->time;
        }
    }
    // A list with status 0 takes over the section's status and the result reports 0. With status
    // 5, the list then holds 5 and the result 0. A list that already has a status keeps it, and
    // the result carries the section's own.
    if (items->status == 0) {
        items->status = status;
        status = 0;
    }
    return RouteResult(status, route, length, duration, start, destination);
}

// Both ends need at least one position, and the start is checked first, so two unusable ends
// report kStartNotReady. Only the start's first position is used, while each of the destination's
// is a candidate.
RouteResult& RouterService::CalculateBetween(RouteResult& out, ILocationPartPtr start, ILocationPartPtr destination,
                                             ICalculationProgress* observer) {
    if (!start || start->GetPositionCount() < 1) {
        out = RouteResult(RouteResult::kStartNotReady, RouteIteratorPtr(), 0, 0, start, destination);
        return out;
    }
    if (!destination || destination->GetPositionCount() < 1) {
        out = RouteResult(RouteResult::kNoDestination, RouteIteratorPtr(), 0, 0, start, destination);
        return out;
    }
    RouteCalculationPtr calculation = NewCalculation();
    if (!roadGraph_) {
        out = RouteResult(RouteResult::kNoRoadData, RouteIteratorPtr(), 0, 0, start, destination);
        return out;
    }
    IRouteCalculationCore* core = IRouteCalculationCore::AsCore(calculation);
    if (core == nullptr) {
        out = RouteResult(RouteResult::kNoRoute, RouteIteratorPtr(), 0, 0, start, destination);
        return out;
    }
    // Graph and map path go in before any search, as the trials below already run on this core.
    core->SetRoadGraph(roadGraph_);
    core->SetMapPath(mapPath_);
    RouteRequest request;
    // This request serves the trials directly. CalculateSection later replaces the flags that come
    // from the options, but reroute stays 1 and avoidTraffic 0.
    request.reroute = 1;
    request.calculationFlag = 1;
    request.startBothWays = StartBothWays(start);

    const LinkPosition& from = *start->PositionsBegin();
    const LinkPosition* candidates = destination->PositionsBegin();
    const size_t count = destination->GetPositionCount();
    size_t chosen = 0;
    if (count > 1) {
        // Trial searches pick the candidate with the shortest route, the first of equals.
        uint32_t shortest = UINT_MAX;
        bool found = false;
        for (size_t i = 0; i < count; ++i) {
            // A candidate that cannot be reached is passed over; only when none can be reached
            // does the call end in kNoRoute.
            if (core->Search(from, candidates[i], request) != searchstatus::kRouteFound) continue;
            const float length = core->GetLength();
            if (length < static_cast<float>(shortest)) {
                // The length is stored without its fraction, so a later candidate must be below
                // the whole number. Lengths 1200.7, 1200.2 and 950 pick the first, keep it, then
                // pick the third.
                shortest = static_cast<uint32_t>(length);
                chosen = i;
                found = true;
            }
        }
        if (!found) {
            out = RouteResult(RouteResult::kNoRoute, RouteIteratorPtr(), 0, 0, start, destination);
            return out;
        }
    }
    // The core was last used for the final trial, which need not be the chosen candidate, so the
    // chosen section is searched again. A single candidate comes here without trials.
    out = CalculateSection(calculation, from, start, candidates[chosen], destination, request, observer);
    return out;
}

ILocationPartPtr RouterService::CreateLocationFromPosition(const PositionInfo& position) {
    return ILocationPartPtr(new (std::nothrow) MatchedLocation(NewHandle(), position));
}

// Routes from a vehicle position to the destination's first position, without trials of the
// others. With compare set, a reroute that takes much longer than referenceSeconds is calculated
// again without avoidTraffic.
RouteResult& RouterService::CalculateFromPosition(RouteResult& out, const PositionInfo* start,
                                                  ILocationPartPtr destination, uint8_t reroute,
                                                  ICalculationProgress* observer, int referenceSeconds, int kind,
                                                  uint8_t compare) {
    if (!destination || destination->GetPositionCount() < 1) {
        out = RouteResult(RouteResult::kNoDestination, RouteIteratorPtr(), 0, 0, ILocationPartPtr(), destination);
        return out;
    }
    // Kept between calls, so that a search allowed to continue from the previous one, or a kind
    // that adopts a finished route, finds it in the same core.
    if (!positionCalculation_) {
        positionCalculation_ = NewCalculation();
        IRouteCalculationCore* created = IRouteCalculationCore::AsCore(positionCalculation_);
        if (created != nullptr && roadGraph_) {
            created->SetRoadGraph(roadGraph_);
            created->SetMapPath(mapPath_);
        }
    }
    // Set up front so that the early returns below leave a complete result and not the caller's
    // old one.
    out = RouteResult(RouteResult::kNoRoute, RouteIteratorPtr(), 0, 0, ILocationPartPtr(), destination);
    if (!roadGraph_) {
        out.status = RouteResult::kNoRoadData;
        return out;
    }
    if (start == nullptr || !positionCalculation_) return out;
    ILocationPartPtr from = CreateLocationFromPosition(*start);
    if (!from) return out;

    RouteRequest request;
    request.avoidTraffic = 1;
    request.reroute = reroute;
    request.calculationFlag = 1;
    request.kind = kind;
    request.rerouteAgain = reroute != 0 ? 1 : 0;
    // A position without any match still goes to the core, with a default LinkPosition. The copy
    // is needed because that default has no storage of its own.
    const LinkPosition startCandidate = from->GetPositionCount() > 0 ? *from->PositionsBegin() : LinkPosition();
    const LinkPosition& destinationCandidate = *destination->PositionsBegin();
    out = CalculateSection(positionCalculation_, startCandidate, from, destinationCandidate, destination, request,
                           observer);

    // The comparison needs reroute to be exactly 1, a found route and a reference that is not
    // negative.
    if (compare == 0 || reroute != 1 || out.status != RouteResult::kRouteAvailable || referenceSeconds < 0) {
        return out;
    }
    // The allowance grows with the trip: 180 seconds, 240 from half an hour, 300 from an hour. A
    // reference of 2000 allows 2240, so 2240 is kept and 2241 is calculated again.
    const int margin = referenceSeconds >= 3600 ? 300 : referenceSeconds >= 1800 ? 240 : 180;
    if (out.duration > referenceSeconds + margin) {
        request.avoidTraffic = 0;
        // The second result replaces the first whatever its status or duration.
        out = CalculateSection(positionCalculation_, startCandidate, from, destinationCandidate, destination, request,
                               observer);
    }
    return out;
}

std::list<RouteResult>& RouterService::CalculateLegs(std::list<RouteResult>& out,
                                                     std::vector<ILocationPartPtr> locations,
                                                     ICalculationProgress* observer) {
    out.clear();
    if (locations.size() < 2) return out;
    // Three locations give two legs, 0 to 1 and 1 to 2. A leg that fails is still appended with
    // its status, so position i in the list belongs to locations i and i + 1.
    for (size_t i = 0; i + 1 < locations.size(); ++i) {
        if (observer != nullptr) observer->ReportProgress(1);
        RouteResult leg;
        CalculateBetween(leg, locations[i], locations[i + 1], observer);
        out.push_back(leg);
    }
    return out;
}

std::unique_ptr<IServerObject> RouterService::NewHandle() const {
    if (!engine_) return nullptr;
    // The handle shares the service's counted database through a keeping deleter.
    MapDatabasePtr keep = engine_;
    // The deleter does not delete. Its captured keep holds a count on the database, and giving
    // that up is the whole release; deleting here would destroy an object that engine_ still uses.
    std::shared_ptr<MapDatabase> database(engine_.Get(), [keep](MapDatabase*) {});
    return std::make_unique<MapRetrievalHandle>(std::move(database));
}

ILocationPartPtr& RouterService::CreateLocationForObject(ILocationPartPtr& out, AddressPositionPtr object) {
    // Empty when the location cannot be allocated. Without an engine it is built with a null
    // handle.
    out = ILocationPartPtr(new (std::nothrow) MatchedLocation(NewHandle(), object));
    return out;
}

ILocationPartPtr& RouterService::CreateLocationOnObject(ILocationPartPtr& out, IAddressSourcePtr object,
                                                        const HouseNumberKey* parameters) {
    out = ILocationPartPtr(new (std::nothrow) MatchedLocation(NewHandle(), object, parameters));
    return out;
}

ILocationPartPtr& RouterService::CreateLocationFromLinks(ILocationPartPtr& out, std::unique_ptr<ILinkIdIterator> links) {
    out = ILocationPartPtr(new (std::nothrow) MatchedLocation(NewHandle(), std::move(links)));
    return out;
}

ILocationPartPtr& RouterService::CreateLocationAtPoint(ILocationPartPtr& out, const GeoPoint* point,
                                                       const int32_t* linkId) {
    if (point == nullptr) {
        out = nullptr;
        return out;
    }
    // Without a link id, -1 is passed in its place. Only the point is required.
    out = ILocationPartPtr(new (std::nothrow) MatchedLocation(NewHandle(), *point, linkId != nullptr ? *linkId : -1));
    return out;
}

ILocationPartPtr& RouterService::CreateLocationForId(ILocationPartPtr& out, const int32_t* linkId) {
    if (linkId == nullptr) {
        out = nullptr;
        return out;
    }
    out = ILocationPartPtr(new (std::nothrow) MatchedLocation(NewHandle(), *linkId));
    return out;
}

RouterServicePtr& CreateRouterService(RouterServicePtr& out, const MapDatabasePtr& engine) {
    out = RouterServicePtr(new (std::nothrow) RouterService(engine, RouterService::DefaultParts()));
    return out;
}
