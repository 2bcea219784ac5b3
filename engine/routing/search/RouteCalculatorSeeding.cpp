// Seeding of the two searches at the start and destination link positions.
#include <algorithm>
#include <cmath>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/LabelDepthRegistry.h"
#include "engine/routing/search/LinkAttributeWord.h"
#include "engine/routing/search/RouteCalculator.h"
#include "foundation/geo/GeoDistance.h"

namespace {

constexpr int kTrafficForward = 1;
constexpr int kTrafficBackward = 2;
constexpr float kMinimumPart = 1.0f;
constexpr float kDistanceSpeedSeed = 30.0f;
constexpr double kSameEndDistance = 5.0;
constexpr float kEntryRadius = 100000.0f;
constexpr double kEntryLimitLow = 10000.0;
constexpr double kEntryLimitTop = 200000.0;
constexpr int kRestrictedAreaLimit = 100;

// Direction codes of a link as seen from the node it is read at. A one-way link leading away from
// the start's node must be left over its far end, while one leading towards the destination's node
// must be entered there, hence the two different requiredFar values below.
enum Direction { kClosed = 0, kAway = 1, kBoth = 2, kTowards = 3 };

// Which directions of an end link the seeding tries.
struct SeedDirections {
    bool far = false;
    bool near = false;
    // Set for a one-way link whose way runs over the far node. SeedDestination then refuses the
    // start link if the far end cannot be used, even when the near end could.
    bool farRequired = false;
};

// A closed link may still be an end of the route for cycling, for walking, or when the link itself
// is of the crawl class.
bool ExemptFromClosure(int vehicleType, int roadClass) {
    return vehicleType == vehicle::kCycling || vehicleType == vehicle::kWalking || roadClass == linkword::kCrawlClass;
}

// The directions of an end link to try by its direction code: a closed link both ways when
// exempt (false when refused), a one-way link whose way runs over the far node (requiredFar)
// the far direction as required, and with alsoNear the other one too.
bool ChooseDirections(const LinkCursor& link, int vehicleType, int requiredFar, bool alsoNear, SeedDirections& dirs) {
    const int direction = link.GetDirection();
    if (direction == kClosed) {
        if (!ExemptFromClosure(vehicleType, link.GetClassAndFlags() & linkword::kClassMask)) return false;
        dirs.far = dirs.near = true;
    } else if (direction == kBoth) {
        dirs.far = dirs.near = true;
    } else if (direction == requiredFar) {
        dirs.far = dirs.farRequired = true;
        // For a start link leading away, SeedDestination asks for the near end as well and marks
        // both, whereas SeedStart seeds the far end alone.
        dirs.near = alsoNear;
    } else {
        // The one-way link runs the other way, so the near node is the one end that can be used.
        dirs.near = true;
    }
    return true;
}

// A node that cannot be read yields a default point, not an error, so distances computed from it
// carry no sign of the failure.
GeoPoint PositionOf(const RoutingNetwork& network, const NodeRef& node) {
    const NodeCursor cursor(&network, node);
    return cursor.IsValid() ? cursor.GetPosition() : GeoPoint{};
}

}  // namespace

void RouteCalculator::SetRequest(const RouteCalcRequest& request) {
    request_ = request;
    considerTraffic_ = request.considerTraffic;
}

// On success out.link stands on the wanted link and out.node holds the cursor of the node it was
// reached from. On failure the link cursor must not be read.
bool RouteCalculator::FindLink(const NodeRef& node, int32_t linkId, FoundLink& out) const {
    if (!network_) return false;
    out.node = network_->CreateNodeCursor(node);
    if (!out.node || !out.node->IsValid()) return false;
    for (out.link.Reset(*out.node, 0, AccessMode()); out.link.IsValid(); out.link.Next()) {
        if (static_cast<int32_t>(out.link.GetLinkId()) == linkId) return true;
    }
    return false;
}

int32_t RouteCalculator::NodeNumber(const NodeRef& node) const {
    if (!network_) return -1;
    const NodeCursor cursor(network_.get(), node);
    return cursor.IsValid() ? cursor.GetNodeNumber() : -1;
}

// An unknown node and a level out of range give the same Exhausted entry as a table without room,
// so callers need a single test before writing. It also means their kOverBudget can stand for a
// node that could not be resolved.
LabelEntry* RouteCalculator::EntryOf(const NodeRef& node) {
    const int32_t number = NodeNumber(node);
    if (number < 0 || node.level >= kLevels) return LabelEntry::Exhausted();
    return tables_[node.level].GetEntry(static_cast<uint32_t>(number));
}

// Gives the status for a closed end link that the vehicle may not use. The number 28 occurs in two
// roles here: as a road class in the second test and as a status returned for class 24 at the
// destination.
int RouteCalculator::RefuseLink(const LinkCursor& link, bool start) const {
    const int roadClass = link.GetClassAndFlags() & linkword::kClassMask;
    if (roadClass == 24) return start ? kStartCrawl : 28;
    if (roadClass == 26 || roadClass == 28) return start ? kStartFerry : 29;
    return start ? kStartUnusable : kDestinationUnusable;
}

// Cost of the stretch between a position on the link and one of its ends, blending time and
// distance by the distance weight. For a part of 600, speed 15 and weight 0.25 it is 600 * (0.75 /
// 15 + 0.25 / 30) = 35.
float RouteCalculator::PartialLinkCost(const LinkCursor& link, float part, bool forward) const {
    const float v = GetSeedSpeed(link, forward, true);
    // A speed of zero must leave before the division below, and the end is then seeded at no cost.
    if (v == 0.0f) return 0.0f;
    const float p = std::max(part, kMinimumPart);
    const float lambda = params_.GetDistanceWeight();
    float cost = p * ((1.0f - lambda) / v + lambda / kDistanceSpeedSeed);
    // A negative sign marks the stretch as avoided while its size stays the real cost, so the
    // result would be -35 in that case.
    if (IsAvoidedLink(link.GetClassAndFlags() & linkword::kClassMask, EffectiveVehicleType())) cost = -std::fabs(cost);
    return cost;
}

// Tells whether travelling in the given direction along a shared link leads from the start to the
// destination. Both comparisons are strict, so in equal positions neither direction counts as
// leading there.
bool RouteCalculator::StartBeforeDestination(const LinkPosition& start, const LinkPosition& destination, float length,
                                             bool farDirection) {
    if (!start.HasLink() || start.linkId != destination.linkId) return false;
    const double d = GeoDistanceFlat(start.reference, destination.reference.x, destination.reference.y);
    // Reference points this close mean that both offsets are measured from the same end and can be
    // compared directly.
    if (d < kSameEndDistance) {
        return farDirection ? start.offset < destination.offset : start.offset > destination.offset;
    }
    // The offsets run from opposite ends, so the start's is turned round first. On a link of
    // length 100 with start offset 20 and destination offset 30, 80 > 30 holds: seen from the
    // start's end the destination is at 70, ahead of the start in the far direction.
    return farDirection ? (length - start.offset) > destination.offset : (length - start.offset) < destination.offset;
}

// An origin label for an end of the search: pushed into the heap of the node's level, named
// by its entry.
int RouteCalculator::SeedEndLabel(const NodeRef& node, float cost, int predecessor) {
    const int32_t number = NodeNumber(node);
    LabelEntry* entry = EntryOf(node);
    // This test also covers a negative node number, so the cast in the push below gets a real one.
    if (LabelEntry::IsExhausted(entry)) return kOverBudget;
    if (!PushNewItem(node.level, node, static_cast<uint32_t>(number), cost, 0, entry)) {
        // A label that could not be had is memory running out, not a full heap.
        return heaps_[node.level].Count() >= LabelHeap::kCapacity ? kHeapFull : kOverBudget;
    }
    // Written after the push has succeeded, so an end that could not be seeded is not marked as an
    // origin.
    entry->flags |= LabelEntry::kOrigin;
    entry->SetPredecessor(predecessor);
    return kFound;
}

// Prepares the first search, which runs from the destination back to the start. It sets the table
// budgets, marks the ends of the start link as goals, pushes the destination labels and then looks
// for the start's entry to the top level. An error may leave marks and labels behind, so the
// search must not run unless kFound is returned.
int RouteCalculator::SeedDestination(const NodeRef& startNode, const LinkPosition& start,
                                     const NodeRef& destinationNode, const LinkPosition& destination,
                                     const RouteCalcRequest& request) {
    SetRequest(request);
    startEnds_.clear();
    sameLink = false;
    // Budgets are needed before the first entry is asked for. A retry level counts here already,
    // although searchLevel_ takes it over only after the seeding.
    if (!SetLevelBudgets(retryLevel_ >= 0 ? retryLevel_ + 1 : searchLevel_ + 1)) return kOverBudget;
    if (!network_) return kStartLinkMissing;
    int status = kFound;
    NodeRef farStart = startNode;

    // Start marks: the ends of the start link that the destination side looks for.
    if (start.HasLink()) {
        FoundLink found;
        if (!FindLink(startNode, start.linkId, found)) return kStartLinkMissing;
        LinkCursor& link = found.link;
        const uint16_t attributes = static_cast<uint16_t>(link.GetClassAndFlags());
        SetStartLink(start, static_cast<float>(link.GetLength()), attributes);
        farStart = link.GetTargetRef();
        const int farIndex = link.GetReverseIndex();
        const int nearIndex = link.GetIndex();
        if (request.restrictedStartCheck && properties_->IsRestrictedArea(farStart)) return kStartRestricted;
        SeedDirections dirs;
        if (!ChooseDirections(link, params_.vehicleType, kAway, true, dirs)) return RefuseLink(link, true);
        bool farDone = false;
        bool nearDone = false;
        const int code = link.GetAccessValue();
        // As used here, access value 0 allows both ends, 1 the far end and 2 the near end; any
        // other value allows neither.
        if (dirs.far && (code == 0 || code == 1)) {
            if (IsClosedByTraffic(link, kTrafficForward)) {
                status = kStartClosed;
            } else {
                LabelEntry* entry = EntryOf(farStart);
                if (LabelEntry::IsExhausted(entry)) return kOverBudget;
                startEnds_.push_back({farStart, farIndex});
                // The mark makes PopAndSettle see a meeting when the destination side reaches this
                // node. The link index stored with the node is the one valid at that end, which is
                // why the far end gets the reverse index.
                entry->flags |= LabelEntry::kStartSettled;
                farDone = true;
            }
        }
        if (dirs.near && !request.StartLeftOneWay() && (code == 0 || code == 2)) {
            if (IsClosedByTraffic(link, kTrafficBackward)) {
                status = kStartClosed;
            } else {
                LabelEntry* entry = EntryOf(startNode);
                if (LabelEntry::IsExhausted(entry)) return kOverBudget;
                startEnds_.push_back({startNode, nearIndex});
                entry->flags |= LabelEntry::kStartSettled;
                nearDone = true;
            }
        }
        // The near end cannot stand in for a required far end. A closure by traffic is reported in
        // preference to the general status, as it names the cause.
        if ((dirs.farRequired && !farDone) || (!farDone && !nearDone)) {
            return status == kFound ? kNoStartDirection : status;
        }
    } else {
        // Without a link the start is the node itself, which becomes the one goal of the
        // destination side.
        SetStartLink(start, 0.0f, 0);
        LabelEntry* entry = EntryOf(startNode);
        if (LabelEntry::IsExhausted(entry)) return kOverBudget;
        entry->flags |= LabelEntry::kStartSettled;
    }

    // Destination labels.
    NodeRef farDestination = destinationNode;
    if (destination.HasLink()) {
        FoundLink found;
        if (!FindLink(destinationNode, destination.linkId, found)) return kDestinationLinkMissing;
        LinkCursor& link = found.link;
        const float length = static_cast<float>(link.GetLength());
        const NodeRef far = link.GetTargetRef();
        farDestination = far;
        const int farIndex = link.GetReverseIndex();
        const int nearIndex = link.GetIndex();
        const int direction = link.GetDirection();
        SeedDirections dirs;
        if (!ChooseDirections(link, params_.vehicleType, kTowards, false, dirs)) return RefuseLink(link, false);
        const bool shared = start.HasLink() && start.linkId == destination.linkId;
        bool seeded = false;
        const int code = link.GetAccessValue();
        if (dirs.far && (code == 0 || code == 1)) {
            if (IsClosedByTraffic(link, kTrafficForward)) {
                status = kDestinationClosed;
            } else {
                // The far end is charged with the rest of the link and the near end with the
                // offset. On a link of length 400 with offset 150 that makes 250 and 150.
                const int r = SeedEndLabel(far, PartialLinkCost(link, length - destination.offset, true), farIndex);
                if (r != kFound) return r;
                seeded = true;
                // Start and destination share a one-way link and the start comes first on it.
                // Marking the seeded node for the start side as well lets the search meet on its
                // very first nodes instead of looking for a way round.
                if (shared && dirs.farRequired && StartBeforeDestination(start, destination, length, true)) {
                    LabelEntry* entry = EntryOf(far);
                    if (!LabelEntry::IsExhausted(entry)) entry->flags |= LabelEntry::kStartSettled;
                }
            }
        }
        if (dirs.near && (code == 0 || code == 2)) {
            if (IsClosedByTraffic(link, kTrafficBackward)) {
                status = kDestinationClosed;
            } else {
                const int r = SeedEndLabel(destinationNode, PartialLinkCost(link, destination.offset, false), nearIndex);
                if (r != kFound) return r;
                seeded = true;
                // The same case for a link leading away from the destination's node, where the
                // near end is the only one seeded.
                if (shared && direction == kAway && StartBeforeDestination(start, destination, length, false)) {
                    LabelEntry* entry = EntryOf(destinationNode);
                    if (!LabelEntry::IsExhausted(entry)) entry->flags |= LabelEntry::kStartSettled;
                }
            }
        }
        // One seeded end is enough. The status of a closed direction matters only if the other one
        // gave no label either.
        if (!seeded) return status == kFound ? kNoDestinationDirection : status;
    } else {
        const int r = SeedEndLabel(destinationNode, 0.0f, LabelEntry::kNoPredecessor);
        if (r != kFound) return r;
    }

    // Progress share from the distance between the end nodes.
    const GeoPoint a = PositionOf(*network_, startNode);
    const GeoPoint b = PositionOf(*network_, destinationNode);
    const double km = GeoDistanceFlat(a, b.x, b.y) / 1000.0;
    // The longer the route, the smaller the share: 100 km gives 90 and 400 km gives 80. The clamp
    // keeps very long routes at 5, and the added 0.5 rounds to the nearest whole number.
    progressShare_ = static_cast<float>(std::clamp(100 - static_cast<int>(std::sqrt(km) + 0.5), 5, 100));

    // Must come before the entry searches below, which read searchLevel_ for their level and their
    // limits.
    if (retryLevel_ >= 0) searchLevel_ = retryLevel_;
    // From here a direction closed by traffic no longer counts: the other one seeded.
    hasEntry_ = false;
    entryKey_ = NodeRef{};
    NearestNodeQuery entry;
    if (FindTopLevelEntry(startNode, farStart, start.linkId, entry)) {
        hasEntry_ = true;
        // The node number is left at -1 because ShouldStopTopLevel compares address and level and
        // nothing else.
        entryKey_ = NodeRef{entry.address, -1, static_cast<uint16_t>(entry.level)};
        entryPosition_ = entry.result;
        // An entry that is too far away makes this level useless for the route. Finding no entry
        // at all is not an error here; hasEntry_ then stays false.
        if (!EntryWithinReach(entry)) return kHierarchyUnusable;
    }
    if (searchLevel_ == 3) {
        // The destination's entry must lie within reach too, found with its own link hint.
        NearestNodeQuery query;
        if (FindTopLevelEntry(destinationNode, farDestination, destination.linkId, query) &&
            !EntryWithinReach(query)) {
            return kHierarchyUnusable;
        }
    }
    return kFound;
}

// The limit is 10000 on levels 0 and 1 and 200000 on level 3; other levels accept any distance. An
// entry 15000 away is therefore refused on level 1 but accepted on level 2.
bool RouteCalculator::EntryWithinReach(const NearestNodeQuery& query) const {
    const double d = GeoDistanceFlat(query.position, query.result.x, query.result.y);
    return !((searchLevel_ == 3 && d > kEntryLimitTop) || (searchLevel_ <= 1 && d > kEntryLimitLow));
}

// Looks for the node of the search level nearest to an end of the route, within the entry radius.
// On level 0 the end's own link serves as the filter.
bool RouteCalculator::FindTopLevelEntry(const NodeRef& node, const NodeRef& farNode, int32_t linkId,
                                        NearestNodeQuery& query) const {
    query.position = PositionOf(*network_, node);
    query.radius = kEntryRadius;
    query.level = static_cast<int16_t>(searchLevel_);
    query.filter = searchLevel_ == 0 ? linkId : -1;
    if (searchLevel_ > 0) {
        // The link hint: a link of the end node's (else the far node's) counterpart on the
        // level, the last one on level 1 and the first one above.
        for (const NodeRef& from : {node, farNode}) {
            std::unique_ptr<NodeCursor> upper = network_->CreateNodeCursor(from);
            // Climbs one level per step, so on searchLevel_ 2 the node needs a counterpart on
            // level 1 and from there one on level 2. If the chain breaks, the far node is tried,
            // and if that fails too the filter stays at -1.
            for (int step = 0; upper && upper->IsValid() && step < searchLevel_; ++step) {
                upper = network_->GetUpperLevelNode(*upper);
            }
            if (!upper || !upper->IsValid() || upper->GetLinkCount() == 0) continue;
            LinkCursor link;
            link.Reset(*upper, searchLevel_ == 1 ? upper->GetLinkCount() - 1 : 0, AccessMode());
            query.filter = static_cast<int32_t>(link.GetLinkId());
            break;
        }
    }
    return network_->FindNearestNode(query);
}

// Prepares the second search and has to follow the destination side, whose results it relies on.
// The lower tables were moved away by KeepDestinationSide and are set up anew, while the top-level
// table stays as it is for the meeting.
int RouteCalculator::SeedStart(const NodeRef& startNode, const LinkPosition& start, const LinkPosition& destination,
                               const RouteCalcRequest& request) {
    SetRequest(request);
    // Labels left over from the destination side would otherwise be popped as if they belonged to
    // the start side.
    for (LabelHeap& heap : heaps_) heap.Clear();
    std::array<uint32_t, kLevels> counts{};
    for (int k = 0; k < kLevels; ++k) {
        counts[k] = network_ ? static_cast<uint32_t>(network_->GetCrossingCount(k)) & 0x1FFFFFFFu : 0;
    }
    for (int k = 0; k < kLevels; ++k) {
        const bool kept = k == searchLevel_ && k > 0;  // the top level holds the destination side
        if (kept) continue;
        // With searchLevel_ 2, tables 0 and 1 get their budgets, table 2 was skipped above and the
        // higher ones get 0. On searchLevel_ 0 the single table is set up afresh, since its
        // contents have been stored.
        const bool below = k == 0 || (k == 1 && searchLevel_ >= 2) || (k == 2 && searchLevel_ == 3);
        if (!tables_[k].Init(below ? budgets_[k] : 0, counts[k])) return kOverBudget;
    }
    for (auto& cursor : cursors_) {
        if (cursor) cursor->GetRestrictionMap().clear();
    }
    topFlag_ = false;
    sameLink = false;
    if (!network_) return kStartLinkMissing;

    if (!start.HasLink()) return SeedEndLabel(startNode, 0.0f, LabelEntry::kNoPredecessor);

    FoundLink found;
    if (!FindLink(startNode, start.linkId, found)) return kStartLinkMissing;
    LinkCursor& link = found.link;
    const float length = static_cast<float>(link.GetLength());
    const NodeRef far = link.GetTargetRef();
    const int farIndex = link.GetReverseIndex();
    const int nearIndex = link.GetIndex();
    if (request.restrictedStartCheck && properties_->IsRestrictedArea(far)) return kStartRestricted;
    SeedDirections dirs;
    // Here the near end of a one-way link leading away is left out: the route really has to leave
    // over the far end, and no label may start against the way.
    if (!ChooseDirections(link, params_.vehicleType, kAway, false, dirs)) return RefuseLink(link, true);
    int status = kFound;
    bool seeded = false;
    const int code = link.GetAccessValue();
    const bool shared = destination.HasLink() && destination.linkId == start.linkId;
    if (dirs.far && (code == 0 || code == 1)) {
        if (IsClosedByTraffic(link, kTrafficForward)) {
            status = kStartClosed;
        } else {
            const int r = SeedEndLabel(far, PartialLinkCost(link, length - start.offset, true), farIndex);
            if (r != kFound) return r;
            seeded = true;
            // The stretch just seeded runs over the destination, so the route may stay on this
            // link without reaching a node at all.
            if (shared && StartBeforeDestination(start, destination, length, true)) sameLink = true;
        }
    }
    if (dirs.near && !request.StartLeftOneWay() && (code == 0 || code == 2)) {
        if (IsClosedByTraffic(link, kTrafficBackward)) {
            status = kStartClosed;
        } else {
            const int r = SeedEndLabel(startNode, PartialLinkCost(link, start.offset, false), nearIndex);
            if (r != kFound) return r;
            seeded = true;
            if (shared && StartBeforeDestination(start, destination, length, false)) sameLink = true;
        }
    }
    // A closed direction is no failure as long as the other one could be seeded.
    if (!seeded) return status == kFound ? kNoStartDirection : status;
    return kFound;
}

// Spreads from the node over links whose access mode differs and returns the addresses reached.
// Nodes still waiting in the frontier when the limit ends the walk are not part of the result.
std::set<GraphAddress> RouteCalculator::CollectRestrictedArea(const NodeRef& node, int32_t) const {
    std::set<GraphAddress> result;
    if (!network_) return result;
    std::set<GraphAddress> frontier{node.address};
    std::set<GraphAddress> visited;
    int added = 0;
    // The limit counts links followed, not separate nodes, and is tested between nodes. A walk at
    // 99 that takes a node with four such links therefore ends at 103.
    while (!frontier.empty() && added < kRestrictedAreaLimit) {
        // Has to be a copy, because the element is erased from the frontier at the end of the
        // round while its address is still in use.
        const GraphAddress current = *frontier.begin();
        const NodeRef ref{current, -1, node.level};
        std::unique_ptr<NodeCursor> cursor = network_->CreateNodeCursor(ref);
        if (cursor && cursor->IsValid()) {
            LinkCursor link;
            for (link.Reset(*cursor, 0, vehicle::kCar); link.IsValid(); link.Next()) {
                const NodeRef far = link.GetTargetRef();
                if (link.GetDirection() == 0 || visited.count(far.address)) continue;
                // A link without a differing access mode shows that this node lies on the border
                // of the area. The node itself is kept, but its remaining links are not followed.
                if (!IsAccessModeDifferent(*cursor, static_cast<int32_t>(link.GetLinkId()))) {
                    result.insert(current);
                    break;
                }
                frontier.insert(far.address);
                result.insert(current);
                ++added;
            }
        }
        // Visited nodes do not enter the frontier again, which lets the walk end in an area with
        // loops.
        visited.insert(current);
        frontier.erase(current);
    }
    return result;
}

// Chooses the vehicle type by which links at the current node are judged. On level 0, nodes
// outside a collected area are treated as for a car, while those inside keep the request's own
// type.
int RouteCalculator::GetMeetingAccessMode(bool startSide, int level) const {
    const int vehicle = params_.vehicleType;
    if (level > 0) return vehicle;
    const GraphAddress& node = currentNode.address;
    // Lying in the destination's area does not settle the matter: the node goes on to the test of
    // the first set. If that set is not empty and lacks the node, the answer is still the car.
    if (!startSide && !restricted_[1].empty() && !restricted_[1].count(node)) return vehicle::kCar;
    if (restricted_[0].empty()) return vehicle;
    return restricted_[0].count(node) ? vehicle : vehicle::kCar;
}
