// The sign-post, speed-limit and lane records of the routing component.
#include <memory>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/component/IAdvice.h"
#include "engine/routing/component/RoutingCoreLink.h"
#include "engine/routing/component/RoutingImpl.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/position/PositionInfo.h"

namespace {

constexpr uint16_t kHighwayClass = 1010;
// The sign's own item and the ones after it that may make it a highway sign.
constexpr int kSignStyleItems = 7;
// Limits outside 1 to 997 are stored as -1, meaning no known limit: 0 and 998 become -1, while 130
// is kept.
constexpr int32_t kMinimumLimit = 1;
constexpr int32_t kMaximumLimit = 997;
constexpr double kMilesPerKilometre = 0.62137097;

bool IsMilesCountry(int32_t country) { return country == 48 || country == 49; }

}  // namespace

void RoutingImpl::OnPosition(const PositionInfo& position) { UpdateSpeedLimit(position); }

// Looks up the limit only when the position has moved to another segment, but refreshes speed and
// excess and raises the event on every position. Listeners receive a pointer to the member record,
// whose contents change with the next position.
void RoutingImpl::UpdateSpeedLimit(const PositionInfo& position) {
    RoutingCoreLink* link = Link();
    if (position.segmentId != speedLimit_.link) {
        // Starts from an empty record, so a failed lookup does not carry the previous segment's
        // limit over to the new one.
        SpeedLimitInfo fresh;
        SpeedLimitData data;
        const std::unique_ptr<IServerObject> map = link != nullptr ? link->GetServerObject() : nullptr;
        const IMapElementPtr element = map ? map->GetElement(position.segmentId) : IMapElementPtr();
        // A non-null element implies a non-null link, since the map came from it; the order of the
        // two conditions matters.
        if (element && link->GetSpeedLimitData(position.segmentId, data)) {
            fresh.link = position.segmentId;
            fresh.country = element->GetCountryCode();
            fresh.milesPerHour = IsMilesCountry(fresh.country);
            const RouterServicePtr router = link->GetRouterService();
            int32_t word = 0;
            if (router) router->GetLinkAttributes(word, position.segmentId);
            // Only the lowest bit counts: 5 sets the flag, 4 does not. Without a router the word
            // stays 0 and the flag is off.
            fresh.linkFlag = (word & 1) != 0;
            if (data.conditional) {
                fresh.condition = data.condition;
                fresh.limit = data.conditionalLimit;
            } else {
                fresh.condition = 0;
                fresh.limit = data.limit < kMinimumLimit || data.limit > kMaximumLimit ? -1 : data.limit;
            }
        }
        speedLimit_ = fresh;
    }
    speedLimit_.speed = position.speed;
    // The cast drops the fraction: 100 becomes 62. The limit is not converted, so with a limit of
    // 60 the excess below is 2.
    if (speedLimit_.milesPerHour) speedLimit_.speed = static_cast<int32_t>(speedLimit_.speed * kMilesPerKilometre);
    speedLimit_.excess = speedLimit_.limit == -1 ? -1 : speedLimit_.speed - speedLimit_.limit;
    SpeedLimitChanged().Raise(&speedLimit_);
}

// Rebuilds the sign record when the advice stands on another link than the stored one, and raises
// the event only if the record differs. An advice without a sign yields a reset record, which
// replaces a sign shown before.
void RoutingImpl::UpdateSignPost(IAdvice& advice) {
    RouteIteratorPtr walk;
    advice.GetCursor(walk);
    const int32_t currentLink = walk && walk->IsValid() ? walk->Current()->linkId : -1;
    if (currentLink == signPost_.currentLink) return;

    SignPostInfo fresh;
    fresh.Reset();
    if (const SignpostBlock* block = advice.GetSignpost()) fresh.Fill(*block);
    if (fresh.HasSign()) {
        // Set only when there is a sign, so a record without one does not remember the advice's
        // link for the early return above.
        fresh.currentLink = currentLink;
        RoutingCoreLink* link = Link();
        const std::unique_ptr<IServerObject> map = link != nullptr ? link->GetServerObject() : nullptr;
        if (map && fresh.currentLink != -1) {
            if (const IMapElementPtr element = map->GetElement(fresh.currentLink)) {
                fresh.country = element->GetCountryCode();
            }
        }
        if (map && walk) fresh.style = SignStyle(*map, *walk, fresh.currentLink, fresh.signLink);
    }
    if (fresh == signPost_) return;
    signPost_ = fresh;
    SignPostChanged().Raise(&signPost_);
}

// Chooses the highway style if the current link is a highway, or if one appears among the seven
// route items starting at the sign's link. A highway at the eighth item no longer counts. If the
// sign's link is not found ahead, the main-road style is used.
int32_t RoutingImpl::SignStyle(IServerObject& map, IRouteIterator& walk, int32_t currentLink, int32_t signLink) {
    const IMapElementPtr current = map.GetElement(currentLink);
    if (current && current->GetTypeCode() == kHighwayClass) return SignPostInfo::kHighwayStyle;
    // The search moves forward through the route, so it works on a clone and leaves the caller's
    // cursor where it was.
    const RouteIteratorPtr items = walk.Clone();
    if (!items) return SignPostInfo::kMainRoadStyle;
    while (items->IsValid() && items->Current()->linkId != signLink) items->Next();
    for (int checked = 0; checked < kSignStyleItems && items->IsValid(); ++checked, items->Next()) {
        const IMapElementPtr element = map.GetElement(items->Current()->linkId);
        if (element && element->GetTypeCode() == kHighwayClass) return SignPostInfo::kHighwayStyle;
    }
    return SignPostInfo::kMainRoadStyle;
}

void RoutingImpl::UpdateLanes(const LaneInfo& lanes) {
    // The holder's Set decides whether listeners are told; a false result raises nothing.
    if (lanes_.Set(lanes)) LaneInfoChanged().Raise(&lanes_);
}
