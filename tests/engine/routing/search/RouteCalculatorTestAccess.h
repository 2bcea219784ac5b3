/*
 * Gives a test direct references into one RouteCalculator, so it can write endpoints, levels, the
 * meeting node and the validity flags and then call the calculator's own methods on that state.
 * Nothing is copied or checked on the way in, so the test must set a consistent combination
 * itself. Results of route building are exposed read-only.
 */
#pragma once
// Sets up what a search leaves in a calculator, so that the route building and the
// destination-side store can be tested on hand-made label tables.
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"

class RouteCalculatorTestAccess {
public:
    // Only a reference is kept, so the calculator must outlive this object; several access objects
    // on one calculator see the same values.
    explicit RouteCalculatorTestAccess(RouteCalculator& calc) : c_(calc) {}

    int& SearchLevel() { return c_.searchLevel_; }
    LinkPosition& Start() { return c_.start_; }
    float& StartLinkLength() { return c_.startLinkLength_; }
    uint16_t& StartLinkAttributes() { return c_.startLinkAttributes_; }
    LinkPosition& Destination() { return c_.destination_; }
    NodeRef& StartNode() { return c_.startNodeKey_; }
    NodeRef& DestinationNode() { return c_.destinationNodeKey_; }
    NodeRef& Meeting() { return c_.meetingNode; }
    int32_t& MeetingLink() { return c_.meetingLink; }
    NodeRef& MeetingLinkTarget() { return c_.meetingLinkTarget; }
    bool& SameLink() { return c_.sameLink; }
    uint8_t& RouteValid() { return c_.routeValid_; }
    uint8_t& Stale() { return c_.stale_; }
    int& StoredLevel() { return c_.storedLevel_; }
    float& StoredDistance() { return c_.storedDistance_; }
    LinkPosition& StoredDestination() { return c_.storedDestination_; }
    int& LastProgress() { return c_.lastProgress_; }
    float& CurrentCost() { return c_.currentCost; }
    float& EstimatedTotal() { return c_.estimatedTotal_; }
    RouteCalcRequest& Request() { return c_.request_; }
    int& StoredLevels() { return c_.storedLevels_; }
    // The list is returned by reference and can change with the next route built; copy it to
    // compare before and after.
    const RouteElementList& PreviousItems() const { return c_.previousItems_; }
    float PreviousLength() const { return c_.previousLength_; }
    float PreviousTime() const { return c_.previousTime_; }
    const RouteElementList& Working() const { return c_.working_; }
    // The method can be const although the calculator is not, because constness does not reach
    // through a reference member.
    bool TopLevelEntryOf(const NodeRef& node, const NodeRef& far, int32_t linkId, NearestNodeQuery& query) const {
        return c_.FindTopLevelEntry(node, far, linkId, query);
    }

private:
    RouteCalculator& c_;
};
