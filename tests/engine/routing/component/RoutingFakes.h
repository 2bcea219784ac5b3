/*
 * Replaces the services that the routing component reaches through its core link, so that tests
 * can script answers and read back calls. FakeRoutingLink holds the fakes as public members and
 * hands them out through its getters; its with... flags turn single services into null. Tests fill
 * the public fields first, let the component act, then compare the recorded vectors and counters.
 * Some records are written under a mutex and have accessors that return copies, so a test can poll
 * them while calls still come in.
 */
#pragma once
// Recording fakes around the routing component: the onboard server, the router service,
// the GPS manager, the application functionality, the traffic manager, the map control,
// the open map, advices and a route plan, with a core link that hands them out.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/advice/IAdviceGenerator.h"
#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/routing/component/IAdvice.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "engine/routing/component/RoutingCoreLink.h"
#include "engine/routing/component/VoiceInfo.h"
#include "foundation/geo/ScreenRect.h"
#include "foundation/gfx/IBitmapContext.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/routing/service/RouterService.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/tmc/ITMCManager.h"
#include "tests/engine/routing/nearby/NearbyFixture.h"
#include "tests/engine/routing/targets/TargetFixture.h"
#include "tests/support/StubMapElement.h"
#include "tests/support/NullOnboardServer.h"
#include "tests/support/FakeAdviceList.h"
#include "tests/support/MapControlStub.h"
#include "tests/support/QuietAppFunctionality.h"

namespace routingtest {

// Holds the arguments of one Speak call in parameter order, so {text, false, true, false} reads as
// no flush, no beep, not forced. The defaulted comparison lets tests compare whole lists of calls.
struct SpeakCall {
    std::wstring text;
    bool flush;
    bool noBeep;
    bool force;
    bool operator==(const SpeakCall&) const = default;
};

class FakeApp final : public QuietAppFunctionality {
public:
    void Speak(const wchar_t* text, bool flush, bool noBeep, bool force) override {
        // Advice can be spoken from posted work while a test polls Spoken, so both sides take the
        // lock.
        std::lock_guard guard(lock_);
        // A std::wstring must not be built from a null pointer. The marker text also keeps a null
        // apart from an empty string.
        spoken_.push_back({text != nullptr ? text : L"(null)", flush, noBeep, force});
    }
    void ReleaseMapData() override { ++releases; }
    void SetRouteType(int type) override { routeTypes.push_back(type); }
    std::wstring GetProgramDirectory() override { return directory; }
    int GetVoiceLanguageId() override { return voice.languageId; }
    int VoiceLanguage(int languageId, std::wstring& name) override {
        name = L"voice";
        // The result differs from the id passed in, so mixing up the two shows: id 3 gives 30.
        return languageId * 10;
    }
    bool IsImperialUnits() override { return imperial; }
    void GetVoice(VoiceInfo& out) override { out = voice; }
    // Returns a copy made under the lock; later calls do not change it.
    std::vector<SpeakCall> Spoken() const {
        std::lock_guard guard(lock_);
        return spoken_;
    }

    int releases = 0;
    std::vector<int> routeTypes;
    std::wstring directory = L"\\Program\\";
    bool imperial = false;
    VoiceInfo voice;

private:
    // Mutable because Spoken is const and still has to lock.
    mutable std::mutex lock_;
    std::vector<SpeakCall> spoken_;
};

// Records what the drawers ask of it into a shared log; hands out a real bitmap.
class FakeMapControl final : public testsupport::MapControlStub {
public:
    void SetHighlightedElements(const std::vector<RouteBlockEntry>& links) override { highlighted.push_back(links); }
    void Redraw(bool immediate) override {
        // The listener count is taken at the moment of the redraw, so the log shows whether a map
        // listener was attached by then, as in "redraw 1 listeners 0".
        Log("redraw " + std::to_string(immediate) + " listeners " + std::to_string(listeners.Count()));
    }
    IBitmapContextFPtr LockMapBitmap() override {
        // Locks and unlocks are counted separately, so a test can check that they pair up. The
        // bitmap is empty until a test sets one.
        ++locks;
        return bitmap;
    }
    void UnlockMapBitmap() override { ++unlocks; }
    GeoRect GetVisibleArea() override { return view; }
    bool ShowAreaInScreenRect(const GeoRect& area, const ScreenRect* screen) override {
        // The screen rectangle is copied, not kept as a pointer, so the record stays valid after
        // the call. A null pointer is stored as nullopt.
        shown.emplace_back(area, screen != nullptr ? std::optional<ScreenRect>(*screen) : std::nullopt);
        Log("show");
        return true;
    }
    quor::IntfPtr<IRouteDrawingSurface> CreateDrawingSurface(int width, int height) override {
        // Every call returns the same surface whatever size is asked for; the sizes are only
        // recorded.
        surfaceSizes.emplace_back(width, height);
        return surface;
    }
    MapListeners& GetMapListeners() override { return listeners; }
    // Without a log the entry is dropped, so tests that do not care about the order need no setup.
    void Log(const std::string& entry) {
        if (log != nullptr) log->push_back(entry);
    }

    std::vector<std::vector<RouteBlockEntry>> highlighted;
    MapListeners listeners;
    IBitmapContextFPtr bitmap;
    GeoRect view;
    quor::IntfPtr<IRouteDrawingSurface> surface;
    std::vector<std::pair<GeoRect, std::optional<ScreenRect>>> shown;
    std::vector<std::pair<int, int>> surfaceSizes;
    int locks = 0;
    int unlocks = 0;
    // Not owned. The vector a test sets here must outlive the calls that write to it.
    std::vector<std::string>* log = nullptr;
};

class FakeTraffic final : public ITMCManager {
public:
    void OnCalculationStart() override { calls.push_back("start"); }
    void OnRouteAvailable() override { calls.push_back("available"); }
    bool ConnectReceiver(const std::wstring&, bool, const std::wstring&) override { return false; }
    void DisconnectReceiver() override {}
    void OnLanguageChanged() override {}
    // Start and available go into one list, so their order can be checked as well as their number.
    std::vector<std::string> calls;
};

class FakeGpsManager final : public IGPSManager {
public:
    quor::IntfPtr<IGPSPosition> GetPositionObject() override { return {}; }
    bool HasFix() override { return fix; }
    void GetCurrentPosition(PositionInfo& out) override { out = position; }
    // Keeps the whole sequence of switches, so a test can see that a mode turned on was turned off
    // again.
    bool SetRouteCalculationMode(bool on) override {
        std::lock_guard guard(lock_);
        modes.push_back(on);
        return true;
    }
    bool IsReplayActive() override { return replaying; }
    // Reports whether a replay was running. After ReplayAndWait the first call returns true and a
    // second one false, but both are counted.
    bool EndReplay() override {
        std::lock_guard guard(lock_);
        ++endReplays;
        const bool was = replaying;
        replaying = false;
        return was;
    }
    // Does not wait. It notes file and timeout, marks the replay as running and returns at once,
    // as if the time had run out. The replay stays active until EndReplay.
    uint32_t ReplayAndWait(const std::wstring& file, uint32_t timeoutMs) override {
        replayFile = file;
        replayTimeout = timeoutMs;
        replaying = true;
        fix = fixOnReplay;
        return platform::kWaitTimeout;
    }
    std::vector<bool> Modes() {
        std::lock_guard guard(lock_);
        return modes;
    }
    int EndReplays() {
        std::lock_guard guard(lock_);
        return endReplays;
    }

    bool fix = true;
    // Takes the place of fix once a replay starts. With fix false and this true, the position fix
    // appears only through the replay.
    bool fixOnReplay = true;
    bool replaying = false;
    PositionInfo position;
    std::wstring replayFile;
    uint32_t replayTimeout = 0;

private:
    std::mutex lock_;
    std::vector<bool> modes;
    int endReplays = 0;
};

// One change to the router's block sets. Removals carry value 0, as RemoveBlockSet takes no value.
struct BlockSetCall {
    bool add;
    std::vector<int32_t> codes;
    int value;
    bool operator==(const BlockSetCall&) const = default;
};

// A router that answers legs from a script and keeps its block sets by their codes.
class FakeRouter final : public RouterService {
public:
    // The base class gets an empty database pointer; the overrides below answer from the script
    // fields and do not touch a map.
    FakeRouter() : RouterService(MapDatabasePtr(), DefaultParts()) {}

    // Stores a copy of the options as they are at the time of the call. The pointer must not be
    // null.
    void SetOptions(const RoutingOptions* options) override { optionsSeen.push_back(*options); }
    RouteResult& CalculateBetween(RouteResult& out, ILocationPartPtr, ILocationPartPtr,
                                  ICalculationProgress* observer) override {
        ++legs;
        lastObserver = observer;
        // A leg succeeds unless the script says otherwise. Statuses are used up from the front, so
        // with a single failure queued the first leg fails and the second is available again.
        int status = RouteResult::kRouteAvailable;
        if (!legStatuses.empty()) {
            status = legStatuses.front();
            legStatuses.pop_front();
        }
        out = RouteResult(status);
        return out;
    }
    bool AddPermanentBlockSet(const std::vector<BlockCode>* codes, int value) override {
        // calls keeps the full history, while sets holds what is in force now.
        calls.push_back({true, Codes(*codes), value});
        sets.push_back(Codes(*codes));
        return true;
    }
    // Takes out one set with the same codes in the same order: {1, 2} does not match {2, 1}, and
    // of two equal sets one stays. A removal that finds nothing returns false but is still
    // recorded in calls.
    bool RemoveBlockSet(const std::vector<BlockCode>* codes) override {
        calls.push_back({false, Codes(*codes), 0});
        for (auto it = sets.begin(); it != sets.end(); ++it) {
            if (*it == Codes(*codes)) {
                // The erase invalidates the iterator, so the loop has to be left right here.
                sets.erase(it);
                return true;
            }
        }
        return false;
    }
    int32_t& GetLinkAttributes(int32_t& out, int32_t linkId) override {
        // Uses find, not the index operator, so asking for an unknown link gives 0 without adding
        // an entry.
        const auto it = attributes.find(linkId);
        out = it != attributes.end() ? it->second : 0;
        return out;
    }
    ILocationPartPtr& CreateLocationAtPoint(ILocationPartPtr& out, const GeoPoint* point,
                                            const int32_t* linkId) override {
        // Point and link are both dereferenced, so neither may be null. The new location lies on
        // the requested link.
        relocatedAt.emplace_back(*point, *linkId);
        out = ILocationPartPtr(new targettest::FakeLocation(1, *linkId));
        return out;
    }

    // Reduces block codes to plain numbers, so that tests can write the expected sets as integer
    // lists.
    static std::vector<int32_t> Codes(const std::vector<BlockCode>& codes) {
        std::vector<int32_t> out;
        for (const BlockCode& code : codes) out.push_back(code.code);
        return out;
    }

    std::vector<RoutingOptions> optionsSeen;
    // Read by CalculateBetween, one status per leg; empty means that every leg is available.
    std::deque<int> legStatuses;
    int legs = 0;
    ICalculationProgress* lastObserver = nullptr;
    std::vector<BlockSetCall> calls;
    std::vector<std::vector<int32_t>> sets;
    std::map<int32_t, int32_t> attributes;
    std::vector<std::pair<GeoPoint, int32_t>> relocatedAt;
};

// One request to CalculateRoute. The start is a copy, and destinationLink is -1 when no
// destination was passed. The observer is kept just to compare its address.
struct CalculateCall {
    PositionInfo start;
    int32_t destinationLink;
    uint8_t reroute;
    ICalculationProgress* observer;
    uint8_t background;
    uint8_t compare;
    uint8_t calculationFlag;
};

class FakeOnboardServer final : public testsupport::NullOnboardServer {
public:
    std::shared_ptr<IAdviceList> GetCurrentAdvices() override {
        std::lock_guard guard(lock_);
        // Counted even when there is no list to return, so a test can tell that no query was made
        // from a query that found nothing.
        ++adviceQueries;
        return currentAdvices;
    }
    std::vector<RouteBlockEntry> BlockRouteAhead(int32_t metres, ICalculationProgress*, bool recalculate) override {
        // The call is recorded before the distance is looked at. With 0 or fewer metres the answer
        // is an empty list, otherwise blockList.
        blockCalls.emplace_back(metres, recalculate);
        return metres > 0 ? blockList : std::vector<RouteBlockEntry>();
    }
    bool RefreshRoute(ICalculationProgress* observer) override {
        refreshes.push_back(observer);
        return true;
    }
    RouteResult& CalculateRouteToTargets(RouteResult& out, const PositionInfo*, const std::vector<ILocationPartPtr>&,
                                         uint8_t, int*, ICalculationProgress*, uint8_t) override {
        // Gives a default result and records nothing, so these requests do not show up in
        // calculations.
        out = RouteResult();
        return out;
    }
    RouteResult& CalculateRoute(RouteResult& out, const PositionInfo* start, ILocationPartPtr destination,
                                uint8_t reroute, ICalculationProgress* observer, uint8_t background, uint8_t compare,
                                uint8_t calculationFlag) override {
        std::lock_guard guard(lock_);
        // Runs while lock_ is held, and std::mutex is not recursive, so the hook must not call
        // Cancellations, CalculationCount or AdviceQueries. The current request is not recorded
        // yet at this point.
        if (onCalculate) onCalculate();
        calculations.push_back({*start, destination ? destination->GetLinkId() : -1, reroute, observer, background,
                                compare, calculationFlag});
        // A queued status wins over result. With one status queued, the first call returns that
        // status and later calls return result again.
        out = result;
        if (!statuses.empty()) {
            out = RouteResult(statuses.front());
            statuses.pop_front();
        }
        return out;
    }
    // Only counts; a calculation that is under way is not interrupted.
    void CancelRouteCalculation() override {
        std::lock_guard guard(lock_);
        ++cancellations;
    }

    int Cancellations() {
        std::lock_guard guard(lock_);
        return cancellations;
    }
    size_t CalculationCount() {
        std::lock_guard guard(lock_);
        return calculations.size();
    }
    int AdviceQueries() {
        std::lock_guard guard(lock_);
        return adviceQueries;
    }

    RouteResult result{RouteResult::kRouteAvailable};
    std::deque<int> statuses;
    std::function<void()> onCalculate;
    std::vector<CalculateCall> calculations;
    std::vector<RouteBlockEntry> blockList;
    std::vector<std::pair<int32_t, bool>> blockCalls;
    std::vector<ICalculationProgress*> refreshes;
    std::shared_ptr<IAdviceList> currentAdvices;

private:
    std::mutex lock_;
    int cancellations = 0;
    int adviceQueries = 0;
};

// A map element with a country, optionally a line with its points.
class MapElement final : public testsupport::StubMapElement {
public:
    MapElement(int32_t id, uint16_t typeCode, uint16_t country = 17, std::vector<GeoPoint> points = {})
        : StubMapElement(id, typeCode), country_(country), points_(std::move(points)) {}
    uint16_t GetCountryCode() override { return country_; }
    // An element built without points returns false and leaves the output empty, which stands for
    // an element that is no line.
    bool GetPoints(std::vector<GeoPoint>& out) override {
        out = points_;
        return !points_.empty();
    }
    const std::vector<GeoPoint>& Points() const { return points_; }

private:
    uint16_t country_;
    std::vector<GeoPoint> points_;
};

// The open map: elements by id; every rectangle query answers the road list.
class FakeMap final : public IServerObject {
public:
    // The containers are shared with the link, so elements a test adds later are also seen by maps
    // handed out earlier.
    explicit FakeMap(std::shared_ptr<std::map<int32_t, IMapElementPtr>> elements,
                     std::shared_ptr<std::vector<IMapElementPtr>> roads)
        : elements_(std::move(elements)), roads_(std::move(roads)) {}
    // The copy shares the same containers; nothing in them is duplicated.
    std::unique_ptr<IServerObject> Clone() const override { return std::make_unique<FakeMap>(elements_, roads_); }
    IMapElementPtr GetElement(int32_t id) override {
        const auto it = elements_->find(id);
        return it != elements_->end() ? it->second : IMapElementPtr();
    }
    IElementIteratorPtr GetElementsInRect(const GeoRect&, int32_t, int32_t) override {
        return IElementIteratorPtr(new nearbytest::ListIterator(*roads_));
    }
    GeoRect GetBounds() override { return GeoRect{-180.0f, -90.0f, 180.0f, 90.0f}; }
    // Passes on to the element, so the shape is whatever points the MapElement was built with.
    bool GetShape(IMapElement& element, std::vector<GeoPoint>& points) override { return element.GetPoints(points); }
    bool GetPointList(IMapElement&, std::vector<GeoPoint>&) override { return false; }

private:
    std::shared_ptr<std::map<int32_t, IMapElementPtr>> elements_;
    std::shared_ptr<std::vector<IMapElementPtr>> roads_;
};

class FakeRoutingLink final : public RoutingCoreLink {
public:
    bool IsCoreOpen() const override { return open; }
    // Creates a new map object on each call, owned by the caller, over the link's shared
    // containers.
    std::unique_ptr<IServerObject> GetServerObject() override {
        return withMap ? std::make_unique<FakeMap>(elements, roads) : nullptr;
    }
    Onboard::IOnboardServer* GetOnboardServer() override { return &server; }
    RouterServicePtr GetRouterService() override { return withRouter ? router : RouterServicePtr(); }
    IGPSManager* GetGPSManager() override { return withGps ? &gps : nullptr; }
    ITMCManager* GetTMCManager() override { return withTraffic ? &traffic : nullptr; }
    IMapControl* GetMapControl() override { return withMapControl ? &map : nullptr; }
    IAppFunctionality* GetAppFunctionality() override { return &app; }
    // Returns false for a link without an entry and leaves out untouched in that case.
    bool GetSpeedLimitData(int32_t linkId, SpeedLimitData& out) override {
        const auto it = limits.find(linkId);
        if (it == limits.end()) return false;
        out = it->second;
        return true;
    }
    // The cast holds because router is created as a FakeRouter. It does not look at withRouter, so
    // a test can still read the records while the component gets no router.
    FakeRouter& Router() { return static_cast<FakeRouter&>(*router); }

    // The flags are read on each getter call, so changing one in the middle of a test takes effect
    // at the next request.
    bool open = true;
    bool withMap = true;
    bool withRouter = true;
    bool withGps = true;
    bool withTraffic = true;
    bool withMapControl = true;
    FakeOnboardServer server;
    RouterServicePtr router{new FakeRouter()};
    // The GPS manager, like the server, traffic, map control and app, is a direct member handed
    // out by address, so such a pointer is valid only while the link lives.
    FakeGpsManager gps;
    FakeTraffic traffic;
    FakeMapControl map;
    FakeApp app;
    std::shared_ptr<std::map<int32_t, IMapElementPtr>> elements = std::make_shared<std::map<int32_t, IMapElementPtr>>();
    std::shared_ptr<std::vector<IMapElementPtr>> roads = std::make_shared<std::vector<IMapElementPtr>>();
    // Looked up by link id in GetSpeedLimitData. A link left out here has no speed limit data.
    std::map<int32_t, SpeedLimitData> limits;
};

class FakeDrawer final : public IRouteCalculationDrawer {
public:
    // Never asks to stop, so a calculation reporting to this drawer runs through.
    bool IsCancelled() override { return false; }
    void ReportProgress(int percent) override { calls.push_back("progress " + std::to_string(percent)); }
    void SetLeg(ITargetPtr from, ITargetPtr to) override {
        // Raw pointers, kept to check which targets formed a leg. They do not keep the targets
        // alive.
        legs.emplace_back(from.Get(), to.Get());
        calls.push_back("leg");
    }
    void SetLegCount(int count) override { calls.push_back("count " + std::to_string(count)); }
    void SetCurrentLeg(int leg) override { calls.push_back("current " + std::to_string(leg)); }
    void ShowPlanArea() override {}
    void ZoomToPosition() override {}
    void Redraw() override {}
    // Progress, leg and count entries share one list, so their order can be compared.
    std::vector<std::string> calls;
    std::vector<std::pair<ITarget*, ITarget*>> legs;
};

class FakeAdvice final : public IAdvice {
public:
    // The cursor says where on the route the advice stands; by default it is empty.
    explicit FakeAdvice(const wchar_t* spoken, RouteIteratorPtr cursor = {}) : cursor_(std::move(cursor)) {
        // A null text leaves hasText_ false, so the getters return null. An empty string sets it,
        // and they return a pointer to an empty text.
        if (spoken != nullptr) {
            spoken_ = spoken;
            hasText_ = true;
        }
    }
    const wchar_t* GetFromStreet() const override { return L""; }
    const wchar_t* GetToStreet() const override { return L""; }
    int32_t GetLegDistance() const override { return 0; }
    uint32_t GetLegTime() const override { return 0; }
    int32_t GetManoeuvreCode() const override { return -1; }
    int32_t GetDistanceToGo() const override { return 0; }
    uint32_t GetTimeToGo() const override { return 0; }
    const wchar_t* GetDisplayText() const override { return hasText_ ? spoken_.c_str() : nullptr; }
    const wchar_t* GetSpokenText() const override { return hasText_ ? spoken_.c_str() : nullptr; }
    GeoPoint GetPosition(GeoPoint& out) const override { return out = GeoPoint{}; }
    const wchar_t* GetStreetName() const override { return L""; }
    const wchar_t* GetIntersectionName() const override { return L""; }
    void GetCursor(RouteIteratorPtr& out) const override { out = cursor_; }
    int16_t GetFraction() const override { return 0; }
    uint8_t IsLinkedNext() const override { return 0; }
    uint8_t IsRightHandTraffic() const override { return 1; }
    // This and the other pointer getters refer to members, so the results live no longer than the
    // advice.
    const PictogramList* GetPictograms() const override { return &pictograms_; }
    const LaneInfo* GetLaneInfo() const override { return &lanes; }
    int32_t GetLaneDistance() const override { return 0; }
    int32_t GetLaneTime() const override { return 0; }
    const SignpostBlock* GetSignpost() const override { return &sign; }
    const JunctionViewRecord* GetJunctionView() const override { return &junctionView_; }
    const wchar_t* GetToStreetName() const override { return L""; }
    const wchar_t* GetToRoadNumber() const override { return L""; }

    // Public so that a test can set lanes and sign before it raises the advice.
    LaneInfo lanes;
    SignpostBlock sign;

private:
    std::wstring spoken_;
    bool hasText_ = false;
    RouteIteratorPtr cursor_;
    PictogramList pictograms_;
    JunctionViewRecord junctionView_;
};

using testsupport::FakeAdviceList;

// Always makes a list of one entry. A null advice would be an entry in it, not an empty list.
inline std::shared_ptr<IAdviceList> ListOf(std::shared_ptr<IAdvice> advice) {
    return std::make_shared<FakeAdviceList>(std::vector<std::shared_ptr<IAdvice>>{std::move(advice)});
}

}  // namespace routingtest
