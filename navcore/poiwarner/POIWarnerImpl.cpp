/*
 * Warns of POIs and traffic messages near the vehicle. Server callbacks store the position or
 * update the route slots; a position then wakes the worker thread, whose ProcessPosition refreshes
 * the other slots, loads the active ones and tests what they hold. The result is a new WarningSet
 * that PublishWarnings stores and raises to the listeners. lock_ guards the position and the slots
 * between callbacks and worker and is held through a whole evaluation, publishing included, so
 * callbacks can wait on it.
 */
#include "navcore/poiwarner/POIWarnerImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <unordered_set>
#include <utility>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/overlay/IMapElementDetails.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/errors/DebugTrace.h"
#include "navcore/poiwarner/IPoiWarnerResults.h"
#include "navcore/poiwarner/IPoiWarnerServices.h"
#include "navcore/poiwarner/PoiWarnerGeometry.h"

namespace {

constexpr int16_t kMinimumSpeedKmh = 1;
constexpr double kKmhPerMetrePerSecond = 3.6;
// Area entries of a type above this lie outside towns.
constexpr int32_t kLastTownAreaType = 3;

bool Within(const GeoRect& inner, const GeoRect& outer) {
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// Min included, max excluded on both axes.
bool AreaContains(const GeoRect& area, GeoPoint point) {
    return area.x0 <= point.x && point.x < area.x1 && area.y0 <= point.y && point.y < area.y1;
}

const IMapElementDetails* DetailsOf(const IMapElement& element) {
    return dynamic_cast<const IMapElementDetails*>(&element);
}

// A route element's link id; 0 stands for "no element".
int32_t RouteElementId(const RouteElement* element) {
    return element != nullptr && element->linkId != 0 ? element->linkId : -1;
}

}  // namespace

POIWarnerImpl::POIWarnerImpl(const quor::IntfPtr<IRariDidCoreLink>& link, std::unique_ptr<IPoiWarnerServices> services)
    : RariDidComponent(link), services_(std::move(services)), currentWarnings_(std::make_shared<WarningSet>()) {
    DebugTrace(L"Constructor POIWarnerImpl\n");
    // Settings come first, the worker next and the server last: the thread and the callbacks read
    // config_, so it must be ready before either can run.
    if (services_) config_.Load(services_->GetIniPath(), POIWarnerSettings::kSection);
    processTmc_ = config_.processTrafficMessages;
    voiceWarnings_ = config_.issueVoiceWarnings;
    lookAheadSeconds_ = config_.lookAheadSeconds;
    demoLevel_ = config_.demoLevel;
    poiMemory_.Configure(config_.simpleCache, POIWarnedMemory::kDefaultHoldMs);
    tmcMemory_.Configure(true, POIWarnedMemory::kDefaultHoldMs);
    (void)worker_.Start(&POIWarnerImpl::WarnerThreadProc, this);
    ConnectServer();
}

POIWarnerImpl::~POIWarnerImpl() {
    EnableWarnings(false);
    // The server is disconnected before the worker is stopped, so its callbacks no longer ask for
    // evaluations. Join must come before the members go, because the thread uses the slots, the
    // memories and lock_ until it ends.
    DisconnectServer();
    worker_.GetEvent().Set();
    positionEvent_.Set();
    worker_.Join();
    DebugTrace(L"Destructor POIWarnerImpl\n");
}

void POIWarnerImpl::ConnectServer() {
    server_ = services_ ? services_->GetOnboardServer() : nullptr;
    if (server_ == nullptr) return;
    (void)server_->PositionListeners().Add(*this, &POIWarnerImpl::OnServerPosition);
    (void)server_->RouteResultListeners().Add(*this, &POIWarnerImpl::OnNewRoute);
    if (Onboard::IOnboardServer::RouteProgressEvents* progress = server_->GetRouteProgressListeners()) {
        (void)progress->Add(*this, &POIWarnerImpl::OnRouteProgress);
    }
}

void POIWarnerImpl::DisconnectServer() {
    // Every delegate that calls the warner leaves its list, whatever the core's state; a
    // server that went first took its delegates along.
    GetConnectionList().DisconnectAll();
    // Touches the server only while the open core still returns the same one, as the raw pointer
    // may outlive it. Without services_ ConnectServer leaves server_ null, so the first test also
    // protects the calls on services_.
    if (server_ == nullptr || !services_->IsCoreOpen() || services_->GetOnboardServer() != server_) return;
    server_->PositionListeners().AwaitNotifications();
    server_->RouteResultListeners().AwaitNotifications();
    if (Onboard::IOnboardServer::RouteProgressEvents* progress = server_->GetRouteProgressListeners()) {
        progress->AwaitNotifications();
    }
}

uint32_t POIWarnerImpl::WarnerThreadProc(void* self) {
    auto* warner = static_cast<POIWarnerImpl*>(self);
    platform::Waitable* const events[] = {&warner->worker_.GetEvent(), &warner->positionEvent_};
    for (;;) {
        const uint32_t woken = platform::WaitForMultipleObjects(2, events, false, platform::kInfinite);
        // Index 1 is the position event. Any other result, such as the worker's own event or a
        // failed wait, ends the thread.
        if (woken != platform::kWaitObject0 + 1) return 0;
        warner->ProcessPosition();
    }
}

// ---- server events

void POIWarnerImpl::OnServerPosition(const PositionInfo& position) {
    if (!enabled_) return;
    // Stored before the event is set, so the woken worker finds it. Positions that come in before
    // the worker reads them overwrite one another, and the latest is evaluated.
    TakePosition(position);
    positionEvent_.Set();
}

void POIWarnerImpl::TakePosition(const PositionInfo& position) {
    RecursiveLockGuard guard(lock_);
    position_ = position;
}

void POIWarnerImpl::OnRouteProgress(RouteIteratorPtr remaining, const PositionInfo* /*position*/) {
    if (!enabled_ || !config_.useRouteInfo) return;
    RecursiveLockGuard guard(lock_);
    if (!remaining || !remaining->IsValid()) {
        ClearRouteSlots();
        return;
    }
    const int32_t current = RouteElementId(remaining->Current());
    const int32_t next = RouteElementId(remaining->PeekNext());
    int32_t previous = -1;
    if (RouteIteratorPtr back = remaining->Clone(); back && back->Previous()) previous = RouteElementId(back->Current());
    // Current goes first: when the vehicle moves on to the element that was next, PlaceRouteSlot
    // finds it in the next slot and moves it, and the next slot can then take its new element.
    PlaceRouteSlot(kCurrentSlot, current);
    PlaceRouteSlot(kNextSlot, next);
    PlaceRouteSlot(kPreviousSlot, previous);
}

void POIWarnerImpl::OnNewRoute(const RouteResult* /*route*/, bool /*isFinal*/) {
    if (!enabled_ || !config_.useRouteInfo) return;
    RecursiveLockGuard guard(lock_);
    ClearRouteSlots();
}

// ---- slots

void POIWarnerImpl::ResetSlotsAndMemories() {
    for (int i = 0; i < POIWarningAreaTable::kAreas; ++i) slots_.SetAreaActive(i, false);
    poiMemory_.Configure(poiMemory_.IsSimple(), poiMemory_.GetHoldTime());
    tmcMemory_.Configure(tmcMemory_.IsSimple(), tmcMemory_.GetHoldTime());
}

void POIWarnerImpl::ClearRouteSlots() {
    for (const int slot : {kPreviousSlot, kCurrentSlot, kNextSlot}) slots_.SetAreaActive(slot, false);
}

// An element of -1 empties the slot, and one already held in a slot is moved instead of being
// entered twice. The handle from GetServerObject is dropped at once; it serves to test that a map
// is open.
void POIWarnerImpl::PlaceRouteSlot(int slot, int32_t elementId) {
    if (elementId == -1) {
        slots_.SetAreaActive(slot, false);
    } else if (slots_.FindArea(elementId) >= 0) {
        (void)slots_.MoveArea(elementId, slot);
    } else if (services_->IsCoreOpen() && services_->GetServerObject() != nullptr) {
        slots_.SetElementArea(elementId, slot);
    }
}

void POIWarnerImpl::UpdateMatchedSlot(int32_t elementId) {
    const int holder = slots_.FindArea(elementId);
    // Keeps one element out of two slots: when a route slot already holds the matched element, the
    // matched slot is switched off. If the matched slot holds it, nothing changes.
    if (holder >= 0 && holder != kMatchedSlot) {
        slots_.SetAreaActive(kMatchedSlot, false);
    } else if (holder < 0) {
        slots_.SetElementArea(elementId, kMatchedSlot);
    }
}

void POIWarnerImpl::UpdateSpeedSlot(IServerObject* map, const PositionInfo& position) {
    const GeoRect speed = BuildSpeedRectangle(map, position);
    const POIWarningArea* matched = slots_.GetArea(kMatchedSlot);
    // A speed rectangle lying wholly inside the matched slot's rectangle covers no new ground, so
    // its slot is switched off and not loaded.
    if (matched->active && Within(speed, matched->rect)) {
        slots_.SetAreaActive(kSpeedSlot, false);
    } else {
        slots_.SetRectangleArea(speed.x0, speed.y0, speed.x1, speed.y1, kSpeedSlot);
    }
}

float POIWarnerImpl::ScanWidthAt(IServerObject* map, int32_t elementId) const {
    if (elementId == -1 || map == nullptr || !services_->IsCoreOpen()) return 0.0f;
    const IMapElementPtr element = map->GetElement(elementId);
    if (!element || element->GetPointCount() < 1) return 0.0f;
    float width = config_.scanWidthOutOfTown;
    if (const IMapElementDetails* details = DetailsOf(*element)) {
        // The last entry decides, as each one overwrites the width: types 2 then 5 give the
        // out-of-town width, 5 then 2 the in-town one. Without entries the out-of-town width
        // stays.
        for (const int32_t type : details->GetAreaEntryTypes()) {
            width = type > kLastTownAreaType ? config_.scanWidthOutOfTown : config_.scanWidthInTown;
        }
    }
    return static_cast<float>(width * poiwarner::DegreesPerMetre(element->GetPoint(0)));
}

GeoRect POIWarnerImpl::BuildSpeedRectangle(IServerObject* map, const PositionInfo& position) const {
    const double width = ScanWidthAt(map, position.segmentId);
    // Distance covered in the look-ahead time, in degrees and no shorter than the width: 72 km/h
    // for 10 s is 72 * 10 / 3.6 = 200 m. The scale is taken at lastPoint_, which ProcessPosition
    // sets to this position before it calls.
    const double length = std::max(position.speed * static_cast<double>(lookAheadSeconds_) / kKmhPerMetrePerSecond *
                                       poiwarner::DegreesPerMetre(lastPoint_),
                                   width);
    return poiwarner::SpeedRectangle(position.matchedPoint, position.matchedHeading, width * 0.5, length);
}

// ---- evaluation

void POIWarnerImpl::ProcessPosition() {
    RecursiveLockGuard guard(lock_);
    const PositionInfo position = position_;
    // Without a segment or below 1 km/h just these two slots are switched off; the route slots and
    // the published warnings stay as they are.
    if (position.segmentId == -1 || position.speed < kMinimumSpeedKmh) {
        slots_.SetAreaActive(kMatchedSlot, false);
        slots_.SetAreaActive(kSpeedSlot, false);
        return;
    }
    if (position.matchedPoint == lastPoint_) return;
    lastPoint_ = position.matchedPoint;

    const std::unique_ptr<IServerObject> map = services_->IsCoreOpen() ? services_->GetServerObject() : nullptr;
    if (config_.useMatchedRectangle) UpdateMatchedSlot(position.segmentId);
    if (config_.useSpeedRectangle) UpdateSpeedSlot(map.get(), position);
    if (config_.useRouteInfo && !services_->IsRouteActive()) ClearRouteSlots();

    std::shared_ptr<WarningSet> set(new (std::nothrow) WarningSet);
    if (!set || map == nullptr || !services_->IsCoreOpen()) return;
    const float half = ScanWidthAt(map.get(), position.segmentId) * 0.5f;
    std::unordered_set<int32_t> seenPois;
    std::set<int32_t> seenMessages;
    bool newPoi = false;
    bool newTmc = false;
    for (int i = 0; i < POIWarningAreaTable::kAreas; ++i) {
        // Returning here drops the unfinished set, so listeners do not get part of an evaluation.
        if (!enabled_) return;
        if (!slots_.GetArea(i)->active) continue;
        slots_.LoadArea(i, map.get(), half, config_.interestingTypeIds, config_.typeIdsAreRanges);
        const POIWarningArea& slot = *slots_.GetArea(i);
        for (const IMapElementPtr& poi : slot.elements) {
            // Slots can overlap. The id is entered before the checks, so a POI met again in
            // another slot is neither listed twice nor, if rejected, checked again.
            if (!poi || !seenPois.insert(poi->GetId()).second) continue;
            WarningEntry entry;
            if (!CheckPOI(*poi, position, entry)) continue;
            set->entries.push_back(std::move(entry));
            // A POI still in the memory is listed in the set again but does not count as new, so
            // it causes no further sound.
            if (!poiMemory_.WasWarned(poi->GetId())) {
                poiMemory_.AddWarned(poi->GetId());
                newPoi = true;
            }
        }
        if (processTmc_) CollectTMCWarnings(slot.rect, position, *set, seenMessages, newTmc);
    }
    PublishWarnings(std::move(set), newPoi, newTmc);
}

bool POIWarnerImpl::CheckPOI(IMapElement& poi, const PositionInfo& position, WarningEntry& entry) {
    const int count = poi.GetPointCount();
    if (poi.GetId() == -1 || count < 1) return false;
    // Every test must pass: the cheap ones first, the attribute text last.
    const GeoPoint at = position.matchedPoint;
    double nearest = std::numeric_limits<double>::max();
    // The nearest point counts for the distance, the first for the bearing and the last as the
    // reported point; for a one-point POI they are the same.
    for (int i = 0; i < count; ++i) {
        const GeoPoint p = poi.GetPoint(i);
        nearest = std::min(nearest, GeoDistanceFlat(at, p.x, p.y));
    }
    if (!WithinWarningDistance(nearest, position)) return false;
    const double bearing = GeoBearing(at, poi.GetPoint(0));
    if (!poiwarner::InCourseWindow(bearing, position.matchedHeading, config_.warningCourseDifference)) return false;
    const IMapElementDetails* details = DetailsOf(poi);
    const poiwarner::POIDirection direction =
        poiwarner::ReadPOIDirection(details != nullptr ? details->GetAttributeText() : std::wstring());
    if (!poiwarner::MatchesPOIDirection(direction, position.matchedHeading, config_.directionMarginCos)) return false;
    // With the core open, a POI for which no result can be made is dropped; with it closed the
    // entry goes on without one. The cast cuts the fraction: 149.9 m becomes 149.
    if (services_->IsCoreOpen()) {
        entry.poiResult = services_->CreatePoiResult(poi, static_cast<int32_t>(nearest));
        if (!entry.poiResult) return false;
    }
    entry.distance = static_cast<float>(nearest);
    entry.point = poi.GetPoint(count - 1);
    return true;
}

bool POIWarnerImpl::WithinWarningDistance(double metres, const PositionInfo& position) const {
    // A configured distance above 0 applies at any speed; otherwise the look-ahead path is the
    // limit, so 90 km/h and 10 s give 250 m. A POI at exactly the limit is not warned of.
    const double limit = config_.warningDistance > 0.0f
                             ? config_.warningDistance
                             : position.speed * static_cast<double>(lookAheadSeconds_) / kKmhPerMetrePerSecond;
    return metres < limit;
}

void POIWarnerImpl::CollectTMCWarnings(const GeoRect& rect, const PositionInfo& position, WarningSet& set,
                                       std::set<int32_t>& seenMessages, bool& newTmc) {
    ITMCManager* manager = services_->GetTMCManager();
    if (manager == nullptr) return;
    const std::vector<uint16_t> events(config_.interestingTrafficEventIds.begin(),
                                       config_.interestingTrafficEventIds.end());
    const std::unique_ptr<TmcMessageIterator> found = manager->FindMessages(rect, events);
    for (; found && found->IsValid() && enabled_; found->Next()) {
        const TmcMessagePtr message = found->Current();
        // The slot's rectangle finds the messages, but a warning needs the vehicle itself inside
        // the message's area.
        if (!message || !AreaContains(message->GetBoundingRect(), position.matchedPoint)) continue;
        // A message met in two slots is one warning.
        if (!seenMessages.insert(message->GetId()).second) continue;
        WarningEntry entry;
        entry.tmcEntry = true;
        entry.tmcMessageId = message->GetId();
        entry.tmcArea = message->GetBoundingRect();
        entry.text = message->GetFirstText() + L"\n" + message->GetSecondText();
        set.entries.push_back(std::move(entry));
        if (!tmcMemory_.WasWarned(message->GetId())) {
            tmcMemory_.AddWarned(message->GetId());
            newTmc = true;
        }
    }
}

void POIWarnerImpl::PublishWarnings(std::shared_ptr<WarningSet> set, bool newPoi, bool newTmc) {
    if ((newPoi || newTmc) && voiceWarnings_) services_->PlayEventSound(kAttentionRadarSound);
    // The flags are set before the set is stored, and the next evaluation builds its own, so a set
    // that listeners hold is not changed here later. An empty set is published too, which tells
    // them that the warnings have ended.
    set->newWarning = newPoi || newTmc;
    set->active = !set->entries.empty();
    warningActive_ = set->active;
    currentWarnings_ = set;
    if (enabled_) warningListeners_.Raise(currentWarnings_);
}
