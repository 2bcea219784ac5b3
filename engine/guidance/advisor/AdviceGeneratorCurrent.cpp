// The two advices ahead of the vehicle, measured from where it is and composed for the
// stage it has reached, with the junction picture, the pictograms and the lanes.
#include <cwctype>
#include <string>

#include "engine/guidance/advisor/AdviceGenerator.h"
#include "engine/guidance/advisor/ManoeuvrePictograms.h"
#include "engine/guidance/advice/JunctionViewHolder.h"
#include "engine/guidance/dataset/ZiduvavDataSet.h"
#include "engine/routing/position/PositionInfo.h"
#include "foundation/geo/PolylineLength.h"
#include "platform/debug/DebugOutput.h"

namespace {

constexpr int32_t kApproachingDestinationCode = 36;
// A lane junction left behind still holds the lanes while the vehicle is this close to it.
constexpr int32_t kLaneHoldReach = 33;  // metres
constexpr double kLaneGapShare = 0.8;

bool IsRight(std::wstring side) {
    for (wchar_t& c : side) c = static_cast<wchar_t>(std::towlower(c));
    return side == L"right";
}

}  // namespace

// Counts the item under the iterator only from the position to its end, then adds whole items up
// to the target. Time is shared out by length: with 50 left of an item of length 200 and time 20,
// it starts at 5. When the iterator already stands on the target, the rest of that item is the
// result, whatever includeTarget says.
AdviceGenerator::Measure AdviceGenerator::MeasureTo(const GeoPoint& position, const RouteIteratorPtr& at,
                                                    int32_t target, bool includeTarget) {
    Measure m;
    if (!at || !at->IsValid()) return m;
    RouteIteratorPtr walk = at->Clone();
    const RouteElement here = *walk->Current();
    int64_t distance = 0;
    if (here.polyline.size() > 1) {
        distance = static_cast<int64_t>(
            PolylineLengthToEnd(position, here.polyline.data(), here.polyline.data() + here.polyline.size()) + 0.5);
    }
    float time = here.length != 0 ? static_cast<float>(distance) / static_cast<float>(here.length) *
                                        static_cast<float>(here.time)
                                  : 0.0f;
    if (here.linkId != target) {
        for (;;) {
            // Running off the route drops the partial sums, so -1 stays distinct from a real
            // distance of 0.
            if (!walk->Next() || !walk->IsValid()) return Measure{};
            const RouteElement& item = *walk->Current();
            if (item.linkId == target) {
                if (includeTarget) {
                    distance += item.length;
                    time += static_cast<float>(item.time);
                }
                break;
            }
            distance += item.length;
            time += static_cast<float>(item.time);
        }
    }
    m.distance = static_cast<int32_t>(distance);
    m.time = static_cast<int32_t>(time);
    return m;
}

bool AdviceGenerator::LaneHoldStarts(const RouteElement& here, const RouteElement* previous, const LaneInfo& lanes) {
    if (here.linkId == lanes.fromElement) return true;
    // A previous from element of 20 metres still starts the hold here, one of 40 does not.
    return previous != nullptr && previous->linkId == lanes.fromElement && previous->length <= kLaneHoldReach &&
           here.linkId != lanes.toElement;
}

bool AdviceGenerator::SearchCurrent(const RouteIteratorPtr& current, AdviceRecord& found, AdviceRecord& next) {
    found = AdviceRecord();
    next = AdviceRecord();
    RouteIteratorPtr at = current->Clone();
    return store_.GetNextTwoAdvices(*at, found, next);
}

void AdviceGenerator::FillLanes(const RouteIteratorPtr& current, LaneInfo& lanes) {
    (void)analyser_.GetLaneInfo(current->Clone(), lanes);
    // Lanes with a start but no end yet are completed from the items ahead, until an end turns up
    // or the route runs out.
    if (lanes.fromElement == -1 || lanes.toElement != -1) return;
    RouteIteratorPtr walk = current->Clone();
    while (lanes.toElement == -1 && walk->Next() && walk->IsValid()) (void)analyser_.GetLaneInfo(walk->Clone(), lanes);
}

void AdviceGenerator::MeasureLanes(const PositionInfo& position, const RouteIteratorPtr& current,
                                   const LaneInfo& lanes, AdviceManoeuvre& d) {
    d.laneDistance = 0;
    d.laneTime = 0;
    if (lanes.fromElement == -1) return;
    Measure m = MeasureTo(position.matchedPoint, current, lanes.fromElement, false);
    // Here -1 means that the from element does not lie ahead, so the analyser's next one is tried.
    // If that fails too, the route info is precomputed from here and the lane distance stays 0 for
    // this query.
    if (m.distance < 0 && m.time < 0) {
        const int32_t nextFrom = analyser_.Lanes().GetNextFromId();
        m = nextFrom != -1 ? MeasureTo(position.matchedPoint, current, nextFrom, false) : Measure{};
        if (m.distance < 0 && m.time < 0) {
            analyser_.PrecomputeRouteInfo(current->Clone());
            return;
        }
    }
    d.laneDistance = m.distance;
    d.laneTime = m.time;
}

// Decides whether the lane info goes into the advice. The hold lasts over several queries through
// laneHold_ and laneHoldElement_; lanes is a copy, so moving its start stays local.
void AdviceGenerator::HoldLanes(const RouteIteratorPtr& current, LaneInfo lanes, AdviceManoeuvre& d) {
    const int32_t here = current->Current()->linkId;
    const int32_t thirdDistance = composer_.Distance3();
    int32_t gap = -1;
    const int32_t chain = analyser_.Lanes().GetChainElement();
    RouteIteratorPtr walk;
    if (analyser_.PositionCursor(walk, chain)) {
        const RouteElement& item = *walk->Current();
        const GeoPoint from = item.polyline.empty() ? item.position : item.polyline.front();
        const Measure m = MeasureTo(from, walk, d.elementId, false);
        // From the end of the chain element to the start of the advice's element: 600 measured
        // less its own 100 gives 500. A failed measure leaves the gap negative, and the check
        // below then skips it.
        gap = m.distance - item.length;
    }
    // A gap of 500 needs a third distance of at least 400. Moving the start to this element makes
    // LaneHoldStarts true at once.
    if (gap >= 0 && thirdDistance >= static_cast<int32_t>(gap * kLaneGapShare) &&
        composer_.Distance2() >= d.legDistance && lanes.toElement != here) {
        lanes.fromElement = here;
    }
    RouteIteratorPtr back = current->Clone();
    const bool hasPrevious = back->Previous() && back->IsValid();
    const RouteElement previous = hasPrevious ? *back->Current() : RouteElement();
    // The previous item is checked too, so a query that comes one item late still ends the hold.
    // This runs before the start check, so a new hold can begin in the same call.
    if (laneHoldElement_ != -1 && (here == laneHoldElement_ || (hasPrevious && previous.linkId == laneHoldElement_))) {
        laneHold_ = false;
        laneHoldElement_ = -1;
    }
    if (!laneHold_) laneHold_ = LaneHoldStarts(*current->Current(), hasPrevious ? &previous : nullptr, lanes);
    if (laneHold_) {
        // Once an end is set, later lane info does not move it while the hold lasts.
        if (laneHoldElement_ == -1) laneHoldElement_ = lanes.toElement;
        d.laneInfo = lanes;
    }
}

// Finds the advices in the store, then works on copies: measured from the vehicle, composed as a
// pair and handed out as a list. Of these results only a newly found signpost goes back into
// store_. Gives null when no advice lies ahead.
std::shared_ptr<IAdviceList> AdviceGenerator::CreateAdvices(const PositionInfo& position,
                                                           const RouteIteratorPtr& current, int request) {
    std::lock_guard<std::recursive_mutex> lock(queryLock_);
    if (!hasData_ || !data_.IsLoaded() || !current || !current->IsValid()) return nullptr;
    // matchedPoint is measured along the iterator's item, so both must name the same element.
    if (position.segmentId != current->Current()->linkId) return nullptr;

    AdviceRecord found;
    AdviceRecord next;
    bool both = false;
    bool searched = false;
    if (paramsChanged_) {
        if (data_.ReloadTablesIfRequested(Selectors())) TakeTables();
        paramsChanged_ = false;
        rebuild_ = true;
        store_.Clear();
        walk_ = current->Clone();
        walkRouteIndex_ = 0;
        // Counts the items behind the vehicle, 3 on the fourth item, because walkRouteIndex_ is a
        // position in the whole route while walk_ now starts here.
        for (RouteIteratorPtr back = current->Clone(); back->Previous() && back->IsValid();) ++walkRouteIndex_;
        analyser_.PrecomputeRouteInfo(current->Clone());
        (void)ExtendAdvices();
        both = SearchCurrent(current, found, next);
        searched = true;
    }
    if (!searched) both = SearchCurrent(current, found, next);
    if (!both) {
        // First the walk goes on from where it stopped, unless the advice found is the
        // destination's, which needs no follower. Only when still nothing is found does the next
        // step rebuild.
        if (!next.IsValid() && found.manoeuvre.manoeuvreCode != kApproachingDestinationCode) {
            rebuild_ = false;
            (void)ExtendAdvices();
            both = SearchCurrent(current, found, next);
        }
        if (!found.IsValid()) {
            rebuild_ = true;
            (void)ExtendAdvices();
            both = SearchCurrent(current, found, next);
        }
    }
    if (!found.IsValid()) {
        platform::OutputDebugString(L"CreateAdvices returns NULL\n");
        return nullptr;
    }

    // Keeps the stored state from before measuring and composing, for the write-back of the
    // signpost below.
    const AdviceRecord asFound = found;
    AdviceManoeuvre d = found.manoeuvre;
    LaneInfo lanes;
    FillLanes(current, lanes);
    const Measure leg = MeasureTo(position.matchedPoint, current, d.elementId, true);
    d.legDistance = leg.distance;
    d.legTime = static_cast<float>(leg.time);
    // Swaps the whole stretch for what is left of it: 10000 to go with a stretch of 800 and 300
    // measured gives 9500.
    d.distanceToGo = d.distanceToGo + d.legDistance - found.text.stretchDistance;
    d.timeToGo = d.timeToGo - static_cast<float>(found.text.stretchTime) + static_cast<float>(leg.time);
    const int32_t here = current->Current()->linkId;
    std::wstring side;
    d.rightHandTraffic = rules_.GetDrivingSide(here, side) && IsRight(side) ? 1 : 0;
    std::wstring country;
    if (rules_.GetCountryName(here, country)) d.country = country;
    d.fromStreet = analyser_.GetAttribute(current->Clone(), L"FromStreet");
    MeasureLanes(position, current, lanes, d);
    found.manoeuvre = d;
    if (next.IsValid()) {
        next.manoeuvre.rightHandTraffic = d.rightHandTraffic;
        next.manoeuvre.country = d.country;
    }

    AdviceStore pair;
    pair.Append(found);
    if (next.IsValid()) pair.Append(next);
    composer_.Compose(pair, request != 0);

    UpdateJunctionView(position, current, found.manoeuvre.nextElementId);
    JunctionViewHolder& shared = JunctionViewHolder::Process();
    if (junctionView_.pendingElement != -1) {
        shared.Write(junctionView_);
    } else {
        // Without a pending element only the active one is cleared; the other fields go back as
        // they were read.
        JunctionViewRecord none = shared.Read();
        none.activeElement = -1;
        shared.Write(none);
    }

    (void)pair.GetAt(0, found);
    AdviceRecord composedNext;
    const bool hasNext = pair.GetAt(1, composedNext);
    d = found.manoeuvre;
    if (!hasNext || !composedNext.manoeuvre.cursor) d.linkedNext = 0;
    // found must carry the final linkedNext before the pictograms are chosen from it.
    found.manoeuvre = d;
    d.pictograms = PictogramsOfPair(found, hasNext ? &composedNext : nullptr, analyser_, map_.get());

    // Storing the signpost lets later queries start from a record that has it. asFound is used so
    // that the vehicle's distances and composed texts stay out of the store.
    if (!asFound.manoeuvre.signpost->found && d.signpost && d.signpost->found) {
        AdviceRecord stored = asFound;
        stored.manoeuvre.signpost = d.signpost;
        RouteIteratorPtr at = current->Clone();
        store_.ReplaceAtRoutePosition(*at, stored);
    }
    if (lanes.fromElement != -1) HoldLanes(current, lanes, d);

    // Comes after HoldLanes, which may still write the lanes into d.
    found.manoeuvre = d;
    pair.SetAt(0, found);
    // The advice after the current one is not announced yet: it carries its static text
    // (as in the route list), never its bare phrase key as spoken and shown text.
    if (hasNext) {
        AdviceRecord following;
        (void)pair.GetAt(1, following);
        following.phraseKey = composer_.StaticText(following, nullptr);
        pair.SetAt(1, following);
    }
    return MakeList(pair);
}
