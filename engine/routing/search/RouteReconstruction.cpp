/*
 * Turns the labels the search settled into the ordered items of a route, adding up length and time
 * on the way. BuildRoute starts at the meeting node and calls TracePath for each side and level,
 * stepping down through the transitions between levels. Start side items are put in front one by
 * one, because the trace runs towards the start; destination side items are appended. The
 * destination chain is kept with its totals, so that a later build can take it over whole or join
 * it at a shared link.
 */
#include <algorithm>
#include <cmath>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/mapdb/route/RouteProgress.h"
#include "engine/routing/search/LinkAttributeWord.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteItemTimes.h"
#include "foundation/geo/GeoDistance.h"

namespace {

constexpr float kShortestItem = 1.0f;
constexpr float kSeedCostEpsilon = 0.001f;
constexpr float kStartItemRadius = 5000.0f;
constexpr double kSharedReferenceDistance = 5.0;

}  // namespace

RouteElement RouteCalculator::MakeItem(GeoPoint position, int32_t linkId, float length,
                                       const PackedAttributes& packed, float speed) const {
    RouteElement item(linkId, length, packed.data(), position, itemtime::UsableSpeed(speed));
    return item;
}

// The third byte holds bits 8 to 12 of the word, moved up to leave its low three bits clear;
// PackAttributes puts the direction into the lowest two. A word of 0x0500 gives 0x28, and
// direction 2 makes that 0x2A.
RouteCalculator::PackedAttributes RouteCalculator::PackAttributeWord(uint16_t attributes) {
    const uint8_t roadClass = static_cast<uint8_t>(attributes & linkword::kClassMask);
    PackedAttributes packed{};
    packed[0] = roadClass;
    packed[1] = static_cast<uint8_t>(roadClass | (attributes & 0xE0));
    packed[2] = static_cast<uint8_t>(((attributes >> 8) & 0x1F) << 3);
    return packed;
}

RouteCalculator::PackedAttributes RouteCalculator::PackAttributes(const LinkCursor& link) {
    PackedAttributes packed = PackAttributeWord(static_cast<uint16_t>(link.GetClassAndFlags()));
    packed[2] = static_cast<uint8_t>(packed[2] | (link.GetDirection() & 3));
    return packed;
}

// The item covers only the part of the start link that is driven. If no node is found, or the link
// is not among the node's links, the bare offset is used with empty attributes and speed 1.
RouteElement RouteCalculator::MakeStartItem(GeoPoint position) {
    NearestNodeQuery query;
    query.position = position;
    query.radius = kStartItemRadius;
    query.filter = start_.linkId;
    query.level = 0;
    if (network_ && network_->FindNearestNode(query)) {
        std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(NodeRef{query.address, -1, 0});
        LinkCursor link;
        if (node && node->IsValid()) {
            for (link.Reset(*node, 0, AccessMode()); link.IsValid(); link.Next()) {
                // Leaving the loop here keeps the cursor valid, which is how the test below tells
                // a match from a list that ran out.
                if (static_cast<int32_t>(link.GetLinkId()) == start_.linkId) break;
            }
        }
        if (link.IsValid()) {
            float speed = GetSeedSpeed(link, false, false);
            // A link closed in one direction reads 0 there, so the other direction's speed is
            // tried; if that is 0 too, MakeItem puts in 1.
            if (speed == 0.0f) speed = GetSeedSpeed(link, true, false);
            const float length = static_cast<float>(link.GetLength());
            float part = position == start_.reference ? start_.offset : length - start_.offset;
            // With start and destination on one link, only the stretch between them counts.
            // References closer than 5 mean both offsets run from the same end, otherwise from
            // opposite ends. On a link of 100 with offsets 30 and 20 the part is 10 in the first
            // case and 50 in the second.
            if (sameLink || (destination_.HasLink() && destination_.linkId == start_.linkId)) {
                const double apart =
                    GeoDistanceFlat(start_.reference, destination_.reference.x, destination_.reference.y);
                part = apart < kSharedReferenceDistance ? std::fabs(destination_.offset - start_.offset)
                                                : std::fabs(length - start_.offset - destination_.offset);
            }
            return MakeItem(position, start_.linkId, std::max(part, kShortestItem), PackAttributes(link), speed);
        }
    }
    return MakeItem(position, start_.linkId, start_.offset, PackedAttributes{}, 1.0f);
}

// Moves the report on by one percent per progressStep_ items, starting from the search's share:
// with a share of 60 and a step of 3, the sixth item reports 62.
void RouteCalculator::StepReconstructionProgress() {
    ++itemCounter_;
    if (progressStep_ > 0 && itemCounter_ % progressStep_ == 0) {
        NotifyProgress(std::min(static_cast<int>(progressShare_) + itemCounter_ / progressStep_, 100));
    }
}

// Times are worked out again from the current parameters instead of being taken from the earlier
// route.
void RouteCalculator::AddSplicedItems(RouteElementList& list, const RouteElementList& from, size_t first) {
    for (size_t k = first; k < from.elements.size(); ++k) {
        const RouteElement& item = from.elements[k];
        list.elements.push_back(item);
        routeLength_ += static_cast<float>(item.length);
        routeTime_ += itemtime::Hours(static_cast<float>(item.length), params_.GetItemSpeed(item.street));
    }
}

// Follows the predecessors from key to the side's origin and appends one item per link. On
// kTraced, key becomes the node where the walk ended; on kSpliced, the node where the earlier
// route took over. BuildRoute descends from that key. On kNoPath key is unchanged, but items and
// totals added so far stay.
int RouteCalculator::TracePath(RouteElementList& list, NodeRef& key, LabelTable& table, Side side,
                               const std::set<int32_t>* links) {
    if (!network_) return kNoPath;
    std::unique_ptr<NodeCursor> node = network_->CreateNodeCursor(key);
    if (!node || !node->IsValid()) return kNoPath;
    auto entryOf = [&table](const NodeCursor& at) -> LabelEntry* {
        const int32_t number = at.GetNodeNumber();
        return number < 0 ? LabelEntry::Exhausted() : table.GetEntry(static_cast<uint32_t>(number));
    };
    const bool startSide = side == kStartSide;
    const LabelEntry* entry = entryOf(*node);
    if (LabelEntry::IsExhausted(entry)) return kNoPath;
    // The side begins at this very node, so there may be no link to follow. A node item with link
    // id -1 and length 1 then stands for the path. On an upper level the destination side gets it
    // only if the node's first link is the destination link; otherwise a predecessor, if there is
    // one, is still followed.
    if (entry->IsOrigin()) {
        bool nodeItem = startSide || searchLevel_ == 0;
        if (!nodeItem) {
            LinkCursor first;
            first.Reset(*node, 0, AccessMode());
            nodeItem = first.IsValid() && static_cast<int32_t>(first.GetLinkId()) == destination_.linkId;
        }
        if (nodeItem) {
            RouteElement item = MakeItem(node->GetPosition(), -1, 1.0f, PackedAttributes{}, 1.0f);
            if (key.level == 0) item.node = key;
            list.elements.push_back(std::move(item));
            return kTraced;
        }
        if (!entry->HasPredecessor()) return kTraced;
    } else if (!entry->HasPredecessor()) {
        return kNoPath;
    }

    NodeRef here = key;
    LinkCursor link;
    link.Reset(*node, entry->Predecessor(), AccessMode());
    // A chain longer than the table's nodes runs in a circle (a corrupted network).
    uint64_t steps = 0;
    // With 3 entries the limit is 4, and a fifth step gives up. The sum is made in 64 bits so that
    // adding 1 cannot wrap.
    const uint64_t limit = static_cast<uint64_t>(table.EntryCount()) + 1;
    std::unique_ptr<NodeCursor> far;
    NodeRef farKey;
    for (;;) {
        if (!link.IsValid() || ++steps > limit) return kNoPath;
        farKey = link.GetTargetRef();
        far = network_->CreateNodeCursor(farKey);
        if (!far || !far->IsValid()) return kNoPath;
        StepReconstructionProgress();
        int32_t id = static_cast<int32_t>(link.GetLinkId());
        // The walk leaves the meeting node, which on the start side is against the direction of
        // travel. The id therefore comes from the reverse link where that is valid, and the item
        // below takes its position and node from the far end.
        if (startSide) {
            LinkCursor back;
            back.Reset(*far, link.GetReverseIndex(), AccessMode());
            if (back.IsValid()) id = static_cast<int32_t>(back.GetLinkId());
        }
        // From a link shared with the earlier chain onwards, the rest of that chain is copied and
        // the walk ends. The search for the item cannot fail, as BuildRoute fills the set from
        // these same items. At level 0 the set is ignored.
        if (searchLevel_ > 0 && links != nullptr && links->count(id) != 0) {
            const auto& items = previousItems_.elements;
            const auto at = std::find_if(items.begin(), items.end(),
                                         [id](const RouteElement& item) { return item.linkId == id; });
            AddSplicedItems(list, previousItems_, static_cast<size_t>(at - items.begin()));
            key = here;
            return kSpliced;
        }
        const float length = static_cast<float>(link.GetLength());
        RouteElement item = MakeItem(startSide ? far->GetPosition() : node->GetPosition(), id, length,
                                     PackAttributes(link), GetSeedSpeed(link, !startSide, false));
        if (here.level == 0) item.node = startSide ? farKey : here;
        list.elements.push_back(std::move(item));
        const uint16_t attributes = static_cast<uint16_t>(link.GetClassAndFlags());
        routeLength_ += length;
        // The mask keeps the index below kAttributeWords whatever flags the word carries.
        routeTime_ += itemtime::Hours(length, params_.speedTable[attributes & (RouteSearchParams::kAttributeWords - 1)]);

        entry = entryOf(*far);
        if (LabelEntry::IsExhausted(entry)) return kNoPath;
        // The origin is tested before the predecessor, since it ends the walk whether or not it
        // has one. Breaking before the move below also leaves far usable after the loop.
        if (entry->IsOrigin()) break;
        if (!entry->HasPredecessor()) return kNoPath;
        node = std::move(far);
        here = farKey;
        link.Reset(*node, entry->Predecessor(), AccessMode());
    }
    key = farKey;
    // An origin that started with a cost of its own gets an extra item carrying that cost as its
    // length. Costs up to 0.001 and infinite ones are left out, and the totals are not touched.
    const float seedCost = std::fabs(entry->Cost());
    if (farKey.level == 0 && seedCost > kSeedCostEpsilon && std::isfinite(seedCost)) {
        RouteElement seed = MakeItem(far->GetPosition(), -1, seedCost, PackedAttributes{}, 1.0f);
        seed.node = farKey;
        list.elements.push_back(std::move(seed));
    }
    return kTraced;
}

RouteElement RouteCalculator::MeetingLinkItem() const {
    FoundLink found;
    if (!FindLink(meetingNode, meetingLink, found)) {
        return MakeItem(GeoPoint{}, meetingLink, 1.0f, PackedAttributes{}, 1.0f);
    }
    RouteElement item = MakeItem(found.node->GetPosition(), meetingLink, static_cast<float>(found.link.GetLength()),
                                 PackAttributes(found.link), GetSeedSpeed(found.link, true, false));
    item.node = meetingNode;
    return item;
}

bool RouteCalculator::BuildRoute(RouteElementList& target) {
    int depthSum = 0;
    for (int level = 0; level < 3; ++level) depthSum += std::max(greatestDepth_[level], 0);
    // The whole share may be the search's own: then one step per item.
    const int left = std::max(100 - static_cast<int>(progressShare_), 1);
    // Spreads the percent left after the search over the expected items. Depths adding up to 400
    // with a share of 60 give 400 * 2.5 / 40 = 25 items per percent.
    progressStep_ = std::max(1, static_cast<int>(static_cast<float>(depthSum) * 2.5f / static_cast<float>(left)));
    itemCounter_ = 0;

    NodeRef key = meetingNode;
    if (searchLevel_ > 0) {
        // Start side, from the top level down. The start side only climbs into the top
        // level and never searches there: the labels of the top level are the destination
        // side's, and tracing them as the start side's would drive the destination side's
        // links backwards (up a chain and back down it). Its path begins where it climbed.
        NodeRef lower;
        if (key.level == searchLevel_ && transitions_[kStartSide][kDown].Find(key, lower)) key = lower;
        for (;;) {
            startScratch_.elements.clear();
            const int traced = TracePath(startScratch_, key, tables_[std::min<int>(key.level, kLevels - 1)],
                                         kStartSide, nullptr);
            // Inserting each item at the front reverses the trace, and puts each lower level's
            // piece ahead of the higher one: a trace of a, b becomes b, a.
            for (RouteElement& item : startScratch_.elements) target.elements.insert(target.elements.begin(), item);
            NodeRef lower;
            if (traced == kNoPath || key.level == 0 || !transitions_[kStartSide][kDown].Find(key, lower)) break;
            key = lower;
        }
    }

    // The same meeting node as last time means the same chain, so it is appended with its saved
    // totals and nothing is traced. ResetStore clears the key, which rules this out after a new
    // store is begun.
    if (!previousMeetingKey_.address.IsNone() && previousMeetingKey_ == meetingNode) {
        target.elements.insert(target.elements.end(), previousItems_.elements.begin(), previousItems_.elements.end());
        routeTime_ += previousTime_;
        routeLength_ += previousLength_;
        return !target.empty();
    }

    // The totals may already include the start side; the differences taken at the end keep only
    // what the chain adds.
    const float timeBefore = routeTime_;
    const float lengthBefore = routeLength_;
    scratch_.elements.clear();
    linkSet_.clear();
    for (const RouteElement& item : previousItems_.elements) {
        // Node items share the id -1 and would match one another, so they cannot serve as joining
        // points.
        if (item.linkId != -1) linkSet_.insert(item.linkId);
    }
    RouteElementList& chain = scratch_;
    RouteElementList& part = startScratch_;
    int traced = kTraced;
    key = meetingNode;
    if (searchLevel_ == 0) {
        part.elements.clear();
        // TracePath moves the key it is given, so it gets a copy here. At level 0 the start side
        // goes into the chain as well, which makes the kept chain the whole route.
        NodeRef startKey = meetingNode;
        (void)TracePath(part, startKey, tables_[0], kStartSide, nullptr);
        for (RouteElement& item : part.elements) chain.elements.insert(chain.elements.begin(), item);
        if (meetingLink != -1) {
            chain.elements.push_back(MeetingLinkItem());
            // The meeting link is already in the chain, so the destination side goes on from its
            // far end.
            key = meetingLinkTarget;
        }
        part.elements.clear();
        traced = TracePath(part, key, stored_[0], kDestinationSide, &linkSet_);
        chain.elements.insert(chain.elements.end(), part.elements.begin(), part.elements.end());
    } else {
        // The top level's table stays with the working tables.
        traced = TracePath(chain, key, tables_[searchLevel_], kDestinationSide, &linkSet_);
    }
    // A spliced chain already runs on to the earlier chain's end, so there is nothing to descend
    // for. After kNoPath the descent is still tried, from the unchanged key.
    if (traced != kSpliced && searchLevel_ != 0) {
        NodeRef lower;
        // The size test keeps key.level a valid index into stored_.
        while (transitions_[kDestinationSide][kDown].Find(key, lower) && lower.level < stored_.size()) {
            key = lower;
            part.elements.clear();
            traced = TracePath(part, key, stored_[key.level], kDestinationSide, &linkSet_);
            chain.elements.insert(chain.elements.end(), part.elements.begin(), part.elements.end());
            if (traced == kSpliced || traced == kNoPath) break;
        }
    }
    // The earlier items may be replaced only now, because the traces above copy from them.
    previousMeetingKey_ = meetingNode;
    chain.destination = storedDestination_.matched;
    previousItems_.elements = chain.elements;
    previousItems_.destination = chain.destination;
    previousItems_.status = chain.status;
    previousTime_ = routeTime_ - timeBefore;
    previousLength_ = routeLength_ - lengthBefore;
    target.elements.insert(target.elements.end(), chain.elements.begin(), chain.elements.end());
    return !target.empty();
}

void RouteCalculator::RemoveLevelCrossingUTurns(RouteElementList& list) const {
    // A side that climbed at the end of a merged chain can come back down the same chain on
    // the lower level: the expanded route then drives links of the chain and straight back.
    // Both halves of such a turn go; partial end links (a start or destination on a link)
    // stay, as the route may have to turn on them.
    auto& items = list.elements;
    // The range from first to end leaves out the partial links; with fewer than two items inside
    // it no pair can exist.
    const size_t first = start_.HasLink() ? 1 : 0;
    const size_t end = destination_.HasLink() && !items.empty() ? items.size() - 1 : items.size();
    if (end < first + 2) return;
    std::vector<RouteElement> kept;
    kept.reserve(items.size());
    for (size_t k = 0; k < items.size(); ++k) {
        RouteElement& item = items[k];
        // The kept items work as a stack: an item with the same link as the top removes it and is
        // dropped itself, which can bring the next pair together. Links 5, 7, 8, 8, 7, 9 shrink to
        // 5, 9. The size test protects the start's partial link and keeps back() off an empty
        // list.
        const bool turn = k >= first && k < end && kept.size() > first && item.linkId != -1 &&
                          kept.back().linkId == item.linkId;
        if (turn) {
            kept.pop_back();
        } else {
            kept.push_back(std::move(item));
        }
    }
    items = std::move(kept);
}
