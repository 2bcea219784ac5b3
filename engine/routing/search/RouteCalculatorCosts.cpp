/*
 * Turns links into the costs that the search adds up and compares. A cost blends travel time and
 * distance by the distance weight, its sign marks avoided links, and kImpassable bars a link
 * altogether. GetLinkCost gathers the node state, traffic byte and attributes of a link and hands
 * them to ExpansionCost, which settles the speed and passes it to ComputeCost. The partial links
 * at the route's ends take their speed or cost from separate methods with slightly different
 * rules.
 */
#include <cmath>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/CostArithmetic.h"
#include "engine/routing/search/LinkAttributeWord.h"
#include "engine/routing/search/RouteCalculator.h"
#include "foundation/geo/GeoDistance.h"

namespace {

using linkword::kClassMask;
using linkword::kCrawlClass;
using vehicle::kCycling;
using vehicle::kWalking;
constexpr int kCarType = vehicle::kCar;
constexpr float kCrawlSpeed = 0.5f;
constexpr float kRestrictedNodeSpeed = 1.0f;
constexpr float kDistanceSpeed = 30.0f;
constexpr double kPlainLinkCost = 0.2;
constexpr uint16_t kPlainLinkLimit = 16;
// A traffic byte holds a value in its low seven bits. With the high bit set, twice the value is a
// speed; without it, twice the value is a percentage of the link's own speed.
constexpr uint8_t kAbsoluteSpeed = 0x80;
constexpr uint8_t kSpeedBits = 0x7F;
constexpr int kForward = 1;
constexpr int kBackward = 2;

// Vehicle types that keep their speed at restricted nodes.
bool IgnoresRestrictedNodes(int vehicleType) { return vehicleType >= 2 && vehicleType <= 4; }

}  // namespace

// Costs can be negative because the sign marks avoided links, so a plain sum would let them
// cancel: -5 and 3 would give -2. Adding and comparing therefore go through searchcost.
float RouteCalculator::AddCost(float a, float b) { return searchcost::Add(a, b); }

bool RouteCalculator::IsBetterCost(float a, float b) { return searchcost::IsBetter(a, b); }

bool RouteCalculator::IsCarType() const {
    switch (params_.vehicleType) {
        case 1: case 4: case 5: case 6: case 7: case 8: case 10: case 11: return true;
        default: return false;
    }
}

int RouteCalculator::EffectiveVehicleType() const { return IsCarType() ? kCarType : params_.vehicleType; }

int RouteCalculator::AccessMode() const { return IsCarType() ? kCarType : params_.vehicleType; }

// For cycling and walking every class but 0 counts as avoided. For other vehicles classes 24 and
// 26 do, and class 0 only when the parameters ask for it.
bool RouteCalculator::IsAvoidedLink(int roadClass, int effectiveVehicleType) const {
    if (effectiveVehicleType == kCycling || effectiveVehicleType == kWalking) return roadClass != 0;
    return roadClass == 24 || roadClass == 26 || (roadClass == 0 && params_.avoidClassZero == 1);
}

// Uses network_ unchecked, so the caller has to test it first, as GetTrafficByte does.
bool RouteCalculator::HasLinkMarks() const {
    // Asked for every link the search looks at; most maps carry no marks at all.
    for (int level = 0; level < kLevels; ++level) {
        if (network_->MarkCount(level) != 0) return true;
    }
    return false;
}

// Null means that there is nothing to apply: traffic is switched off, there is no network, or no
// marks exist. Callers then keep the speed from the vehicle's table.
const uint8_t* RouteCalculator::GetTrafficByte(const LinkCursor& link, int direction) const {
    if (considerTraffic_ == 0 || !network_ || !HasLinkMarks()) return nullptr;
    return network_->GetLinkMark(link, direction);
}

bool RouteCalculator::IsClosedByTraffic(const LinkCursor& link, int direction) const {
    const uint16_t attributes = static_cast<uint16_t>(link.GetClassAndFlags());
    // A link the vehicle may not use anyway is not reported as closed by traffic.
    if (params_.GetLinkSpeed(attributes, true) == 0.0f) return false;
    const uint8_t* traffic = GetTrafficByte(link, direction);
    // Only the low seven bits count, so both 0x00 and 0x80 mean closed.
    return traffic != nullptr && (*traffic & kSpeedBits) == 0;
}

float RouteCalculator::GetSeedSpeed(const LinkCursor& link, bool forward, bool withTraffic) const {
    float v = params_.GetLinkSpeed(static_cast<uint16_t>(link.GetClassAndFlags()), true);
    if (!withTraffic) return v;
    return ApplySeedTraffic(v, GetTrafficByte(link, forward ? kForward : kBackward));
}

// With v = 80, byte 0x99 holds 25 with the high bit set, so the limit is 50 and the result 50;
// with v = 30 it stays 30. Byte 0x28 holds 40, which is 80 percent, so v = 60 becomes 48. A closed
// byte gives 0, which must not reach SpeedCost.
float RouteCalculator::ApplySeedTraffic(float v, const uint8_t* traffic) {
    if (traffic == nullptr) return v;
    const float limit = 2.0f * static_cast<float>(*traffic & kSpeedBits);
    // Partial links only take a lower limit; expansion replaces the speed instead.
    if (*traffic & kAbsoluteSpeed) return std::fmin(v, limit);
    return limit * v * 0.01f;
}

// Blends time and distance; the distance part is priced as if driven at 30. Length 300 at speed 60
// with weight 0.5 costs 300 * (0.5 / 60 + 0.5 / 30) = 7.5. The speed has to be above zero, as it
// is a divisor.
float RouteCalculator::SpeedCost(float length, float speed) const {
    const float lambda = params_.GetDistanceWeight();
    return length * ((1.0f - lambda) / speed + lambda / kDistanceSpeed);
}

float RouteCalculator::ComputeCost(uint16_t attributes, float length, float speed) const {
    float cost = SpeedCost(length, speed);
    // Compares the whole attribute word, not just the class, so a link with any higher bit set
    // pays no charge. The charge is fixed per link and shrinks with the distance weight: at weight
    // 0.5 it turns 7.5 into 7.6.
    if (attributes < kPlainLinkLimit) {
        const float lambda = params_.GetDistanceWeight();
        cost = static_cast<float>(static_cast<double>(cost) + kPlainLinkCost * static_cast<double>(1.0f - lambda));
    }
    // Taking the absolute value first keeps the result negative whatever sign the cost had.
    if (IsAvoidedLink(attributes & kClassMask, EffectiveVehicleType())) cost = -std::fabs(cost);
    return cost;
}

float RouteCalculator::ComputeCostAfterLink(uint16_t attributes, float length, float speed) const {
    return ComputeCost(attributes, length, speed);
}

// The speed comes from attributes, while costAttributes only decides the fixed charge and the
// avoided sign. The two differ when GetLinkCost charges by the preceding link.
float RouteCalculator::ExpansionCost(uint16_t attributes, int length, const uint8_t* traffic, bool crawl,
                                     uint16_t costAttributes) const {
    const int roadClass = attributes & kClassMask;
    const int vehicle = params_.vehicleType;
    if (vehicle == kWalking) return roadClass == 0 ? kImpassable : static_cast<float>(length);
    if (vehicle == kCycling) {
        if (roadClass == 0) return kImpassable;
        // Walking and cycling ignore speeds and traffic. On a bicycle 100 units of class 4 cost
        // 200, and other passable classes 300.
        return static_cast<float>(length * (roadClass == 4 ? 2 : 3));
    }
    float v = params_.GetLinkSpeed(attributes, true);
    // The order matters: the crawl speed is set before the zero test, the crawl class overrides
    // both, and traffic comes last, so an absolute traffic speed replaces even a crawl speed.
    if (crawl) v = kRestrictedNodeSpeed;
    if (roadClass == kCrawlClass) {
        v = kCrawlSpeed;
    } else if (v == 0.0f) {
        return kImpassable;
    }
    if (traffic != nullptr) {
        const int value = *traffic & kSpeedBits;
        if (value == 0) return kImpassable;
        v = (*traffic & kAbsoluteSpeed) ? 2.0f * static_cast<float>(value)
                                         : 2.0f * static_cast<float>(value) * v * 0.01f;
    }
    return ComputeCost(costAttributes, static_cast<float>(length), v);
}

uint16_t RouteCalculator::CurrentNodeLinkAttributes(int index) const {
    if (!currentNode_ || !currentNode_->IsValid()) return 0;
    LinkCursor link;
    link.Reset(*currentNode_, index, AccessMode());
    return link.IsValid() ? static_cast<uint16_t>(link.GetClassAndFlags()) : 0;
}

float RouteCalculator::GetLinkCost(const LinkCursor& link, bool forward) const {
    const uint16_t attributes = static_cast<uint16_t>(link.GetClassAndFlags());
    const int vehicle = params_.vehicleType;
    bool crawl = false;
    // Vehicle types 2 to 4 are exempt. For the rest, a link slows to a crawl when the current node
    // has an attribute block and the link's direction there differs between the access modes.
    if (vehicle != kWalking && vehicle != kCycling && !IgnoresRestrictedNodes(vehicle) && currentNode_ &&
        currentNode_->IsValid() && currentNode_->HasAttributeBlock()) {
        crawl = IsAccessModeDifferent(*currentNode_, static_cast<int32_t>(link.GetLinkId()));
    }
    uint16_t costAttributes = attributes;
    const bool afterLink = params_.routeType == RouteSearchParams::kBlended && currentEntry_ != nullptr &&
                           !LabelEntry::IsExhausted(currentEntry_) && currentEntry_->HasPredecessor();
    // In blended routing a backward step is charged by the attributes of the link the current
    // entry came from; the length, speed and traffic remain those of the link itself.
    if (afterLink && !forward) costAttributes = CurrentNodeLinkAttributes(currentEntry_->Predecessor());
    const uint8_t* traffic = GetTrafficByte(link, forward ? kForward : kBackward);
    return ExpansionCost(attributes, link.GetLength(), traffic, crawl, costAttributes);
}

// Cost of the part of the start link between the start position and the given node. It returns 0
// whenever the link or node cannot be read. Unlike a full link, it takes no traffic and no fixed
// charge.
float RouteCalculator::GetStartRemainderCost(const NodeRef& key, int linkIndex) const {
    if (!start_.HasLink() || !network_) return 0.0f;
    std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(key);
    if (!node || !node->IsValid()) return 0.0f;
    LinkCursor link;
    link.Reset(*node, linkIndex, AccessMode());
    if (!link.IsValid()) return 0.0f;
    const GeoPoint near = node->GetPosition();
    const NodeCursor far(network_.get(), link.GetTargetRef());
    const GeoPoint farPosition = far.GetPosition();
    // The offset runs from the link's reference end: the node nearer that end is the one the
    // offset reaches. (Nearness to the start position would pick the wrong part for a start
    // past the middle of the link.)
    const GeoPoint from = start_.reference.x != LinkPosition::kNoCoordinate ? start_.reference : start_.matched;
    const double d1 = GeoDistanceFlat(near, from.x, from.y);
    const double d2 = GeoDistanceFlat(farPosition, from.x, from.y);
    // On a link of length 500 with offset 120, the node at the reference end is 120 away and the
    // other one 380.
    const float remaining = d1 < d2 ? start_.offset : static_cast<float>(link.GetLength()) - start_.offset;
    const uint16_t attributes = static_cast<uint16_t>(link.GetClassAndFlags());
    const float v = params_.GetLinkSpeed(attributes, true);
    // A forbidden start link costs nothing here, as its partial seed does.
    if (v == 0.0f) return 0.0f;
    float cost = SpeedCost(remaining, v);
    if (IsAvoidedLink(attributes & kClassMask, EffectiveVehicleType())) cost = -std::fabs(cost);
    return cost;
}

// Looks up the link's direction at this node under access modes 1 and 2. A link absent from mode 1
// gives false; one present in mode 1 but absent from mode 2 gives true, because -1 then stands
// against a real direction.
bool RouteCalculator::IsAccessModeDifferent(const NodeCursor& node, int32_t linkId) const {
    int directions[2] = {-1, -1};
    for (int mode = 1; mode <= 2; ++mode) {
        LinkCursor link;
        for (link.Reset(node, 0, mode); link.IsValid(); link.Next()) {
            if (static_cast<int32_t>(link.GetLinkId()) == linkId) {
                directions[mode - 1] = link.GetDirection();
                break;
            }
        }
    }
    return directions[0] != -1 && directions[0] != directions[1];
}
